/*
 * Plain arithmetic on doubles without state: sliderValue builds on the two helpers above it, the
 * other functions stand alone.
 */
#include "games/betting/GMBetAmounts.h"

#include <algorithm>
#include <cmath>

namespace GMBetAmounts {

double sliderLower(double lower, double upper) { return lower > upper ? upper : lower; }

double roundToLower(double x, double lower) {
  if (x < 1 || lower <= 0) return 0;
  return std::rint(x / lower) * lower;
}

double sliderValue(double lower, double upper, double percent) {
  lower = sliderLower(lower, upper);
  double step = (upper - lower) / 100;
  // With 100 to 1100 at 37 %, the step is 10, 370 rounds to 400 and the value is 500.
  double value = lower + roundToLower(percent * step, lower);
  if (percent >= 100 || value > upper) value = upper;
  return value;
}

std::vector<double> countSteps(double from, double to, int steps) {
  std::vector<double> out;
  if (from == to || steps <= 0) return out;
  // From 0 to 95 in ten steps the stride is 10: 10, 20 up to 90, then 95.
  double stride = std::ceil((to - from) / steps);
  for (int i = 1; i < steps; ++i) out.push_back(from + i * stride);
  out.push_back(to);
  return out;
}

// playingUsers counts the banker: with a bet of 100, a banker's 1200 and four playing, 1200 / 3 =
// 400 undercuts 500.
double stakeCap(double tableBet, double bankerMoney, int playingUsers, double myMoney) {
  double cap = 5 * tableBet;
  // With no other player the share is unbounded: only five table bets and the purse limit.
  if (playingUsers > 1) cap = std::min(cap, bankerMoney / (playingUsers - 1));
  return std::min(cap, myMoney);
}

double rejoinStakeCap(double tableBet, double myMoney) { return std::min(5 * tableBet, myMoney); }

}  // namespace GMBetAmounts
