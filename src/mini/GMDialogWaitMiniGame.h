#pragma once

// The spinner shown while the mini-game server is reached. It is created hidden; when the
// mini-game connection is down it also blocks the screen. After 20 s it gives up: a toast on the
// scene, the mini-game connection dropped, and the spinner removed.

#include "engine/scene/Node.h"

class GMBaseScene;

class GMDialogWaitMiniGame : public engine::Node {
 public:
  static GMDialogWaitMiniGame* create(GMBaseScene* scene);
  bool init(GMBaseScene* scene);

  void show();
  // Removes the spinner at once.
  void close();

 protected:
  GMDialogWaitMiniGame() = default;

 private:
  GMBaseScene* scene_ = nullptr;
};
