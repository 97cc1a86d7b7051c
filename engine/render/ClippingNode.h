#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Draws its children only where its stencil node draws. With an alpha threshold below 1 only
// the stencil's pixels more opaque than the threshold let the children through (a round avatar
// cut by a circle picture); at 1, the default, the stencil's whole shape does. The stencil is
// drawn with the clipping node's transform and is not itself shown unless it is also a child
// (a marquee's background is both). Opacity is virtual as on every node, for subclasses.
class ClippingNode : public Node {
 public:
  static ClippingNode* create();
  static ClippingNode* create(Node* stencil);

  void setStencil(Node* stencil);
  Node* getStencil() const { return stencil_; }
  void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
  float getAlphaThreshold() const { return alphaThreshold_; }

  void onEnter() override;
  void onExit() override;
  void visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags) override;

  // The box around what a subtree draws, in the space `transform` maps it to: content boxes,
  // and the shapes of draw nodes.
  static bool subtreeBounds(Node* node, const AffineTransform& transform, Rect* bounds);

  ~ClippingNode() override;

 protected:
  ClippingNode() = default;

 private:
  Node* stencil_ = nullptr;
  float alphaThreshold_ = 1.0f;
  bool stencilEntered_ = false;
};

}  // namespace engine
