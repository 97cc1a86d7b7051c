// The client against the local servers with the Xoc Dia dealer: sign in over HTTP, the Xoc Dia
// lobby, a table with a bot host, a bet on even, buying the side the host sells, a round on fixed
// discs, taking the host seat, refusing a side and leaving. With GM_SHOTS set, a frame after the
// reveal is written there.
#include <chrono>
#include <cstdlib>
#include <thread>

#include "casino/xocdia/GameLogic.h"
#include "casino/xocdia/GameScene.h"
#include "casino/xocdia/GameView.h"
#include "casino/xocdia/RaiseBar.h"
#include "core/GMConstants.h"
#include "engine/testing/Screenshot.h"
#include "engine/ui/ListView.h"
#include "lobby/GMItemTable.h"
#include "lobby/GMLobbyScene.h"
#include "tests/support/TableHostFixture.h"
#include "tools/testserver/dealers/XocDiaDealer.h"

namespace {

// Bot 9101 holds the host seat and sells in the first round; the discs show two white, then one.
const char* const kScenario = R"({
  "accounts": [{"user": "tester", "password": "matkhau1", "id": 1001, "displayName": "Người chơi",
                "money": 1500000, "moneyFree": 250000, "realMoney": true, "avatar": "3", "activated": true}],
  "tables": {
    "bots": [{"id": 9101, "name": "XD Bot Hòa", "money": 5000000, "think": 1},
             {"id": 9102, "name": "XD Bot Nam", "money": 3000000, "think": 2}],
    "games": [{"game": 10, "seed": 5, "betTime": 20, "restTime": 12, "whites": [2, 1, 3], "host": 9101,
               "hostMoves": ["sell", "none"],
               "rooms": [{"type": 1, "bet": 1000, "realMoney": true, "tables": [[9101, 9102]]}]}]
  }
})";

class XocDiaEndToEnd : public TableHostFixture {
 protected:
  void tapAtNode(engine::Node* node) { harness_->tap(node->getPosition()); }
};

TEST_F(XocDiaEndToEnd, ARoundWithABotHostThenTheHostSeatAndBackToTheLobby) {
  for (const auto& [plist, key] : std::vector<std::pair<std::string, std::string>>{
           {kPathRes, kKeyRes}, {kPathPhom, kKeyPhom}, {kPathChat, kKeyChat}, {kPathSysDialog, kKeySysDialog},
           {kPathSysDialog_Extend, kKeySysDialog_Extend}, {kPathXocDia, kKeyXocDia}, {kPathPoker, kKeyPoker}})
    loadSheet(plist, key);
  srand48(11);
  TableHostFixture::startTableServices(
      kScenario, 10, [](const testserver::GameConfig& c) { return std::make_unique<testserver::XocDiaDealer>(c); });
  GMLoginScene* login = runLogin();
  login->getUserBox()->setText("tester");
  login->getPasswordBox()->setText("matkhau1");
  login->doLogin();
  ASSERT_TRUE(stepUntil([&] { return harness_->runningScene() != login; }));

  GMCommon::getInstance()->meData.gameId = 10;
  GMLobbyScene* lobby = GMLobbyScene::create();
  ASSERT_NE(lobby, nullptr);
  harness_->runScene(lobby);
  GMSendData::getInstance()->enterZone(10, 0);
  ASSERT_TRUE(stepUntil([&] { return !lobby->getTiles().empty(); }));
  harness_->advance(2.0);
  GMItemTable* botTable = nullptr;
  for (engine::ui::Widget* item : lobby->getListView()->getItems())
    if (auto* tile = dynamic_cast<GMItemTable*>(item); tile && tile->getTableData().players == 2) botTable = tile;
  ASSERT_NE(botTable, nullptr) << "the bots' table";
  lobby->callBackEnterTable(botTable);
  ASSERT_TRUE(stepUntil([&] { return dynamic_cast<xocdia::GameScene*>(harness_->runningScene()) != nullptr; }));
  auto* table = dynamic_cast<xocdia::GameScene*>(harness_->runningScene());
  xocdia::GameLogic* logic = xocdia::GameLogic::getInstance();
  const bool seated = untilBoth([&] { return logic->hasUser(1001) && logic->hasUser(9101); }, 3);
  ASSERT_TRUE(seated);

  // The round starts with the bot on the host seat.
  ASSERT_TRUE(untilBoth([&] { return table->getPhase() == 2 && table->getHostId() == 9101; }, 6));
  xocdia::GameView* view = table->getView();
  advanceBoth(1);  // the host deals half a second after a user joins
  harness_->tap(353, 490);  // even, at the chip of 1,000
  ASSERT_TRUE(arrives([&] { return logic->getUserBetMoney(1001, 0) == 1000; }));

  // The host sells a side a few seconds before the close; I buy all of it that my slider offers.
  ASSERT_TRUE(untilBoth([&] { return view->getBuyButton()->isVisible(); }, 16));
  harness_->tap(1200, 50);
  ASSERT_TRUE(view->getBuySlider()->isVisible());
  view->getBuySlider()->onRaiseChangePercent(100);
  shot("xocdia_buy");
  const double offered = view->getBuySlider()->getValue();
  ASSERT_GT(offered, 0);
  harness_->tap(1200, 50);
  ASSERT_TRUE(arrives([&] { return logic->getBoughtMoney(1001) > 0; }));
  const double bought = logic->getBoughtMoney(1001);
  const int sold = static_cast<int>(logic->getBoughtBet());

  // Two white: even wins, odd loses; the settlement matches the account book.
  ASSERT_TRUE(untilBoth([&] { return table->getPhase() == 3; }, 10));
  ASSERT_TRUE(untilBoth([&] { return !logic->getHistories().empty(); }, 4));
  EXPECT_EQ(logic->getHistories().back(), 0);
  advanceBoth(5.5);
  shot("xocdia_reveal");
  const double expected = 1500000 + 1000 + (sold == 1 ? bought : -bought);
  EXPECT_EQ(logic->getUserMoney(1001), expected);
  EXPECT_EQ(accounts_->findById(1001)->money, expected);
  EXPECT_FALSE(view->getVisibleCells().empty());

  // I take the host seat for the next round.
  table->handleRegisterHost();
  ASSERT_TRUE(arrives([&] { return table->getNextHostId() == 1001; }));
  ASSERT_TRUE(untilBoth([&] { return table->getPhase() == 2 && table->getHostId() == 1001; }, 14));
  EXPECT_FALSE(view->getChipButton(0)->isVisible());
  // The bot bets; I refuse its side.
  ASSERT_TRUE(untilBoth([&] { return view->getRefuseButton(0)->isVisible() || view->getRefuseButton(1)->isVisible(); }, 8));
  const int side = view->getRefuseButton(0)->isVisible() ? 0 : 1;
  shot("xocdia_host");
  tapAtNode(view->getRefuseButton(side));
  ASSERT_TRUE(arrives([&] { return !view->getRefusedDoors().empty() && logic->getBetMoney(side) == 0; }));

  // After the round, in phase 1, back leaves at once.
  ASSERT_TRUE(untilBoth([&] { return table->getPhase() == 1; }, 30));
  harness_->tap(50, 750);
  ASSERT_TRUE(stepUntil([&] { return dynamic_cast<GMLobbyScene*>(harness_->runningScene()) != nullptr; }));
}

}  // namespace
