/*
 * Exercises the table model without a scene: money and stakes per user, settlement, the spam-join
 * counter and the capped mark history, plus the free functions that code results and value cards.
 * The fixture tests start from user 7 with 10,000 and user 9 with 3,000 and drive one shared model
 * through bets, settlements and round closes. The card and code tests are plain tests because
 * those functions depend on their arguments alone.
 */
#include "casino/baccarat/GameLogic.h"

#include <gtest/gtest.h>

#include "casino/baccarat/Params.h"
#include "engine/testing/Harness.h"
#include "tests/casino/common/TableLogicFixture.h"

namespace {

using baccarat::GameLogic;
using baccarat::RoundResult;
using baccarat::User;

class GameLogicTest : public casino_test::TableLogicFixture<GameLogic> {
 protected:
  void SetUp() override {
    TableLogicFixture::SetUp();
    // Marks whose stakes the round close saves as mine, so it has to match the first user added
    // below.
    baccarat::Params::lMyId = 7;
    logic->addUser(User{7, "1", 10000, 0, "me", {}});
    logic->addUser(User{9, "2", 3000, 0, "other", {}});
  }
};

TEST_F(GameLogicTest, BetsMoveMoneyOntoDoorsAndClampAtZero) {
  logic->bet(0, 1000, 7);
  logic->bet(3, 500, 7);
  logic->bet(0, 5000, 9);  // more than the user holds
  EXPECT_EQ(logic->getUser(7).money, 8500);
  EXPECT_EQ(logic->getUser(7).roundStake, 1500);
  EXPECT_EQ(logic->getUser(9).money, 0);
  // The door takes the whole bet, 1,000 + 5,000, although user 9 held only 3,000 and stopped at 0.
  EXPECT_EQ(logic->getBetMoney(0), 6000);
  EXPECT_EQ(logic->getBetMoney(3), 500);

  // Unknown ids and doors change nothing.
  logic->bet(0, 100, 42);
  logic->bet(7, 100, 7);
  logic->cancelBet(42, 1);
  logic->setUserMoneyUpdated(42, 1);
  logic->setUserMoneyByResult(42, 1);
  EXPECT_EQ(logic->getBetMoney(0), 6000);
  EXPECT_EQ(logic->getUser(7).money, 8500);
  const User none = logic->getUser(42);
  EXPECT_EQ(none.id, -1);
  EXPECT_EQ(none.money, 0);
  EXPECT_TRUE(none.name.empty());

  // Cancel gives back exactly the money passed and lowers the doors by that user's bets.
  logic->cancelBet(7, 9999);
  // The amount replaces the money (8,500 before) and is not added to it, so the caller passes the
  // final balance.
  EXPECT_EQ(logic->getUser(7).money, 9999);
  EXPECT_EQ(logic->getUser(7).roundStake, 0);
  EXPECT_EQ(logic->getBetMoney(0), 5000);
  EXPECT_EQ(logic->getBetMoney(3), 0);
  logic->cancelBet(9, -50);
  EXPECT_EQ(logic->getUser(9).money, 0);
}

TEST_F(GameLogicTest, RoundCloseKeepsMyLastBets) {
  logic->bet(0, 1000, 7);
  logic->bet(3, 500, 7);
  logic->bet(1, 700, 9);
  logic->startNewRound();
  // The 700 on door 1 was user 9's, so it is missing here. My stakes must be copied before the
  // doors are cleared.
  EXPECT_EQ(logic->getLastMyBets(), (std::array<double, 5>{1000, 0, 0, 500, 0}));
  for (int door = 0; door < 5; ++door) EXPECT_EQ(logic->getBetMoney(door), 0);
  EXPECT_EQ(logic->getUser(9).roundStake, 0);
  logic->startNewRound();  // a round without my stakes
  // The saved bets are overwritten even by an empty round, so a repeat reaches back one round at
  // most.
  EXPECT_EQ(logic->getLastMyBets(), (std::array<double, 5>{}));
}

TEST_F(GameLogicTest, SettlementReturnsStakesPlusNet) {
  logic->bet(0, 2000, 7);  // 8000 left
  logic->setUserMoneyByResult(7, 1900);
  // The net excludes the stake: 10,000 - 2,000 leaves 8,000, then the stake and the 1,900 won come
  // back, 11,900 in all.
  EXPECT_EQ(logic->getUser(7).money, 8000 + 2000 + 1900);
  // A joiner's money already holds the net: it is lowered by it (no clamp) for the reveal, then
  // settled like everyone's.
  logic->bet(1, 3000, 9);  // 0 left
  logic->setUserMoneyBeforeResult(9, 5000);
  EXPECT_EQ(logic->getUser(9).money, -5000);
  logic->setUserMoneyByResult(9, 5000);
  // -5,000 + 3,000 stake + 5,000 net = 3,000. A clamp at the lowering step would have given 8,000.
  EXPECT_EQ(logic->getUser(9).money, 3000);
  logic->setUserMoneyByResult(9, -10000);
  EXPECT_EQ(logic->getUser(9).money, 0);  // clamped
}

TEST_F(GameLogicTest, UsersAreAddedOnceAndListedInOrder) {
  logic->addUser(User{7, "x", 1, 0, "again", {}});
  EXPECT_EQ(logic->getUser(7).name, "me");
  logic->addUser(User{3, "", 1, 0, "z", {}});
  // The order is by id and not by arrival: 3 came last and is listed first.
  EXPECT_EQ(logic->getAllUserIds(), (std::vector<double>{3, 7, 9}));
  logic->removeUser(3);
  EXPECT_FALSE(logic->hasUser(3));
}

TEST(BaccaratCodes, ResultsFoldIntoCodesAndBack) {
  struct Case {
    RoundResult result;
    int code;
  };
  // The digits are banker pair, player pair and winner, and an absent pair (-1) becomes the digit
  // 0. So {3, -1, 1} is 301 and {-1, 4, 2} is 042, which is 42.
  const Case cases[] = {
      {{3, 4, 0}, 340}, {{-1, -1, 1}, 1}, {{-1, -1, 2}, 2}, {{3, -1, 1}, 301}, {{-1, 4, 2}, 42},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(baccarat::historyCode(c.result), c.code);
    const RoundResult back = baccarat::decodeHistoryCode(c.code);
    EXPECT_EQ(back.bankerPair, c.result.bankerPair) << c.code;
    EXPECT_EQ(back.playerPair, c.result.playerPair) << c.code;
    EXPECT_EQ(back.winner, c.result.winner) << c.code;
    EXPECT_TRUE(baccarat::isHistoryCode(c.code));
  }
  // Hundreds may be 0 or 3, tens 0 or 4, units 0 to 2. 43 and 303 fail on the winner, 10 and 350
  // on the tens, 100 on the hundreds.
  for (int bad : {-1, 3, 10, 41 + 2, 100, 303, 350, 1000}) EXPECT_FALSE(baccarat::isHistoryCode(bad)) << bad;
  EXPECT_FALSE(baccarat::isValidResult({0, -1, 0}));
  EXPECT_FALSE(baccarat::isValidResult({-1, -1, 3}));
  EXPECT_TRUE(baccarat::isValidResult({3, 4, 2}));
}

TEST(BaccaratCards, PointsAndTwoCardScores) {
  EXPECT_EQ(baccarat::cardPoint(8), 9);
  EXPECT_EQ(baccarat::cardPoint(22), 0);
  // Thirteen cards make a suit: 39 is the first of the fourth, an ace, and 22 is the tenth of the
  // second, worth 0.
  EXPECT_EQ(baccarat::cardPoint(39), 1);
  EXPECT_EQ(baccarat::cardPoint(-1), 0);
  EXPECT_EQ(baccarat::cardPoint(52), 0);
  EXPECT_EQ(baccarat::twoCardScore(3, 12), 3);   // king
  EXPECT_EQ(baccarat::twoCardScore(3, 4), 8);    // five
  EXPECT_EQ(baccarat::twoCardScore(3, -1), 3);
}

TEST_F(GameLogicTest, QuickReentriesCountAsSpamJoins) {
  logic->init();  // 0 ms after the fixture's entry
  EXPECT_EQ(logic->getNumOfSpamJoin(), 1);
  // The 5 s window runs from the previous entry, not the first one: 4,999 ms still counts, exactly
  // 5,000 ms resets the counter.
  harness.setWallClock(harness.wallClock() + 4999);
  logic->init();
  EXPECT_EQ(logic->getNumOfSpamJoin(), 2);
  harness.setWallClock(harness.wallClock() + 5000);
  logic->init();
  EXPECT_EQ(logic->getNumOfSpamJoin(), 0);
}

TEST_F(GameLogicTest, HistoryKeepsWholeNewestColumns) {
  // 30 alternating wins: thirty columns of one mark.
  for (int i = 0; i < 30; ++i) logic->addResult({-1, -1, i % 2});
  const std::vector<int> history = logic->getHistories();
  EXPECT_EQ(baccarat::roadColumnsOf(history), GameLogic::kMaxColumns);
  EXPECT_EQ(history.back(), 1);
  // Long runs: a run of 8 banker wins is two columns, dropped one column at a time.
  logic->addHistory({});
  for (int i = 0; i < 8; ++i) logic->addResult({-1, -1, 0});
  for (int i = 0; i < 20; ++i) logic->addResult({-1, -1, 1 + i % 2});
  const std::vector<int> kept = logic->getHistories();
  EXPECT_EQ(baccarat::roadColumnsOf(kept), GameLogic::kMaxColumns);
  // The eight banker wins fill a column of six and one of two. With twenty single-mark columns
  // that is one too many, so the oldest six entries go together and 2 + 20 stay.
  EXPECT_EQ(kept.size(), 22u);  // the two leftover banker wins and the twenty later rounds
  EXPECT_EQ(kept.front(), 0);
}

}  // namespace
