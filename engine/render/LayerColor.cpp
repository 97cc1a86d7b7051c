/*
 * Paints one flat rectangle the size of the node. The factories run an init that ends in the
 * three-argument initWithColor, which splits the colour into node colour and opacity. draw reads
 * back the displayed colour and opacity instead of a stored Color4B, so later changes to either
 * show.
 */
#include "engine/render/LayerColor.h"

#include <new>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

LayerColor* LayerColor::create() {
  auto* layer = new (std::nothrow) LayerColor;
  return autoreleaseOrDelete(layer, layer && layer->init());
}

LayerColor* LayerColor::create(const Color4B& color) {
  auto* layer = new (std::nothrow) LayerColor;
  return autoreleaseOrDelete(layer, layer && layer->initWithColor(color));
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
  auto* layer = new (std::nothrow) LayerColor;
  return autoreleaseOrDelete(layer, layer && layer->initWithColor(color, width, height));
}

bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color) {
  // The size is read once, here: a later change of the director's size leaves the layer as it is.
  Size size = Director::getInstance()->getWinSize();
  return initWithColor(color, size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
  if (!Layer::init()) return false;
  setColor(Color3B(color.r, color.g, color.b));
  setOpacity(color.a);
  setContentSize(Size(width, height));
  return true;
}

void LayerColor::draw(Renderer* renderer, const AffineTransform& world) {
  const Size& size = getContentSize();
  const uint8_t alpha = getDisplayedOpacity();
  if (!renderer || alpha == 0 || size.width <= 0 || size.height <= 0) return;
  const Color3B& c = getDisplayedColor();
  // Bottom-left first, then counter-clockwise: the order Renderer::fillInPlace needs to fill an
  // upright rectangle directly.
  const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
  Renderer::Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    Vec2 p = world.apply(corners[i]);
    v[i] = {p.x, p.y, 0, 0, c.r, c.g, c.b, alpha};
  }
  renderer->drawQuad(nullptr, v);
}

}  // namespace engine
