/*
 * Runs the socket client to the mini-game server: connectToServer makes a fresh client,
 * updateEvent delivers its queued events, and the handlers pass frame texts, tagged "mini", and
 * link changes to the same GMExtensionResponse the main connection uses. IsLogin is cleared for a
 * new client, on connect, on loss and on disconnect; it becomes true only through setIsLogin.
 */
#include "net/SFSConnectionMiniGame.h"

#include "core/GMCommon.h"
#include "engine/base/Log.h"
#include "net/GMCommandID.h"
#include "net/GMExtensionResponse.h"
#include "net/GMSendData.h"
#include "net/SFSConnection.h"
#include "platform/socket/SocketClient.h"

GMFrameBuffer SFSConnectionMiniGame::currDataResponse;

void SFSConnectionMiniGame::connectToServer(const char* host, int port) {
  initServer();
  engine::log("SFSConnectionMiniGame: connectToServer host %s port %d", host, port);
  client->connect(host, port);
}

void SFSConnectionMiniGame::initServer() {
  if (client) disconnectToServer();
  IsLogin = false;
  currDataResponse.clear();
  // A client still connecting is not dropped by disconnectToServer; replacing it here ends its
  // link quietly.
  client = std::make_shared<platform::SocketClient>();
  client->addConnectionListener([this](bool success) { OnSmartFoxConnection(success); });
  client->addConnectionLostListener([this] { OnSmartFoxConnectionLost(); });
  client->addDataListener([this](const std::vector<uint8_t>& data) { OnReceiverGMData(data); });
  client->addErrorListener([this](const std::string& message) { OnSocketDataError(message); });
}

void SFSConnectionMiniGame::disconnectToServer() {
  if (client && client->isConnected()) {
    client->disconnect();
    client->removeAllEventListeners();
    client.reset();
  }
  IsLogin = false;
}

bool SFSConnectionMiniGame::isConnected() const { return client && client->isConnected(); }

void SFSConnectionMiniGame::sendGMMessage(const std::string& text) {
  if (!isConnected()) return;
  client->sendGMData(GMFrameBuffer::buildFrame(text));
}

// The frame time is unused, as this link has no delayed connect and no keep-alive.
void SFSConnectionMiniGame::updateEvent(float) {
  if (!client) return;
  // A handler may replace or drop the client; without this copy the object could be destroyed
  // inside its own processEvents.
  std::shared_ptr<platform::SocketClient> current = client;
  current->processEvents();
}

void SFSConnectionMiniGame::OnSmartFoxConnection(bool success) {
  if (success) {
    GMExtensionResponse::getInstance()->onExtensionResponse(GMJsonMessage(evtMiniConnectSuccess));
    IsLogin = false;
    return;
  }
  // A failed connect posts no event. The flag is cleared before the money request, so a further
  // failure does not ask again unless the flag is set anew.
  GMCommon* common = GMCommon::getInstance();
  if (common->connectMiniOnEnter) {
    common->connectMiniOnEnter = false;
    GMSendData::getInstance()->requestCurrentMoney();
  }
}

void SFSConnectionMiniGame::OnSmartFoxConnectionLost() {
  IsLogin = false;
  GMExtensionResponse::getInstance()->onExtensionResponse(GMJsonMessage(evtMiniConnectLost));
}

void SFSConnectionMiniGame::OnReceiverGMData(const std::vector<uint8_t>& data) {
  bool intact = currDataResponse.receiveLogged(
      data,
      [](std::string_view text) {
        GMExtensionResponse::getInstance()->onExtensionResponse(text, "mini");
        // Sets the main link's ping count back to zero, so it goes on pinging while only mini-game
        // frames arrive; without such activity it stops after six pings, about 240 seconds.
        SFSConnection::getInstance()->ActiveClient();
      },
      "mini", "SFSConnectionMiniGame");
  // Broken input, or a flood the queue refused: the lost-connection path then reconnects (and
  // the table is rejoined afresh).
  if ((!intact || GMExtensionResponse::getInstance()->full()) && client) client->dropConnection();
}

// Only logs: the client and IsLogin stay as they are, and the loss handler is what clears the
// login.
void SFSConnectionMiniGame::OnSocketDataError(const std::string&) {
  engine::log("SFSConnectionMiniGame::OnSocketDataError");
}
