// A player on the local servers: the launcher's Cao Thap and mini poker items still say "coming
// soon", while its openers bring up both windows on the local mini-game server: a Cao Thap round
// is started, guessed and its prize taken, the mini poker spins once and then on its own, and
// after the main server's money reply the balances the client shows are the account book's.
// Closing each window unsubscribes.
#include <gtest/gtest.h>

#include "mini/Caothap.h"
#include "mini/Poker.h"
#include "net/GMSendData.h"
#include "net/SFSConnection.h"
#include "tests/mini/MiniWindowFixture.h"
#include "tools/testserver/accounts/AccountBook.h"
#include "tools/testserver/rounds/CaoThapRounds.h"
#include "tools/testserver/accounts/HttpService.h"
#include "tools/testserver/rounds/MiniPokerRounds.h"
#include "tools/testserver/host/MiniSessions.h"
#include "tools/testserver/host/RoundHost.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMItemMoveFrame.h"
#include "ui/GMRadianMenu.h"

namespace {

class CardMiniEndToEnd : public MiniFixture {
 protected:
  void SetUp() override {
    MiniFixture::SetUp();
    ASSERT_TRUE(loadCardMiniSheets(harness()));
    GMMenuMiniLayer::setWindowMaker(kNameCaoThap, [] { return static_cast<BaseMiniGame*>(Caothap::make()); });
    GMMenuMiniLayer::setWindowMaker(kNameMiniPoker, [] { return static_cast<BaseMiniGame*>(Poker::make()); });

    accounts_ = std::make_shared<testserver::AccountBook>();
    testserver::Account tester;
    tester.id = 1001;
    tester.user = "tester";
    tester.password = "matkhau1";
    tester.money = 200000;
    tester.moneyFree = 50000;
    accounts_->add(tester);
    tokens_ = std::make_shared<testserver::TokenBook>();
    // Signed in: the record and the token the sign-in leaves.
    signInTester(200000, 50000);
    GMCommon::getInstance()->meData.token = tokens_->issue("tester");

    // The main server answers the money request from the book.
    game_ = std::make_unique<testserver::FrameServer>(host_, "game", testserver::ServerScenario{});
    game_->setLinkResponder(cmdCurrentMoney, [this](int, const testserver::wire::Message&) {
      auto account = accounts_->findById(1001);
      testserver::Action reply;
      reply.values = {testserver::wire::value(cmdCurrentMoney, 1,
                                              {"1001", GMCommon::doubleToStr(account->money),
                                               GMCommon::doubleToStr(account->moneyFree)})};
      return std::optional<std::vector<testserver::Action>>(std::vector{reply});
    });
    SFSConnection::getInstance()->connectToServer("127.0.0.1", game_->port());

    startMini();
    sessions_ = std::make_unique<testserver::MiniSessions>(*server_, tokens_, accounts_);
    testserver::RoundSettings settings;
    settings.live = false;
    settings.seed = 3;
    caoThap_ = std::make_unique<testserver::RoundHost>(*sessions_, settings, std::make_unique<testserver::CaoThapRounds>());
    miniPoker_ = std::make_unique<testserver::RoundHost>(*sessions_, settings, std::make_unique<testserver::MiniPokerRounds>());
    scene_ = runHostingScene();
    ASSERT_TRUE(frameUntil([] { return SFSConnection::getInstance()->isConnected(); }));
  }
  void TearDown() override {
    SFSConnection::getInstance()->disconnectToServer();
    caoThap_.reset();
    miniPoker_.reset();
    sessions_.reset();
    game_.reset();
    MiniFixture::TearDown();
  }
  void tapNode(engine::Node* node) {
    ASSERT_TRUE(node);
    harness().tap(node->getParent()->convertToWorldSpace(node->getPosition()));
    harness().step(0);
  }
  std::string sceneToast() {
    auto* toast = dynamic_cast<GMToast*>(scene_->getChildByName("gm_toast"));
    return toast && toast->getLabel() ? toast->getLabel()->getString() : "";
  }
  template <class Window>
  Window* windowNamed(const char* name) {
    Window* window = nullptr;
    EXPECT_TRUE(frameUntil([&] {
      window = dynamic_cast<Window*>(scene_->getChildByName(name));
      return window && window->isVisible();
    }));
    return window;
  }
  // The book and the client agree once the main server's money reply is in.
  void expectBalancesOfTheBook() {
    GMSendData::getInstance()->requestCurrentMoney();
    const auto account = accounts_->findById(1001);
    EXPECT_TRUE(frameUntil([&] {
      const GM_ME_Data& me = GMCommon::getInstance()->meData;
      return me.money == account->money && me.moneyFree == account->moneyFree;
    })) << account->money << " " << GMCommon::getInstance()->meData.money;
  }

  GMBaseScene* scene_ = nullptr;
  std::shared_ptr<testserver::AccountBook> accounts_;
  std::shared_ptr<testserver::TokenBook> tokens_;
  std::unique_ptr<testserver::FrameServer> game_;
  std::unique_ptr<testserver::MiniSessions> sessions_;
  std::unique_ptr<testserver::RoundHost> caoThap_;
  std::unique_ptr<testserver::RoundHost> miniPoker_;
};

TEST_F(CardMiniEndToEnd, TheItemsStayOffWhileTheOpenersPlayBothGames) {
  GMMenuMiniLayer* launcher = scene_->getMiniGameMenu();
  for (int tag : {1, 5}) {
    SCOPED_TRACE(tag);
    harness().tap(launcher->convertToWorldSpace(launcher->getRootButton()->getPosition()));
    harness().advance(GMMenuMiniLayer::kMenuSeconds + 0.05);
    engine::Node* item = launcher->getRadianMenu()->getChildByTag(tag);
    ASSERT_TRUE(item);
    harness().tap(item->getParent()->convertToWorldSpace(item->getPosition()));
    harness().step(0);
    EXPECT_EQ(sceneToast(), GMCommon::getInstance()->getStringforKey("game_comingsoon"));
    harness().advance(GMMenuMiniLayer::kMenuSeconds + 0.05);
  }
  EXPECT_FALSE(scene_->getChildByName(kNameCaoThap));
  EXPECT_FALSE(scene_->getChildByName(kNameMiniPoker));

  // Cao Thap: connect, log in, open; the pots show it.
  launcher->cbCaoThap();
  Caothap* caothap = windowNamed<Caothap>(kNameCaoThap);
  ASSERT_TRUE(caothap);
  EXPECT_EQ(caothap->getPotLabel()->getString(), "512.015");
  tapNode(caothap->getStartButton());
  ASSERT_TRUE(frameUntil([&] { return caothap->getActive(); }));
  harness().advance(1.05);
  ASSERT_FALSE(caothap->getWaiting());
  EXPECT_EQ(accounts_->findById(1001)->money, 199000);
  // The likelier side, until a guess is right (a wrong one starts over).
  for (int tries = 0; tries < 10; ++tries) {
    const bool up = caothap->getCard() / 4 < 6;
    tapNode(up ? caothap->getUpButton() : caothap->getDownButton());
    ASSERT_TRUE(server_->waitForMessage(cmdCaoThapNext, static_cast<size_t>(tries + 1)));
    frameFor(100);
    harness().advance(1.05);
    if (caothap->getActive() && caothap->getTakeButton()->isEnabled()) break;
    harness().advance(1.05);  // lost: the window starts over a second later
    tapNode(caothap->getStartButton());
    ASSERT_TRUE(frameUntil([&] { return caothap->getActive(); }));
    harness().advance(1.05);
  }
  ASSERT_TRUE(caothap->getTakeButton()->isEnabled());
  tapNode(caothap->getTakeButton());
  ASSERT_TRUE(server_->waitForMessage(cmdCaoThapFinish));
  ASSERT_TRUE(frameUntil([&] { return !caoThap_->gameAs<testserver::CaoThapRounds>().roundOf(1001); }));
  expectBalancesOfTheBook();
  caothap->Close();
  ASSERT_TRUE(server_->waitForMessage(cmdMiniUnsubscribe));
  EXPECT_EQ(fieldsOf(cmdMiniUnsubscribe).back(), (std::vector<std::string>{"CAO_THAP", "0"}));
  EXPECT_TRUE(server_->waitFor([&] { return caoThap_->subscribers(0).empty(); }));

  // Mini poker: one spin, then a short auto-spin.
  launcher->cbMiniPoker();
  Poker* poker = windowNamed<Poker>(kNameMiniPoker);
  ASSERT_TRUE(poker);
  EXPECT_EQ(poker->getPotLabel()->getString(), "500.000");
  tapNode(poker->getSpinButton());
  ASSERT_TRUE(frameUntil([&] { return poker->getIsSpinning(); }));
  harness().advance(2);
  tapNode(poker->getAutoButton());
  ASSERT_TRUE(frameUntil([&] { return poker->getIsSpinning(); }));
  harness().advance(2);
  harness().advance(2);
  ASSERT_TRUE(frameUntil([&] { return poker->getIsSpinning(); }));
  tapNode(poker->getAutoButton());
  harness().advance(4);
  EXPECT_EQ(fieldsOf(cmdMiniPokerSpin).size(), 3u);
  expectBalancesOfTheBook();
  poker->Close();
  ASSERT_TRUE(server_->waitFor([&] { return fieldsOf(cmdMiniUnsubscribe).size() == 2; }));
  EXPECT_EQ(fieldsOf(cmdMiniUnsubscribe).back(), (std::vector<std::string>{"MINI_POKER", "0"}));
}

}  // namespace
