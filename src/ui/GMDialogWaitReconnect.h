#pragma once

#include "engine/render/LayerColor.h"

// The full-screen layer shown while the main connection is being re-established: black at
// opacity 200 over the scene, swallowing touches, with a turning spinner and the reconnect
// message. It paces the reconnect policy: two further attempts 12 s apart, then after another
// 12 s it gives up and the running scene shows its disconnect dialog. Built once per scene,
// hidden, at z 1009.
class GMDialogWaitReconnect : public engine::LayerColor {
 public:
  static constexpr float kStepSeconds = 12.f;

  static GMDialogWaitReconnect* create();
  bool init() override;

  void Show();
  void Close();
  void callNewConnect();
  void ServerNotResponse();

  engine::Node* getSpinner() const { return spinner; }

 private:
  engine::Node* spinner = nullptr;
};
