#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Layout.h"

namespace engine::ui {

// A clipped window onto a larger inner container that the finger drags, vertically or
// horizontally. Children added to the view go into the inner container (read them through
// getInnerContainer()). With bounce on, a drag past an end gives way by half and springs back on
// release; with it off the content stops at its ends. A drag that starts on a touchable child
// (a row, a button) still scrolls: once the finger has travelled far enough the view takes the
// touch over and the child's touch ends as cancelled, so a scroll never clicks. A quick flick
// carries on after the release and slows to a stop (inertia, on by default).
class ScrollView : public Layout {
 public:
  enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
  enum class EventType {
    SCROLL_TO_TOP,
    SCROLL_TO_BOTTOM,
    SCROLL_TO_LEFT,
    SCROLL_TO_RIGHT,
    SCROLLING,
    BOUNCE_TOP,
    BOUNCE_BOTTOM,
    BOUNCE_LEFT,
    BOUNCE_RIGHT,
    AUTOSCROLL_ENDED
  };
  using ccScrollViewCallback = std::function<void(Ref*, EventType)>;

  // How far (design points) a finger travels on a child before the view takes the touch over.
  static constexpr float kTakeOverDistance = 10;
  // How long the content takes to spring back after a drag past an end.
  static constexpr float kBounceBackTime = 0.3f;
  // A release faster than this (points a second, over the last frames) carries on.
  static constexpr float kInertiaMinSpeed = 300;

  ENGINE_CREATE_FUNC(ScrollView)
  bool init() override;

  virtual void setDirection(Direction direction) { direction_ = direction; }
  Direction getDirection() const { return direction_; }
  Layout* getInnerContainer() const { return inner_; }
  // At least the view's own size on each axis; the content's top (left) edge stays in place.
  void setInnerContainerSize(const Size& size);
  const Size& getInnerContainerSize() const;
  void setInnerContainerPosition(const Vec2& position);
  const Vec2& getInnerContainerPosition() const;
  void setBounceEnabled(bool enabled) { bounce_ = enabled; }
  bool isBounceEnabled() const { return bounce_; }
  void setInertiaScrollEnabled(bool enabled) { inertia_ = enabled; }
  bool isInertiaScrollEnabled() const { return inertia_; }

  void jumpToTop();
  void jumpToBottom();
  void jumpToLeft();
  void jumpToRight();
  // Moves to the end over `time` seconds (slowing at the end when attenuated).
  void scrollToTop(float time, bool attenuated = true);
  void scrollToBottom(float time, bool attenuated = true);
  void scrollToLeft(float time, bool attenuated = true);
  void scrollToRight(float time, bool attenuated = true);
  bool isAutoScrolling() const { return autoScrolling_; }
  void stopAutoScroll();

  void addEventListener(ccScrollViewCallback callback) { scrollCallback_ = std::move(callback); }

  void addChild(Node* child, int localZOrder, int tag) override;
  void addChild(Node* child, int localZOrder, const std::string& name) override;
  using Node::addChild;
  void removeChild(Node* child, bool cleanup = true) override;
  void removeAllChildrenWithCleanup(bool cleanup) override;
  // Look-ups answer for the inner container's children.
  using Node::getChildByName;
  Node* getChildByTag(int tag) const override;
  Node* getChildByName(const std::string& name) const override;

  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void onTouchCancelled(Touch* touch, Event* event) override;
  void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

 protected:
  ScrollView() = default;
  void onSizeChanged() override;

  // The inner position's allowed range: [min, 0] on each axis.
  Vec2 minPosition() const;
  Vec2 clamp(const Vec2& position) const;
  // Animates the inner container to `target` (clamped) over `time`; 0 jumps.
  void startAutoScroll(const Vec2& target, float time, bool attenuated);
  void emit(EventType type);

 private:
  void press();
  void drag(Touch* touch);
  void release();
  void stepAutoScroll(float dt);
  bool flick();

  struct Move {
    uint64_t frame;
    Vec2 delta;
  };
  std::vector<Move> recentMoves_;
  Layout* inner_ = nullptr;
  Direction direction_ = Direction::VERTICAL;
  bool bounce_ = false;
  bool inertia_ = true;
  bool ownTouch_ = false;     // the view's own listener has the touch
  bool takenOver_ = false;    // a child's touch became a drag
  bool autoScrolling_ = false;
  bool attenuated_ = false;
  float autoTime_ = 0;
  float autoElapsed_ = 0;
  Vec2 autoStart_;
  Vec2 autoTarget_;
  ccScrollViewCallback scrollCallback_;
};

}  // namespace engine::ui
