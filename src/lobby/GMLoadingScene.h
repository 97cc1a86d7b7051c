#pragma once

// The first scene the application runs: it loads the sprite sheets behind a progress bar and
// then opens the login scene.
//
// Built so far: the scene itself, which start-up runs; the sheet loading and the progress bar
// come with the sign-in work, and until then the scene shows nothing and stays.

#include "ui/GMBaseScene.h"

class GMLoadingScene : public GMBaseScene {
 public:
  ENGINE_CREATE_FUNC(GMLoadingScene)
  bool init() override;

 protected:
  GMLoadingScene() = default;
};
