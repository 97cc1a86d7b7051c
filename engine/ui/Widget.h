#pragma once

#include <functional>
#include <string>

#include "engine/base/RefVector.h"
#include "engine/scene/Node.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class SpriteFrame;
class Touch;
}  // namespace engine

namespace engine::ui {

// Where a widget's picture comes from: an image file, or a frame of a loaded sheet by name.
enum class TextureResType { LOCAL, PLIST };

// The base of every widget: a node that can take touches. A touch-enabled widget claims a touch
// that begins inside its rectangle (under its full world transform) while it and its ancestors
// are visible and it is enabled, and then keeps it from the listeners beneath (swallowing, unless
// switched off); opacity never matters. The phases reach the touch listener as 0 began, 1 moved,
// 2 ended and 3 cancelled; "ended" only comes when the touch is released over the widget, any
// other end is "cancelled", and the click follows "ended".
//
// Subclasses override the per-phase handlers and call the base first; the base's began answers
// whether the touch was taken.
class Widget : public Node {
 public:
  enum class TouchEventType { BEGAN = 0, MOVED = 1, ENDED = 2, CANCELED = 3 };
  using ccWidgetTouchCallback = std::function<void(Ref*, TouchEventType)>;
  using ccWidgetClickCallback = std::function<void(Ref*)>;

  ENGINE_CREATE_FUNC(Widget)
  bool init() override;
  ~Widget() override;

  virtual void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }
  // A disabled widget takes no touch (it lets it through) and shows its disabled look.
  virtual void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  // Not bright: the disabled look, still touchable.
  void setBright(bool bright);
  bool isBright() const { return bright_; }
  void setHighlighted(bool highlighted);
  bool isHighlighted() const { return highlighted_; }
  void setSwallowTouches(bool swallow);
  bool isSwallowTouches() const { return swallowTouches_; }
  // Whether this widget's touches are offered to the scroll views around it, so a drag that
  // starts on an item still scrolls its list. On by default.
  void setPropagateTouchEvents(bool propagate) { propagateTouchEvents_ = propagate; }
  bool isPropagateTouchEvents() const { return propagateTouchEvents_; }

  // A frame by name from the sheet cache, or the whole picture of an image file; null (logged)
  // when neither exists.
  static SpriteFrame* frameFor(const std::string& name, TextureResType type);

  void addTouchEventListener(ccWidgetTouchCallback callback) { touchCallback_ = std::move(callback); }
  void addClickEventListener(ccWidgetClickCallback callback) { clickCallback_ = std::move(callback); }

  // Whether a world point lies inside the widget's rectangle.
  virtual bool hitTest(const Vec2& worldPoint) const;
  // Whether every clipping layout around the widget shows that point (a row scrolled out of its
  // list takes no touch).
  bool isClippingParentContainsPoint(const Vec2& worldPoint) const;

  virtual bool onTouchBegan(Touch* touch, Event* event);
  virtual void onTouchMoved(Touch* touch, Event* event);
  virtual void onTouchEnded(Touch* touch, Event* event);
  virtual void onTouchCancelled(Touch* touch, Event* event);

  // The touch being handled: where it went down, where it is, where it was before, and the last
  // move (current minus previous).
  const Vec2& getTouchBeganPosition() const { return touchBeganPosition_; }
  const Vec2& getTouchMovePosition() const { return touchMovePosition_; }
  const Vec2& getTouchEndPosition() const { return touchEndPosition_; }
  const Vec2& getTouchPreviousPosition() const { return touchPreviousPosition_; }
  Vec2 getTouchDelta() const { return touchCurrentPosition_ - touchPreviousPosition_; }

  // Size: when ignoring (the default of picture widgets) the content size is the picture's own;
  // otherwise, or while there is no picture, it is the size set.
  virtual void ignoreContentAdaptWithSize(bool ignore);
  bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }
  void setContentSize(const Size& size) override;
  // The size of the widget's picture (zero for a plain widget).
  virtual Size getVirtualRendererSize() const { return Size::ZERO; }

  // A scroll view around this widget took the touch over (a drag): the touch ends as cancelled.
  void interceptCurrentTouch();
  // Called by descendants with their touch events; a scroll view reacts, others pass it up.
  virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);

  void draw(Renderer* renderer, const AffineTransform& worldTransform) override;
  void onExit() override;

 protected:
  Widget();

  virtual void onPressStateChangedToNormal() {}
  virtual void onPressStateChangedToPressed() {}
  virtual void onPressStateChangedToDisabled() {}
  // After the content size changed: lay the pictures out again.
  virtual void onSizeChanged() {}

  // The events, each holding the widget alive while its callbacks run.
  virtual void pushDownEvent();
  virtual void moveEvent();
  virtual void releaseUpEvent();
  virtual void cancelUpEvent();

  // Sets the content size from the picture's size, or keeps the size set, as ignoring says.
  void updateContentSizeWithTextureSize(const Size& textureSize);

  // Pictures the widget draws itself, in z order, under its children of z >= 0 and over those
  // of negative z. They are not children: getChildren() and input never see them.
  void addProtectedChild(Node* node, int z = 0);
  void removeProtectedChild(Node* node);
  const RefVector<Node>& getProtectedChildren() const { return protectedChildren_; }

  void updateState();
  Widget* parentWidget() const;

  Size customSize_;
  bool ignoreSize_ = false;

 private:
  void propagate(TouchEventType type, Touch* touch);
  void rememberTouch(Touch* touch);

  bool touchEnabled_ = false;
  bool enabled_ = true;
  bool bright_ = true;
  bool highlighted_ = false;
  bool swallowTouches_ = true;
  bool propagateTouchEvents_ = true;
  bool touchIntercepted_ = false;
  EventListenerTouchOneByOne* listener_ = nullptr;
  ccWidgetTouchCallback touchCallback_;
  ccWidgetClickCallback clickCallback_;
  Vec2 touchBeganPosition_;
  Vec2 touchMovePosition_;
  Vec2 touchEndPosition_;
  Vec2 touchCurrentPosition_;
  Vec2 touchPreviousPosition_;
  RefVector<Node> protectedChildren_;
  std::vector<int> protectedZ_;
};

// UTF-8 helpers shared by the text widgets.
namespace utf8 {
// Characters (code points; a stray byte counts as one).
size_t length(const std::string& text);
// The first `count` characters, never cutting one.
std::string prefix(const std::string& text, size_t count);
// Without the last character.
std::string dropLast(const std::string& text);
}  // namespace utf8

}  // namespace engine::ui
