// The client against the local servers with the Ba Cay dealer: sign in over HTTP, the Ba Cay
// lobby, a bot table joined from its tile, two hands (the stake by the slider's button, the deal,
// turning the cards, the end), the seats' money checked against the dealer's ledger, and back to
// the lobby. With GM_SHOTS set, a frame after the deal and one at the end are written there.
#include <cstdlib>
#include <string>

#include "core/GMConstants.h"
#include "engine/testing/Screenshot.h"
#include "engine/ui/ListView.h"
#include "games/bacay/GMBaCayScene.h"
#include "games/betting/GMBaCayUser.h"
#include "games/betting/GMCardInGameBaCay.h"
#include "lobby/GMItemTable.h"
#include "lobby/GMLobbyScene.h"
#include "tests/support/TableHostFixture.h"
#include "tools/testserver/dealers/BaCayDealer.h"
#include "ui/GMButtonFrame.h"

namespace {

// Hand one: the banker 9, the bots 8 and 7, me J, Q, 7 (7): I lose my stake. Hand two: the
// banker 6, the bots 5 and 4, me 10, J of clubs, Q of clubs (10): I win mine.
const char* kScenario = R"({
  "accounts": [{"user": "tester", "password": "matkhau1", "id": 1001, "displayName": "Người chơi",
                "money": 1500000, "moneyFree": 250000, "realMoney": true, "avatar": "3", "activated": true}],
  "tables": {
    "bots": [{"id": 11001, "name": "Ba Cây Hùng", "money": 600000, "think": 1, "resetPause": 4.5},
             {"id": 11002, "name": "Ba Cây Nga", "money": 300000, "think": 1.5, "resetPause": 4.5},
             {"id": 11003, "name": "Ba Cây Tín", "money": 400000, "think": 2, "resetPause": 4.5}],
    "games": [{"game": 11, "seed": 5, "betSeconds": 15, "turnSeconds": 8, "botsPayPot": true,
               "decks": [[2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 20], [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 23, 24]],
               "rooms": [{"type": 1, "bet": 1000, "tables": [[11001, 11002, 11003]]}]}]
  }
})";

class BaCayEndToEnd : public TableHostFixture {
 protected:
  void shot(const char* name) {
    if (const char* dir = std::getenv("GM_SHOTS")) engine::Screenshot::save(std::string(dir) + "/" + name + ".png");
  }
  // Every seat's money against the dealer's ledger: the account book for the user, the bots' purses.
  void expectLedger(GMBaCayScene* table, const char* when) {
    const auto view = tables_->table(table->getTableId());
    ASSERT_TRUE(view) << when;
    int checked = 0;
    for (GMBaCayUser* seat : table->getSeated()) {
      const GMUserData& user = seat->getGMUserData();
      const testserver::TableSeat* held = view->seat(user.userId);
      ASSERT_NE(held, nullptr) << when << " " << user.userId;
      const double ledger = held->bot ? held->money : accounts_->findById(user.userId)->money;
      EXPECT_EQ(user.money, ledger) << when << " " << user.userId;
      ++checked;
    }
    EXPECT_EQ(checked, 4) << when;
  }
  // One hand from its start: I stake the table bet, the cards come, I turn them, the end.
  void playHand(GMBaCayScene* table, const char* name) {
    ASSERT_TRUE(untilBoth([&] { return table->getBetButton()->isVisible(); }, 12)) << name;
    tapOn(table->getBetButton());
    ASSERT_TRUE(untilBoth([&] { return table->getIsDatCuoc(); }, 3)) << name;
    // The betting time, then one card every 0.15 s round four players.
    ASSERT_TRUE(untilBoth([&] { return table->getDealer()->listCardHandByID(0).size() == 3; }, 20)) << name;
    ASSERT_TRUE(untilBoth([&] { return table->getTurnButton()->getOpacity() == 255; }, 4)) << name;
    shot((std::string("bacay_dealt_") + name).c_str());
    tapOn(table->getTurnButton());
    EXPECT_FALSE(table->getTurnButton()->isVisible());
    ASSERT_TRUE(untilBoth([&] { return table->getEndShown(); }, 10)) << name;
    advanceBoth(0.5);
    shot((std::string("bacay_end_") + name).c_str());
    expectLedger(table, name);
  }
};

TEST_F(BaCayEndToEnd, TwoHandsAtABotTableFromTheLobbyBackToTheLobby) {
  loadSheets({{kPathRes, kKeyRes}, {kPathPhom, kKeyPhom}, {kPathLieng, kKeyLieng}, {kPathPoker, kKeyPoker},
              {kPathBinh, kKeyBinh}, {kPathChat, kKeyChat}, {kPathSysDialog, kKeySysDialog},
              {kPathSysDialog_Extend, kKeySysDialog_Extend}, {kPathCards, kKeyCards}});
  TableHostFixture::startTableServices(
      kScenario, 11, [](const testserver::GameConfig& c) { return std::make_unique<testserver::BaCayDealer>(c); });
  GMLobbyScene* lobby = signInToLobby("tester", "matkhau1", 11);
  ASSERT_NE(lobby, nullptr);
  GMItemTable* bots = nullptr;
  for (engine::ui::Widget* item : lobby->getListView()->getItems())
    if (auto* tile = dynamic_cast<GMItemTable*>(item); tile && tile->getTableData().players == 3) bots = tile;
  ASSERT_NE(bots, nullptr) << "the bot table's tile";
  GMBaCayScene::lmoneyTable = 0;
  lobby->callBackEnterTable(bots);
  EXPECT_EQ(GMBaCayScene::lmoneyTable, 1000) << "the tile's bet, handed over before the scene";
  ASSERT_TRUE(stepUntil([&] { return dynamic_cast<GMBaCayScene*>(harness_->runningScene()) != nullptr; }));
  auto* table = dynamic_cast<GMBaCayScene*>(harness_->runningScene());
  ASSERT_TRUE(stepUntil([&] { return table->getMe() != nullptr; }));
  EXPECT_EQ(table->getNumberUser(), 4);
  EXPECT_EQ(table->getMe()->getIndex(), 0);
  EXPECT_EQ(table->getOwnerId(), 11001);

  const double start = accounts_->findById(1001)->money;
  playHand(table, "1");
  EXPECT_EQ(accounts_->findById(1001)->money, start - 1000) << "7 points lose to the banker's 9";

  // The reset, then the next hand the host starts by itself.
  advanceBoth(4);
  EXPECT_FALSE(table->getEndShown());
  playHand(table, "2");
  EXPECT_EQ(accounts_->findById(1001)->money, start) << "10 points beat the banker's 6";

  advanceBoth(4.5);
  ASSERT_FALSE(table->isPlaying());
  harness_->pressBack();
  EXPECT_TRUE(untilBoth([&] { return dynamic_cast<GMLobbyScene*>(harness_->runningScene()) != nullptr; }, 3));
  EXPECT_FALSE(tables_->tableOf(1001).has_value());
}

}  // namespace
