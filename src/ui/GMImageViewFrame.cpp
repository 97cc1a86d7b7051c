/*
 * Looks pictures up in the image manager by sheet key and frame name, and reports finished touches
 * to the connection.
 */
#include "ui/GMImageViewFrame.h"

#include <new>

#include "core/GMImageManager.h"
#include "engine/render/SpriteFrame.h"
#include "net/SFSConnection.h"

GMImageViewFrame* GMImageViewFrame::create() {
  auto* view = new (std::nothrow) GMImageViewFrame();
  return engine::autoreleaseOrDelete(view, view && view->init());
}

GMImageViewFrame* GMImageViewFrame::create(const std::string& key, const std::string& frame) {
  GMImageViewFrame* view = create();
  if (view) view->loadFrameTexture(key, frame);
  return view;
}

void GMImageViewFrame::loadFrameTexture(const std::string& key, const std::string& frame) {
  // When no frame is found, the view keeps whatever picture it had.
  if (engine::SpriteFrame* picture = GMImageManager::getInstance()->spriteFrame(key, frame)) loadTexture(picture);
}

void GMImageViewFrame::onTouchEnded(engine::Touch* touch, engine::Event* event) {
  // The base class must still see the touch, since this override replaces its handling.
  engine::ui::ImageView::onTouchEnded(touch, event);
  SFSConnection::getInstance()->ActiveClient();
}
