#pragma once

// A clean client on the shipped resources (texts, host configuration, registration file), with
// scratch settings, recording stand-ins for the bridge and the credential store, and, for the
// end-to-end tests, the local sign-in services: three HTTP login hosts and a game server that
// lets in only the tokens they issued.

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
#include "engine/base/MainThread.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "engine/testing/Harness.h"
#include "lobby/GMLoginScene.h"
#include "net/GMExtensionResponse.h"
#include "net/GMSendData.h"
#include "net/SFSConnection.h"
#include "platform/bridge/RecordingBridge.h"
#include "platform/credentials/MemoryCredentialStore.h"
#include "tests/support/CleanClientFixture.h"
#include "tools/testserver/host/FrameServer.h"
#include "tools/testserver/accounts/HttpService.h"
#include "ui/GMDialog.h"

class LobbyFixture : public CleanClientFixture {
 protected:
  void SetUp() override {
    setUpClient("gm_lobby_", GM_TEST_RESOURCES);
    bridge_.online = true;
    GMImageManager::getInstance()->reset();
    GMCommon::getInstance()->loadConfiguration();
    GMCommon::getInstance()->meData = GM_ME_Data();
    GMSendData::getInstance()->setGMReconnect(false);
  }

  void TearDown() override {
    SFSConnection::getInstance()->reset();
    harness_.reset();
    // Replies still in flight must not reach the next test.
    engine::HttpClient::destroyInstance();
    engine::MainThread::clear();
    game_.reset();
    for (auto& host : hosts_) host.reset();
    tearDownClient();
  }

  // Three login hosts (the first the built-in one, the other two saved from an earlier reply)
  // sharing accounts' tokens with the game server.
  void startServices(testserver::HttpScenario scenario = {}) {
    tokens_ = std::make_shared<testserver::TokenBook>();
    if (scenario.accounts.empty()) scenario.accounts = {{"tester", "matkhau1"}};
    for (auto& host : hosts_) host = std::make_unique<testserver::HttpService>(serviceHost_, scenario, tokens_);
    testserver::ServerScenario game;
    testserver::Action accept;
    accept.values.push_back(testserver::wire::value(
        "1000", 1, {"1001", "1500000", "0", "0", "0", "", "", "0", "250000", "1", "Người chơi", "3", "1", "0", "0"}));
    game.replies["1000"] = {accept};
    game_ = std::make_unique<testserver::FrameServer>(serviceHost_, "game", game);
    game_->setResponder("1000", testserver::loginGate(tokens_));
    pointClientAtServices();
  }
  // The client signs in at the first login host, the two others saved, and every reply names
  // the game server.
  void pointClientAtServices() {
    GMCommon* common = GMCommon::getInstance();
    common->httpHost = "127.0.0.1";
    common->httpPort = hosts_[0]->port();
    common->serverHost = "127.0.0.1";
    common->serverPort = game_->port();
    for (auto& host : hosts_)
      host->setReplyMembers("\"servergame\":\"127.0.0.1\",\"port\":" + std::to_string(game_->port()) + ",\"apk\":1");
    saveHosts({1, 2});
  }
  void saveHosts(const std::vector<int>& which) {
    std::vector<GMSerVerLoginHttp> saved;
    for (int i : which) saved.push_back({"127.0.0.1", hosts_[i]->port(), 0});
    GMLoginScene::saveHostHttp(saved);
  }

  // Steps frames (virtual time standing still) until the condition holds or 5 s of real time pass.
  bool stepUntil(const std::function<bool()>& condition) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < end) {
      harness_->step(0);
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  GMLoginScene* runLogin() {
    GMLoginScene* scene = GMLoginScene::create();
    harness_->runScene(scene);
    return scene;
  }

  // The ordinary dialog open on the scene (or null).
  GMDialog* openDialog(engine::Node* scene) const {
    GMDialog* found = nullptr;
    for (engine::Node* child : scene->getChildren())
      if (auto* dialog = dynamic_cast<GMDialog*>(child)) found = dialog;
    return found;
  }
  std::string dialogContent(engine::Node* scene) const {
    GMDialog* dialog = openDialog(scene);
    return dialog && dialog->getContentLabel() ? dialog->getContentLabel()->getString() : "";
  }
  std::string toastText(engine::Node* scene) const {
    engine::Node* toast = scene->getChildByName("gm_toast");
    if (!toast) return "";
    auto labels = harness_->findAllIf([](engine::Node* n) { return dynamic_cast<engine::Label*>(n) != nullptr; }, toast);
    return labels.empty() ? "" : static_cast<engine::Label*>(labels.front())->getString();
  }

  testserver::Host serviceHost_;
  std::shared_ptr<testserver::TokenBook> tokens_;
  std::unique_ptr<testserver::HttpService> hosts_[3];
  std::unique_ptr<testserver::FrameServer> game_;
};
