/*
 * Exercises the money and history records of a table logic object without a scene. Bets, refusals,
 * returns, purchases and settlements each move money between a user's balance and the door totals,
 * and the tests follow both sides of every such move. The logic comes from getInstance, so state
 * outlives a test, and the fixture's init call comes before the two users are seated. User 7 is
 * also set as the local player, whose stakes feed the refused and last bets. History tests then
 * cover merging a received list and trimming it to the road's width.
 */
#include "casino/xocdia/GameLogic.h"

#include <gtest/gtest.h>

#include "casino/xocdia/GameScene.h"
#include "casino/xocdia/Params.h"
#include "engine/testing/Harness.h"
#include "tests/casino/common/TableLogicFixture.h"

namespace {

using xocdia::GameLogic;
using xocdia::User;

User user(double id, double money) {
  User u;
  u.id = id;
  u.money = money;
  u.name = "user" + std::to_string(static_cast<int>(id));
  return u;
}

class XocDiaLogicTest : public casino_test::TableLogicFixture<GameLogic> {
 protected:
  void SetUp() override {
    // This must come first: it fetches the logic pointer and runs init, and the users below are
    // added to that state.
    TableLogicFixture::SetUp();
    xocdia::Params::myUserId = 7;
    logic->addUser(user(7, 10000));
    logic->addUser(user(9, 3000));
  }
};

TEST(XocDiaCodes, WhiteCountsRedCountsAndSides) {
  struct Case {
    int whites, code, reds;
    bool odd;
  };
  // Reds are four minus whites for counts 0 to 4. A count outside that range reads like four
  // whites, so both 7 and -1 give code 3.
  const Case cases[] = {{0, 2, 4, false}, {1, 5, 3, true}, {2, 0, 2, false},
                        {3, 4, 1, true},  {4, 3, 0, false}, {7, 3, 0, false}, {-1, 3, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.whites);
    const int code = xocdia::GameScene::getBetId(c.whites);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(xocdia::redCountOf(code), c.reds);
    EXPECT_EQ(xocdia::isOddCode(code), c.odd);
  }
  // Two codes are the same type when both are odd or both even by white count: 4 and 5 stand for
  // three whites and one, 0 and 3 for two and four.
  EXPECT_TRUE(GameLogic::isSameType(4, 5));
  EXPECT_TRUE(GameLogic::isSameType(0, 3));
  EXPECT_TRUE(GameLogic::isSameType(2, 0));
  EXPECT_FALSE(GameLogic::isSameType(0, 5));
  EXPECT_FALSE(GameLogic::isSameType(4, 2));
}

TEST_F(XocDiaLogicTest, BetReturnBuyAndCancelClampAndIgnoreStrangers) {
  logic->bet(0, 1000, 7);
  logic->bet(2, 500, 7);
  logic->bet(0, 5000, 9);  // more than the user holds
  EXPECT_EQ(logic->getUserMoney(7), 8500);
  EXPECT_EQ(logic->getUserData(7).totalStake, 1500);
  // User 9 holds 3,000 and bets 5,000: the balance stops at 0, yet the door takes the full stake,
  // 1,000 + 5,000 = 6,000.
  EXPECT_EQ(logic->getUserMoney(9), 0);
  EXPECT_EQ(logic->getBetMoney(0), 6000);

  // Nothing happens for an id not at the table or a door out of range.
  logic->bet(0, 100, 42);
  logic->bet(6, 100, 7);
  logic->returnBet(42, 0, 10);
  logic->buyBet(42, 10);
  logic->cancelBet(42, 1);
  logic->setUserMoneyUpdated(42, 1);
  EXPECT_EQ(logic->getBetMoney(0), 6000);
  EXPECT_EQ(logic->getUserMoney(7), 8500);
  EXPECT_EQ(logic->getUserData(42).id, -1);

  // A return larger than the door total leaves it at 0; the money comes back.
  logic->returnBet(9, 0, 7000);
  EXPECT_EQ(logic->getBetMoney(0), 0);
  EXPECT_EQ(logic->getUserMoney(9), 7000);
  // Buying takes money, never below 0.
  logic->buyBet(7, 9000);
  // The purchase is recorded in full although only 8,500 was there to pay for it.
  EXPECT_EQ(logic->getBoughtMoney(7), 9000);
  EXPECT_EQ(logic->getUserMoney(7), 0);
  // Cancel sets the money given and lowers the doors by that user's bets, not below 0.
  logic->cancelBet(7, 9999);
  EXPECT_EQ(logic->getUserMoney(7), 9999);
  EXPECT_EQ(logic->getUserData(7).totalStake, 0);
  EXPECT_EQ(logic->getBetMoney(2), 0);
  EXPECT_EQ(logic->getBetMoney(0), 0);
}

TEST_F(XocDiaLogicTest, RefusedAndReturnedStakesComeBackInTheLastBets) {
  logic->bet(0, 2000, 7);
  logic->bet(2, 1000, 7);
  logic->bet(1, 3000, 7);
  logic->bet(2, 500, 9);
  EXPECT_FALSE(logic->hasRefusedBet());
  logic->refuseBet(2);
  EXPECT_TRUE(logic->hasRefusedBet());
  EXPECT_EQ(logic->getRefusedMyBets()[2], 1000);
  EXPECT_EQ(logic->getBetMoney(2), 0);
  // 10,000 less the three bets leaves 4,000, and the refused 1,000 comes back on top. The total
  // stake falls by the same amount, from 6,000 to 5,000.
  EXPECT_EQ(logic->getUserMoney(7), 4000 + 1000);
  EXPECT_EQ(logic->getUserMoney(9), 3000);
  EXPECT_EQ(logic->getUserData(7).totalStake, 5000);
  EXPECT_EQ(logic->getMoneyInBet(2).size(), 0u);
  EXPECT_EQ(logic->getMoneyInBet(0).at(7), 2000);

  // The server returns 1,200 of my odd stake at the end of the round.
  logic->returnBet(7, 1, 1200);
  EXPECT_EQ(logic->getUserBetMoney(7, 1), 1800);
  logic->sellBet(0);
  logic->startNewRound();
  // The last bets hold what was first placed: door 1 is the remaining 1,800 plus the 1,200
  // returned, and door 2 is the refused 1,000.
  const std::array<double, 6> last{2000, 3000, 1000, 0, 0, 0};
  EXPECT_EQ(logic->getLastMyBets(), last);
  EXPECT_FALSE(logic->hasRefusedBet());
  EXPECT_EQ(logic->getBoughtBet(), -1);
  EXPECT_EQ(logic->getUserData(7).totalStake, 0);
  EXPECT_EQ(logic->getUserBetMoney(9, 2), 0);
}

TEST_F(XocDiaLogicTest, SettlementAddsStakesAndPurchasesBackBeforeTheNet) {
  logic->bet(0, 2000, 7);  // money 8,000
  logic->buyBet(7, 1000);  // money 7,000
  logic->bet(1, 3000, 9);  // money 0
  // User 7 ends at 12,000, stake and purchase included. The entry for 42 is skipped and creates no
  // user.
  logic->updateUserMoneyByResult(0, {{7, {2000, 0}}, {9, {-5000, 0}}, {42, {100, 0}}});
  EXPECT_EQ(logic->getUserMoney(7), 7000 + 2000 + 1000 + 2000);
  EXPECT_EQ(logic->getUserMoney(9), 0);  // 0 + 3,000 - 5,000 stays at 0
  EXPECT_FALSE(logic->hasUser(42));
}

TEST_F(XocDiaLogicTest, AddUserKeepsTheFirstRecordAndClearsPurchases) {
  User again = user(7, 1);
  again.boughtMoney = 500;
  logic->addUser(again);
  EXPECT_EQ(logic->getUserMoney(7), 10000);
  User fresh = user(11, 100);
  fresh.boughtMoney = 500;
  fresh.returnedMoney = 20;
  logic->addUser(fresh);
  EXPECT_EQ(logic->getBoughtMoney(11), 0);
  EXPECT_EQ(logic->getUserData(11).returnedMoney, 0);
  EXPECT_EQ(logic->getAllUserIds(), (std::vector<double>{7, 9, 11}));
}

TEST_F(XocDiaLogicTest, QuickReentriesCountAsSpamJoins) {
  logic->init();
  // The fixture has already called init at this same clock time, so this second entry counts as
  // the first quick one. A gap of 4,999 ms still counts; 5,000 ms sets the count back to 0.
  EXPECT_EQ(logic->getNumOfSpamJoin(), 1);
  harness.setWallClock(harness.wallClock() + 4999);
  logic->init();
  EXPECT_EQ(logic->getNumOfSpamJoin(), 2);
  harness.setWallClock(harness.wallClock() + 5000);
  logic->init();
  EXPECT_EQ(logic->getNumOfSpamJoin(), 0);
}

TEST_F(XocDiaLogicTest, HistoryFromAnotherClientKeepsMyOneEarlierResult) {
  logic->addResult(4);
  logic->addHistory({3, 0, 5});
  // The received codes go in front and the single local result stays last, as the newest.
  EXPECT_EQ(logic->getHistories(), (std::vector<int>{3, 0, 5, 4}));
  logic->addHistory({3, 0, 5});  // four codes now: replaced
  EXPECT_EQ(logic->getHistories(), (std::vector<int>{3, 0, 5}));
  logic->addHistory({});
  logic->addHistory({3, 0, 5});  // nothing before
  EXPECT_EQ(logic->getHistories(), (std::vector<int>{3, 0, 5}));
}

TEST_F(XocDiaLogicTest, HistoryIsBoundToTheRoadKeepingTheNewestAndWholeRuns) {
  for (int i = 0; i < 40; ++i) logic->addResult(i % 2 ? 4 : 0);
  std::vector<int> kept = logic->getHistories();
  EXPECT_EQ(xocdia::roadColumnsOf(kept), GameLogic::kMaxColumns);
  EXPECT_EQ(kept.back(), 4);
  // A run of three evens at the front goes whole.
  logic->addHistory({});
  // The three evens share one column, the fourteen alternating codes take one each and the final 5
  // makes sixteen. The next 3 opens a seventeenth, so the front run goes: 19 - 3 = 16 codes.
  for (int i = 0; i < 3; ++i) logic->addResult(2);
  for (int i = 0; i < 14; ++i) logic->addResult(i % 2 ? 3 : 5);
  logic->addResult(5);
  EXPECT_EQ(logic->getHistories().size(), 18u);  // sixteen columns: all kept
  logic->addResult(3);
  kept = logic->getHistories();
  EXPECT_EQ(kept.front(), 5);
  EXPECT_EQ(kept.size(), 16u);
  // One endless run keeps its newest columns.
  logic->addHistory({});
  for (int i = 0; i < 200; ++i) logic->addResult(0);
  // Dropping this run whole would empty the history, so it is cut instead. Sixteen columns of six
  // make 96, and the lower bound allows for one column less.
  EXPECT_LE(logic->getHistories().size(), 96u);
  EXPECT_GE(logic->getHistories().size(), 90u);
}

}  // namespace
