#include "ui/GMImageViewFrame.h"

#include <new>

#include "core/GMImageManager.h"
#include "engine/render/SpriteFrame.h"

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
  if (engine::SpriteFrame* picture = GMImageManager::getInstance()->spriteFrame(key, frame)) setSpriteFrame(picture);
}
