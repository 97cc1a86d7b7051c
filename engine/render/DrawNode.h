#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

// Shapes in node space, kept until cleared and drawn with the node's transform every frame:
// segments, lines, dots, rectangles and polygons (filled, with a border), in float RGBA. The
// node's displayed opacity fades them; their own colours are not tinted by the node.
class DrawNode : public Node {
 public:
  // `lineWidth` is the width of the lines drawLine and drawRect draw.
  static DrawNode* create(float lineWidth = 1);
  float getLineWidth() const { return lineWidth_; }

  // A thick segment with round ends, `radius` half its width.
  void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
  // A line of the node's line width.
  void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
  void drawDot(const Vec2& position, float radius, const Color4F& color);
  // The outline of the rectangle between two corners.
  void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
  void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
  // A simple polygon (convex or not) filled, and its border `borderWidth` wide (0: none). A fill
  // alpha of 0 leaves the inside transparent.
  void drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                   const Color4F& borderColor);
  void drawSolidPoly(const Vec2* vertices, int count, const Color4F& color);
  void drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color);
  void clear();

  // The box around everything drawn, in node space (empty when nothing is).
  Rect getShapesBounds() const;
  size_t triangleCount() const { return triangles_.size() / 3; }

  void draw(Renderer* renderer, const AffineTransform& worldTransform) override;

 protected:
  DrawNode() = default;

 private:
  void addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color);
  void addQuad(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d, const Color4F& color);

  float lineWidth_ = 1;
  std::vector<Renderer::Vertex> triangles_;  // node space, three vertices per triangle
  std::vector<Renderer::Vertex> scratch_;
};

}  // namespace engine
