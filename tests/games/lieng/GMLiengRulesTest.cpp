/*
 * Checks the table's arithmetic and message parsing as plain functions, with no scene or engine
 * running. Most rule tests walk a table of cases and print the case on failure. The parser tests
 * assemble server messages by hand from three separator characters and check order, filtering and
 * the valid flag. The same rules appear with live widgets in the scene tests.
 */
#include "games/lieng/GMLiengRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "games/lieng/GMLiengParse.h"

namespace R = GMLiengRules;

TEST(GMLiengRules, BuyInRangesAndAmounts) {
  struct Case {
    const char* name;
    double minimum, balance;
    bool affordable;
    double maximum;
    std::vector<std::pair<int, double>> amounts;  // percent, amount
  } cases[] = {
      {"rich player: 5 x the minimum", 2000, 1000000, true, 10000, {{50, 6000}, {37, 4000}, {100, 10000}, {0, 2000}}},
      {"balance exactly the minimum", 2000, 2000, true, 2000, {{0, 2000}, {50, 2000}, {100, 2000}}},
      {"balance between: 100 % is the balance", 2000, 7300, true, 7300, {{100, 7300}, {50, 4000}}},
      // rint(7,050 / 2,000) x 2,000 = 8,000 would give 10,000, over the balance.
      {"rounded amounts never pass the balance", 2000, 9500, true, 9500, {{94, 9500}, {99, 9500}, {93, 8000}}},
      {"below the minimum", 2000, 1999, false, 10000, {}},
  };
  for (const Case& c : cases) {
    // The third argument is the table bet, which matters once the minimum is 0. The maximum is
    // five times the minimum, cut down to the balance when that is smaller.
    const R::BuyIn range = R::buyInRange(c.minimum, c.balance, 1000);
    EXPECT_EQ(range.affordable, c.affordable) << c.name;
    EXPECT_EQ(range.maximum, c.maximum) << c.name;
    // An amount is the minimum plus a whole number of minimum-sized steps. For 37 % of the range
    // 2,000 to 10,000, 2,960 / 2,000 = 1.48 rounds to one step, giving 4,000.
    for (const auto& [percent, amount] : c.amounts) EXPECT_EQ(R::buyInAmount(range, percent), amount) << c.name << " " << percent;
  }
  // After an agree the minimum is 0: the popup then offers twice the table bet, never a
  // range of nothing (an amount that is no number).
  const R::BuyIn zero = R::buyInRange(0, 1000000, 1000);
  EXPECT_TRUE(zero.affordable);
  EXPECT_EQ(zero.minimum, 2000);
  EXPECT_EQ(zero.maximum, 10000);
  // Dividing by a minimum of 0 would give a value that is not finite, which this loop guards
  // against.
  for (int p : {0, 37, 50, 100}) EXPECT_TRUE(std::isfinite(R::buyInAmount(zero, p)));
}

TEST(GMLiengRules, RaiseRangeAgainstTheRichestOpponent) {
  struct Case {
    const char* name;
    std::vector<double> opponents;
    bool offered;
    double upper;
  } cases[] = {
      {"richest covers the rest", {8000, 30000}, true, 15000},
      {"richest below the rest", {8000}, true, 8000},
      {"nobody left", {}, true, 20000},
      {"richest has nothing", {0}, false, 0},
  };
  for (const Case& c : cases) {
    // Of 20,000, 5,000 goes on matching and 15,000 is left. An opponent with 30,000 does not limit
    // that, one with 8,000 does. With no opponents the upper end is the whole 20,000, not the
    // rest.
    const R::RaiseRange r = R::raiseRange(1000, 20000, 5000, 5000, c.opponents);
    EXPECT_EQ(r.offered, c.offered) << c.name;
    if (!c.offered) continue;
    EXPECT_EQ(r.lower, 1000) << c.name;
    EXPECT_EQ(r.upper, c.upper) << c.name;
  }
  EXPECT_FALSE(R::raiseRange(1000, 5000, 5000, 5000, {}).offered) << "money only matches";
  EXPECT_FALSE(R::raiseRange(1000, 0, 0, 0, {}).offered) << "no money";
  // The 6,000 exceeds the 4,000 held, so no raise is offered however rich the opponent is.
  EXPECT_FALSE(R::raiseRange(1000, 4000, 3000, 6000, {90000}).offered) << "less than the last bet";
}

TEST(GMLiengRules, ChipCounts) {
  struct Case {
    double amount;
    int type, last, chips;
  } cases[] = {
      {5000, 1, 0, 5},   {12000, 1, 0, 9}, {12000, 0, 0, 9}, {0, 0, 4, 4},  {0, 0, 0, 1},  {500, 1, 0, 1},
      {0, 3, 0, 9},      {3000, 3, 0, 9},  {-2000, -1, 3, -1},  {3000, 0, 7, 3},
  };
  // One chip stands for 1,000 here, between 1 and 9 chips: 500 still shows one and 12,000 shows
  // nine. A zero amount repeats the last count, or gives 1 if that is 0 too. Type 3 gives nine
  // whatever the amount, and type -1 gives -1.
  for (const Case& c : cases)
    EXPECT_EQ(R::chipCount(c.amount, 1000, c.type, c.last), c.chips) << c.amount << " type " << c.type;
}

TEST(GMLiengRules, PointsAndActionBadges) {
  struct Case {
    int point;
    const char* frame;
    bool label;
  } cases[] = {{9, "", true},     {10, "lieng_anh.png", false}, {99, "lieng_anh.png", false}, {100, "lieng_lieng.png", false},
               {9999, "lieng_lieng.png", false}, {10000, "lieng_sap.png", false}, {0, "", true}, {-1, "", false}};
  // The cases sit on the edges of each band: 0 and 9 are written as a label, 10 to 99, 100 to
  // 9,999 and 10,000 each have a picture, and -1 shows neither.
  for (const Case& c : cases) {
    EXPECT_EQ(R::pointFrame(c.point), c.frame) << c.point;
    EXPECT_EQ(R::pointIsLabel(c.point), c.label) << c.point;
  }
  EXPECT_EQ(R::actionFrame(R::kFold), "poker_bo.png");
  EXPECT_EQ(R::actionFrame(R::kYield), "lieng_nhuong.png");
  // A type without a badge gives an empty name, not a fallback picture.
  EXPECT_EQ(R::actionFrame(2), "");
  EXPECT_TRUE(R::keptBadge(R::kFold));
  EXPECT_TRUE(R::keptBadge(R::kAllIn));
  EXPECT_FALSE(R::keptBadge(R::kRaise));
}

TEST(GMLiengRules, YieldWhileNobodyRaised) {
  struct Case {
    const char* name;
    bool first;
    int type;
    bool allIn;
    int badge;
    bool chips, firstAfter;
  } cases[] = {
      {"a call of the first turn is a yield", true, R::kCall, false, R::kYield, false, true},
      {"a raise ends the first turn", true, R::kRaise, false, R::kRaise, true, false},
      {"a fold ends it too, without chips", true, R::kFold, false, R::kFold, false, false},
      {"a call after a raise is a call", false, R::kCall, false, R::kCall, true, false},
      {"a yield that empties the purse ends the first turn", true, R::kCall, true, R::kYield, false, false},
  };
  for (const Case& c : cases) {
    // The function takes the state before the bet and returns the badge, whether chips fly, and
    // the first-turn flag to carry into the next bet.
    const R::Shown s = R::showBet(c.first, c.type, c.allIn);
    EXPECT_EQ(s.badge, c.badge) << c.name;
    EXPECT_EQ(s.chips, c.chips) << c.name;
    EXPECT_EQ(s.firstTurn, c.firstAfter) << c.name;
  }
}

TEST(GMLiengRules, AmountToMatchAfterARejoin) {
  const std::vector<R::Better> seats = {
      {1001, 3000, true, false}, {2002, 9000, true, false}, {3003, 20000, true, true}, {4004, 50000, false, false}};
  // The folded seat and the one sitting the game out do not count.
  EXPECT_EQ(R::toMatchAfterRejoin(seats, 1001), 6000);
  // The holder of the largest bet has nothing to match, and an empty table also gives 0.
  EXPECT_EQ(R::toMatchAfterRejoin(seats, 2002), 0);
  EXPECT_EQ(R::toMatchAfterRejoin({}, 1001), 0);
}

TEST(GMLiengParse, EndRecordsGoLowestPointFirstAndDropNobody) {
  // The separators are strings of their own because a hex escape swallows the hex digits that
  // follow it, so "\x01" and "1000" cannot share one literal.
  const std::string E = "\x01", A = "\x02", D = "\x03";
  auto rec = [&](const char* id, const char* change, const char* point) {
    return std::string(id) + E + change + E + "5000" + E + "0" + E + "0" + E + "90000" + E + "1#2#3" + E + point + E + "2000";
  };
  // The header's first field is the new owner and its sixth the pot. The record with id 0 is an
  // empty seat and must disappear from the result.
  const std::string body = std::string("2002") + E + "1001" + E + "0" + E + "0" + E + "0" + E + "8000" + D + rec("1001", "-2000", "10000") +
                           A + rec("0", "0", "1") + A + rec("2002", "4000", "7") + A + rec("3003", "-2000", "100");
  const GMLiengParse::End e = GMLiengParse::end(body);
  ASSERT_TRUE(e.valid);
  EXPECT_EQ(e.newOwnerId, 2002);
  EXPECT_EQ(e.pot, 8000);
  ASSERT_EQ(e.records.size(), 3u);
  // Points 7, 100 and 10,000 are sorted as numbers; as text, "7" would come last.
  EXPECT_EQ(e.records[0].userId, 2002);
  EXPECT_EQ(e.records[1].userId, 3003);
  EXPECT_EQ(e.records[2].userId, 1001);
  EXPECT_EQ(e.records[2].cards, "1#2#3");
  // A header without its fields and record list is refused as a whole.
  EXPECT_FALSE(GMLiengParse::end("2002").valid);
}

TEST(GMLiengParse, RejoinPlaysOnlyWhoDoesNotWait) {
  const std::string E = "\x01", A = "\x02", D = "\x03";
  const std::string head = std::string("1") + E + "1000" + E + "77" + E + "3" + E + "9" + E + "1" + E + "2002" + E + "6000" + E +
                           "1#2#3" + E + "20000";
  auto user = [&](const char* id, const char* waiting, const char* action) {
    return std::string(id) + E + "n" + E + "10000" + E + "0" + E + waiting + E + action + E + "3000" + E + "4#5#6" + E + "0";
  };
  // The waiting user stays in the list, since the seat is taken, but is marked as not playing.
  const GMLiengParse::Rejoin r = GMLiengParse::rejoin(head + D + user("1001", "0", "1") + A + user("2002", "1", "0"));
  ASSERT_TRUE(r.valid);
  EXPECT_EQ(r.myCards, "1#2#3");
  EXPECT_EQ(r.turnMs, 20000);
  ASSERT_EQ(r.users.size(), 2u);
  EXPECT_TRUE(r.users[0].playing);
  EXPECT_FALSE(r.users[1].playing);
  EXPECT_EQ(r.users[0].money, 7000);  // the start money minus the bet
  EXPECT_EQ(r.users[0].cards, "4#5#6");
  // The header alone, with no user section behind it, is not a valid rejoin.
  EXPECT_FALSE(GMLiengParse::rejoin(head).valid);
}
