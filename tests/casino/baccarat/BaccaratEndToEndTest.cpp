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
#include "engine/render/Sprite.h"
#include "engine/ui/ListView.h"
#include "lobby/GMItemTable.h"
#include "lobby/GMLobbyScene.h"
#include "lobby/GMSelectGame.h"
#include "tests/support/TableHostFixture.h"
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

class BaccaratEndToEnd : public TableHostFixture {};

TEST_F(BaccaratEndToEnd, ARoundOnAFixedShoeFromTheLobbyBackToTheLobby) {
  loadSheets({{kPathRes, kKeyRes}, {kPathPhom, kKeyPhom}, {kPathChat, kKeyChat}, {kPathSysDialog, kKeySysDialog},
              {kPathSysDialog_Extend, kKeySysDialog_Extend}, {kPathCards, kKeyCards}, {kPathBaccarat, kKeyBaccarat},
              {kPathXocDia, kKeyXocDia}, {kPathPoker, kKeyPoker}, {kPathSelectGame, kKeySelectGame},
              {kPathLobby, kKeyLobby}});
  startTableServices(kScenario, 16,
                     [](const testserver::GameConfig& c) { return std::make_unique<testserver::BaccaratDealer>(c); });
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

}  // namespace
