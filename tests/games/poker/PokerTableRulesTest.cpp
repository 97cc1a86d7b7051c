/*
 * Checks the poker table's money, button, clearing, picture and seating rules through plain calls:
 * values go in, a value or small struct comes out. The tests share no state, so they can run in
 * any order. Rules with many cases are rows of a local table walked by one loop that prints the
 * failing row. The buy-in test chains two calls, handing the limits from buyInLimits to buyInAt.
 */
#include "games/poker/PokerTableRules.h"

#include <gtest/gtest.h>

namespace rules = PokerTableRules;

TEST(PokerTableRules, RaiseBarSteps) {
  struct Case {
    double unit, most, percent, raise;
  };
  // The rows fit a bar spanning most minus unit: 6 percent of 1000 is 60, nearest to 100, and 99
  // percent is 990, so 1000. The full 1100 comes only at 100 percent.
  const Case cases[] = {
      {100, 1100, 0, 0},     {100, 1100, 5, 0},       // 50 rounds to the even multiple 0
      {100, 1100, 6, 100},   {100, 1100, 99, 1000},  {100, 1100, 100, 1100},
      {2000, 1000, 50, 0},   {2000, 1000, 99, 0},     // the unit above the most: only the top raises
      {2000, 1000, 100, 1000},
  };
  for (const Case& c : cases)
    EXPECT_EQ(rules::raiseAt(c.unit, c.most, c.percent), c.raise) << c.unit << " " << c.most << " " << c.percent;
}

TEST(PokerTableRules, BuyInLimitsAndAmounts) {
  const rules::BuyIn usual = rules::buyInLimits(1000, 30000);
  ASSERT_TRUE(usual.enough);
  EXPECT_EQ(usual.minimum, 25000);
  EXPECT_EQ(usual.maximum, 30000);
  // One percent of the 5000 between minimum and maximum.
  EXPECT_EQ(usual.step, 50);
  // 25000 + 50 * 50 is 27500, halfway between two whole bets; the lower one is expected.
  EXPECT_EQ(rules::buyInAt(usual, 1000, 50), 27000);
  EXPECT_EQ(rules::buyInAt(usual, 1000, 100), 30000);

  // A balance of exactly 25 bets still suffices, but leaves no range, so every position of the bar
  // gives the same amount.
  const rules::BuyIn exact = rules::buyInLimits(1000, 25000);
  ASSERT_TRUE(exact.enough);
  EXPECT_EQ(exact.step, 0);
  for (double p : {0.0, 50.0, 99.0, 100.0}) EXPECT_EQ(rules::buyInAt(exact, 1000, p), 25000);

  EXPECT_FALSE(rules::buyInLimits(1000, 24999).enough);

  // Rounded up to whole bets the amount would pass the balance near the top.
  const rules::BuyIn odd = rules::buyInLimits(1000, 30800);
  for (double p = 90; p < 100; ++p) EXPECT_LE(rules::buyInAt(odd, 1000, p), 30800) << p;
  // The step is 58, so 95 percent gives 30510; the nearest whole bet, 31000, exceeds the balance
  // and the balance itself is expected.
  EXPECT_EQ(rules::buyInAt(odd, 1000, 95), 30800);

  // However large the balance, the maximum stays at 50 bets.
  const rules::BuyIn rich = rules::buyInLimits(1000, 1e9);
  EXPECT_EQ(rich.maximum, 50000);
}

TEST(PokerTableRules, CallAndRaiseLimits) {
  using S = rules::Seat;
  // others 5,000 and an all-in 8,000; mine 3,000 behind 100 in the round
  const std::vector<S> seats = {{true, false, false, 3000, 100}, {false, false, false, 4000, 1000},
                                {false, false, true, 7000, 1000}, {false, true, false, 90000, 2000}};
  EXPECT_EQ(rules::maxCanRaise(seats), 3000);
  // the folded player's 2,000 does not count
  EXPECT_EQ(rules::minCallNextPlayer(seats), 900);

  const std::vector<S> richMe = {{true, false, false, 50000, 0}, {false, false, false, 4000, 1000}};
  EXPECT_EQ(rules::maxCanRaise(richMe), 5000);
  EXPECT_EQ(rules::minCallNextPlayer(richMe), 1000);
  // With no other seat the highest bet to match is 0, and 0 - 500 stays negative: the result is
  // not clamped.
  EXPECT_EQ(rules::minCallNextPlayer({{true, false, false, 100, 500}}), -500);
  EXPECT_EQ(rules::maxCanRaise({{false, false, false, 100, 50}}), 150);  // watching
  EXPECT_EQ(rules::maxCanRaise({}), 0);
}

TEST(PokerTableRules, TurnButtons) {
  const rules::Buttons check = rules::turnButtons(0, 5000, 4000, 100);
  EXPECT_FALSE(check.call);
  EXPECT_TRUE(check.raise);
  EXPECT_EQ(check.raiseUnit, 100);
  EXPECT_EQ(check.raiseMost, 4000);

  const rules::Buttons call = rules::turnButtons(500, 5000, 4000, 100);
  EXPECT_TRUE(call.call);
  // The 4000 limit includes the call, so 500 comes off what can be raised on top.
  EXPECT_EQ(call.raiseMost, 3500);

  EXPECT_FALSE(rules::turnButtons(500, 500, 4000, 100).raise);  // calling takes it all
  EXPECT_FALSE(rules::turnButtons(500, 5000, 500, 100).raise);  // nobody can cover more
}

TEST(PokerTableRules, AutomaticBoxes) {
  EXPECT_EQ(rules::automaticAction(true, false, 0), 0);  // the big blind checks for free
  EXPECT_EQ(rules::automaticAction(true, false, 200), -1);
  EXPECT_EQ(rules::automaticAction(false, true, 200), 0);
  // 0 is a real action, so having no box ticked must be told by an empty optional, not by a
  // number.
  EXPECT_FALSE(rules::automaticAction(false, false, 200).has_value());
}

TEST(PokerTableRules, Clearing) {
  using C = rules::Clearing;
  struct Case {
    const char* what;
    rules::ClearingInput in;
    C step;
    double amount;
  };
  // Leaving wins over a low stack, even with top-up on. A stack equal to the 1000 bet already
  // counts as low. The top-up is 50 bets if the balance covers them, else 25, and one unit below
  // 25 bets is refused.
  const Case cases[] = {
      {"watching", {false, false, false, 0, 1000, true, 50000}, C::Stay, 0},
      {"enough money", {true, false, false, 1001, 1000, true, 50000}, C::Stay, 0},
      {"must leave", {true, true, false, 0, 1000, true, 90000}, C::ToLobby, 0},
      {"leaving, low stack, no top-up", {true, false, true, 0, 1000, true, 90000}, C::ToLobby, 0},
      {"low, asks", {true, false, false, 1000, 1000, false, 90000}, C::BuyIn, 0},
      {"low, 50 bets", {true, false, false, 0, 1000, true, 50000}, C::TopUp, 50000},
      {"low, 25 bets", {true, false, false, 0, 1000, true, 49999}, C::TopUp, 25000},
      {"low, too poor", {true, false, false, 0, 1000, true, 24999}, C::NotEnoughMoney, 0},
  };
  for (const Case& c : cases) {
    const rules::ClearingStep step = rules::clearingFor(c.in);
    EXPECT_EQ(step.what, c.step) << c.what;
    EXPECT_EQ(step.amount, c.amount) << c.what;
  }
}

// 0 and 12 lie just past the ends 1 and 11, so a lookup shifted by one fails here.
TEST(PokerTableRules, Pictures) {
  EXPECT_EQ(rules::handTypeImage(1), "poker_mauthau.png");
  EXPECT_EQ(rules::handTypeImage(2), "poker_doi.png");
  EXPECT_EQ(rules::handTypeImage(11), "poker_thungphasanh.png");
  EXPECT_EQ(rules::handTypeImage(0), "");
  EXPECT_EQ(rules::handTypeImage(12), "");
  EXPECT_EQ(rules::actionImage(-1), "poker_bo.png");
  EXPECT_EQ(rules::actionImage(2), "poker_xem.png");
  EXPECT_EQ(rules::actionImage(3), "poker_tattay.png");
  EXPECT_EQ(rules::actionImage(4), "");
}

TEST(PokerTableRules, DisplayOrder) {
  using E = rules::OrderEntry;
  struct Case {
    const char* what;
    std::vector<E> players;
    // Keep this in step with the second flag of the entry marked as me; it is false too when no
    // entry is me.
    bool meInHand;
    std::vector<int> order;
  };
  // Orders are indexes into players. In the first row, going round from me gives 1, 2, 3, 0;
  // player 3 is out of the hand and drops behind 0. In the second row the player who is out keeps
  // the middle place.
  const Case cases[] = {
      {"me second, one out", {{false, true}, {true, true}, {false, true}, {false, false}}, true, {1, 2, 0, 3}},
      {"two in the hand with me", {{true, true}, {false, false}, {false, true}}, true, {0, 1, 2}},
      {"watching, two in", {{false, true}, {false, false}, {false, true}}, false, {0, 1, 2}},
      {"me out, two in", {{true, false}, {false, true}, {false, false}, {false, true}}, false, {0, 1, 3, 2}},
      {"two players", {{false, false}, {true, true}}, true, {1, 0}},
      {"everyone in", {{false, true}, {false, true}, {true, true}}, true, {2, 0, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(rules::displayOrder(c.players, c.meInHand), c.order) << c.what;
}
