#pragma once

// The spinner shown while a mini-game window is being opened (connecting, logging in, waiting
// for the window's first message). It is created hidden; when the mini-game connection is down
// it also darkens the screen and takes every touch. After 20 s it gives up: a toast on the
// scene, the mini-game connection dropped, and the spinner removed.

#include "engine/render/Sprite.h"

class GMBaseScene;

class GMDialogWaitMiniGame : public engine::Sprite {
 public:
  static constexpr float kGiveUpSeconds = 20;

  static GMDialogWaitMiniGame* create(GMBaseScene* scene);
  bool init(GMBaseScene* scene);
  using engine::Sprite::init;

  void show();
  // Removes the spinner at once.
  void close();
  // The time-out: the "gamemini_donotload" toast on the scene, and the mini-game link dropped.
  void ServerNotResponse();

 protected:
  GMDialogWaitMiniGame() = default;

 private:
  GMBaseScene* scene_ = nullptr;
};
