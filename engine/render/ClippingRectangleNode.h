#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Draws its children only inside a rectangle of its own space; the rectangle follows the node's
// transform (scaled, moved, turned with it).
class ClippingRectangleNode : public Node {
 public:
  static ClippingRectangleNode* create();
  static ClippingRectangleNode* create(const Rect& region);

  void setClippingRegion(const Rect& region) { region_ = region; }
  const Rect& getClippingRegion() const { return region_; }
  void setClippingEnabled(bool enabled) { enabled_ = enabled; }
  bool isClippingEnabled() const { return enabled_; }

  void visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags) override;

  // Pushes the clip of a rectangle in the space `transform` maps from; the caller pops it.
  static void pushRectangle(Renderer* renderer, const AffineTransform& transform, const Rect& rect);

 protected:
  ClippingRectangleNode() = default;

 private:
  Rect region_;
  bool enabled_ = true;
};

}  // namespace engine
