// The client against the local servers with the Xi To dealer: sign in, the Xi To lobby, a free
// table, the buy-in, two bots sit; the ante, the choice of the card to show, five cards to a
// showdown; the seat money against the dealer's and the account book; leave. With GM_SHOTS set,
// a frame at the showdown is written there.
#include "core/GMConstants.h"
#include "engine/render/Label.h"
#include "engine/ui/ListView.h"
#include "games/poker/AvaPokerComp.h"
#include "games/poker/PopupBuyIn.h"
#include "games/xito/XiToChooseCardPopup.h"
#include "games/xito/XiToScene.h"
#include "lobby/GMItemTable.h"
#include "lobby/GMLobbyScene.h"
#include "table/GMCard.h"
#include "tests/support/TableHostFixture.h"
#include "tools/testserver/dealers/XiToDealer.h"
#include "ui/GMButtonFrame.h"

namespace {

constexpr double kMe = 1001;

const char* const kScenario = R"({
  "accounts": [{"user": "tester", "password": "matkhau1", "id": 1001, "displayName": "Người chơi",
                "money": 1500000, "moneyFree": 250000, "realMoney": true, "avatar": "3", "activated": true}],
  "tables": {
    "bots": [{"id": 9161, "name": "Xì Tố Hà", "money": 900000, "think": 1},
             {"id": 9162, "name": "Xì Tố Khoa", "money": 900000, "think": 1}],
    "games": [{"game": 13, "seed": 9, "rooms": [{"type": 1, "bet": 1000, "joinNew": [9161, 9162]}]}]
  }
})";

class XiToEndToEnd : public TableHostFixture {
 protected:
  void startTableServices() override {
    TableHostFixture::startTableServices(kScenario, 13, [this](const testserver::GameConfig& c) {
      auto dealer = std::make_unique<testserver::XiToDealer>(c);
      dealer_ = dealer.get();
      return dealer;
    });
  }
  testserver::XiToDealer* dealer_ = nullptr;
};

TEST_F(XiToEndToEnd, BuyInChooseACardFiveCardsToAShowdownAndLeave) {
  enterAFreeTable(13, {
           {kPathRes, kKeyRes}, {kPathPhom, kKeyPhom}, {kPathPoker, kKeyPoker}, {kPathChat, kKeyChat},
           {kPathSysDialog, kKeySysDialog}, {kPathSysDialog_Extend, kKeySysDialog_Extend}, {kPathCards, kKeyCards}});
  if (HasFatalFailure()) return;
  ASSERT_TRUE(stepUntil([&] { return dynamic_cast<XiToScene*>(harness_->runningScene()) != nullptr; }));
  auto* table = dynamic_cast<XiToScene*>(harness_->runningScene());

  harness_->advance(0.5);
  tapOn(table->seats()[0]);
  ASSERT_TRUE(table->buyIn()->isVisible());
  table->buyIn()->onPercent(20);
  harness_->advance(0.5);
  table->buyIn()->agree();
  ASSERT_TRUE(stepUntil([&] { return table->me() != nullptr; }));
  EXPECT_EQ(table->me()->getShownMoney(), 30000);

  ASSERT_TRUE(untilBoth([&] { return table->getNumberUser() == 3; }, 5));
  ASSERT_TRUE(untilBoth([&] { return table->isPlaying(); }, 10));
  // The popup two seconds after the start; the second card is shown.
  ASSERT_TRUE(untilBoth([&] { return table->choosePopup()->isVisible(); }, 4));
  advanceBoth(0.5);
  GMCard* second = table->choosePopup()->cards()[1];
  const int shown = second->getIndex();
  harness_->tap(second->getGMWorldPos());
  ASSERT_TRUE(game_->waitForMessage("1245"));
  ASSERT_TRUE(untilBoth([&] { return table->poolCard(0, 0)->getFace()->getColor().r < 255; }, 3));
  EXPECT_EQ(table->poolCard(0, 1)->getIndex(), shown);

  bool shot5 = false;
  ASSERT_TRUE(untilBoth([&] {
    for (GMButtonFrame* b : {table->callButton(), table->checkButton()})
      if (b->isVisible()) {
        harness_->tap(b->getPosition());
        break;
      }
    return table->handEnded();
  }, 120));
  EXPECT_EQ(table->cardsDealt(), 5);
  for (int n = 0; n < 5; ++n) EXPECT_GT(table->poolCard(0, n)->getIndex(), 0) << n;
  advanceBoth(1.5);
  shot("xito_showdown");
  shot5 = true;
  advanceBoth(1.0);
  for (AvaPokerComp* seat : table->players())
    EXPECT_EQ(seat->getShownMoney(), dealer_->stackOf(seat->getGMUserData().userId)) << seat->getGMUserData().userId;
  const double change = dealer_->stackOf(kMe) - 30000;
  EXPECT_EQ(accounts_->findById(kMe)->money, 1500000 + change);
  EXPECT_EQ(GMCommon::getInstance()->meData.money, 1500000 + change);
  EXPECT_TRUE(shot5);

  advanceBoth(3.5);  // cleared 5.5 s after the end
  EXPECT_FALSE(table->handEnded());
  harness_->pressBack();
  EXPECT_TRUE(untilBoth([&] { return dynamic_cast<GMLobbyScene*>(harness_->runningScene()) != nullptr; }, 3));
}

}  // namespace
