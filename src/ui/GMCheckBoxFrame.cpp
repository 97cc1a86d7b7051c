/*
 * Builds a check box from sprite-sheet frames and adds activity marking and a click to the
 * engine's change event. The four-argument create goes through the plain one, so the engine's
 * set-up is done before the pictures are loaded.
 */
#include "ui/GMCheckBoxFrame.h"

#include <new>

#include "core/GMAudio.h"
#include "core/GMImageManager.h"
#include "engine/render/SpriteFrame.h"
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

// If the frame isn't found, the box keeps the picture it has, and create still returns it.
void GMCheckBoxFrame::loadFrameTextureBackground(const std::string& key, const std::string& frame) {
  if (engine::SpriteFrame* picture = GMImageManager::getInstance()->spriteFrame(key, frame)) loadTextureBackGround(picture);
}

void GMCheckBoxFrame::loadFrameTextureFrontCross(const std::string& key, const std::string& frame) {
  if (engine::SpriteFrame* picture = GMImageManager::getInstance()->spriteFrame(key, frame)) loadTextureFrontCross(picture);
}

void GMCheckBoxFrame::dispatchSelectChangedEvent(bool selected) {
  // Listeners run inside this call, before the click. What follows uses the two singletons and no
  // member of the box.
  engine::ui::CheckBox::dispatchSelectChangedEvent(selected);
  SFSConnection::getInstance()->ActiveClient();
  GMAudio::getInstance()->buttonClick();
}
