/*
 * Shows a share of a sprite's picture by drawing a polygon cut out of it. shownPolygon works out
 * the visible part in 0..1 picture coordinates from the type, percentage, midpoint and direction.
 * draw then maps those points onto the sprite's own quad, for positions and texture coordinates
 * alike, and sends them as a triangle fan. The sprite is held by a reference count and asked for
 * its quad at draw time.
 */
#include "engine/render/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

constexpr float kTwoPi = 6.28318530717958f;

// Where a ray from `from` (inside the unit square) in direction `dir` leaves the square.
Vec2 boundaryHit(const Vec2& from, const Vec2& dir) {
  // The nearest of the sides the ray heads towards wins. Components within 1e-6 of zero are
  // skipped, which avoids dividing by almost nothing.
  float t = 1e9f;
  if (dir.x > 1e-6f) t = std::min(t, (1 - from.x) / dir.x);
  if (dir.x < -1e-6f) t = std::min(t, -from.x / dir.x);
  if (dir.y > 1e-6f) t = std::min(t, (1 - from.y) / dir.y);
  if (dir.y < -1e-6f) t = std::min(t, -from.y / dir.y);
  // With no usable direction t is still 1e9, and the start point itself is returned.
  if (t > 1e8f) t = 0;
  return from + dir * t;
}

}  // namespace

ProgressTimer::ProgressTimer() { setAnchorPoint(Vec2::ANCHOR_MIDDLE); }

ProgressTimer::~ProgressTimer() {
  if (sprite_) sprite_->release();
}

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
  auto* timer = new (std::nothrow) ProgressTimer;
  return autoreleaseOrDelete(timer, timer && timer->initWithSprite(sprite));
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
  if (!sprite || !Node::init()) return false;
  setSprite(sprite);
  return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
  if (sprite == sprite_) return;
  // The new sprite is retained before the old one is released, and setting the same sprite again
  // has already returned.
  if (sprite) sprite->retain();
  if (sprite_) sprite_->release();
  sprite_ = sprite;
  setContentSize(sprite_ ? sprite_->getContentSize() : Size::ZERO);
}

void ProgressTimer::setPercentage(float percentage) {
  percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
  midpoint_ = Vec2(std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f));
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
  barChangeRate_ = Vec2(std::clamp(rate.x, 0.0f, 1.0f), std::clamp(rate.y, 0.0f, 1.0f));
}

std::vector<Vec2> ProgressTimer::shownPolygon() const {
  const float alpha = percentage_ / 100.0f;
  if (alpha <= 0) return {};
  if (type_ == Type::BAR) {
    // Half the bar's size per axis: rate 0 keeps the full extent, rate 1 follows the percentage.
    // With midpoint (0, 0), rate (1, 0) and 25 %, half is (0.125, 0.5); the shifts below turn
    // -0.125..0.125 into 0..0.25, and y into 0..1.
    Vec2 half((1 - barChangeRate_.x + alpha * barChangeRate_.x) / 2,
              (1 - barChangeRate_.y + alpha * barChangeRate_.y) / 2);
    Vec2 lo = midpoint_ - half, hi = midpoint_ + half;
    // Pushed back inside the picture, so the bar grows from an edge when the midpoint is on it.
    if (lo.x < 0) { hi.x -= lo.x; lo.x = 0; }
    if (hi.x > 1) { lo.x -= hi.x - 1; hi.x = 1; }
    if (lo.y < 0) { hi.y -= lo.y; lo.y = 0; }
    if (hi.y > 1) { lo.y -= hi.y - 1; hi.y = 1; }
    return {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
  }
  if (alpha >= 1) return {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // Angles clockwise from twelve o'clock (counter-clockwise when reversed).
  const float sign = reverse_ ? -1.0f : 1.0f;
  auto angleOf = [&](const Vec2& p) {
    // The arguments are swapped from the usual atan2(y, x), so zero points up and angles grow
    // clockwise.
    float a = std::atan2(sign * (p.x - midpoint_.x), p.y - midpoint_.y);
    return a < 0 ? a + kTwoPi : a;
  };
  const float end = alpha * kTwoPi;
  // At 25 % about the centre the points are (0.5, 0.5), (0.5, 1), the corner (1, 1) at 45 degrees,
  // and (1, 0.5).
  std::vector<Vec2> poly{midpoint_, boundaryHit(midpoint_, {0, 1})};
  std::vector<std::pair<float, Vec2>> corners;
  for (Vec2 c : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
    float a = angleOf(c);
    // Angle 0 is left out: such a corner is the midpoint itself or lies straight above it, where
    // the first boundary point already is.
    if (a > 0 && a < end) corners.push_back({a, c});
  }
  std::sort(corners.begin(), corners.end(),
            [](const auto& l, const auto& r) { return l.first < r.first; });
  for (auto& [a, c] : corners) poly.push_back(c);
  poly.push_back(boundaryHit(midpoint_, {sign * std::sin(end), std::cos(end)}));
  return poly;
}

void ProgressTimer::draw(Renderer* renderer, const AffineTransform& world) {
  if (!renderer || !sprite_) return;
  std::vector<Vec2> poly = shownPolygon();
  if (poly.size() < 3) return;
  Vec2 pos[4], uv[4];
  if (!sprite_->quad(pos, uv)) return;
  Texture* texture = sprite_->getTexture();
  const Color3B& mine = getDisplayedColor();
  const Color3B& theirs = sprite_->getColor();
  // The product is cut to a whole number: 128 times 128 gives 64, while 255 leaves the other
  // colour unchanged.
  const uint8_t r = static_cast<uint8_t>(mine.r * theirs.r / 255);
  const uint8_t g = static_cast<uint8_t>(mine.g * theirs.g / 255);
  const uint8_t b = static_cast<uint8_t>(mine.b * theirs.b / 255);
  const uint8_t a = static_cast<uint8_t>(getDisplayedOpacity() * sprite_->getOpacity() / 255);
  // The picture's quad is affine in (nx, ny): corner 0 plus the two edges.
  auto at = [](const Vec2 q[4], const Vec2& n) {
    return q[0] + (q[1] - q[0]) * n.x + (q[3] - q[0]) * n.y;
  };
  std::vector<Renderer::Vertex> v(poly.size());
  for (size_t i = 0; i < poly.size(); ++i) {
    Vec2 p = world.apply(at(pos, poly[i]));
    Vec2 t = at(uv, poly[i]);
    v[i] = {p.x, p.y, t.x, t.y, r, g, b, a};
  }
  std::vector<int> indices;
  // A fan about point 0, which is the midpoint for a radial sweep; n points make n - 2 triangles.
  for (size_t i = 1; i + 1 < v.size(); ++i)
    indices.insert(indices.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
  renderer->drawTriangles(texture, v.data(), static_cast<int>(v.size()), indices.data(),
                          static_cast<int>(indices.size()));
}

}  // namespace engine
