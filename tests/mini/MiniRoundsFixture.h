#pragma once

// A signed-in client on a hosting scene with the local mini-game servers: rounds of one game that
// the test steps, the page service and an account book holding the tester. The server's clock and
// the client's virtual clock move together, a second at a time, through the game fixture.

#include <functional>
#include <memory>
#include <string>

#include "core/GMCommon.h"
#include "tests/mini/MiniFixture.h"
#include "tools/testserver/accounts/AccountBook.h"
#include "tools/testserver/accounts/HttpService.h"
#include "tools/testserver/host/MiniSessions.h"
#include "tools/testserver/accounts/PageStore.h"
#include "tools/testserver/host/RoundHost.h"
#include "tools/testserver/host/TestClock.h"

class MiniRoundsFixture : public MiniFixture {
 protected:
  void TearDown() override {
    rounds_.reset();
    beforeSessionsGo();
    sessions_.reset();
    pageService_.reset();
    MiniFixture::TearDown();
  }

  // A game host of the test's own goes here, before the sessions it answers on.
  virtual void beforeSessionsGo() {}

  // The tester as the sign-in leaves him: 100000 main and 50000 free money on client and book.
  void signInTester() {
    MiniFixture::signInTester();
    GM_ME_Data& me = GMCommon::getInstance()->meData;
    me.isRealMoney = true;
    me.isActivated = true;
  }

  // The local servers with the rounds of the game made (on the page store) stepped by the test,
  // and the tester's session token.
  using GameMaker = std::function<std::unique_ptr<testserver::RoundHost::Game>()>;
  void startStack(testserver::RoundSettings settings, const GameMaker& makeGame) {
    settings.live = false;
    startSessions();
    rounds_ = std::make_unique<testserver::RoundHost>(*sessions_, settings, makeGame());
    rounds_->runOn(clock_);
  }
  // The mini-game server's sessions, the page service and the book, without rounds.
  void startSessions() {
    startMini();
    accounts_ = std::make_shared<testserver::AccountBook>();
    testserver::Account tester;
    tester.id = 1001;
    tester.user = "tester";
    tester.password = "matkhau1";
    tester.money = 100000;
    tester.moneyFree = 50000;
    accounts_->add(tester);
    tokens_ = std::make_shared<testserver::TokenBook>();
    GMCommon::getInstance()->meData.token = tokens_->issue("tester");
    pages_ = std::make_shared<testserver::PageStore>();
    testserver::HttpScenario http;
    pageService_ = std::make_unique<testserver::HttpService>(host_, http, tokens_, accounts_);
    pageService_->setPages(pages_);
    GMCommon::getInstance()->taixiuBaseUrl = "http://127.0.0.1:" + std::to_string(pageService_->port());
    sessions_ = std::make_unique<testserver::MiniSessions>(*server_, tokens_, accounts_);
  }
  double balance(testserver::Currency currency) const {
    auto account = accounts_->findById(1001);
    return account ? account->balance(currency) : -1;
  }
  // Taps on a node at its place on the screen.
  void tapNode(engine::Node* node) {
    ASSERT_TRUE(node);
    harness().tap(node->getParent()->convertToWorldSpace(node->getPosition()));
    harness().step(0);
  }

  std::shared_ptr<testserver::AccountBook> accounts_;
  std::shared_ptr<testserver::TokenBook> tokens_;
  std::shared_ptr<testserver::PageStore> pages_;
  std::unique_ptr<testserver::HttpService> pageService_;
  std::unique_ptr<testserver::MiniSessions> sessions_;
  std::unique_ptr<testserver::RoundHost> rounds_;
  testserver::TestClock clock_;
};
