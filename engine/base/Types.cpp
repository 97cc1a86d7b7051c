/*
 * Holds the geometry and colour work that is too long for the header: joining boxes, mapping a
 * box, inverting and rotating transforms, and turning float colours into bytes.
 */
#include "engine/base/Types.h"

#include <algorithm>
#include <numbers>

namespace engine {

Rect Rect::unionWithRect(const Rect& r) const {
  float minX = std::min(getMinX(), r.getMinX());
  float minY = std::min(getMinY(), r.getMinY());
  float maxX = std::max(getMaxX(), r.getMaxX());
  float maxY = std::max(getMaxY(), r.getMaxY());
  return {minX, minY, maxX - minX, maxY - minY};
}

// Clamps before scaling, so 1.5 gives 255 rather than an overflowing cast. Adding 0.5 rounds to
// nearest: 0.5 becomes 127.5 + 0.5 = 128.
static uint8_t toByte(float v) {
  return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

Color4B::Color4B(const Color4F& c) : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)), a(toByte(c.a)) {}

Rect AffineTransform::apply(const Rect& r) const {
  // All four corners are needed, since a rotation can make any of them the extreme one.
  Vec2 p[4] = {apply(Vec2{r.getMinX(), r.getMinY()}), apply(Vec2{r.getMaxX(), r.getMinY()}),
               apply(Vec2{r.getMinX(), r.getMaxY()}), apply(Vec2{r.getMaxX(), r.getMaxY()})};
  float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
  for (int i = 1; i < 4; ++i) {
    minX = std::min(minX, p[i].x);
    maxX = std::max(maxX, p[i].x);
    minY = std::min(minY, p[i].y);
    maxY = std::max(maxY, p[i].y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

AffineTransform AffineTransform::invert() const {
  float det = determinant();
  if (det == 0) return IDENTITY;
  float inv = 1.0f / det;
  // For a = d = 2, b = c = 0, tx = 10, ty = 4, inv is 0.25 and the result scales by 0.5 and shifts
  // by (-5, -2).
  return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

AffineTransform AffineTransform::rotation(float degrees) {
  double rad = degrees * std::numbers::pi / 180.0;
  float cs = static_cast<float>(std::cos(rad));
  float sn = static_cast<float>(std::sin(rad));
  // Clockwise with y up: (1, 0) turns towards (0, -1).
  return {cs, -sn, sn, cs, 0, 0};
}

}  // namespace engine
