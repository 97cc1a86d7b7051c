/*
 * Builds a scene as large as the Director's window, scaling and rotating about its centre.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene::Scene() {
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  setIgnoreAnchorPointForPosition(true);
  setContentSize(Director::getInstance()->getWinSize());
}

bool Scene::init() { return Node::init(); }

}  // namespace engine
