#pragma once

// The client against the local servers with the card-table host: the sign-in hosts and a game
// server that answers the login from the scenario's account book and hosts its card tables with
// the dealer a test names, the host's clock in the test's hands.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/GMImageManager.h"
#include "engine/testing/Screenshot.h"
#include "engine/ui/ListView.h"
#include "lobby/GMItemTable.h"
#include "lobby/GMLobbyScene.h"
#include "tests/support/LobbyFixture.h"
#include "tools/testserver/accounts/AccountDesk.h"
#include "tools/testserver/host/TableHost.h"

class TableHostFixture : public LobbyFixture {
 protected:
  void TearDown() override {
    stopTableServices();
    LobbyFixture::TearDown();
  }
  void stopTableServices() {
    SFSConnection::getInstance()->disconnectToServer();
    tables_.reset();
    desk_.reset();
  }

  void startTableServices(const std::string& scenario, int game, testserver::PluginFactory dealer) {
    std::string error;
    accounts_ = testserver::AccountBook::load(scenario, error);
    ASSERT_TRUE(accounts_) << error;
    auto tablesScenario = testserver::TableScenario::parse(scenario, error);
    ASSERT_TRUE(tablesScenario) << error;
    tokens_ = std::make_shared<testserver::TokenBook>();
    for (auto& host : hosts_)
      host = std::make_unique<testserver::HttpService>(serviceHost_, testserver::HttpScenario{}, tokens_, accounts_);
    game_ = std::make_unique<testserver::FrameServer>(serviceHost_, "game", testserver::ServerScenario{});
    desk_ = std::make_unique<testserver::AccountDesk>(accounts_, tokens_);
    desk_->attach(*game_);
    tables_ = std::make_unique<testserver::TableHost>(*game_, *desk_, *tablesScenario, clock_);
    tables_->addGame(game, std::move(dealer));
    tables_->start();
    pointClientAtServices();
  }
  void advanceHost(double seconds) {
    clock_->advance(seconds);
    tables_->tick();
  }
  // The host's clock and the client's move together, a quarter second at a time; what the host
  // sent lands before the client's time moves on.
  void advanceBoth(double seconds) {
    for (double t = 0; t < seconds; t += 0.25) {
      advanceHost(0.25);
      pumpFrames(40);
      harness_->advance(0.25);
    }
  }
  // Both clocks on until the condition holds (at most `seconds`).
  bool untilBoth(const std::function<bool()>& condition, double seconds) {
    return condition() || quartersUntil(condition, seconds, [this] { advanceBoth(0.25); });
  }
  void loadSheet(const std::string& plist, const std::string& key) {
    bool done = false;
    GMImageManager::getInstance()->load_plist(plist, key, [&](const std::string&, const std::string&) { done = true; });
    ASSERT_TRUE(stepUntil([&] { return done; })) << plist;
  }
  // With GM_SHOTS set, the running scene as a PNG there.
  void shot(const char* name) {
    if (const char* dir = std::getenv("GM_SHOTS")) engine::Screenshot::save(std::string(dir) + "/" + name + ".png");
  }
  // Loads the sheets (plist, key) a table draws with.
  void loadSheets(const std::vector<std::pair<std::string, std::string>>& sheets) {
    for (const auto& [plist, key] : sheets) loadSheet(plist, key);
  }
  // Signs in over HTTP and opens the table lobby of a game with its tiles listed; null on failure.
  GMLobbyScene* signInToLobby(const std::string& user, const std::string& password, int game) {
    GMLoginScene* login = runLogin();
    login->getUserBox()->setText(user);
    login->getPasswordBox()->setText(password);
    login->doLogin();
    if (!stepUntil([&] { return harness_->runningScene() != login; })) return nullptr;
    GMCommon::getInstance()->meData.gameId = game;
    GMLobbyScene* lobby = GMLobbyScene::create();
    harness_->runScene(lobby);
    GMSendData::getInstance()->enterZone(game, 0);
    if (!stepUntil([&] { return !lobby->getTiles().empty(); })) return nullptr;
    harness_->advance(2.0);
    return lobby;
  }
  // Host time and client frames together, until the condition holds (at most `seconds` of both).
  // Unlike untilBoth, the client's clock moves before the host's replies are read.
  bool playUntil(const std::function<bool()>& condition, double seconds) {
    return quartersUntil(condition, seconds, [this] {
      advanceHost(0.25);
      harness_->advance(0.25);
      pumpFrames(10);  // lets the replies cross the sockets
    });
  }
  // Frames at no client time, a millisecond of real time apart, so that what crosses the
  // sockets lands.
  void pumpFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
      harness_->step(0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // `quarter` (a quarter second of play) again until the condition holds after one (at most
  // `seconds` of them).
  bool quartersUntil(const std::function<bool()>& condition, double seconds, const std::function<void()>& quarter) {
    for (double t = 0; t < seconds; t += 0.25) {
      quarter();
      if (condition()) return true;
    }
    return condition();
  }
  // What the servers send arrives, without moving either clock (at most 5 s of real time).
  bool arrives(const std::function<bool()>& condition) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition() && std::chrono::steady_clock::now() < until) {
      tables_->tick();
      harness_->step(0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
  }
  // Loads the sheets, signs "tester" in over HTTP, opens the game's table lobby and picks its
  // free-table tile; the caller checks HasFatalFailure() after it.
  void enterAFreeTable(int gameId, const std::vector<std::pair<std::string, std::string>>& sheets) {
    loadSheets(sheets);
    startTableServices();
    GMLobbyScene* lobby = signInToLobby("tester", "matkhau1", gameId);
    ASSERT_NE(lobby, nullptr);
    GMItemTable* fresh = nullptr;
    for (engine::ui::Widget* item : lobby->getListView()->getItems())
      if (auto* tile = dynamic_cast<GMItemTable*>(item); tile && tile->getTableData().players == 0) fresh = tile;
    ASSERT_NE(fresh, nullptr) << "the free-table tile";
    lobby->callBackEnterTable(fresh);
  }
  // The test's own services, started by enterAFreeTable.
  virtual void startTableServices() {}

  void tapOn(engine::Node* node) {
    ASSERT_NE(node, nullptr);
    const engine::Size size = node->getContentSize();
    harness_->tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
  }

  std::shared_ptr<testserver::AccountBook> accounts_;
  std::shared_ptr<testserver::ManualClock> clock_ = std::make_shared<testserver::ManualClock>();
  std::unique_ptr<testserver::AccountDesk> desk_;
  std::unique_ptr<testserver::TableHost> tables_;
};
