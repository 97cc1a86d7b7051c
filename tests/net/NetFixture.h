#pragma once

// Shared by the connection tests: the stand-in servers on 127.0.0.1 and a pump that delivers
// the socket events as the scenes' per-frame update does.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "app/GMAppHooks.h"
#include "core/GMCommon.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "net/GMExtensionResponse.h"
#include "net/GMSendData.h"
#include "net/SFSConnection.h"
#include "net/SFSConnectionMiniGame.h"
#include "platform/bridge/RecordingBridge.h"
#include "tools/testserver/host/FrameServer.h"

class NetFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::setLogEcho(false);
    installAppHooks();  // the screens the links open, as at start-up
    engine::WallClock::setManual(1'000'000);
    common = GMCommon::getInstance();
    common->meData.userName = "player";
    common->meData.token = "tok-123";
    common->meData.userId = 1001;
    common->setPartnerID("partner7");
    common->setRefCode("ref9");
    GMSendData::getInstance()->setGMReconnect(false);
    bridge.deviceId = "device-42";
    platform::Bridge::setInstance(&bridge);
    drainQueue();
  }
  void TearDown() override {
    SFSConnection::getInstance()->reset();
    SFSConnectionMiniGame::getInstance()->disconnectToServer();
    mini.reset();
    game.reset();
    drainQueue();
    platform::Bridge::setInstance(nullptr);
    engine::WallClock::useReal();
    engine::setLogEcho(true);
  }

  void startGame(testserver::ServerScenario scenario = {}) {
    game = std::make_unique<testserver::FrameServer>(host, "game", scenario);
    common->serverHost = "127.0.0.1";
    common->serverPort = game->port();
  }
  void startMini(testserver::ServerScenario scenario = {}) {
    mini = std::make_unique<testserver::FrameServer>(host, "mini", scenario);
    common->serverMiniHost = "127.0.0.1";
    common->serverMiniPort = mini->port();
  }

  // One frame of the scenes' pump, without the queue hand-over.
  static void pump(float dt = 0) {
    SFSConnection::getInstance()->updateEvent(dt);
    SFSConnectionMiniGame::getInstance()->updateEvent(dt);
  }
  // Pumps (virtual time standing still) until the condition holds or 3 s of real time pass.
  static bool pumpUntil(const std::function<bool()>& condition) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < end) {
      pump();
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  // Pumps for a while of real time, for things that must not happen.
  static void pumpFor(int millis) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(millis);
    while (std::chrono::steady_clock::now() < end) {
      pump();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  static std::vector<GMJsonMessage> queued() {
    std::vector<GMJsonMessage> out;
    GMJsonMessage m;
    while (GMExtensionResponse::getInstance()->takeFront(m)) out.push_back(m);
    return out;
  }
  static std::vector<std::string> queuedCmds() {
    std::vector<std::string> out;
    for (const auto& m : queued()) out.push_back(m.getCMD());
    return out;
  }
  static void drainQueue() { queued(); }

  // Connected, and the server has taken the link (so what it pushes reaches this one).
  bool connectMain() {
    const int before = game->accepted();
    SFSConnection::getInstance()->connectToServer("127.0.0.1", game->port());
    return pumpUntil([&] { return SFSConnection::getInstance()->isConnected() && game->accepted() > before; });
  }
  bool connectMini() {
    const int before = mini->accepted();
    SFSConnectionMiniGame::getInstance()->connectToServer("127.0.0.1", mini->port());
    return pumpUntil([&] { return SFSConnectionMiniGame::getInstance()->isConnected() && mini->accepted() > before; });
  }

  std::vector<std::vector<std::string>> fieldsOf(testserver::FrameServer& server, const std::string& cmd) {
    std::vector<std::vector<std::string>> out;
    for (const auto& r : server.received())
      if (r.message.cmd == cmd) out.push_back(r.message.fields);
    return out;
  }

  GMCommon* common = nullptr;
  platform::RecordingBridge bridge;
  testserver::Host host;
  std::unique_ptr<testserver::FrameServer> game;
  std::unique_ptr<testserver::FrameServer> mini;
};
