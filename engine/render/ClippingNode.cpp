/*
 * Confines what a node's children draw to the shape drawn by a second node, the stencil. A visit
 * measures the stencil's box, opens a stencil clip of that size on the renderer, draws the
 * stencil, switches to content, visits the children and pops the clip. The stencil is retained,
 * and stencilEntered_ records whether this node put it on stage, so that its enter and exit calls
 * stay paired.
 */
#include "engine/render/ClippingNode.h"

#include <algorithm>
#include <new>

#include "engine/render/DrawNode.h"
#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create() {
  auto* node = new (std::nothrow) ClippingNode;
  return autoreleaseOrDelete(node, node && node->init());
}

ClippingNode* ClippingNode::create(Node* stencil) {
  ClippingNode* node = create();
  if (node) node->setStencil(stencil);
  return node;
}

ClippingNode::~ClippingNode() {
  if (stencil_) stencil_->release();
}

void ClippingNode::setStencil(Node* stencil) {
  if (stencil == stencil_) return;
  // Retained before the old stencil is released: if the old one held the last reference to the new
  // one, releasing first would destroy it.
  if (stencil) stencil->retain();
  if (stencil_) {
    if (stencilEntered_) stencil_->onExit();
    stencil_->release();
  }
  stencilEntered_ = false;
  stencil_ = stencil;
  // A stencil outside the tree still runs its actions while the clipping node is on stage.
  if (stencil_ && isRunning() && !stencil_->getParent() && !stencil_->isRunning()) {
    stencil_->onEnter();
    stencilEntered_ = true;
  }
}

void ClippingNode::onEnter() {
  Node::onEnter();
  if (stencil_ && !stencil_->getParent() && !stencil_->isRunning()) {
    stencil_->onEnter();
    stencilEntered_ = true;
  }
}

void ClippingNode::onExit() {
  if (stencil_ && stencilEntered_) {
    // The flag is cleared with the exit, so a later setStencil does not exit the same stencil
    // again.
    stencil_->onExit();
    stencilEntered_ = false;
  }
  Node::onExit();
}

bool ClippingNode::subtreeBounds(Node* node, const AffineTransform& transform, Rect* bounds) {
  if (!node || !node->isVisible()) return false;
  AffineTransform t = transform * node->getNodeToParentTransform();
  bool any = false;
  auto add = [&](const Rect& local) {
    // The first box replaces *bounds instead of joining it, since an initial empty rectangle would
    // pull the origin in. When nothing draws, *bounds is left untouched.
    Rect r = t.apply(local);
    *bounds = any ? bounds->unionWithRect(r) : r;
    any = true;
  };
  const Size& size = node->getContentSize();
  if (size.width > 0 && size.height > 0) add(Rect(Vec2::ZERO, size));
  if (auto* shapes = dynamic_cast<DrawNode*>(node); shapes && shapes->triangleCount() > 0)
    add(shapes->getShapesBounds());
  for (Node* child : node->getChildren()) {
    Rect r;
    if (subtreeBounds(child, t, &r)) {
      *bounds = any ? bounds->unionWithRect(r) : r;
      any = true;
    }
  }
  return any;
}

void ClippingNode::visit(Renderer* renderer, const AffineTransform& parentTransform,
                         uint32_t parentFlags) {
  if (!isVisible()) return;
  if (!renderer || !stencil_) {
    Node::visit(renderer, parentTransform, parentFlags);
    return;
  }
  const AffineTransform world = parentTransform * getNodeToParentTransform();
  Rect bounds;
  if (!subtreeBounds(stencil_, world, &bounds)) return;  // an empty stencil lets nothing through
  // One pixel of margin for edges that straddle a pixel.
  renderer->pushStencil(bounds.getMinX() - 1, bounds.getMinY() - 1, bounds.getMaxX() + 1,
                        bounds.getMaxY() + 1, alphaThreshold_);
  // Gets the same world transform the bounds were measured with, and must come between pushStencil
  // and beginStencilContent to count as the mask.
  stencil_->visit(renderer, world, parentFlags);
  renderer->beginStencilContent();
  Node::visit(renderer, parentTransform, parentFlags);
  renderer->popClip();
}

}  // namespace engine
