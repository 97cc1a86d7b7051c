/*
 * Turns segments, dots, rectangles and polygons into coloured triangles once, then replays them
 * each frame. The draw calls all end in addTriangle, which appends three vertices in node space to
 * triangles_; polygons are first cut up by triangulate. draw copies the list into scratch_, moved
 * by the world transform and faded by the node's opacity, and hands it to the renderer in one
 * call. The stored list stays as it was until more shapes are added or it is cleared.
 */
#include "engine/render/DrawNode.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// Clamps before scaling, as a value outside 0 to 1 would wrap in a byte; 0.5 gives 127.5, which
// rounds to 128.
uint8_t channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Twice the signed area of the triangle o, a, b: positive when it turns counter-clockwise with y
// up, zero when the points lie on one line.
float cross(const Vec2& o, const Vec2& a, const Vec2& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// A point is outside only if it lies left of one edge and right of another, so either winding
// works and points on an edge count as inside.
bool inside(const Vec2& p, const Vec2& a, const Vec2& b, const Vec2& c) {
  float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
  bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

// Ear clipping of a simple polygon into triangles (index triples).
std::vector<int> triangulate(const Vec2* v, int n) {
  std::vector<int> out;
  if (n < 3) return out;
  double area = 0;
  for (int i = 0; i < n; ++i) {
    const Vec2& a = v[i];
    const Vec2& b = v[(i + 1) % n];
    // Shoelace sum, twice the signed area; its sign tells the winding. For (0,0), (1,0), (0,1) it
    // is 1, so the order is kept, while a negative sum reverses the indices, because the ear test
    // below expects left turns.
    area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  std::vector<int> idx(n);
  for (int i = 0; i < n; ++i) idx[i] = area >= 0 ? i : n - 1 - i;  // counter-clockwise
  int guard = 0;
  // Each pass cuts off one corner or breaks out, so the list shrinks until a triangle is left;
  // guard is a second bound on the passes.
  while (idx.size() > 3 && guard++ < n * n) {
    bool clipped = false;
    const int m = static_cast<int>(idx.size());
    for (int i = 0; i < m; ++i) {
      int ia = idx[(i + m - 1) % m], ib = idx[i], ic = idx[(i + 1) % m];
      if (cross(v[ia], v[ib], v[ic]) <= 0) continue;  // reflex or flat
      bool ear = true;
      // A corner can be cut off only if no other remaining vertex lies in its triangle, or the cut
      // would cover ground outside the polygon.
      for (int k : idx) {
        if (k == ia || k == ib || k == ic) continue;
        if (inside(v[k], v[ia], v[ib], v[ic])) {
          ear = false;
          break;
        }
      }
      if (!ear) continue;
      out.insert(out.end(), {ia, ib, ic});
      idx.erase(idx.begin() + i);
      clipped = true;
      break;
    }
    if (!clipped) break;  // not simple: the fan below covers what is left
  }
  // With three indices left this adds the one last triangle, so a polygon of n corners gives n - 2
  // in all.
  for (size_t i = 1; i + 1 < idx.size(); ++i) out.insert(out.end(), {idx[0], idx[i], idx[i + 1]});
  return out;
}

}  // namespace

DrawNode* DrawNode::create(float lineWidth) {
  auto* node = new (std::nothrow) DrawNode;
  if (node) node->lineWidth_ = lineWidth;
  return autoreleaseOrDelete(node, node && node->init());
}

void DrawNode::addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color) {
  const uint8_t r = channel(color.r), g = channel(color.g), bl = channel(color.b),
                al = channel(color.a);
  // Texture coordinates stay 0, since draw passes no texture.
  for (const Vec2* p : {&a, &b, &c}) triangles_.push_back({p->x, p->y, 0, 0, r, g, bl, al});
}

void DrawNode::addQuad(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d,
                       const Color4F& color) {
  // Split along the diagonal from a to c, so the corners must be given in order around the quad.
  addTriangle(a, b, c, color);
  addTriangle(a, c, d, color);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
  if (radius <= 0) return;
  Vec2 dir = (to - from).getNormalized();
  // Without a length there is no direction to build a normal from; the two round ends alone make a
  // full disc.
  if (dir == Vec2::ZERO) {
    drawDot(from, radius, color);
    return;
  }
  // The direction turned a quarter left and scaled to the radius. From (0,0) to (10,0) with radius
  // 2 it is (0,2), so the quad spans y from -2 to 2.
  Vec2 n(-dir.y * radius, dir.x * radius);
  addQuad(from + n, from - n, to - n, to + n, color);
  // Round ends: half discs beyond each end point.
  const int steps = 8;
  for (int end = 0; end < 2; ++end) {
    const Vec2& c = end == 0 ? from : to;
    // The half disc at `from` starts at +n and sweeps counter-clockwise behind the segment to -n;
    // the one at `to` starts half a turn later, so it bulges forward.
    float base = std::atan2(n.y, n.x) + (end == 0 ? 0 : kPi);
    for (int i = 0; i < steps; ++i) {
      float a0 = base + kPi * i / steps, a1 = base + kPi * (i + 1) / steps;
      addTriangle(c, c + Vec2(std::cos(a0), std::sin(a0)) * radius,
                  c + Vec2(std::cos(a1), std::sin(a1)) * radius, color);
    }
  }
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
  Vec2 dir = (to - from).getNormalized();
  // A line has no round ends, so one without length draws nothing, unlike a segment.
  if (dir == Vec2::ZERO) return;
  const float half = lineWidth_ * 0.5f;
  Vec2 n(-dir.y * half, dir.x * half);
  addQuad(from + n, from - n, to - n, to + n, color);
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
  if (radius <= 0) return;
  // Two slices per unit of radius, within limits: radius 3 gets 12, radius 10 gets 20, radius 100
  // gets 48.
  const int steps = std::clamp(static_cast<int>(radius * 2), 12, 48);
  for (int i = 0; i < steps; ++i) {
    float a0 = 2 * kPi * i / steps, a1 = 2 * kPi * (i + 1) / steps;
    addTriangle(position, position + Vec2(std::cos(a0), std::sin(a0)) * radius,
                position + Vec2(std::cos(a1), std::sin(a1)) * radius, color);
  }
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
  const Vec2 p[4] = {origin, {destination.x, origin.y}, destination, {origin.x, destination.y}};
  for (int i = 0; i < 4; ++i) drawLine(p[i], p[(i + 1) % 4], color);
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
  addQuad(origin, {destination.x, origin.y}, destination, {origin.x, destination.y}, color);
}

void DrawNode::drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor,
                           float borderWidth, const Color4F& borderColor) {
  if (!vertices || count < 2) return;
  if (count >= 3 && fillColor.a > 0) {
    std::vector<int> tri = triangulate(vertices, count);
    for (size_t i = 0; i + 2 < tri.size(); i += 3)
      addTriangle(vertices[tri[i]], vertices[tri[i + 1]], vertices[tri[i + 2]], fillColor);
  }
  if (borderWidth > 0 && borderColor.a > 0) {
    for (int i = 0; i < count; ++i) {
      const Vec2& a = vertices[i];
      const Vec2& b = vertices[(i + 1) % count];
      // Two vertices have one side; going on would lay the same side down again, and a translucent
      // border would look darker.
      if (count == 2 && i == 1) break;
      Vec2 dir = (b - a).getNormalized();
      if (dir == Vec2::ZERO) continue;
      // Half the width to each side, so the border is centred on the polygon's edge and reaches
      // outside the fill.
      Vec2 n(-dir.y * borderWidth / 2, dir.x * borderWidth / 2);
      addQuad(a + n, a - n, b - n, b + n, borderColor);
    }
  }
}

void DrawNode::drawSolidPoly(const Vec2* vertices, int count, const Color4F& color) {
  drawPolygon(vertices, count, color, 0, color);
}

void DrawNode::drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color) {
  addTriangle(p1, p2, p3, color);
}

void DrawNode::clear() { triangles_.clear(); }

Rect DrawNode::getShapesBounds() const {
  if (triangles_.empty()) return Rect::ZERO;
  float minX = triangles_[0].x, maxX = minX, minY = triangles_[0].y, maxY = minY;
  for (const auto& v : triangles_) {
    minX = std::min(minX, v.x);
    maxX = std::max(maxX, v.x);
    minY = std::min(minY, v.y);
    maxY = std::max(maxY, v.y);
  }
  return Rect(minX, minY, maxX - minX, maxY - minY);
}

void DrawNode::draw(Renderer* renderer, const AffineTransform& world) {
  if (!renderer || triangles_.empty()) return;
  const uint8_t opacity = getDisplayedOpacity();
  if (opacity == 0) return;
  // Kept as a member so that its memory is reused from frame to frame.
  scratch_.resize(triangles_.size());
  for (size_t i = 0; i < triangles_.size(); ++i) {
    Renderer::Vertex v = triangles_[i];
    Vec2 p = world.apply(Vec2(v.x, v.y));
    v.x = p.x;
    v.y = p.y;
    // The product is an int, so it does not overflow a byte before the division: alpha 200 at
    // opacity 128 gives 25600 / 255 = 100.
    v.a = static_cast<uint8_t>(v.a * opacity / 255);
    scratch_[i] = v;
  }
  renderer->drawTriangles(nullptr, scratch_.data(), static_cast<int>(scratch_.size()));
}

}  // namespace engine
