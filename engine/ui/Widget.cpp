#include "engine/ui/Widget.h"

#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"

namespace engine::ui {

namespace {

EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

// Keeps a widget alive while its own callbacks run (one may remove it from its parent).
class Hold {
 public:
  explicit Hold(Ref* ref) : ref_(ref) { ref_->retain(); }
  ~Hold() { ref_->release(); }
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;

 private:
  Ref* ref_;
};

}  // namespace

Widget::Widget() = default;

Widget::~Widget() {
  if (listener_) dispatcher()->removeEventListener(listener_);
}

bool Widget::init() {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  // Fading a widget fades its pictures and captions with it.
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  return true;
}

void Widget::setTouchEnabled(bool enabled) {
  if (enabled == touchEnabled_) return;
  touchEnabled_ = enabled;
  if (enabled) {
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(swallowTouches_);
    listener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
  } else if (listener_) {
    dispatcher()->removeEventListener(listener_);
    listener_ = nullptr;
  }
}

void Widget::setEnabled(bool enabled) {
  enabled_ = enabled;
  updateState();
}

void Widget::setBright(bool bright) {
  bright_ = bright;
  updateState();
}

void Widget::setHighlighted(bool highlighted) {
  if (highlighted == highlighted_) return;
  highlighted_ = highlighted;
  updateState();
}

void Widget::updateState() {
  if (!enabled_ || !bright_) {
    onPressStateChangedToDisabled();
  } else if (highlighted_) {
    onPressStateChangedToPressed();
  } else {
    onPressStateChangedToNormal();
  }
}

void Widget::setSwallowTouches(bool swallow) {
  swallowTouches_ = swallow;
  if (listener_) listener_->setSwallowTouches(swallow);
}

bool Widget::hitTest(const Vec2& worldPoint) const {
  Vec2 local = convertToNodeSpace(worldPoint);
  const Size& size = getContentSize();
  return Rect(0, 0, size.width, size.height).containsPoint(local);
}

bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const {
  for (Node* node = getParent(); node; node = node->getParent()) {
    auto* layout = dynamic_cast<Layout*>(node);
    if (layout && layout->isClippingEnabled() && !layout->Widget::hitTest(worldPoint)) return false;
  }
  return true;
}

Widget* Widget::parentWidget() const {
  for (Node* node = getParent(); node; node = node->getParent()) {
    if (auto* widget = dynamic_cast<Widget*>(node)) return widget;
  }
  return nullptr;
}

void Widget::rememberTouch(Touch* touch) {
  touchCurrentPosition_ = touch->getLocation();
  touchPreviousPosition_ = touch->getPreviousLocation();
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
  Vec2 location = touch->getLocation();
  bool ancestorsEnabled = true;
  for (Widget* up = parentWidget(); up; up = up->parentWidget()) ancestorsEnabled = ancestorsEnabled && up->isEnabled();
  bool hit = isVisibleOnStage() && enabled_ && ancestorsEnabled && hitTest(location) &&
             isClippingParentContainsPoint(location);
  if (!hit) return false;
  touchIntercepted_ = false;
  touchBeganPosition_ = touchMovePosition_ = location;
  rememberTouch(touch);
  Hold hold(this);
  setHighlighted(true);
  propagate(TouchEventType::BEGAN, touch);
  pushDownEvent();
  return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
  touchMovePosition_ = touch->getLocation();
  rememberTouch(touch);
  Hold hold(this);
  setHighlighted(!touchIntercepted_ && hitTest(touchMovePosition_) && isClippingParentContainsPoint(touchMovePosition_));
  propagate(TouchEventType::MOVED, touch);
  moveEvent();
}

void Widget::onTouchEnded(Touch* touch, Event*) {
  touchEndPosition_ = touch->getLocation();
  rememberTouch(touch);
  Hold hold(this);
  bool over = !touchIntercepted_ && enabled_ && hitTest(touchEndPosition_) && isClippingParentContainsPoint(touchEndPosition_);
  propagate(TouchEventType::ENDED, touch);
  setHighlighted(false);
  if (over) {
    releaseUpEvent();
  } else {
    cancelUpEvent();
  }
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
  Hold hold(this);
  setHighlighted(false);
  propagate(TouchEventType::CANCELED, touch);
  cancelUpEvent();
}

void Widget::propagate(TouchEventType type, Touch* touch) {
  if (!propagateTouchEvents_) return;
  if (Widget* up = parentWidget()) up->interceptTouchEvent(type, this, touch);
}

void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
  if (Widget* up = parentWidget()) up->interceptTouchEvent(type, sender, touch);
}

void Widget::interceptCurrentTouch() {
  touchIntercepted_ = true;
  setHighlighted(false);
}

void Widget::pushDownEvent() {
  if (touchCallback_) {
    auto callback = touchCallback_;
    callback(this, TouchEventType::BEGAN);
  }
}

void Widget::moveEvent() {
  if (touchCallback_) {
    auto callback = touchCallback_;
    callback(this, TouchEventType::MOVED);
  }
}

void Widget::releaseUpEvent() {
  // Copies: a callback may replace the callbacks (or drop the widget's last other owner).
  auto touch = touchCallback_;
  auto click = clickCallback_;
  if (touch) touch(this, TouchEventType::ENDED);
  if (click) click(this);
}

void Widget::cancelUpEvent() {
  if (touchCallback_) {
    auto callback = touchCallback_;
    callback(this, TouchEventType::CANCELED);
  }
}

void Widget::ignoreContentAdaptWithSize(bool ignore) {
  ignoreSize_ = ignore;
  updateContentSizeWithTextureSize(getVirtualRendererSize());
}

void Widget::setContentSize(const Size& size) {
  customSize_ = size;
  updateContentSizeWithTextureSize(getVirtualRendererSize());
}

void Widget::updateContentSizeWithTextureSize(const Size& textureSize) {
  // Without a picture there is nothing to follow: the size set holds (a bare touch blocker).
  bool hasPicture = textureSize.width > 0 || textureSize.height > 0;
  Node::setContentSize(ignoreSize_ && hasPicture ? textureSize : customSize_);
  onSizeChanged();
}

void Widget::addProtectedChild(Node* node, int z) {
  if (!node) return;
  size_t at = 0;
  while (at < protectedZ_.size() && protectedZ_[at] <= z) ++at;
  protectedChildren_.insert(at, node);
  protectedZ_.insert(protectedZ_.begin() + static_cast<std::ptrdiff_t>(at), z);
}

void Widget::removeProtectedChild(Node* node) {
  for (size_t i = 0; i < protectedChildren_.size(); ++i) {
    if (protectedChildren_.at(i) == node) {
      protectedZ_.erase(protectedZ_.begin() + static_cast<std::ptrdiff_t>(i));
      protectedChildren_.erase(i);
      return;
    }
  }
}

void Widget::draw(Renderer* renderer, const AffineTransform& worldTransform) {
  uint8_t opacity = isCascadeOpacityEnabled() ? getDisplayedOpacity() : 255;
  Color3B color = isCascadeColorEnabled() ? getDisplayedColor() : Color3B::WHITE;
  for (Node* node : protectedChildren_) {
    node->updateDisplayedOpacity(opacity);
    node->updateDisplayedColor(color);
    node->visit(renderer, worldTransform, 0);
  }
}

void Widget::onExit() {
  highlighted_ = false;
  Node::onExit();
}

SpriteFrame* Widget::frameFor(const std::string& name, TextureResType type) {
  if (name.empty()) return nullptr;
  if (type == TextureResType::PLIST) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) log("Widget: no sprite frame named %s", name.c_str());
    return frame;
  }
  Texture* texture = TextureCache::getInstance()->addImage(name);
  if (!texture) {
    log("Widget: cannot load the image %s", name.c_str());
    return nullptr;
  }
  return SpriteFrame::createWithTexture(texture);
}

namespace utf8 {

namespace {
// Bytes of the character starting with `lead`; a stray continuation byte counts as one.
size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

// Where the character at `i` ends: its sequence when whole, else just the byte.
size_t nextBoundary(const std::string& text, size_t i) {
  size_t n = sequenceLength(static_cast<unsigned char>(text[i]));
  if (n == 1 || i + n > text.size()) return i + 1;
  for (size_t k = 1; k < n; ++k) {
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return i + 1;
  }
  return i + n;
}
}  // namespace

size_t length(const std::string& text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); i = nextBoundary(text, i)) ++count;
  return count;
}

std::string prefix(const std::string& text, size_t count) {
  size_t i = 0;
  for (size_t n = 0; n < count && i < text.size(); ++n) i = nextBoundary(text, i);
  return text.substr(0, i);
}

std::string dropLast(const std::string& text) {
  size_t count = length(text);
  return count == 0 ? text : prefix(text, count - 1);
}

}  // namespace utf8

}  // namespace engine::ui
