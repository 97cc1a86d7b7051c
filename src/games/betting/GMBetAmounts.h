#pragma once

// The amounts the betting tables show and offer: slider values, counting steps and the Ba Cay
// stake cap. Pure, so the widgets only animate what these decide.

#include <vector>

namespace GMBetAmounts {

// The slider's least amount: the given one, or the upper one when it lies above it.
double sliderLower(double lower, double upper);

// x rounded to the nearest whole multiple of lower (halves to even); 0 when x is below 1.
double roundToLower(double x, double lower);

// The amount a slider offers at a percent of its range (lower, upper): lower plus a whole
// multiple of lower, exactly upper at 100 % or when the multiple overshoots.
double sliderValue(double lower, double upper, double percent);

// The amounts a count from `from` to `to` shows, one per step: steps - 1 even strides of
// ceil((to - from) / steps), then exactly `to`. No steps when the two are equal.
std::vector<double> countSteps(double from, double to, int steps);

// The most a non-banker may stake in Ba Cay: five table bets, lowered to the banker's money
// shared among the other players, then to the player's own money.
double stakeCap(double tableBet, double bankerMoney, int playingUsers, double myMoney);

// The cap after a rejoin during the betting: five table bets or the player's money.
double rejoinStakeCap(double tableBet, double myMoney);

}  // namespace GMBetAmounts
