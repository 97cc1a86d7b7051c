#include "ui/GMCheckBoxFrame.h"

#include <new>

#include "core/GMAudio.h"
#include "core/GMImageManager.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "net/SFSConnection.h"

GMCheckBoxFrame* GMCheckBoxFrame::create() {
  auto* box = new (std::nothrow) GMCheckBoxFrame();
  return engine::autoreleaseOrDelete(box, box && box->init());
}

GMCheckBoxFrame* GMCheckBoxFrame::create(const std::string& boxKey, const std::string& boxFrame,
                                         const std::string& tickKey, const std::string& tickFrame) {
  GMCheckBoxFrame* box = create();
  if (!box) return nullptr;
  box->loadFrameTextureBackground(boxKey, boxFrame);
  box->loadFrameTextureFrontCross(tickKey, tickFrame);
  return box;
}

bool GMCheckBoxFrame::init() {
  if (!engine::Sprite::init()) return false;
  tick_ = engine::Sprite::create();
  if (!tick_) return false;
  tick_->setVisible(false);
  addChild(tick_);
  touch_ = engine::EventListenerTouchOneByOne::create();
  touch_->setSwallowTouches(true);
  touch_->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
    const engine::Vec2 local = convertToNodeSpace(touch->getLocation());
    const engine::Size size = getContentSize();
    return isVisibleOnStage() && local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
  };
  touch_->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
    const engine::Vec2 local = convertToNodeSpace(touch->getLocation());
    const engine::Size size = getContentSize();
    if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) return;
    setSelected(!selected_);
    dispatchSelectChangedEvent(selected_);
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touch_, this);
  return true;
}

void GMCheckBoxFrame::loadFrameTextureBackground(const std::string& key, const std::string& frame) {
  if (engine::SpriteFrame* picture = GMImageManager::getInstance()->spriteFrame(key, frame)) setSpriteFrame(picture);
  tick_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
}

void GMCheckBoxFrame::loadFrameTextureFrontCross(const std::string& key, const std::string& frame) {
  if (engine::SpriteFrame* picture = GMImageManager::getInstance()->spriteFrame(key, frame)) tick_->setSpriteFrame(picture);
}

void GMCheckBoxFrame::setSelected(bool selected) {
  selected_ = selected;
  tick_->setVisible(selected);
}

void GMCheckBoxFrame::setTouchEnabled(bool enabled) { touch_->setEnabled(enabled); }

void GMCheckBoxFrame::dispatchSelectChangedEvent(bool selected) {
  if (listener_) listener_(this, selected ? EventType::SELECTED : EventType::UNSELECTED);
  SFSConnection::getInstance()->ActiveClient();
  GMAudio::getInstance()->buttonClick();
}
