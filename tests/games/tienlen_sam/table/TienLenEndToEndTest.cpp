// The client against the local servers with the table host dealing Tien Len: sign in, the Tien
// Len lobby, join the bots' table, get ready, and play a hand to its end by taps (the same
// moves the host's bots would choose), then the next hand, and back to the lobby.
#include <gtest/gtest.h>

#include "tests/games/tienlen_sam/SamHands.h"
#include "tests/games/tienlen_sam/table/ShedEndToEnd.h"
#include "tools/testserver/dealers/TienLenDealer.h"

namespace {

// The bots' table; `gameExtra` adds members to the game entry (scripted hands).
std::string scenario(const std::string& gameExtra = "") {
  return R"({
  "accounts": [{"user": "tester", "password": "matkhau1", "id": 1001, "displayName": "Người chơi",
                "money": 1500000, "moneyFree": 250000, "realMoney": true, "avatar": "3", "activated": true}],
  "tables": {
    "bots": [{"id": 9001, "name": "Bot Hải", "money": 900000, "think": 1, "resetPause": 4.5},
             {"id": 9002, "name": "Bot Lan", "money": 900000, "think": 1, "resetPause": 4.5},
             {"id": 9003, "name": "Bot Tuấn", "money": 900000, "think": 1, "resetPause": 4.5}],
    "games": [{"game": 5, "seed": 3)" +
         gameExtra + R"(, "rooms": [{"type": 1, "bet": 1000, "tables": [[9001, 9002]], "joinNew": [9003]}]}]
  }
})";
}

class TienLenEndToEnd : public ShedEndToEnd {
 protected:
  void startTableServices() override { startTableServices(""); }
  void startTableServices(const std::string& gameExtra) {
    move_ = &testserver::TienLenDealer::botMove;
    TableHostFixture::startTableServices(scenario(gameExtra), 5, [](const testserver::GameConfig& c) {
      return std::make_unique<testserver::TienLenDealer>(c);
    });
  }
  int countNamed(const std::string& name) const {
    int n = 0;
    for (engine::Node* child : harness_->runningScene()->getChildren()) n += child->getName() == name;
    return n;
  }
};

TEST_F(TienLenEndToEnd, PlaysHandsAgainstBotsAndGoesBackToTheLobby) {
  startTableServices();
  loadSheets();
  signIn(5);
  joinTable(1);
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

namespace {

TEST_F(TienLenEndToEnd, ANewTableThatABotJoinsAndARejoinAfterADrop) {
  startTableServices();
  loadSheets();
  signIn(5);
  joinTable(0);  // a room's free place: a new table of mine
  GMTienLenScene* t = table();
  EXPECT_EQ(t->getOwnerId(), 1001);
  ASSERT_TRUE(playUntil([&] { return t->getSeatedUsers().size() == 2; }, 10));  // the room's bot comes
  // The bot gets ready; I, the owner, start.
  ASSERT_TRUE(playUntil([&] { return t->getReadyButton() && t->getReadyButton()->isVisible(); }, 10));
  tapOn(t->getReadyButton());
  ASSERT_TRUE(game_->waitForMessage("1108"));
  ASSERT_TRUE(playUntil([&] { return t->isPlaying() && t->getHand()->getHandCards().size() == 13; }, 15));

  // The link drops mid-hand: the client reconnects, the login names the table, and "3" rebuilds it.
  game_->dropAll();
  ASSERT_TRUE(playUntil([&] { return table() && table() != t && table()->GetmUserMe(); }, 20));
  t = table();
  ASSERT_TRUE(game_->waitForMessage("121007"));
  EXPECT_TRUE(t->isPlaying());
  EXPECT_FALSE(t->getHand()->getHandCards().empty());
  EXPECT_EQ(t->getSeatedUsers().size(), 2u);
  playHandOut();
  ASSERT_TRUE(playUntil([&] { return !t->getResultsShowing(); }, 6));
  EXPECT_DOUBLE_EQ(GMCommon::getInstance()->meData.money, accounts_->findById(1001)->money);
}

TEST_F(TienLenEndToEnd, AnInstantWinEndsTheHandAtTheDeal) {
  // Seats in order: the two bots, then me with a dragon.
  auto list = [](const char* cards) {
    std::string out;
    for (int id : diagram::ids(cards)) out += (out.empty() ? "" : ",") + std::to_string(id);
    return "[" + out + "]";
  };
  startTableServices(R"(, "hands": [)" + list("3♣ 3♦ 4♠ 5♦ 6♠ 7♦ 8♠ 9♠ 10♦ J♠ Q♠ 2♠ 2♣") + "," +
                     list("4♣ 5♥ 6♣ 7♥ 8♣ 9♣ 10♣ J♣ Q♣ K♠ K♣ 2♦ 3♥") + "," +
                     list("3♠ 4♦ 5♠ 6♦ 7♠ 8♥ 9♦ 10♥ J♥ Q♦ K♦ A♠ 2♥") + "]");
  loadSheets();
  signIn(5);
  joinTable(1);
  GMTienLenScene* t = table();
  const double before = accounts_->findById(1001)->money;
  getReady();
  ASSERT_TRUE(playUntil([&] { return t->getResultsShowing(); }, 15));
  EXPECT_EQ(countNamed("sam_toitrang2.png"), 1);
  EXPECT_EQ(countNamed("sam_lose.png"), 2);
  ASSERT_TRUE(playUntil([&] { return !t->getResultsShowing(); }, 6));
  EXPECT_DOUBLE_EQ(accounts_->findById(1001)->money, before + 2 * 13 * 1000);
}

}  // namespace
