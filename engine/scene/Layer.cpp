/*
 * Keeps the anchor in the middle for scaling and rotation while the position places the corner.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  setIgnoreAnchorPointForPosition(true);
  setContentSize(Director::getInstance()->getWinSize());
}

bool Layer::init() { return Node::init(); }

}  // namespace engine
