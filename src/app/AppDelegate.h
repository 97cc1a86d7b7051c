#pragma once

// The application delegate: brings the client up on launch and passes the app's background and
// foreground on to the running scene and the sounds. It holds no state of its own.

#include "engine/render/Application.h"

// The surface the client asks for: RGBA 8888, depth 24, stencil 8 (the stencil is for clipping).
struct GLContextAttrs {
  int redBits = 8;
  int greenBits = 8;
  int blueBits = 8;
  int alphaBits = 8;
  int depthBits = 24;
  int stencilBits = 8;
};

class AppDelegate : public engine::ApplicationDelegate {
 public:
  AppDelegate() = default;
  ~AppDelegate() override = default;

  // Asked before the surface is made. The desktop renderer draws through SDL's 2D renderer, which
  // picks its own surface; these are handed to SDL's GL configuration for a GL-backed one.
  static GLContextAttrs initGLContextAttrs();

  // Frame interval 1/60 s, the 1280 x 800 design (exact fit), screen kept on, the loading scene,
  // then the social-login, purchase and push wrappers, in that order. Returns true.
  bool applicationDidFinishLaunching() override;
  // Closes the mini-game windows, tells the running scene and marks it, then pauses all sounds.
  void applicationDidEnterBackground() override;
  // Resumes the sounds, then tells the running scene if it is the one that saw the background.
  void applicationWillEnterForeground() override;
};
