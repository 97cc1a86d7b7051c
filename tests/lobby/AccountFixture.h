#pragma once

// A client signed in against the local account services of one account book (the accounts of
// the shipped scenario): the game server answers the login and the account commands from the
// book, the HTTP service its mail. The login reply went through the scene base's own handler, so
// the signed-in record holds what the book says.

#include <fstream>
#include <sstream>

#include "engine/base/MainThread.h"
#include "engine/net/HttpClient.h"
#include "engine/testing/Screenshot.h"

#include "core/GMConstants.h"
#include "lobby/GMHeaderBarLayer.h"
#include "lobby/GMSelectGame.h"
#include "tests/support/SignedInFixture.h"
#include "tools/testserver/accounts/AccountBook.h"
#include "tools/testserver/accounts/AccountDesk.h"
#include "tools/testserver/accounts/HttpService.h"
#include "ui/GMBaseScene.h"

inline std::string shippedScenario() {
  // From the source tree's own path: a compiler cache may make __FILE__ relative to the build.
  std::ifstream in(std::filesystem::path(GM_TEST_DATA).parent_path().parent_path() / "tools/testserver/scenarios/default.json");
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

class AccountFixture : public SignedInFixture {
 protected:
  void SetUp() override {
    SignedInFixture::SetUp();
    for (const auto& [plist, key] : {std::pair{"sysdialog.plist", kKeySysDialog}, {"sysdialog_extend.plist", kKeySysDialog_Extend},
                                     {"chat.plist", kKeyChat}, {"res.plist", kKeyRes}, {"phom.plist", kKeyPhom}})
      loadSheet(plist, key);
    std::string error;
    book_ = testserver::AccountBook::load(shippedScenario(), error);
    ASSERT_TRUE(book_) << error;
    tokens_ = std::make_shared<testserver::TokenBook>();
    http_ = std::make_unique<testserver::HttpService>(host_, testserver::HttpScenario{}, tokens_, book_);
    testserver::DeskScenario desk;
    desk.smsAfter = 0.2;
    desk_ = std::make_unique<testserver::AccountDesk>(book_, tokens_, desk);
    desk_->setPrizeShop(http_->prizeShop());
    GMCommon::getInstance()->httpHost = "127.0.0.1";
    GMCommon::getInstance()->httpPort = http_->port();
  }

  void TearDown() override {
    SFSConnection::getInstance()->disconnectToServer();
    harness_.reset();
    // Replies still in flight must not reach the next test.
    engine::HttpClient::destroyInstance();
    engine::MainThread::clear();
    http_.reset();
    SignedInFixture::TearDown();
  }

  // The HTTP sign-in of the user, then the game-server login answered from the book.
  void signInAs(const std::string& user) {
    GM_ME_Data me;
    me.userName = user;
    me.token = tokens_->issue(user);
    me.passwordLogin = true;
    if (auto account = book_->findByName(user)) me.password = GMSendData::passwordDigest(account->password);
    GMCommon::getInstance()->meData = me;
    home_ = std::make_unique<testserver::FrameServer>(host_, "home", scenario_);
    desk_->attach(*home_);
    GMCommon::getInstance()->serverHost = "127.0.0.1";
    GMCommon::getInstance()->serverPort = home_->port();
    SFSConnection::getInstance()->connectToServer("127.0.0.1", home_->port());
    GMJsonMessage login;
    ASSERT_TRUE(stepUntil([&] { return GMExtensionResponse::getInstance()->takeFront(login); }));
    ASSERT_EQ(login.getCMD(), "1000");
    ASSERT_TRUE(login.getSuccess()) << login.readDataReceiver();
    GMBaseScene* scene = GMBaseScene::create();
    scene->onGMEventLogin(login);
    drainQueue();
    home_->clearReceived();
  }

  GMSelectGame* runSelection() {
    GMSelectGame* scene = GMSelectGame::create();
    harness_->runScene(scene);
    harness_->step();
    return scene;
  }
  GMHeaderBarLayer* barOf(engine::Node* scene) const {
    auto found = harness_->findAllIf([](engine::Node* n) { return dynamic_cast<GMHeaderBarLayer*>(n) != nullptr; }, scene);
    return found.empty() ? nullptr : static_cast<GMHeaderBarLayer*>(found.front());
  }
  template <class T>
  T* find(engine::Node* root = nullptr) const {
    auto found = harness_->findAllIf([](engine::Node* n) { return dynamic_cast<T*>(n) != nullptr; }, root);
    return found.empty() ? nullptr : static_cast<T*>(found.front());
  }

  // A picture of the running scene in the build tree's "screens" folder, to look at.
  static bool saveScreen(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(GM_BINARY_DIR) / "screens";
    std::filesystem::create_directories(folder);
    return engine::Screenshot::save((folder / name).string());
  }

  // Lets replies arrive and the scene handle them, on the virtual clock standing still.
  bool settle(const std::function<bool()>& condition) { return stepUntil(condition); }
  void stepFor(double seconds) { harness_->advance(seconds); }

  std::shared_ptr<testserver::AccountBook> book_;
  std::shared_ptr<testserver::TokenBook> tokens_;
  std::unique_ptr<testserver::HttpService> http_;
  std::unique_ptr<testserver::AccountDesk> desk_;
};
