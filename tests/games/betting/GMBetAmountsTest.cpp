#include "games/betting/GMBetAmounts.h"

#include <gtest/gtest.h>

namespace {

struct SliderCase {
  double lower, upper, percent, expected;
};

TEST(GMBetAmounts, SliderOffersWholeMultiplesOfTheLowerAmountUpToTheCap) {
  const SliderCase cases[] = {
      {1000, 50000, 0, 1000},    {1000, 50000, 1, 1000},   {1000, 50000, 2, 2000},
      {1000, 50000, 50, 25000},  // 24.5 lower amounts round to even
      {1000, 50000, 99, 50000},  {1000, 50000, 100, 50000},
      {1000, 1600, 99, 1600},    // 2000 before the cap
      {1000, 1600, 40, 1000},    {5000, 2000, 70, 2000},  // lower above upper: one amount
  };
  for (const auto& c : cases)
    EXPECT_EQ(GMBetAmounts::sliderValue(c.lower, c.upper, c.percent), c.expected)
        << c.lower << ".." << c.upper << " at " << c.percent << "%";
}

TEST(GMBetAmounts, RoundingGuardsSmallAmountsAndAZeroLower) {
  EXPECT_EQ(GMBetAmounts::roundToLower(0.5, 1000), 0);
  EXPECT_EQ(GMBetAmounts::roundToLower(1500, 1000), 2000);
  EXPECT_EQ(GMBetAmounts::roundToLower(2500, 1000), 2000);
  EXPECT_EQ(GMBetAmounts::roundToLower(5000, 0), 0);  // no division by zero
}

TEST(GMBetAmounts, CountsStepByRoundedUpStridesAndEndOnTheTarget) {
  using V = std::vector<double>;
  EXPECT_EQ(GMBetAmounts::countSteps(1000, 1995, 10),
            (V{1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900, 1995}));
  // A small fall rounds its stride to zero: the old amount stays until the last step.
  EXPECT_EQ(GMBetAmounts::countSteps(1000, 995, 10), (V{1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 995}));
  EXPECT_EQ(GMBetAmounts::countSteps(0, 10000, 5), (V{2000, 4000, 6000, 8000, 10000}));
  EXPECT_EQ(GMBetAmounts::countSteps(0, 7, 5), (V{2, 4, 6, 8, 7}));
  EXPECT_TRUE(GMBetAmounts::countSteps(500, 500, 10).empty());
  // Amounts beyond 32 bits count without wrapping.
  EXPECT_EQ(GMBetAmounts::countSteps(0, 5e10, 5).back(), 5e10);
  EXPECT_EQ(GMBetAmounts::countSteps(0, 5e10, 5).front(), 1e10);
}

TEST(GMBetAmounts, StakeCapIsFiveBetsTheBankersShareOrThePurse) {
  struct Case {
    double bankerMoney;
    int playing;
    double myMoney, expected;
  };
  const Case cases[] = {
      {60000, 3, 1e9, 30000},    // the banker's money shared by two stakers
      {1000000, 3, 1e9, 50000},  // five table bets
      {1000000, 3, 25000, 25000},
      {1000000, 1, 1e9, 50000},  // nobody to share with
  };
  for (const auto& c : cases)
    EXPECT_EQ(GMBetAmounts::stakeCap(10000, c.bankerMoney, c.playing, c.myMoney), c.expected)
        << c.bankerMoney << " " << c.playing << " " << c.myMoney;
  EXPECT_EQ(GMBetAmounts::rejoinStakeCap(10000, 1e9), 50000);
  EXPECT_EQ(GMBetAmounts::rejoinStakeCap(10000, 32000), 32000);
}

}  // namespace
