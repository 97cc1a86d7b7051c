// The client against the local servers with the hold'em dealer: sign in over HTTP, the Poker
// lobby, a free table, the buy-in, two bots sit; a scripted hand to a showdown with a side pot
// and a split pot, then a hand won by folds; the centre pots, pots won and seat money against
// the dealer's; leave. With GM_SHOTS set, a frame at the showdown is written there.
#include <chrono>
#include <cstdlib>
#include <thread>

#include "core/GMConstants.h"
#include "engine/render/Label.h"
#include "engine/testing/Screenshot.h"
#include "engine/ui/ListView.h"
#include "games/poker/AvaPokerComp.h"
#include "games/poker/PokerScene.h"
#include "games/poker/PopupBuyIn.h"
#include "lobby/GMItemTable.h"
#include "lobby/GMLobbyScene.h"
#include "lobby/GMSelectGame.h"
#include "table/GMCard.h"
#include "tests/support/TableHostFixture.h"
#include "tools/testserver/dealers/PokerDealer.h"
#include "ui/GMButtonFrame.h"

namespace {

constexpr double kMe = 1001;
constexpr double kShort = 9151;  // 26,000 in his purse: all in at once
constexpr double kDeep = 9152;

// Hand 1: the short stack's aces take the main pot; the player and the deep bot tie with king
// high and split the side pot. Hand 2: both bots fold.
const char* const kScenario = R"({
  "accounts": [{"user": "tester", "password": "matkhau1", "id": 1001, "displayName": "Người chơi",
                "money": 1500000, "moneyFree": 250000, "realMoney": true, "avatar": "3", "activated": true}],
  "tables": {
    "bots": [{"id": 9151, "name": "Poker An", "money": 26000, "think": 1},
             {"id": 9152, "name": "Poker Bình", "money": 1000000, "think": 1}],
    "games": [{"game": 15, "seed": 5, "rooms": [{"type": 1, "bet": 1000, "joinNew": [9151, 9152]}],
               "hands": [
                 {"holes": {"1001": [25, 29], "9151": [1, 14], "9152": [12, 42]},
                  "board": [41, 33, 22, 11, 52],
                  "moves": {"9151": ["allin"], "9152": ["call", "raise 2000", "check", "check"]}},
                 {"moves": {"9151": ["fold"], "9152": ["fold"]}}
               ]}]
  }
})";

class PokerEndToEnd : public TableHostFixture {
 protected:
  void startTableServices() override {
    TableHostFixture::startTableServices(kScenario, 15, [this](const testserver::GameConfig& c) {
      auto dealer = std::make_unique<testserver::PokerDealer>(c);
      dealer_ = dealer.get();
      return dealer;
    });
  }
  // On my turn: call when it costs, else check.
  void playMyTurn(PokerScene* table) {
    for (GMButtonFrame* b : {table->callButton(), table->checkButton()})
      if (b->isVisible()) {
        if (!shotTurn_) shot("poker_my_turn");
        shotTurn_ = true;
        harness_->tap(b->getPosition());
        return;
      }
  }
  void expectSeatsMatchTheDealer(PokerScene* table) {
    for (AvaPokerComp* seat : table->players())
      EXPECT_EQ(seat->getShownMoney(), dealer_->stackOf(seat->getGMUserData().userId)) << seat->getGMUserData().userId;
  }

  testserver::PokerDealer* dealer_ = nullptr;
  bool shotTurn_ = false;
};

TEST_F(PokerEndToEnd, BuyInAShowdownWithSidePotsAHandWonByFoldsAndLeave) {
  enterAFreeTable(15, {
           {kPathRes, kKeyRes}, {kPathPhom, kKeyPhom}, {kPathPoker, kKeyPoker}, {kPathChat, kKeyChat},
           {kPathSysDialog, kKeySysDialog}, {kPathSysDialog_Extend, kKeySysDialog_Extend}, {kPathCards, kKeyCards}});
  if (HasFatalFailure()) return;
  ASSERT_TRUE(stepUntil([&] { return dynamic_cast<PokerScene*>(harness_->runningScene()) != nullptr; }));
  auto* table = dynamic_cast<PokerScene*>(harness_->runningScene());
  EXPECT_EQ(PopupBuyIn::lMinMoney, 1000);  // handed over by the lobby

  // A tap on a seat opens the buy-in; 20 % of the way from 25 to 50 bets is 30,000.
  harness_->advance(0.5);
  tapOn(table->seats()[0]);
  ASSERT_TRUE(table->buyIn()->isVisible());
  table->buyIn()->onPercent(20);
  EXPECT_EQ(table->buyIn()->getAmount(), 30000);
  harness_->advance(0.5);
  shot("poker_buy_in");
  table->buyIn()->agree();
  ASSERT_TRUE(stepUntil([&] { return table->me() != nullptr; }));
  EXPECT_EQ(table->me()->getShownMoney(), 30000);

  // The bots sit, the countdown runs, the host deals.
  ASSERT_TRUE(untilBoth([&] { return table->getNumberUser() == 3; }, 5));
  ASSERT_TRUE(untilBoth([&] { return table->isPlaying(); }, 10));
  ASSERT_TRUE(untilBoth([&] {
    playMyTurn(table);
    return table->handEnded();
  }, 120));
  ASSERT_EQ(table->centrePots().size(), 2u);
  EXPECT_EQ(table->centrePots()[0]->getString(), GMCommon::convertMoney(78000));
  EXPECT_EQ(table->centrePots()[1]->getString(), GMCommon::convertMoney(4000));
  EXPECT_EQ(table->boardCount(), 5);
  advanceBoth(1.5);
  EXPECT_EQ(table->handTypeImage(table->players().front()->getIndex())->getName(), "poker_mauthau.png");
  shot("poker_showdown");
  advanceBoth(1.0);
  // The aces took the main pot; the side pot went half to each of the other two.
  expectSeatsMatchTheDealer(table);
  EXPECT_EQ(dealer_->stackOf(kShort), 78000);
  EXPECT_EQ(dealer_->stackOf(kMe), 4000);
  EXPECT_EQ(dealer_->stackOf(kDeep), 24000);
  EXPECT_EQ(accounts_->findById(kMe)->money, 1500000 - 26000);
  EXPECT_EQ(GMCommon::getInstance()->meData.money, 1500000 - 26000);

  // The next hand: both bots fold, the player takes the small blind.
  ASSERT_TRUE(untilBoth([&] { return !table->handEnded() && table->isPlaying(); }, 20));
  ASSERT_TRUE(untilBoth([&] {
    playMyTurn(table);
    return table->handEnded();
  }, 60));
  advanceBoth(2.5);
  EXPECT_EQ(dealer_->stackOf(kMe), 4500);
  expectSeatsMatchTheDealer(table);
  EXPECT_EQ(accounts_->findById(kMe)->money, 1500000 - 26000 + 500);

  advanceBoth(5);
  harness_->pressBack();
  EXPECT_TRUE(untilBoth([&] { return dynamic_cast<GMLobbyScene*>(harness_->runningScene()) != nullptr; }, 3));
}

}  // namespace
