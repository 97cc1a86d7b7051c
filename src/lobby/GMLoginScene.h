#pragma once

// The scene a player signs in from.
//
// Built so far: what the scene base relies on when a sign-in ends (confirming the disconnect,
// expiry and login-failure dialogs leads here): constructing it resets the signed-in user's record
// and avatar and the shown-once flags of game selection. The login and register panels and the
// HTTP sign-in come with the sign-in work; until then the scene shows nothing of its own.

#include "ui/GMBaseScene.h"

class GMLoginScene : public GMBaseScene {
 public:
  ENGINE_CREATE_FUNC(GMLoginScene)
  bool init() override;

 protected:
  GMLoginScene();
};
