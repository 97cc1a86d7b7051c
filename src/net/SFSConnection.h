#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "net/GMFrameBuffer.h"

namespace platform {
class SocketClient;
}

// The link to the main game server: frames the messages sent, decodes the frames received into
// the message queue, keeps the link alive with pings while the player is active, and hands a
// successful connect to the reconnect policy (which sends the game-server login).
class SFSConnection : public Singleton<SFSConnection> {
 public:
  static constexpr float kPingInterval = 40.f;  // elapsed must exceed it
  static constexpr int kPingsWithoutActivity = 5;  // the sixth ping is the last
  static constexpr float kElapsedWrap = 9999.f;
  // A ping followed by this many keep-alive periods in which nothing at all arrived: the link is
  // dead though no error came, and counts as lost.
  static constexpr int kSilentPeriods = 3;

  // Connects at once, or after `delaySeconds` of frames (a reconnect backing off); dropping the
  // client meanwhile cancels it.
  void connectToServer(const char* host, int port, float delaySeconds = 0);
  // Drops any client (quietly) and makes a new one with an empty receive buffer.
  void initServer();
  // Disconnects and drops the client with its listeners: no "ConnectionLost" follows.
  void disconnectToServer();
  bool isConnected() const;
  // Frames the text and sends it while connected; otherwise the message is lost.
  void sendGMMessage(const std::string& text);
  // Delivers the queued socket events (the handlers run now), then runs the keep-alive. Called
  // once a frame by the running scene, before the mini-game connection's.
  void updateEvent(float dt);
  // The player is active: pinging goes on for six more pings.
  void ActiveClient();
  // Back to the state of a new process: no client, and the keep-alive idle with nothing elapsed.
  void reset();

  // The receive buffer, shared by every client this class makes.
  static GMFrameBuffer currDataResponse;

 private:
  friend class Singleton<SFSConnection>;
  SFSConnection() = default;

  void OnSmartFoxConnection(bool success);
  void OnSmartFoxConnectionLost();
  void OnReceiverGMData(const std::vector<uint8_t>& data);
  void OnSocketDataError(const std::string& message);
  void keepAlive(float dt);

  std::shared_ptr<platform::SocketClient> client;
  float elapsed = 0;
  bool active = false;
  int pings = 0;
  // Seconds since the first ping that nothing has answered yet; negative while none is waiting.
  float unanswered = -1;
  // A connect waiting for its delay.
  std::string pendingHost;
  int pendingPort = 0;
  float pendingDelay = -1;
};
