/*
 * Wraps the engine slider so that its pictures come from sheets held by the image manager. Each
 * loader asks the manager for a frame by sheet key and frame name and hands it to the base slider,
 * and a finished touch is passed on to the connection after the slider has dealt with it.
 */
#include "ui/GMSliderFrame.h"

#include <new>

#include "core/GMImageManager.h"
#include "engine/render/SpriteFrame.h"
#include "net/SFSConnection.h"

GMSliderFrame* GMSliderFrame::create() {
  auto* slider = new (std::nothrow) GMSliderFrame();
  return engine::autoreleaseOrDelete(slider, slider && slider->init());
}

void GMSliderFrame::GMloadBarTexture(const std::string& key, const std::string& frame) {
  // A frame that isn't found comes back null and is skipped, so the bar keeps whatever picture it
  // had.
  if (engine::SpriteFrame* picture = GMImageManager::getInstance()->spriteFrame(key, frame)) loadBarTexture(picture);
}

void GMSliderFrame::GMloadSlidBallTextures(const std::string& key, const std::string& normalFrame,
                                          const std::string& pressedFrame) {
  GMImageManager* images = GMImageManager::getInstance();
  // The two ball pictures are looked up separately, so one missing frame doesn't hold back the
  // other.
  if (engine::SpriteFrame* normal = images->spriteFrame(key, normalFrame)) loadSlidBallTextureNormal(normal);
  if (engine::SpriteFrame* pressed = images->spriteFrame(key, pressedFrame)) loadSlidBallTexturePressed(pressed);
}

void GMSliderFrame::GMloadProgressBarTexture(const std::string& key, const std::string& frame) {
  if (engine::SpriteFrame* picture = GMImageManager::getInstance()->spriteFrame(key, frame)) loadProgressBarTexture(picture);
}

void GMSliderFrame::onTouchEnded(engine::Touch* touch, engine::Event* event) {
  // The base call must stay, since it carries the slider's own end-of-touch handling.
  engine::ui::Slider::onTouchEnded(touch, event);
  SFSConnection::getInstance()->ActiveClient();
}
