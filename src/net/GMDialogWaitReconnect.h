#pragma once

#include "engine/scene/Node.h"

// The full-screen layer shown while the main connection is being re-established. It swallows
// touches and paces the reconnect policy: two further attempts 12 s apart, then after another
// 12 s it gives up and the running scene shows its disconnect dialog. Built once per scene,
// hidden, at z 1009.
class GMDialogWaitReconnect : public engine::Node {
 public:
  static constexpr float kStepSeconds = 12.f;

  static GMDialogWaitReconnect* create();
  bool init() override;

  void Show();
  void Close();
  void callNewConnect();
  void ServerNotResponse();

 private:
  engine::Node* spinner = nullptr;
};
