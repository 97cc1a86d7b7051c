#include "ui/GMButtonFrame.h"

#include <new>
#include <tuple>

#include "core/GMAudio.h"
#include "core/GMImageManager.h"
#include "engine/render/SpriteFrame.h"
#include "net/SFSConnection.h"

namespace {

template <class T, class... Frames>
T* createButton(const Frames&... frames) {
  T* button = new (std::nothrow) T();
  if (!engine::autoreleaseOrDelete(button, button && button->init())) return nullptr;
  if constexpr (sizeof...(Frames) >= 2) {
    auto pack = std::forward_as_tuple(frames...);
    button->loadFrameTextureNormal(std::get<0>(pack), std::get<1>(pack));
    if constexpr (sizeof...(Frames) == 4) button->loadFrameTexturePressed(std::get<2>(pack), std::get<3>(pack));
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

void GMButtonFrame::loadFrameTextureNormal(const std::string& key, const std::string& frame) {
  if (engine::SpriteFrame* picture = GMImageManager::getInstance()->spriteFrame(key, frame)) loadTextureNormal(picture);
}

void GMButtonFrame::loadFrameTexturePressed(const std::string& key, const std::string& frame) {
  if (engine::SpriteFrame* picture = GMImageManager::getInstance()->spriteFrame(key, frame)) loadTexturePressed(picture);
}

void GMButtonFrame::loadFrameTextureDisabled(const std::string& key, const std::string& frame) {
  if (engine::SpriteFrame* picture = GMImageManager::getInstance()->spriteFrame(key, frame)) loadTextureDisabled(picture);
}

bool GMButtonFrame::onTouchBegan(engine::Touch* touch, engine::Event* event) {
  if (!engine::ui::Button::onTouchBegan(touch, event)) return false;
  SFSConnection::getInstance()->ActiveClient();
  if (enableSound_) GMAudio::getInstance()->buttonClick();
  return true;
}

GMButtonFrameWithLabel* GMButtonFrameWithLabel::create() { return createButton<GMButtonFrameWithLabel>(); }

GMButtonFrameWithLabel* GMButtonFrameWithLabel::create(const std::string& key, const std::string& frame) {
  return createButton<GMButtonFrameWithLabel>(key, frame);
}

GMButtonFrameWithLabel* GMButtonFrameWithLabel::create(const std::string& key, const std::string& frame,
                                                       const std::string& pressedKey,
                                                       const std::string& pressedFrame) {
  return createButton<GMButtonFrameWithLabel>(key, frame, pressedKey, pressedFrame);
}
