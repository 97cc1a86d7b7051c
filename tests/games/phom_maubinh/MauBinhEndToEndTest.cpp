// The client against the local servers with the Mau Binh dealer: sign in over HTTP, the Mau Binh
// lobby, a new table, a bot sits, the round starts, the player arranges by drags and sends sort
// done, the three chi are compared up to the payment and the reset, and the player leaves.
// With GM_SHOTS set, frames while arranging and during a comparison are written there.
#include <chrono>
#include <cstdlib>
#include <thread>
#include <numeric>

#include "core/GMConstants.h"
#include "lobby/GMSelectGame.h"

#include "engine/render/Label.h"
#include "engine/testing/Screenshot.h"
#include "engine/ui/ListView.h"
#include "games/phom_maubinh/GMMauBinhScene.h"
#include "games/phom_maubinh/GMMauBinhUser.h"
#include "lobby/GMItemTable.h"
#include "lobby/GMLobbyScene.h"
#include "table/GMCard.h"
#include "tests/support/TableHostFixture.h"
#include "tools/testserver/dealers/MauBinhDealer.h"
#include "ui/GMButtonFrame.h"

namespace {

// The deck deals the player a straight flush 2-6, the straight A-5 and three sevens.
std::string scenario() {
  std::vector<int> deck = {2, 3, 4, 5, 6, 14, 15, 16, 17, 18, 20, 33, 46};
  for (int id = 1; id <= 52; ++id)
    if (std::find(deck.begin(), deck.end(), id) == deck.end()) deck.push_back(id);
  std::string ids;
  for (int id : deck) ids += (ids.empty() ? "" : ",") + std::to_string(id);
  return R"({
  "accounts": [{"user": "tester", "password": "matkhau1", "id": 1001, "displayName": "Người chơi",
                "money": 1500000, "moneyFree": 250000, "realMoney": true, "avatar": "3", "activated": true}],
  "tables": {
    "bots": [{"id": 9001, "name": "Bot Hải", "money": 900000, "think": 1}],
    "games": [{"game": 14, "seed": 3, "arrangeSeconds": 40, "decks": [[)" +
         ids + R"(]],
               "rooms": [{"type": 0, "bet": 1000, "joinNew": [9001]}]}]
  }
})";
}

class MauBinhEndToEnd : public TableHostFixture {
 protected:
  void startTableServices() override {
    TableHostFixture::startTableServices(
        scenario(), 14, [](const testserver::GameConfig& c) { return std::make_unique<testserver::MauBinhDealer>(c); });
  }
};

TEST_F(MauBinhEndToEnd, ARoundAgainstABotFromTheLobbyBackToTheLobby) {
  enterAFreeTable(14, {
           {kPathRes, kKeyRes}, {kPathPhom, kKeyPhom}, {kPathBinh, kKeyBinh}, {kPathChat, kKeyChat},
           {kPathSysDialog, kKeySysDialog}, {kPathSysDialog_Extend, kKeySysDialog_Extend}, {kPathCards, kKeyCards}});
  if (HasFatalFailure()) return;
  ASSERT_TRUE(stepUntil([&] { return dynamic_cast<GMMauBinhScene*>(harness_->runningScene()) != nullptr; }));
  auto* table = dynamic_cast<GMMauBinhScene*>(harness_->runningScene());
  const bool mine = stepUntil([&] { return table->getMe() != nullptr; });
  ASSERT_TRUE(mine);

  // The bot sits after its think time; the round starts a few seconds later.
  advanceBoth(1.5);
  const bool seated = stepUntil([&] { return table->getNumberUser() == 2; });
  ASSERT_TRUE(seated);
  advanceBoth(4);
  ASSERT_TRUE(stepUntil([&] { return table->isPlaying(); }));
  advanceBoth(2);
  ASSERT_TRUE(table->getSortDoneButton()->isVisible());
  GMMauBinhUser* me = table->getMe();
  ASSERT_EQ(me->getAllCards().size(), 13u);

  // A drag: the six of chi 1 onto a seven of chi 3 makes a foul; the badge shows.
  GMCard* six = me->chi(1)[4];
  GMCard* seven = me->chi(3)[0];
  harness_->touchDown(six->getGMWorldPos());
  harness_->touchMove(seven->getGMWorldPos());
  harness_->touchUp(seven->getGMWorldPos());
  EXPECT_EQ(me->chi(3)[0], six);
  EXPECT_TRUE(table->getFoulBadge()->isVisible());
  shot("maubinh_arranging");
  // And back again.
  harness_->advance(0.2);
  harness_->touchDown(six->getGMWorldPos());
  harness_->touchMove(seven->getGMWorldPos());
  harness_->touchUp(seven->getGMWorldPos());
  EXPECT_EQ(me->chi(1)[4], six);
  EXPECT_FALSE(table->getFoulBadge()->isVisible());

  tapOn(table->getSortDoneButton());
  ASSERT_TRUE(game_->waitForMessage("1245"));
  // The bot was done long ago: the comparison starts, three chi, then the payment.
  ASSERT_TRUE(untilBoth([&] { return table->isComparing(); }, 5));
  advanceBoth(0.75);
  shot("maubinh_comparing");
  const double before = me->getGMUserData().money;
  const bool paid = untilBoth([&] { return me->getGMUserData().money != before; }, 15);
  ASSERT_TRUE(paid);
  advanceBoth(4.5);
  EXPECT_FALSE(table->isComparing()) << "the reset 4 s after the end";
  EXPECT_TRUE(me->getAllCards().empty());

  harness_->pressBack();
  EXPECT_TRUE(untilBoth([&] { return dynamic_cast<GMLobbyScene*>(harness_->runningScene()) != nullptr; }, 3));
}

}  // namespace
