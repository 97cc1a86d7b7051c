/*
 * Runs one socket client to the main server, driven by updateEvent: a delayed connect starts when
 * its time is up, queued socket events reach the On... handlers, and then the keep-alive runs.
 * Received bytes pass through the shared frame buffer to GMExtensionResponse as texts tagged
 * "base", and a lost link is posted there as a message too. initServer has to run before a
 * connect, since it makes the client and its listeners.
 */
#include "net/SFSConnection.h"

#include "core/GMCommon.h"
#include "engine/base/Log.h"
#include "net/GMCommandID.h"
#include "net/GMExtensionResponse.h"
#include "net/GMReconnectBase.h"
#include "net/GMSendData.h"
#include "platform/socket/SocketClient.h"

GMFrameBuffer SFSConnection::currDataResponse;

void SFSConnection::connectToServer(const char* host, int port, float delaySeconds) {
  initServer();
  // While the delay runs the client exists but is not connected, so messages sent meanwhile are
  // lost. The host is copied because the caller's pointer need not live that long.
  if (delaySeconds > 0) {
    pendingHost = host;
    pendingPort = port;
    pendingDelay = delaySeconds;
    return;
  }
  engine::log("SFSConnection: connectToServer host %s port %d", host, port);
  client->connect(host, port);
}

void SFSConnection::initServer() {
  if (client) disconnectToServer();
  // A partial frame of the old link must not prefix the new link's bytes.
  currDataResponse.clear();
  unanswered = -1;
  // Cancels an older waiting connect, which would otherwise fire on the new client;
  // connectToServer sets its own delay only after this.
  pendingDelay = -1;
  client = std::make_shared<platform::SocketClient>();
  client->addConnectionListener([this](bool success) { OnSmartFoxConnection(success); });
  client->addConnectionLostListener([this] { OnSmartFoxConnectionLost(); });
  client->addDataListener([this](const std::vector<uint8_t>& data) { OnReceiverGMData(data); });
  client->addErrorListener([this](const std::string& message) { OnSocketDataError(message); });
}

void SFSConnection::disconnectToServer() {
  if (!client) return;
  client->disconnect();
  client->removeAllEventListeners();
  client.reset();
}

bool SFSConnection::isConnected() const { return client && client->isConnected(); }

void SFSConnection::sendGMMessage(const std::string& text) {
  if (!isConnected()) return;
  client->sendGMData(GMFrameBuffer::buildFrame(text));
}

void SFSConnection::updateEvent(float dt) {
  if (!client) return;
  // A handler may replace or drop the client; keep this one alive while it delivers.
  std::shared_ptr<platform::SocketClient> current = client;
  // With a delay of 0.5 and frames of 0.2 the rest goes 0.3, 0.1, -0.1, so the third frame
  // connects. Setting -1 keeps a rest of exactly 0 from connecting again next frame.
  if (pendingDelay >= 0 && (pendingDelay -= dt) <= 0) {
    pendingDelay = -1;
    engine::log("SFSConnection: connectToServer host %s port %d", pendingHost.c_str(), pendingPort);
    current->connect(pendingHost, pendingPort);
  }
  current->processEvents();
  keepAlive(dt);
}

void SFSConnection::keepAlive(float dt) {
  // The limit is 3 * 40 = 120 seconds; the first test keeps the idle value -1 from being counted
  // up.
  if (unanswered >= 0 && (unanswered += dt) > kSilentPeriods * kPingInterval) {
    engine::log("SFSConnection: nothing arrived for %d keep-alive periods, the link is lost", kSilentPeriods);
    unanswered = -1;
    if (client) client->dropConnection();
    return;
  }
  elapsed += dt;
  if (elapsed <= kPingInterval) return;
  if (active) {
    elapsed = 0;
    // Starts the count only when none runs: restarting it at each ping, 40 seconds apart, would
    // never let it reach 120.
    if (isConnected() && unanswered < 0) unanswered = 0;
    GMSendData::getInstance()->ping();
    GMReconnectBase::getInstance()->setTimeEnterBackground(GMCommon::getInstance()->getCurrentTimeMillisecs());
    if (++pings > kPingsWithoutActivity) {
      active = false;
      pings = 0;
    }
  }
  if (elapsed > kElapsedWrap) elapsed = 0;
}

// elapsed keeps its value, so if it is already past the interval the next keepAlive pings at once.
void SFSConnection::ActiveClient() {
  active = true;
  pings = 0;
}

// The receive buffer is left alone here; the next initServer empties it.
void SFSConnection::reset() {
  disconnectToServer();
  unanswered = -1;
  pendingDelay = -1;
  elapsed = 0;
  active = false;
  pings = 0;
}

void SFSConnection::OnSmartFoxConnection(bool success) {
  if (!success) return;  // the waiting layers time out and act
  GMReconnectBase::getInstance()->connectSuccess();
  GMReconnectBase::getInstance()->reset();
}

void SFSConnection::OnSmartFoxConnectionLost() {
  engine::log("SFSConnection::OnSmartFoxConnectionLost");
  GMExtensionResponse::getInstance()->onExtensionResponse(GMJsonMessage(evtConnectionLost));
}

void SFSConnection::OnReceiverGMData(const std::vector<uint8_t>& data) {
  engine::log("++++ :: %d", static_cast<int>(data.size()));
  unanswered = -1;  // anything at all shows the link alive
  bool intact = currDataResponse.receiveLogged(
      data, [](std::string_view text) { GMExtensionResponse::getInstance()->onExtensionResponse(text, "base"); },
      "base", "SFSConnection");
  // Broken input, or a flood the queue refused: the lost-connection path then reconnects (and
  // the table is rejoined afresh).
  if ((!intact || GMExtensionResponse::getInstance()->full()) && client) client->dropConnection();
}

void SFSConnection::OnSocketDataError(const std::string&) { engine::log("SFSConnection::OnSocketDataError"); }
