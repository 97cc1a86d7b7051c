// The client against the local servers with the Lieng dealer: sign in over HTTP, the Lieng
// lobby, a new table opened through the buy-in, two bots sit, the game starts by itself, the
// player raises, turns two cards up and calls, a bot raises back and the other folds, the pot is
// paid, the seats show what the dealer's ledger holds, and the player leaves after the reset.
// With GM_SHOTS set, frames of the betting and of the end are written there.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "core/GMConstants.h"
#include "engine/testing/Screenshot.h"
#include "engine/ui/ListView.h"
#include "games/betting/GMBaCayCard.h"
#include "games/betting/GMBaCayUser.h"
#include "games/betting/GMCardInGameBaCay.h"
#include "games/lieng/GMLiengBuyIn.h"
#include "games/lieng/GMLiengPopupOpenCard.h"
#include "games/lieng/GMLiengScene.h"
#include "games/betting/GMSliderBet.h"
#include "lobby/GMItemTable.h"
#include "lobby/GMLobbyScene.h"
#include "tests/support/TableHostFixture.h"
#include "tools/testserver/dealers/LiengDealer.h"
#include "ui/GMButtonFrame.h"

namespace {

// Me three fives (sáp), the first bot Q-K-A (liêng), the second 3 points.
std::string scenario() {
  std::vector<int> deck = {5, 18, 31, 12, 13, 1, 2, 17, 33};
  for (int id = 1; id <= 52; ++id)
    if (std::find(deck.begin(), deck.end(), id) == deck.end()) deck.push_back(id);
  std::string ids;
  for (int id : deck) ids += (ids.empty() ? "" : ",") + std::to_string(id);
  return R"({
  "accounts": [{"user": "tester", "password": "matkhau1", "id": 1001, "displayName": "Người chơi",
                "money": 1500000, "moneyFree": 250000, "realMoney": true, "avatar": "3", "activated": true}],
  "tables": {
    "bots": [{"id": 90901, "name": "Liêng Hoa", "money": 900000, "think": 1},
             {"id": 90903, "name": "Liêng Minh", "money": 700000, "think": 1}],
    "games": [{"game": 9, "seed": 3, "turnSeconds": 20, "decks": [[)" +
         ids + R"(]],
               "rooms": [{"type": 0, "bet": 1000, "joinNew": [90901, 90903]}]}]
  }
})";
}

class LiengEndToEnd : public TableHostFixture {
 protected:
  bool untilBoth(const std::function<bool()>& condition, double seconds) { return playUntil(condition, seconds); }
  void advanceBoth(double seconds) { playUntil([] { return false; }, seconds); }
  void shot(const char* name) {
    if (const char* dir = std::getenv("GM_SHOTS")) engine::Screenshot::save(std::string(dir) + "/" + name + ".png");
  }
  double seatMoney(GMLiengScene* table, double id) { return table->findUserbyID(id)->getGMUserData().money; }
  double ledger(double id) {
    if (id == 1001) return accounts_->findById(1001)->money;
    const auto view = tables_->table(table_);
    for (const auto& s : view->seats)
      if (s.id == id) return s.money;
    return -1;
  }
  double table_ = 0;
};

TEST_F(LiengEndToEnd, AGameWithTwoBotsFromTheBuyInBackToTheLobby) {
  ASSERT_NO_FATAL_FAILURE(loadSheets({{kPathRes, kKeyRes}, {kPathPhom, kKeyPhom}, {kPathPoker, kKeyPoker},
                                      {kPathLieng, kKeyLieng}, {kPathChat, kKeyChat}, {kPathSysDialog, kKeySysDialog},
                                      {kPathSysDialog_Extend, kKeySysDialog_Extend}, {kPathCards, kKeyCards}}));
  TableHostFixture::startTableServices(
      scenario(), 9, [](const testserver::GameConfig& c) { return std::make_unique<testserver::LiengDealer>(c); });
  GMLobbyScene* lobby = signInToLobby("tester", "matkhau1", 9);
  ASSERT_NE(lobby, nullptr);
  GMItemTable* fresh = nullptr;
  for (engine::ui::Widget* item : lobby->getListView()->getItems())
    if (auto* tile = dynamic_cast<GMItemTable*>(item); tile && tile->getTableData().players == 0) fresh = tile;
  ASSERT_NE(fresh, nullptr) << "the new-table tile";
  lobby->callBackEnterTable(fresh);
  ASSERT_TRUE(stepUntil([&] { return dynamic_cast<GMLiengScene*>(harness_->runningScene()) != nullptr; }));
  auto* table = dynamic_cast<GMLiengScene*>(harness_->runningScene());
  harness_->advance(0.5);
  EXPECT_EQ(GMLiengBuyIn::lminMoney, 2000) << "twice the tile's bet";

  // A free seat opens the buy-in; agreeing opens the table.
  table->cbMySitDown();
  harness_->advance(0.5);
  ASSERT_TRUE(table->getBuyIn()->isVisible());
  shot("lieng_buyin");
  tapOn(table->getBuyIn()->agreeButton());
  ASSERT_TRUE(stepUntil([&] { return table->getMe() != nullptr; }));
  table_ = table->getTableId();
  EXPECT_TRUE(table->getMe()->getGMUserData().isOwner);

  // Both bots sit; the host starts the game; the cards land and it is my turn.
  ASSERT_TRUE(untilBoth([&] { return table->getNumberUser() == 3; }, 5));
  ASSERT_TRUE(untilBoth([&] { return table->isPlaying(); }, 6));
  ASSERT_TRUE(untilBoth([&] { return table->getCallButton()->isVisible(); }, 4));
  EXPECT_EQ(table->getDealer()->listCardHandByID(0).size(), 3u);

  // Two cards turned up for the others.
  for (int n = 0; n < 2; ++n) {
    table->callbackBtnLatBai();
    advanceBoth(0.75);
    GMLiengPopupOpenCard* popup = table->getOpenCard();
    ASSERT_TRUE(popup->isVisible());
    if (n == 1) shot("lieng_opencard");
    for (GMBaCayCard* card : popup->cards())
      if (!card->getIsDim()) {
        tapOn(card);
        break;
      }
    ASSERT_TRUE(game_->waitForMessage("1245"));
    advanceBoth(0.5);
  }
  EXPECT_EQ(table->getTurnedCards().size(), 2u);

  // I raise half the slider's range.
  table->getSlider()->onRaiseChangePercent(50);
  ASSERT_GE(table->getRaiseButton()->getOpacity(), 200);
  shot("lieng_betting");
  tapOn(table->getRaiseButton());
  // The liêng raises back, the 3 points fold, and it is mine again: I call.
  ASSERT_TRUE(untilBoth([&] { return table->getCallButton()->isVisible(); }, 6));
  EXPECT_TRUE(table->findUserbyID(90903)->getIsFold());
  EXPECT_FALSE(table->getFirstTurn());
  tapOn(table->getCallButton());
  ASSERT_TRUE(untilBoth([&] { return table->isEndShown(); }, 4));
  advanceBoth(1);
  shot("lieng_end");
  EXPECT_GT(table->getMe()->getGMUserData().money, 1500000);  // the sáp wins
  for (double id : {1001.0, 90901.0, 90903.0}) EXPECT_EQ(seatMoney(table, id), ledger(id)) << id;
  EXPECT_EQ(ledger(1001) + ledger(90901) + ledger(90903), 1500000 + 900000 + 700000) << "money changes sum to zero";

  // The reset after 5 s; then back to the lobby before the next game.
  ASSERT_TRUE(untilBoth([&] { return !table->isEndShown(); }, 6));
  EXPECT_TRUE(table->getDealer()->listCardHandByID(0).empty());
  harness_->pressBack();
  EXPECT_TRUE(untilBoth([&] { return dynamic_cast<GMLobbyScene*>(harness_->runningScene()) != nullptr; }, 3));
}

}  // namespace
