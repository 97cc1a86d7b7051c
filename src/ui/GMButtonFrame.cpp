#include "ui/GMButtonFrame.h"

#include <new>
#include <tuple>

#include "core/GMAudio.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "net/SFSConnection.h"

namespace {

template <class T, class... Frames>
T* createButton(Frames&&... frames) {
  T* button = new (std::nothrow) T();
  if (!engine::autoreleaseOrDelete(button, button && button->init())) return nullptr;
  if constexpr (sizeof...(Frames) >= 2) {
    auto pack = std::forward_as_tuple(frames...);
    button->loadFrameTextureNormal(std::get<0>(pack), std::get<1>(pack));
    if constexpr (sizeof...(Frames) == 4) {
      button->loadFrameTexturePressed(std::get<2>(pack), std::get<3>(pack));
    }
  }
  return button;
}

}  // namespace

GMButtonFrame* GMButtonFrame::create() { return createButton<GMButtonFrame>(); }

GMButtonFrame* GMButtonFrame::create(const std::string& key, const std::string& frame) {
  return createButton<GMButtonFrame>(key, frame);
}

GMButtonFrame* GMButtonFrame::create(const std::string& key, const std::string& frame, const std::string& pressedKey,
                                     const std::string& pressedFrame) {
  return createButton<GMButtonFrame>(key, frame, pressedKey, pressedFrame);
}

bool GMButtonFrame::init() {
  if (!engine::Sprite::init()) return false;
  listener_ = engine::EventListenerTouchOneByOne::create();
  listener_->setSwallowTouches(true);
  listener_->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
  listener_->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
  listener_->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
  listener_->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
  return true;
}

void GMButtonFrame::loadFrameTextureNormal(const std::string& key, const std::string& frame) {
  normal_ = GMImageManager::getInstance()->spriteFrame(key, frame);
  if (normal_) showFrame(normal_);
}

void GMButtonFrame::loadFrameTexturePressed(const std::string& key, const std::string& frame) {
  pressed_ = GMImageManager::getInstance()->spriteFrame(key, frame);
}

void GMButtonFrame::loadFrameTextureDisabled(const std::string& key, const std::string& frame) {
  disabled_ = GMImageManager::getInstance()->spriteFrame(key, frame);
}

void GMButtonFrame::showFrame(engine::SpriteFrame* frame) {
  if (frame && getSpriteFrame() != frame) setSpriteFrame(frame);
}

void GMButtonFrame::setTouchEnabled(bool enabled) {
  touchEnabled_ = enabled;
  if (listener_) listener_->setEnabled(enabled && enabled_);
}

void GMButtonFrame::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (listener_) listener_->setEnabled(touchEnabled_ && enabled_);
  showFrame(enabled ? normal_ : (disabled_ ? disabled_ : normal_));
}

bool GMButtonFrame::hitTest(const engine::Vec2& worldPoint) const {
  const engine::Vec2 local = convertToNodeSpace(worldPoint);
  const engine::Size size = getContentSize();
  return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

void GMButtonFrame::dispatch(TouchEventType type) {
  if (!touchListener_) return;
  // The listener may remove the button; keep it alive until it returns.
  retain();
  TouchListener listener = touchListener_;
  listener(this, type);
  release();
}

bool GMButtonFrame::onTouchBegan(engine::Touch* touch, engine::Event*) {
  if (!enabled_ || !touchEnabled_ || !isVisibleOnStage() || !hitTest(touch->getLocation())) return false;
  SFSConnection::getInstance()->ActiveClient();
  if (enableSound_) GMAudio::getInstance()->buttonClick();
  showFrame(pressed_);
  dispatch(TouchEventType::BEGAN);
  return true;
}

void GMButtonFrame::onTouchMoved(engine::Touch*, engine::Event*) { dispatch(TouchEventType::MOVED); }

void GMButtonFrame::onTouchEnded(engine::Touch* touch, engine::Event*) {
  showFrame(normal_);
  dispatch(hitTest(touch->getLocation()) ? TouchEventType::ENDED : TouchEventType::CANCELED);
}

void GMButtonFrame::onTouchCancelled(engine::Touch*, engine::Event*) {
  showFrame(normal_);
  dispatch(TouchEventType::CANCELED);
}

// ---- GMButtonFrameWithLabel ---------------------------------------------------------------------

GMButtonFrameWithLabel* GMButtonFrameWithLabel::create() { return createButton<GMButtonFrameWithLabel>(); }

GMButtonFrameWithLabel* GMButtonFrameWithLabel::create(const std::string& key, const std::string& frame) {
  return createButton<GMButtonFrameWithLabel>(key, frame);
}

GMButtonFrameWithLabel* GMButtonFrameWithLabel::create(const std::string& key, const std::string& frame,
                                                       const std::string& pressedKey,
                                                       const std::string& pressedFrame) {
  return createButton<GMButtonFrameWithLabel>(key, frame, pressedKey, pressedFrame);
}

bool GMButtonFrameWithLabel::init() {
  if (!GMButtonFrame::init()) return false;
  title_ = engine::Label::createWithTTF("", kFontSystem2Medium, 24);
  if (!title_) return false;
  addChild(title_);
  return true;
}

void GMButtonFrameWithLabel::setTitleText(const std::string& text) {
  title_->setString(text);
  const engine::Size size = getContentSize();
  title_->setPosition(size.width / 2, size.height / 2);
}

std::string GMButtonFrameWithLabel::getTitleText() const { return title_->getString(); }

void GMButtonFrameWithLabel::setTitleColor(const engine::Color3B& color) { title_->setColor(color); }

void GMButtonFrameWithLabel::setTitleFontSize(float size) {
  title_->setTTFConfig(engine::TTFConfig(title_->getTTFConfig().fontFilePath, size));
}

void GMButtonFrameWithLabel::setTitleFontPath(const std::string& path) {
  engine::TTFConfig config = title_->getTTFConfig();
  config.fontFilePath = path;
  title_->setTTFConfig(config);
}

void GMButtonFrameWithLabel::setTitleOutline(const engine::Color4B& color, int width) {
  title_->enableOutline(color, width);
}
