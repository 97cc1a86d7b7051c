#pragma once

// A client just signed in, on the shipped resources with the game-selection and lobby sheets
// loaded: the main connection is up to a local game server (the sign-in's "home" server) that
// accepted the login, and the signed-in record holds what the login reply leaves there. Game
// servers are run in-process on 127.0.0.1 from the lobby scenario.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/GMCommon.h"
#include "core/GMImageManager.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "engine/testing/Harness.h"
#include "lobby/GMSelectGame.h"
#include "mini/MiniGameManager.h"
#include "net/GMExtensionResponse.h"
#include "net/GMSendData.h"
#include "net/SFSConnection.h"
#include "platform/bridge/RecordingBridge.h"
#include "platform/credentials/MemoryCredentialStore.h"
#include "tests/support/CleanClientFixture.h"
#include "tools/testserver/host/FrameServer.h"
#include "tools/testserver/host/Scenario.h"
#include "ui/GMToast.h"

// The lobby scenario beside the sources: tools/testserver/scenarios/lobby.json.
inline std::string lobbyScenarioPath() {
  // From the source tree's own path: a compiler cache may hand the compiler relative paths, which
  // would leave __FILE__ relative to the build folder rather than to where the tests run.
  return (std::filesystem::path(GM_TEST_DATA).parent_path().parent_path() / "tools/testserver/scenarios/lobby.json").string();
}

class SignedInFixture : public CleanClientFixture {
 protected:
  void SetUp() override {
    setUpClient("gm_lobby_signed_in_", GM_TEST_RESOURCES);
    GMImageManager::getInstance()->reset();
    loadSheet("select_game.plist", "select_game");
    loadSheet("lobby.plist", "lobby");
    GMCommon* common = GMCommon::getInstance();
    common->loadConfiguration();
    GMSendData::getInstance()->setGMReconnect(false);
    GMSelectGame::VecIDZone.clear();
    GMSelectGame::dialogEventTaixiuShow = false;
    GMSelectGame::dialogActiveShow = false;
    MiniGameManager::getInstance()->setTaiXiuEventID("");

    // What the login reply of the scenario leaves in the record.
    GM_ME_Data me;
    me.userName = "tester";
    me.token = "tok-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name());
    me.userId = 1001;
    me.money = 1500000;
    me.moneyFree = 250000;
    me.isRealMoney = true;
    me.displayName = "Người chơi";
    me.isActivated = true;
    common->meData = me;

    std::string error;
    auto scenario = testserver::Scenario::load(lobbyScenarioPath(), error);
    ASSERT_TRUE(scenario) << error;
    scenario_ = scenario->servers.at("game");
    scenario_.port = 0;
  }

  void TearDown() override {
    SFSConnection::getInstance()->reset();
    harness_.reset();
    own_.reset();
    home_.reset();
    GMSelectGame::VecIDZone.clear();
    tearDownClient();
  }

  void loadSheet(const std::string& plist, const std::string& key) {
    bool done = false;
    GMImageManager::getInstance()->load_plist(plist, key, [&](const std::string&, const std::string&) { done = true; });
    ASSERT_TRUE(stepUntil([&] { return done; })) << plist;
    ASSERT_TRUE(GMImageManager::getInstance()->plistLoaded(plist)) << plist;
  }

  // The sign-in's game server is up, the main connection reached it and its login was accepted.
  void signIn() {
    home_ = std::make_unique<testserver::FrameServer>(host_, "home", scenario_);
    GMCommon::getInstance()->serverHost = "127.0.0.1";
    GMCommon::getInstance()->serverPort = home_->port();
    SFSConnection::getInstance()->connectToServer("127.0.0.1", home_->port());
    ASSERT_TRUE(stepUntil([&] { return queuedCommand("1000"); }));
    drainQueue();
    home_->clearReceived();
  }

  // A game's own server.
  testserver::FrameServer& startOwnServer() {
    own_ = std::make_unique<testserver::FrameServer>(host_, "own", scenario_);
    return *own_;
  }

  // Steps frames (virtual time standing still; sockets pumped even before a scene runs) until the
  // condition holds or 5 s of real time pass.
  bool stepUntil(const std::function<bool()>& condition) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < end) {
      if (!harness_->runningScene()) SFSConnection::getInstance()->updateEvent(0);
      harness_->step(0);
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  static bool queuedCommand(const std::string& cmd) {
    bool found = false;
    std::vector<GMJsonMessage> kept;
    GMJsonMessage message;
    while (GMExtensionResponse::getInstance()->takeFront(message)) {
      found = found || message.getCMD() == cmd;
      kept.push_back(message);
    }
    for (const GMJsonMessage& m : kept) GMExtensionResponse::getInstance()->onExtensionResponse(m);
    return found;
  }

  static std::vector<std::vector<std::string>> fieldsOf(const testserver::FrameServer& server, const std::string& cmd) {
    std::vector<std::vector<std::string>> out;
    for (const auto& r : server.received())
      if (r.message.cmd == cmd) out.push_back(r.message.fields);
    return out;
  }
  // The commands a server received, in order.
  static std::vector<std::string> commandsOf(const testserver::FrameServer& server) {
    std::vector<std::string> out;
    for (const auto& r : server.received()) out.push_back(r.message.cmd);
    return out;
  }

  // A tap at the centre of the node, in design coordinates.
  void tapOn(engine::Node* node) {
    ASSERT_NE(node, nullptr);
    const engine::Size size = node->getContentSize();
    harness_->tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
  }

  // The text of the toast on the running scene, or "" when none shows.
  std::string toastText() const {
    engine::Scene* scene = harness_->runningScene();
    auto* toast = scene ? dynamic_cast<GMToast*>(scene->getChildByName("gm_toast")) : nullptr;
    return toast && toast->getLabel() ? toast->getLabel()->getString() : "";
  }

  testserver::Host host_;
  testserver::ServerScenario scenario_;
  std::unique_ptr<testserver::FrameServer> home_;
  std::unique_ptr<testserver::FrameServer> own_;
};
