#include "casino/common/TableRules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Chips = std::array<int, 5>;

TEST(TableRules, ChipValuesFollowTheLeadingDigit) {
  struct Case {
    double bet;
    Chips chips;
  };
  const Case cases[] = {
      {10, {10, 20, 50, 100, 200}},
      {20, {20, 50, 100, 200, 500}},
      {250, {250, 500, 1000, 2500, 5000}},
      {500, {500, 1000, 2000, 5000, 10000}},
      {1000, {1000, 2000, 5000, 10000, 20000}},
      {2000, {2000, 5000, 10000, 20000, 50000}},
      {5000, {5000, 10000, 20000, 50000, 100000}},
      {3, {0, 0, 0, 0, 0}},
      {4, {0, 0, 0, 0, 0}},
      {0.5, {0, 0, 0, 0, 0}},
      // Bets from the server no int chip set holds.
      {1e12, {0, 0, 0, 0, 0}},
      {std::nan(""), {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(casino::chipValuesForBet(c.bet), c.chips) << c.bet;
}

TEST(TableRules, AmountsBreakIntoChipsLargestFirst) {
  const Chips chips{1000, 2000, 5000, 10000, 20000};
  struct Case {
    double amount;
    std::vector<int> types;
  };
  const Case cases[] = {
      {5000, {2}},
      {27000, {4, 2, 1}},
      {350, {0}},                       // below the smallest chip: one small chip
      {0, {}},
      {200000, {4, 4, 4, 4, 4}},        // past five, the rest goes unlisted
      {21500, {4, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(casino::chipTypesByMoney(c.amount, chips), c.types) << c.amount;
  // A table whose chips are all worth nothing gives no chips instead of looping.
  EXPECT_TRUE(casino::chipTypesByMoney(5000, casino::chipValuesForBet(3)).empty());
  EXPECT_TRUE(casino::chipTypesByMoney(5000, Chips{0, 0, 0, 0, 100}).size() <= 5);
  // An amount far beyond the chips lists five of the largest at once.
  EXPECT_EQ(casino::chipTypesByMoney(1e300, chips), (std::vector<int>{4, 4, 4, 4, 4}));
}

TEST(TableRules, HistoryTextGoesBothWays) {
  EXPECT_EQ(casino::historyText({}), "-1");
  EXPECT_EQ(casino::historyText({340, 1, 2}), "340,1,2,-1");
  const auto any = [](int code) { return code >= 0; };
  EXPECT_EQ(casino::parseHistoryText("340,1,2,-1", any, 120), (std::vector<int>{340, 1, 2}));
  EXPECT_TRUE(casino::parseHistoryText("-1", any, 120).empty());
  EXPECT_TRUE(casino::parseHistoryText("", any, 120).empty());
  // Pieces that are no number, too large or refused by the caller are dropped.
  EXPECT_EQ(casino::parseHistoryText("x,99999999999999,-5,7,-1", any, 120), (std::vector<int>{7}));
  // Only the newest codes are kept.
  EXPECT_EQ(casino::parseHistoryText("1,2,3,4,-1", any, 2), (std::vector<int>{3, 4}));
}

TEST(TableRules, LimitNoticeReplacesOnlyTheMarker) {
  EXPECT_EQ(casino::noMoreBetText("Tối đa %s một cửa", "100.000"), "Tối đa 100.000 một cửa");
  EXPECT_EQ(casino::noMoreBetText("%n %d %s", "5"), "%n %d 5");
  EXPECT_EQ(casino::noMoreBetText("no marker", "5"), "no marker");
}

}  // namespace
