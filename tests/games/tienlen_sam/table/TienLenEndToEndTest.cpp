// The client against the local servers with the table host dealing Tien Len: sign in, the Tien
// Len lobby, join the bots' table, get ready, and play a hand to its end by taps (the same
// moves the host's bots would choose), then the next hand, and back to the lobby.
#include <gtest/gtest.h>

#include "tests/games/tienlen_sam/table/ShedEndToEnd.h"
#include "tools/testserver/TienLenDealer.h"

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

class TienLenEndToEnd : public ShedEndToEnd {
 protected:
  void startTableServices() {
    move_ = &testserver::TienLenDealer::botMove;
    TableHostFixture::startTableServices(
        kScenario, 5, [](const testserver::GameConfig& c) { return std::make_unique<testserver::TienLenDealer>(c); });
  }
};

TEST_F(TienLenEndToEnd, PlaysHandsAgainstBotsAndGoesBackToTheLobby) {
  startTableServices();
  loadSheets();
  signInAndJoin(5);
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

  leaveToLobby();
}

}  // namespace
