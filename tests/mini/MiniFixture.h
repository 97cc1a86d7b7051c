#pragma once

// A clean client (ClientFixture) with the mini-game side reset: an empty window registry, the
// mini-game connection down and logged out, no window makers, and a stand-in mini-game server
// on 127.0.0.1 when a test starts one. Probe windows stand in for the game windows.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/Sprite.h"
#include "mini/BaseMiniGame.h"
#include "mini/GMMenuMiniLayer.h"
#include "mini/MiniGameManager.h"
#include "net/GMCommandID.h"
#include "net/GMSendDataMiniGame.h"
#include "net/SFSConnectionMiniGame.h"
#include "tools/testserver/host/FrameServer.h"
#include "tests/support/ClientFixture.h"

// A game window reduced to what the framework sees: sheets, a 400 x 300 background as the drag
// handle, one handler ("2100"), a subscribe and an unsubscribe on "TAI_XUU" room 1.
class ProbeWindow : public BaseMiniGame {
 public:
  static ProbeWindow* make(std::vector<std::string> sheets = {}) {
    auto* window = new ProbeWindow();
    window->sheets_ = std::move(sheets);
    return window;
  }
  // Made, initialised on `scene` and added to it hidden or shown, as an opener does.
  static ProbeWindow* open(GMBaseScene* scene, const std::string& name, bool visible = true) {
    ProbeWindow* window = make();
    window->init(scene);
    window->setName(name);
    window->setVisible(visible);
    scene->addChild(window, window->getMiniZoder());
    window->release();
    return window;
  }

  void initLoadingPlist() override { loadingPlist = sheets_; }
  void loadFinish() override {
    ++builds;
    background = engine::Sprite::create();
    background->setContentSize({400, 300});
    background->setAnchorPoint({0.5f, 0.5f});
    background->setPosition(640, 400);
    addChild(background);
    MiniGameManager::getInstance()->addEventTouchMiniGame(this);
    addTouchMoveListerner(background);
    MiniGameManager::getInstance()->changeZOrderMiniGame(this);
    registerGMEvent(getGMSceneTarget());
    subscribeRequest();
  }
  void registerGMEvent(GMBaseScene* scene) override {
    if (scene) scene->addGMEvent(cmdTaiXiuInfo, [this](GMJsonMessage) { ++infos; });
  }
  void removeAllGMEvent(GMBaseScene* scene) override {
    if (scene) scene->removeGMEvent(cmdTaiXiuInfo);
  }
  void subscribeRequest() override {
    ++subscribes;
    GMSendDataMiniGame::getInstance()->subcribe("TAI_XUU", 1);
  }
  void Close() override {
    ++closes;
    GMSendDataMiniGame::getInstance()->unSubcribe("TAI_XUU", 1);
    BaseMiniGame::Close();
  }

  engine::Sprite* background = nullptr;
  int builds = 0;
  int subscribes = 0;
  int closes = 0;
  int infos = 0;

 private:
  ProbeWindow() = default;
  std::vector<std::string> sheets_;
};

class MiniFixture : public ClientFixture {
 protected:
  void SetUp() override {
    ClientFixture::SetUp();
    resetMini();
  }
  void TearDown() override {
    resetMini();
    server_.reset();
    ClientFixture::TearDown();
  }

  static void resetMini() {
    MiniGameManager* manager = MiniGameManager::getInstance();
    manager->getListMiniGame().clear();
    manager->setTaiXiuEventID("");
    SFSConnectionMiniGame::getInstance()->disconnectToServer();
    SFSConnectionMiniGame::getInstance()->setIsLogin(false);
    GMCommon::getInstance()->connectMiniOnEnter = false;
    GMMenuMiniLayer::setWindowMaker(kNameTaiXiu, nullptr);
  }

  // A scene that hosts mini-games (it carries the launcher), running.
  GMBaseScene* runHostingScene() {
    GMBaseScene* scene = GMBaseScene::create();
    scene->addMiniGame(engine::Vec2(0, 0));
    harness().runScene(scene);
    return scene;
  }

  // The stand-in mini-game server; the configuration points at it.
  testserver::FrameServer& startMini(testserver::ServerScenario scenario = {}) {
    server_ = std::make_unique<testserver::FrameServer>(host_, "mini", std::move(scenario));
    GMCommon::getInstance()->serverMiniHost = "127.0.0.1";
    GMCommon::getInstance()->serverMiniPort = server_->port();
    return *server_;
  }
  // The signed-in tester's record.
  static void signInTester(double money = 100000, double moneyFree = 50000) {
    GM_ME_Data& me = GMCommon::getInstance()->meData;
    me.userName = "tester";
    me.userId = 1001;
    me.money = money;
    me.moneyFree = moneyFree;
  }
  // The mini-game link up to a stand-in server and logged in, as the launcher leaves it.
  void connectLoggedIn() {
    testserver::FrameServer& server = startMini();
    SFSConnectionMiniGame::getInstance()->connectToServer("127.0.0.1", server.port());
    ASSERT_TRUE(frameUntil([&] { return connected() && server.accepted() == 1; }));
    SFSConnectionMiniGame::getInstance()->setIsLogin(true);
  }
  // A login reply the server gives to every "2016008".
  static testserver::ServerScenario loginReplies(std::vector<std::string> fields, int status = 1) {
    testserver::ServerScenario scenario;
    testserver::Action reply;
    reply.values = {testserver::wire::value(cmdMiniLogin, status, fields)};
    scenario.replies[cmdMiniLogin] = {reply};
    return scenario;
  }

  // Frames of no duration (virtual time stands still) until the condition holds or 3 s of real
  // time pass: for what travels over the network.
  bool frameUntil(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < end) {
      harness().step(0);
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  // Still frames for a while of real time, for what must not happen.
  void frameFor(int millis) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(millis);
    while (std::chrono::steady_clock::now() < end) {
      harness().step(0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // The command ids the server received on one link (1 for the first), in order.
  std::vector<std::string> cmdsOnLink(int link) const {
    std::vector<std::string> cmds;
    for (const auto& r : server_->received())
      if (r.link == link) cmds.push_back(r.message.cmd);
    return cmds;
  }
  std::vector<std::vector<std::string>> fieldsOf(const std::string& cmd) const {
    std::vector<std::vector<std::string>> out;
    for (const auto& r : server_->received())
      if (r.message.cmd == cmd) out.push_back(r.message.fields);
    return out;
  }
  static bool loggedIn() { return SFSConnectionMiniGame::getInstance()->getIsLogin(); }
  static bool connected() { return SFSConnectionMiniGame::getInstance()->isConnected(); }

  testserver::Host host_;
  std::unique_ptr<testserver::FrameServer> server_;
};
