#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "net/GMFrameBuffer.h"

namespace platform {
class SocketClient;
}

// The link to the mini-game server. It reports connect and loss as the client events
// "CONNECT_SUCCESS" and "CONNECT_LOST" for the mini-game launcher, which logs in and reconnects;
// it has no keep-alive of its own, but every frame it receives counts as player activity.
class SFSConnectionMiniGame : public Singleton<SFSConnectionMiniGame> {
 public:
  virtual bool getIsLogin() const { return IsLogin; }
  virtual void setIsLogin(bool value) { IsLogin = value; }

  void connectToServer(const char* host, int port);
  void initServer();
  // Disconnects and drops the client when it is connected; always clears IsLogin.
  void disconnectToServer();
  bool isConnected() const;
  void sendGMMessage(const std::string& text);
  void updateEvent(float dt);

  static GMFrameBuffer currDataResponse;

 private:
  friend class Singleton<SFSConnectionMiniGame>;
  SFSConnectionMiniGame() = default;

  void OnSmartFoxConnection(bool success);
  void OnSmartFoxConnectionLost();
  void OnReceiverGMData(const std::vector<uint8_t>& data);
  void OnSocketDataError(const std::string& message);

  std::shared_ptr<platform::SocketClient> client;
  bool IsLogin = false;
};
