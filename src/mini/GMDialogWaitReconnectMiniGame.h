#pragma once

// Shown when the mini-game connection drops while windows are open: a spinner with a message
// near the top of the screen. It connects again at once, 12 s later and 24 s later; a new login
// closes it (the launcher's re-login action); at 36 s it gives up, drops the connection, says so
// and ends every window without unsubscribing. The same dialog is shown again on the next loss.

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

class GMDialogWaitReconnectMiniGame : public engine::Node {
 public:
  static constexpr float kStepSeconds = 12;

  ENGINE_CREATE_FUNC(GMDialogWaitReconnectMiniGame)
  bool init() override;

  // Shows the dialog and starts the attempts from the first one.
  void Show();
  // Hides the dialog and stops its spinner and its attempts.
  void Close();
  void callNewConnect();
  void ServerNotResponse();

  engine::Node* getSpinner() const { return spinner; }

 protected:
  GMDialogWaitReconnectMiniGame() = default;

 private:
  engine::Node* spinner = nullptr;
};
