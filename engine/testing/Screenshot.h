#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace engine {

// Pictures of the running scene for tests, drawn on demand by an offscreen renderer (SDL's
// software renderer, no display needed). Frames stepped by the harness are not drawn, so long
// stretches of virtual time stay cheap; a test that wants the director to draw every frame
// attaches the renderer itself (renderer()->attachTo(director)).
class Screenshot {
 public:
  // The tests' offscreen renderer, made on first use. Null only when SDL cannot make one.
  static Renderer* renderer();
  // Draws the running scene now (nothing when none runs; the canvas is then black).
  static bool drawNow();
  // Draws the running scene and writes it as a PNG of the design size.
  static bool save(const std::string& path);
  // The colour at a design point (y up) of the running scene drawn now.
  static Renderer::Pixel pixelAt(float x, float y);
  // Drops the renderer (its textures go with it).
  static void shutdown();
};

}  // namespace engine
