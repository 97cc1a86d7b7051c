// The client against the local servers with the Baccarat dealer: sign in over HTTP, the Baccarat
// lobby, join a bot's table, pick a chip and a door, a round on a fixed shoe (the player's natural
// nine against the banker's three), the reveal, the road and the money as the pays give, and back
// to the lobby. With GM_SHOTS set, a frame after the reveal is written there.

#include "casino/baccarat/GameLogic.h"
#include "casino/baccarat/GameScene.h"
#include "casino/baccarat/GameView.h"
#include "casino/baccarat/Params.h"
#include "core/GMConstants.h"
#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ListView.h"
#include "lobby/GMItemTable.h"
#include "lobby/GMLobbyScene.h"
#include "lobby/GMSelectGame.h"
#include "tests/support/TableHostFixture.h"
#include "tests/tools/testserver/WireClient.h"
#include "tools/testserver/dealers/BaccaratDealer.h"

namespace {

// Dealt player, banker, player, banker: the player holds a four and a five, the banker an ace
// and a two. Nobody draws; the player wins 9 to 3 without pairs.
const char* kScenario = R"({
  "accounts": [{"user": "tester", "password": "matkhau1", "id": 1001, "displayName": "Người chơi",
                "money": 1500000, "moneyFree": 250000, "realMoney": true, "avatar": "3", "activated": true}],
  "tables": {
    "bots": [{"id": 9101, "name": "Bot Hạnh", "money": 900000, "think": 1}],
    "games": [{"game": 16, "seed": 5, "betTime": 20, "resultTime": 15, "cards": [3, 0, 4, 1],
               "rooms": [{"type": 1, "bet": 1000, "realMoney": true, "tables": [[9101]]}]}]
  }
})";

class BaccaratEndToEnd : public TableHostFixture {
 protected:
  // The sheets the table and the lobby draw with, then the servers with the Baccarat dealer.
  void startTable(const char* scenario) {
    loadSheets({{kPathRes, kKeyRes}, {kPathPhom, kKeyPhom}, {kPathChat, kKeyChat}, {kPathSysDialog, kKeySysDialog},
                {kPathSysDialog_Extend, kKeySysDialog_Extend}, {kPathCards, kKeyCards}, {kPathBaccarat, kKeyBaccarat},
                {kPathXocDia, kKeyXocDia}, {kPathPoker, kKeyPoker}, {kPathSelectGame, kKeySelectGame},
                {kPathLobby, kKeyLobby}});
    startTableServices(scenario, 16,
                       [](const testserver::GameConfig& c) { return std::make_unique<testserver::BaccaratDealer>(c); });
  }
};

TEST_F(BaccaratEndToEnd, ARoundOnAFixedShoeFromTheLobbyBackToTheLobby) {
  startTable(kScenario);
  GMLobbyScene* lobby = signInToLobby("tester", "matkhau1", 16);
  ASSERT_NE(lobby, nullptr);
  GMItemTable* botTable = nullptr;
  for (engine::ui::Widget* item : lobby->getListView()->getItems())
    if (auto* tile = dynamic_cast<GMItemTable*>(item); tile && tile->getTableData().players > 0) botTable = tile;
  ASSERT_NE(botTable, nullptr) << "the bot's table";
  lobby->callBackEnterTable(botTable);
  ASSERT_TRUE(stepUntil([&] { return dynamic_cast<baccarat::GameScene*>(harness_->runningScene()) != nullptr; }));
  auto* table = dynamic_cast<baccarat::GameScene*>(harness_->runningScene());
  baccarat::GameLogic* logic = baccarat::GameLogic::getInstance();
  ASSERT_TRUE(stepUntil([&] { return logic->hasUser(1001) && logic->hasUser(9101); }));
  baccarat::GameView* view = table->getView();
  EXPECT_EQ(view->seatOf(1001), 2);

  // The first round: betting, wherever the join fell in it.
  ASSERT_TRUE(untilBoth([&] { return table->getRoundState() == 1; }, 25));
  const double before = logic->getUser(1001).money;
  advanceBoth(1);  // the table deals its first round half a second after a player sits
  harness_->tap(520 + 105 * 1, 60);  // the 2,000 chip
  harness_->tap(baccarat::GameView::kDoorPlaces[1].x, baccarat::GameView::kDoorPlaces[1].y);  // player
  ASSERT_TRUE(stepUntil([&] { return logic->getUser(1001).doorBets[1] == 2000; }))
      << view->lastSmallNotice() << " state " << view->getState() << " chip " << view->getSelectedChip();
  EXPECT_EQ(logic->getUser(1001).money, before - 2000);
  EXPECT_EQ(view->myBetLabel(1)->getString(), "2.000");
  advanceBoth(2);  // the bot bets too
  shot("baccarat_betting");

  // The deal: the player's natural nine.
  ASSERT_TRUE(untilBoth([&] { return table->getRemainingResultTime() > 0; }, 25));
  EXPECT_EQ(logic->getHistories().back(), 1);
  advanceBoth(7.5);  // cards, the winning door at 4 s, the road at 5 s, the wins at 7 s
  EXPECT_TRUE(view->seatWinLabel(2)->isVisible());
  EXPECT_TRUE(view->card(false, 0)->isVisible());
  EXPECT_EQ(view->card(false, 0)->getName(), "4");
  EXPECT_EQ(view->scoreLabel(false)->getString(), "9");
  EXPECT_EQ(view->scoreLabel(true)->getString(), "3");
  EXPECT_TRUE(view->doorBox(1)->isVisible());
  EXPECT_EQ(view->road().counters()[1], 1);
  EXPECT_EQ(view->seatWinLabel(2)->getString(), "+2.000");
  EXPECT_EQ(logic->getUser(1001).money, before + 2000);
  EXPECT_EQ(GMCommon::getInstance()->meData.money, before + 2000);
  EXPECT_EQ(view->seatMoney(2)->getString(), GMCommon::convertMoney(before + 2000));
  shot("baccarat_after_reveal");

  // Between rounds back leaves at once.
  ASSERT_TRUE(untilBoth([&] { return table->getRoundState() == 0; }, 10));
  harness_->tap(50, 750);
  EXPECT_TRUE(untilBoth([&] { return dynamic_cast<GMLobbyScene*>(harness_->runningScene()) != nullptr; }, 3));
  EXPECT_TRUE(game_->waitForMessage("1103"));
}

// Another player (a wire client) sits at the table first; I join five seconds into a round.
const char* kLateScenario = R"({
  "accounts": [{"user": "tester", "password": "matkhau1", "id": 1001, "displayName": "Người chơi",
                "money": 1500000, "moneyFree": 250000, "realMoney": true, "avatar": "3", "activated": true},
               {"user": "minh", "password": "matkhau2", "id": 1003, "displayName": "Minh Tuấn", "money": 800000,
                "realMoney": true}],
  "tables": {
    "bots": [{"id": 9101, "name": "Bot Hạnh", "money": 900000, "think": 1}],
    "games": [{"game": 16, "seed": 5, "betTime": 20, "resultTime": 15, "cards": [3, 0, 4, 1],
               "rooms": [{"type": 1, "bet": 1000, "realMoney": true, "tables": [[9101]]}]}]
  }
})";

TEST_F(BaccaratEndToEnd, ALateJoinGetsTheRoundsTimeAndTheRoadOfTheOtherPlayer) {
  startTable(kLateScenario);
  testserver::WireClient minh;
  ASSERT_TRUE(minh.connect(game_->port()));
  minh.send("1000", {"minh", tokens_->issue("minh"), "2", "8", "", "", "0", "8", "dev", "0", "0"});
  ASSERT_TRUE(minh.waitFor("1000"));
  minh.send("110701", {"16", "1", "0"});
  ASSERT_TRUE(minh.waitFor("110701"));
  const double table = 101;
  minh.send("1105", {GMCommon::doubleToStr(table)});
  ASSERT_TRUE(minh.waitFor("1105"));
  advanceHost(0.5);  // the round starts
  advanceHost(5);

  GMLobbyScene* lobby = signInToLobby("tester", "matkhau1", 16);
  ASSERT_NE(lobby, nullptr);
  GMItemTable* tile = nullptr;
  for (engine::ui::Widget* item : lobby->getListView()->getItems())
    if (auto* t = dynamic_cast<GMItemTable*>(item); t && t->getTableData().tableId == table) tile = t;
  ASSERT_NE(tile, nullptr);
  lobby->callBackEnterTable(tile);
  ASSERT_TRUE(stepUntil([&] { return dynamic_cast<baccarat::GameScene*>(harness_->runningScene()) != nullptr; }));
  auto* scene = dynamic_cast<baccarat::GameScene*>(harness_->runningScene());
  baccarat::GameLogic* logic = baccarat::GameLogic::getInstance();
  ASSERT_TRUE(stepUntil([&] { return logic->hasUser(1001) && logic->hasUser(1003); }));
  // The ring starts a quarter run down: 5 of the 20 seconds have gone.
  ASSERT_TRUE(stepUntil([&] { return scene->getRoundState() == 1; }));
  EXPECT_NEAR(scene->getView()->timer()->getPercentage(), 75, 3);
  // The table asked the other player for the road; his answer reaches my road.
  ASSERT_TRUE(minh.waitFor("3700"));
  minh.send("3800", {GMCommon::doubleToStr(table), "1,1,0,342,-1"});
  ASSERT_TRUE(stepUntil([&] { return logic->getHistories().size() == 4; }));
  EXPECT_EQ(logic->getHistories(), (std::vector<int>{1, 1, 0, 342}));
  EXPECT_EQ(scene->getView()->road().counters()[1], 2);
  shot("baccarat_late_join");
}

}  // namespace
