#pragma once

// A bare waiting spinner. Whoever waits for a reply removes it when the reply comes; if none
// comes in 25 s it takes the main connection for dead: the dimming goes, the connection is
// dropped and one reconnect attempt starts.

#include "ui/GMBaseDialog.h"

class GMDialogWait : public GMBaseDialog {
 public:
  static GMDialogWait* create(GMBaseScene* scene);
  using GMBaseDialog::init;  // the engine's own init stays callable beside this one
  bool init(GMBaseScene* scene);
  // Only dims the screen through the scene (no pop-in, no sound).
  void show() override;
  void onExit() override;
  void ServerNotResponse();

 protected:
  GMDialogWait() = default;

 private:
  engine::Sprite* spinner_ = nullptr;
};
