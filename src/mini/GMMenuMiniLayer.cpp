#include "mini/GMMenuMiniLayer.h"

#include <new>

GMMenuMiniLayer* GMMenuMiniLayer::create(GMBaseScene* scene) {
  auto* layer = new (std::nothrow) GMMenuMiniLayer();
  return engine::autoreleaseOrDelete(layer, layer && layer->init(scene));
}

bool GMMenuMiniLayer::init(GMBaseScene* scene) {
  if (!engine::Layer::init()) return false;
  scene_ = scene;
  return true;
}
