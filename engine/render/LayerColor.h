#pragma once

#include "engine/scene/Layer.h"

namespace engine {

// A solid rectangle: the node's colour and opacity over its content size (the design size
// unless given), as dimmers and plain panels use it. Opacity starts at the colour's alpha, so
// fades work on it as on any node.
class LayerColor : public Layer {
 public:
  static LayerColor* create();
  static LayerColor* create(const Color4B& color);
  static LayerColor* create(const Color4B& color, float width, float height);

  bool init() override;
  bool initWithColor(const Color4B& color);
  bool initWithColor(const Color4B& color, float width, float height);

  void changeWidth(float width) { setContentSize(Size(width, getContentSize().height)); }
  void changeHeight(float height) { setContentSize(Size(getContentSize().width, height)); }
  void changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }

  void draw(Renderer* renderer, const AffineTransform& worldTransform) override;

 protected:
  LayerColor() = default;
};

}  // namespace engine
