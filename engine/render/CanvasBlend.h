#pragma once

#include <cstdint>

namespace engine::canvas {

// Pixels drawn straight into an ARGB8888 canvas (the offscreen renderer's memory surface), each
// to the same arithmetic as SDL's software renderer drawing the same thing, so a frame looks the
// same whichever draws it: SDL's blits go through general per-pixel code, these through loops
// made for the one format, four pixels at a time where the processor allows.

// A rectangle of canvas pixels (y down).
struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
};

// One row of an unscaled copy of RGBA texels, as SDL copies a plain picture (exact).
void copyRowPlain(const uint8_t* texels, uint32_t* out, int count);

// The same row tinted and faded, as SDL copies a picture with a colour or alpha mod (exact).
struct Tint {
  uint8_t r, g, b, a;
};
void copyRowTinted(const Tint& tint, const uint8_t* texels, uint32_t* out, int count);

// One row of an upright rectangle of one colour, as SDL fills two triangles (exact).
void fillRow(uint32_t* out, int count, const Tint& colour);

// Texels of a picture mapped onto a parallelogram of the ARGB8888 canvas: each pixel whose centre
// lies inside takes its nearest texel, times the colour, blended over the canvas as SDL blends
// (the same integer rounding), so that this path and SDL's textured triangles agree to a shade.
struct AffineQuad {
  const uint8_t* texels;  // RGBA bytes
  int texPitch;
  float x[4], y[4], u[4], v[4];  // canvas pixels (y down) and texel coordinates
  uint8_t r, g, b, a;
};

void blendQuad(const AffineQuad& q, uint8_t* canvas, int canvasPitch, const Rect& clip);

}  // namespace engine::canvas
