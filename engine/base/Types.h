/*
 * Supplies the small value types for positions, boxes, colours and affine maps. They own nothing
 * and copy freely, and most of their arithmetic is constexpr. Vec2 and Size make up Rect, and
 * AffineTransform maps both points and Rects. Colours convert between bytes (0 to 255) and floats
 * (nominally 0 to 1), with explicit constructors wherever floats are involved. Named constants are
 * declared inside each type and defined after it, because a type is incomplete within its own body
 * and cannot hold a constexpr member of itself there.
 */
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

// Points and vectors in design units (y up, origin bottom left).
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float px, float py) : x(px), y(py) {}

  constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
  Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Compares exactly, with no tolerance; use fuzzyEquals for values that come out of float
  // arithmetic.
  constexpr bool operator==(const Vec2& o) const = default;

  float length() const { return std::sqrt(x * x + y * y); }
  // Saves the square root when comparing distances: (3, 4) gives 25, to be tested against a
  // squared radius.
  constexpr float lengthSquared() const { return x * x + y * y; }
  float distance(const Vec2& o) const { return (*this - o).length(); }
  constexpr float dot(const Vec2& o) const { return x * o.x + y * o.y; }
  // (3, 4) becomes (0.6, 0.8). The zero vector has no direction and comes back as zero, which
  // avoids dividing by 0.
  Vec2 getNormalized() const {
    float l = length();
    return l > 0 ? Vec2{x / l, y / l} : Vec2{};
  }
  // Tests each axis on its own, so the tolerance is a square and not a circle: (3, 4) equals the
  // origin at variance 4, though it is 5 away.
  bool fuzzyEquals(const Vec2& o, float variance) const {
    return std::fabs(x - o.x) <= variance && std::fabs(y - o.y) <= variance;
  }

  static const Vec2 ZERO;
  static const Vec2 ANCHOR_MIDDLE;
  static const Vec2 ANCHOR_BOTTOM_LEFT;
  static const Vec2 ANCHOR_TOP_LEFT;
  static const Vec2 ANCHOR_BOTTOM_RIGHT;
  static const Vec2 ANCHOR_TOP_RIGHT;
  static const Vec2 ANCHOR_MIDDLE_LEFT;
  static const Vec2 ANCHOR_MIDDLE_RIGHT;
  static const Vec2 ANCHOR_MIDDLE_TOP;
  static const Vec2 ANCHOR_MIDDLE_BOTTOM;
};

// Lets the scalar stand on the left as well; the member operator covers only v * s.
constexpr Vec2 operator*(float s, const Vec2& v) { return {v.x * s, v.y * s}; }

inline constexpr Vec2 Vec2::ZERO{0, 0};
// Anchors are fractions of a box's width and height. As y points up, the top edge is y = 1 and the
// bottom edge y = 0.
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0, 0};
inline constexpr Vec2 Vec2::ANCHOR_TOP_LEFT{0, 1};
inline constexpr Vec2 Vec2::ANCHOR_BOTTOM_RIGHT{1, 0};
inline constexpr Vec2 Vec2::ANCHOR_TOP_RIGHT{1, 1};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_LEFT{0, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_RIGHT{1, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_TOP{0.5f, 1};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_BOTTOM{0.5f, 0};

// Neither side is checked for sign, so a subtraction may go negative: (2, 2) - (3, 1) is (-1, 1).
struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}

  constexpr Size operator*(float s) const { return {width * s, height * s}; }
  constexpr Size operator/(float s) const { return {width / s, height / s}; }
  constexpr Size operator+(const Size& o) const { return {width + o.width, height + o.height}; }
  constexpr Size operator-(const Size& o) const { return {width - o.width, height - o.height}; }
  constexpr bool operator==(const Size& o) const = default;

  static const Size ZERO;
};

inline constexpr Size Size::ZERO{0, 0};

// Stores a corner and a size, and works out the far edges on request. The tests below expect sizes
// of 0 or more: with a negative width getMaxX lies below getMinX and containsPoint is false for
// every point.
struct Rect {
  Vec2 origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

  constexpr float getMinX() const { return origin.x; }
  constexpr float getMidX() const { return origin.x + size.width / 2; }
  constexpr float getMaxX() const { return origin.x + size.width; }
  constexpr float getMinY() const { return origin.y; }
  constexpr float getMidY() const { return origin.y + size.height / 2; }
  constexpr float getMaxY() const { return origin.y + size.height; }

  // Edges included, as a tap on the border of a box counts as inside.
  constexpr bool containsPoint(const Vec2& p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
  }
  // Rules out the four ways of lying apart. The comparisons are strict, so boxes that share just
  // an edge intersect: x from 0 to 10 meets x from 10 to 15.
  constexpr bool intersectsRect(const Rect& r) const {
    return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
             r.getMaxY() < getMinY());
  }
  // The smallest box around both. An empty rectangle still counts through its origin, so joining
  // with ZERO stretches the result to (0, 0).
  Rect unionWithRect(const Rect& r) const;
  constexpr bool equals(const Rect& r) const { return origin == r.origin && size == r.size; }
  constexpr bool operator==(const Rect& r) const { return equals(r); }

  static const Rect ZERO;
};

inline constexpr Rect Rect::ZERO{0, 0, 0, 0};

struct Color3B {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;

  constexpr Color3B() = default;
  constexpr Color3B(uint8_t pr, uint8_t pg, uint8_t pb) : r(pr), g(pg), b(pb) {}
  constexpr bool operator==(const Color3B& o) const = default;

  static const Color3B WHITE;
  static const Color3B BLACK;
  static const Color3B RED;
  static const Color3B GREEN;
  static const Color3B BLUE;
  static const Color3B YELLOW;
  static const Color3B GRAY;
};

inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};
inline constexpr Color3B Color3B::RED{255, 0, 0};
inline constexpr Color3B Color3B::GREEN{0, 255, 0};
inline constexpr Color3B Color3B::BLUE{0, 0, 255};
inline constexpr Color3B Color3B::YELLOW{255, 255, 0};
inline constexpr Color3B Color3B::GRAY{166, 166, 166};

// Color4B and Color4F each have a constructor that takes the other, so one must be declared ahead;
// a reference parameter needs no more than that.
struct Color4F;

struct Color4B {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;

  constexpr Color4B() = default;
  constexpr Color4B(uint8_t pr, uint8_t pg, uint8_t pb, uint8_t pa) : r(pr), g(pg), b(pb), a(pa) {}
  // Not explicit, so a Color3B can be passed where a Color4B is expected and becomes opaque.
  constexpr Color4B(const Color3B& c, uint8_t pa = 255) : r(c.r), g(c.g), b(c.b), a(pa) {}
  // Explicit because it loses detail: channels are clamped to 0..1 and rounded to the nearest
  // byte.
  explicit Color4B(const Color4F& c);
  constexpr bool operator==(const Color4B& o) const = default;

  static const Color4B WHITE;
  static const Color4B BLACK;
  static const Color4B RED;
  static const Color4B GREEN;
  static const Color4B BLUE;
  static const Color4B YELLOW;
};

inline constexpr Color4B Color4B::WHITE{255, 255, 255, 255};
inline constexpr Color4B Color4B::BLACK{0, 0, 0, 255};
inline constexpr Color4B Color4B::RED{255, 0, 0, 255};
inline constexpr Color4B Color4B::GREEN{0, 255, 0, 255};
inline constexpr Color4B Color4B::BLUE{0, 0, 255, 255};
inline constexpr Color4B Color4B::YELLOW{255, 255, 0, 255};

// Channels are not clamped here and may leave 0..1 during arithmetic; the conversion to Color4B
// does the clamping.
struct Color4F {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  constexpr Color4F() = default;
  constexpr Color4F(float pr, float pg, float pb, float pa) : r(pr), g(pg), b(pb), a(pa) {}
  // Dividing by a float matters, as integer division would turn every value below 255 into 0. A
  // byte of 51 becomes 0.2.
  constexpr explicit Color4F(const Color4B& c)
      : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}
  // The alpha is already a float and is taken as given, without dividing by 255.
  constexpr explicit Color4F(const Color3B& c, float pa = 1)
      : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(pa) {}
  constexpr bool operator==(const Color4F& o) const = default;

  static const Color4F WHITE;
  static const Color4F BLACK;
  static const Color4F RED;
  static const Color4F GREEN;
  static const Color4F BLUE;
};

inline constexpr Color4F Color4F::WHITE{1, 1, 1, 1};
inline constexpr Color4F Color4F::BLACK{0, 0, 0, 1};
inline constexpr Color4F Color4F::RED{1, 0, 0, 1};
inline constexpr Color4F Color4F::GREEN{0, 1, 0, 1};
inline constexpr Color4F Color4F::BLUE{0, 0, 1, 1};

// A 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
// Composition reads as functions do: (A * B).apply(p) == A.apply(B.apply(p)).
struct AffineTransform {
  // The defaults form the identity. (a, b) is where the x unit vector lands and (c, d) where the y
  // unit vector lands.
  float a = 1, b = 0, c = 0, d = 1;
  float tx = 0, ty = 0;

  constexpr AffineTransform() = default;
  constexpr AffineTransform(float pa, float pb, float pc, float pd, float ptx, float pty)
      : a(pa), b(pb), c(pc), d(pd), tx(ptx), ty(pty) {}

  constexpr Vec2 apply(const Vec2& p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
  }
  // A direction: the linear part only.
  constexpr Vec2 applyToVector(const Vec2& v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // The axis-aligned box around the mapped rectangle.
  Rect apply(const Rect& r) const;

  // The right-hand map acts first, so order matters. translation(10, 0) * scaling(2, 2) takes (3,
  // 0) to (16, 0); the other way round gives (26, 0). The offset of o goes through this map's
  // linear part before tx and ty are added.
  constexpr AffineTransform multiply(const AffineTransform& o) const {
    return {a * o.a + c * o.b,        b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d,        a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  constexpr AffineTransform operator*(const AffineTransform& o) const { return multiply(o); }
  // The inverse map; a singular map (a scale of 0) inverts to the identity.
  AffineTransform invert() const;
  // The signed factor by which areas grow: scaling(2, 3) gives 6, a mirror gives a negative value,
  // and 0 means the plane collapses and no inverse exists.
  constexpr float determinant() const { return a * d - b * c; }
  constexpr bool operator==(const AffineTransform& o) const = default;

  // To turn or scale about a point p, compose translation(p.x, p.y) * map * translation(-p.x,
  // -p.y).
  static constexpr AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static constexpr AffineTransform scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Degrees, positive clockwise (y up), as node rotation is.
  static AffineTransform rotation(float degrees);

  static const AffineTransform IDENTITY;
};

inline constexpr AffineTransform AffineTransform::IDENTITY{1, 0, 0, 1, 0, 0};

}  // namespace engine
