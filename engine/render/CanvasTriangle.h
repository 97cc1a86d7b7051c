#pragma once

#include <cstdint>

#include "engine/render/CanvasBlend.h"

namespace engine::canvas {

// A textured triangle of one colour, as SDL's software renderer draws one of its geometry
// (exact): the points as SDL queues them (texels whole, canvas positions whole pixels in half-pixel
// units), pixels whose centres pass its edge tests with the top-left rule, each taking the texel
// its barycentric weights name, tinted and blended with SDL's divisions by 255.
struct Triangle {
  const uint8_t* texels;  // RGBA bytes
  int texPitch;
  int sx[3], sy[3];  // texel points
  int dx[3], dy[3];  // canvas points, half pixels (y down)
  uint8_t r, g, b, a;
};
void blendTriangle(const Triangle& t, uint8_t* canvas, int canvasPitch, const Rect& clip);

}  // namespace engine::canvas
