#pragma once

// The full-screen spinner every scene owns, shown while a sign-in or a connection to a game
// server is under way: it retries the connection once after 15 s and gives up after 30 s, when
// it runs its expire callback (the scene's connect-failure dialog).

#include <functional>

#include "engine/ui/Layout.h"

class GMBaseScene;

class GMDialogWaitLogin : public engine::ui::Layout {
 public:
  static GMDialogWaitLogin* create(GMBaseScene* scene);
  using engine::ui::Layout::init;  // the engine's own init stays callable beside this one
  bool init(GMBaseScene* scene);

  virtual std::function<void()> getCallbackExpire() const { return callbackExpire_; }
  virtual void setCallbackExpire(std::function<void()> callback) { callbackExpire_ = std::move(callback); }

  // Visible, then: 15 s, callNewConnect; 15 s, Close and ServerNotResponse.
  void Show();
  void Close();
  // With a token held: drop the main connection and connect it again to the configured server.
  void callNewConnect();
  void ServerNotResponse();

 protected:
  GMDialogWaitLogin() = default;

 private:
  std::function<void()> callbackExpire_;
};
