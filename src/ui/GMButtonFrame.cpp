/*
 * Builds buttons from sprite-sheet frames and hooks into the start of a touch. The create
 * overloads forward to the createButton helper, which runs init and then calls the frame loaders
 * here. A touch the engine accepts is passed on to the connection and the audio singleton.
 */
#include "ui/GMButtonFrame.h"

#include "core/GMAudio.h"
#include "core/GMImageManager.h"
#include "engine/render/SpriteFrame.h"
#include "net/SFSConnection.h"

GMButtonFrame* GMButtonFrame::create() { return createButton<GMButtonFrame>(); }

GMButtonFrame* GMButtonFrame::create(const std::string& key, const std::string& frame) {
  return createButton<GMButtonFrame>(key, frame);
}

GMButtonFrame* GMButtonFrame::create(const std::string& key, const std::string& frame, const std::string& pressedKey,
                                     const std::string& pressedFrame) {
  return createButton<GMButtonFrame>(key, frame, pressedKey, pressedFrame);
}

// A frame that can't be found leaves the current picture as it is, so a button without its art is
// still created.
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
  // The switch mutes the click alone; the player counts as active either way.
  if (enableSound_) GMAudio::getInstance()->buttonClick();
  return true;
}
