#pragma once

// Plain geometry of the card layouts, in design pixels (y upwards). The rules engines hand these
// to the scenes, which move their card sprites there.
struct GMLayoutPoint {
  float x = 0;
  float y = 0;

  friend GMLayoutPoint operator+(GMLayoutPoint a, GMLayoutPoint b) { return {a.x + b.x, a.y + b.y}; }
  friend bool operator==(GMLayoutPoint a, GMLayoutPoint b) = default;
};

// Where one card of a layout goes and the z-order it ends with. A card that travels above the
// others (an incoming discard) carries a different z-order while it moves.
struct GMCardPlace {
  GMLayoutPoint pos;
  int z = 0;
  int zWhileMoving = 0;
};

// A card's box on screen, for hit tests: origin at the lower left corner.
struct GMLayoutRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  bool containsPoint(GMLayoutPoint p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
};
