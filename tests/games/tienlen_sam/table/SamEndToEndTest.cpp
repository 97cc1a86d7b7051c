// The client against the local servers with the table host dealing Sam: sign in, the Sam lobby,
// join the bots' table, decline in the declaration window and play the hand out by taps, back to
// the lobby; and a bot that declares, beaten by the player, paying for the table.
#include <gtest/gtest.h>

#include "games/tienlen_sam/GMSamScene.h"
#include "tests/games/tienlen_sam/SamHands.h"
#include "tests/games/tienlen_sam/table/ShedEndToEnd.h"
#include "tools/testserver/dealers/SamDealer.h"

namespace {

std::string scenario(const std::string& gameExtra) {
  return R"({
  "accounts": [{"user": "tester", "password": "matkhau1", "id": 1001, "displayName": "Người chơi",
                "money": 1500000, "moneyFree": 250000, "realMoney": true, "avatar": "3", "activated": true}],
  "tables": {
    "bots": [{"id": 9001, "name": "Sâm Bot Hùng", "money": 900000, "think": 1, "resetPause": 4.5},
             {"id": 9002, "name": "Sâm Bot Ngọc", "money": 900000, "think": 1, "resetPause": 4.5}],
    "games": [{"game": 37, "seed": 5, "declareMs": 8000)" +
         gameExtra + R"(, "rooms": [{"type": 1, "bet": 1000, "tables": [[9001, 9002]]}]}]
  }
})";
}

std::string idList(const char* cards) {
  std::string out;
  for (int id : diagram::ids(cards)) out += (out.empty() ? "" : ",") + std::to_string(id);
  return "[" + out + "]";
}

class SamEndToEnd : public ShedEndToEnd {
 protected:
  void startTableServices() override { startTableServices(""); }
  void startTableServices(const std::string& gameExtra) {
    move_ = &testserver::SamDealer::botMove;
    TableHostFixture::startTableServices(
        scenario(gameExtra), 37, [](const testserver::GameConfig& c) { return std::make_unique<testserver::SamDealer>(c); });
    loadSheets();
    signInAndJoin(37);
  }
  GMSamScene* sam() const { return dynamic_cast<GMSamScene*>(harness_->runningScene()); }
  int countNamed(const std::string& name) const {
    int n = 0;
    for (engine::Node* child : harness_->runningScene()->getChildren()) n += child->getName() == name;
    return n;
  }
};

TEST_F(SamEndToEnd, DeclinesThenPlaysAHandOutAgainstBots) {
  startTableServices();
  GMSamScene* t = sam();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->getSeatedUsers().size(), 3u);
  getReady();
  ASSERT_TRUE(playUntil([&] { return t->getDeclareButton()->isVisible(); }, 15));
  EXPECT_EQ(t->getHand()->getHandCards().size(), 10u);
  EXPECT_NE(t->getCountdownLabel()->getString(), "");
  tapOn(t->getCancelButton());
  ASSERT_TRUE(game_->waitForMessage("1131"));
  // The bots decline too: the window ends at once and the first player leads.
  ASSERT_TRUE(playUntil([&] { return !t->getDeclarationBanner()->isVisible(); }, 4));
  EXPECT_FALSE(t->getDeclared());
  playHandOut();
  ASSERT_TRUE(playUntil([&] { return !t->getResultsShowing(); }, 6));
  EXPECT_DOUBLE_EQ(GMCommon::getInstance()->meData.money, accounts_->findById(1001)->money);
  size_t plays = 0;
  for (const auto& r : game_->received()) plays += r.message.cmd == "1104";
  EXPECT_GE(plays, 1u);
  leaveToLobby();
}

TEST_F(SamEndToEnd, ADeclaringBotBeatenByThePlayerPaysForTheTable) {
  // The declarer leads his queen; the other bot holds nothing above it; my king beats it.
  startTableServices(R"(, "declarer": 9001, "hands": [)" + idList("Q♠ K♠ K♣ K♦ A♠ A♣ A♦ 2♠ 2♣ 2♦") + "," +
                     idList("3♣ 3♦ 4♠ 4♣ 5♦ 5♥ 6♠ 6♣ 7♦ 7♥") + "," + idList("K♥ A♥ 2♥ 8♠ 8♣ 9♦ 9♥ 10♠ J♣ J♦") +
                     "]");
  GMSamScene* t = sam();
  ASSERT_NE(t, nullptr);
  const double before = accounts_->findById(1001)->money;
  getReady();
  ASSERT_TRUE(playUntil([&] { return t->getDeclared(); }, 20));
  EXPECT_EQ(t->getDeclarerId(), 9001);
  playHandOut();
  EXPECT_EQ(countNamed("sam_denlang.png"), 1);
  EXPECT_EQ(countNamed("sam_win.png"), 1);
  ASSERT_TRUE(playUntil([&] { return !t->getResultsShowing(); }, 6));
  EXPECT_DOUBLE_EQ(accounts_->findById(1001)->money, before + 2 * testserver::SamDealer::samStake(1000));
  EXPECT_DOUBLE_EQ(GMCommon::getInstance()->meData.money, accounts_->findById(1001)->money);
}

}  // namespace
