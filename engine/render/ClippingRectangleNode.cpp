/*
 * Clips a node's children to a rectangle in the node's own space. A visit maps the four corners
 * through the node's transform, pushes them as a clip quad, visits the children and pops the clip.
 */
#include "engine/render/ClippingRectangleNode.h"

#include <new>

#include "engine/render/Renderer.h"

namespace engine {

ClippingRectangleNode* ClippingRectangleNode::create() {
  auto* node = new (std::nothrow) ClippingRectangleNode;
  return autoreleaseOrDelete(node, node && node->init());
}

ClippingRectangleNode* ClippingRectangleNode::create(const Rect& region) {
  ClippingRectangleNode* node = create();
  if (node) node->setClippingRegion(region);
  return node;
}

void ClippingRectangleNode::pushRectangle(Renderer* renderer, const AffineTransform& t,
                                          const Rect& r) {
  const Vec2 corners[4] = {{r.getMinX(), r.getMinY()}, {r.getMaxX(), r.getMinY()},
                           {r.getMaxX(), r.getMaxY()}, {r.getMinX(), r.getMaxY()}};
  float xy[8];
  for (int i = 0; i < 4; ++i) {
    // Corners are mapped one by one, so a turned node clips to a turned quad and not to the
    // upright box around it.
    Vec2 p = t.apply(corners[i]);
    xy[2 * i] = p.x;
    xy[2 * i + 1] = p.y;
  }
  renderer->pushClipQuad(xy);
}

void ClippingRectangleNode::visit(Renderer* renderer, const AffineTransform& parentTransform,
                                  uint32_t parentFlags) {
  if (!isVisible()) return;
  // This path neither pushes nor pops, which keeps the renderer's clips balanced.
  if (!renderer || !enabled_) {
    Node::visit(renderer, parentTransform, parentFlags);
    return;
  }
  pushRectangle(renderer, parentTransform * getNodeToParentTransform(), region_);
  Node::visit(renderer, parentTransform, parentFlags);
  renderer->popClip();
}

}  // namespace engine
