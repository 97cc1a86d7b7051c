// The client against the local servers with the table host dealing Tien Len: sign in, the Tien
// Len lobby, join the bots' table, get ready, and play a hand to its end by taps (the same
// moves the host's bots would choose), then the next hand, and back to the lobby.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/ui/ListView.h"
#include "games/tienlen_sam/GMCardInGameTLMN.h"
#include "games/tienlen_sam/GMSamCard.h"
#include "games/tienlen_sam/GMTLUser.h"
#include "games/tienlen_sam/GMTienLenScene.h"
#include "lobby/GMItemTable.h"
#include "lobby/GMLobbyScene.h"
#include "tests/lobby/TableHostFixture.h"
#include "tools/testserver/TienLenDealer.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMButtonFrameWithLabel.h"

namespace {

const char* const kScenario = R"({
  "accounts": [{"user": "tester", "password": "matkhau1", "id": 1001, "displayName": "Người chơi",
                "money": 1500000, "moneyFree": 250000, "realMoney": true, "avatar": "3", "activated": true}],
  "tables": {
    "bots": [{"id": 9001, "name": "Bot Hải", "money": 900000, "think": 1, "resetPause": 4.5},
             {"id": 9002, "name": "Bot Lan", "money": 900000, "think": 1, "resetPause": 4.5}],
    "games": [{"game": 5, "seed": 3, "rooms": [{"type": 1, "bet": 1000, "tables": [[9001, 9002]]}]}]
  }
})";

class TienLenEndToEnd : public TableHostFixture {
 protected:
  void startTableServices() {
    TableHostFixture::startTableServices(
        kScenario, 5, [](const testserver::GameConfig& c) { return std::make_unique<testserver::TienLenDealer>(c); });
  }
  void loadSheets() {
    TableHostFixture::loadSheets({{kPathRes, kKeyRes}, {kPathPhom, kKeyPhom}, {kPathChat, kKeyChat},
                                  {kPathSysDialog, kKeySysDialog}, {kPathSysDialog_Extend, kKeySysDialog_Extend},
                                  {kPathCards, kKeyCards}, {kPathSam, kKeySam}, {kPathBinh, kKeyBinh},
                                  {"select_game.plist", "select_game"}, {"lobby.plist", "lobby"}});
  }
  GMTienLenScene* table() const { return dynamic_cast<GMTienLenScene*>(harness_->runningScene()); }
  void getReady() {
    GMTienLenScene* t = table();
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(playUntil([&] { return t->getReadyButton() && t->getReadyButton()->isVisible(); }, 10));
    tapOn(t->getReadyButton());
    ASSERT_TRUE(game_->waitForMessage("1110"));
  }

  // My move by taps: the lowest play that beats the table (the lowest card on a lead), picked by
  // tapping its first card (the hand completes it) and the hit button; else the pass button.
  void playMyTurn(GMTienLenScene* t) {
    GMCardInGameTLMN* hand = t->getHand();
    std::vector<int> mine, last;
    for (GMSamCard* c : hand->getHandCards()) mine.push_back(c->value);
    if (!t->getTablePlays().empty())
      for (const GMSamCardValue& c : t->getTablePlays().back()) last.push_back(c.value);
    const std::vector<int> move = testserver::TienLenDealer::botMove(mine, last, hand->isNewRound());
    hand->noClickAllCard();
    if (!move.empty()) {
      GMSamCard* first = hand->getCardByID(move.front());
      harness_->tap(first->getPositionX() - 25, first->getPositionY());
      if (hand->checkCardFire().empty()) {
        // The suggestion differs from the bot's choice: pick the cards one by one.
        hand->noClickAllCard();
        for (int id : move) hand->getCardByID(id)->setClicked(true);
      }
      tapOn(t->getHitButton());
    } else {
      tapOn(t->getPassButton());
    }
  }

  // Plays the running hand until its results show.
  void playHandOut() {
    GMTienLenScene* t = table();
    ASSERT_NE(t, nullptr);
    const double me = GMCommon::getInstance()->meData.userId;
    for (int step = 0; step < 2000 && !t->getResultsShowing(); ++step) {
      if (t->getCurrentTurnId() == me && t->getHand()->getMTouchEnabled() &&
          t->getHitButton()->getOpacity() >= 150) {
        const size_t before = game_->received().size();
        playMyTurn(t);
        ASSERT_TRUE(stepUntil([&] { return game_->received().size() > before; }));
        // The server answers: a turn event, the end, or a refusal that gives the buttons back.
        playUntil([&] { return t->getCurrentTurnId() != me || t->getResultsShowing(); }, 2);
        continue;
      }
      playUntil([&] { return t->getCurrentTurnId() == me || t->getResultsShowing(); }, 1);
    }
    ASSERT_TRUE(t->getResultsShowing());
  }
};

TEST_F(TienLenEndToEnd, PlaysHandsAgainstBotsAndGoesBackToTheLobby) {
  startTableServices();
  loadSheets();
  GMLobbyScene* lobby = signInToLobby("tester", "matkhau1", 5);
  ASSERT_NE(lobby, nullptr);

  // The bots' table.
  GMItemTable* bots = nullptr;
  for (GMItemTable* tile : lobby->getTiles())
    if (tile->getTableData().number == 1) bots = tile;
  ASSERT_NE(bots, nullptr);
  bots->getCallBackEnterTable()(bots);
  ASSERT_TRUE(stepUntil([&] { return table() && table()->GetmUserMe(); }));
  GMTienLenScene* t = table();
  EXPECT_EQ(t->getSeatedUsers().size(), 3u);

  for (int hand = 0; hand < 2; ++hand) {
    getReady();
    ASSERT_TRUE(playUntil([&] { return t->isPlaying() && t->getHand()->getHandCards().size() == 13; }, 15)) << hand;
    playHandOut();
    // The money of the hand reached my record as the account book holds it.
    ASSERT_TRUE(playUntil([&] { return !t->getResultsShowing(); }, 6));
    EXPECT_DOUBLE_EQ(GMCommon::getInstance()->meData.money, accounts_->findById(1001)->money) << hand;
  }

  // Moves of mine went out, by taps, and were taken.
  size_t plays = 0;
  for (const auto& r : game_->received()) plays += r.message.cmd == "1104";
  EXPECT_GE(plays, 2u);

  // Back to the lobby between hands.
  t->onBackButtonKey();
  ASSERT_TRUE(stepUntil([&] { return dynamic_cast<GMLobbyScene*>(harness_->runningScene()) != nullptr; }));
  ASSERT_TRUE(game_->waitForMessage("110701"));
}

}  // namespace
