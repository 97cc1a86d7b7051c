#pragma once

// What the Lieng table decides from numbers alone: the buy-in range and amounts, the raise range
// of the player's turn, how many chips a bet flies, which badge a hand value or an action shows,
// the first-turn (yield) state and the amount to match after a rejoin. Pure, so the scene only
// animates what these say.

#include <string>
#include <vector>

namespace GMLiengRules {

// ---- buy-in --------------------------------------------------------------------------------

struct BuyIn {
  bool affordable = false;  // false: the balance is below the minimum, no popup
  double minimum = 0;
  double maximum = 0;
  double step = 0;  // the amount of one slider percent
  double unit = 0;  // amounts are whole multiples of it
};

// The range offered from the table's minimum buy-in (`lminMoney`) and the balance. A minimum of
// 0 or below stands for twice the table bet, so the popup never offers a range of nothing.
BuyIn buyInRange(double minimum, double balance, double tableBet);
// The amount at a whole percent: the minimum plus a rounded multiple of the unit, exactly the
// maximum at 100 %, and never above the maximum.
double buyInAmount(const BuyIn& range, int percent);

// ---- the player's turn ---------------------------------------------------------------------

struct RaiseRange {
  bool offered = false;  // the slider shows and the raise button may light up
  double lower = 0;
  double upper = 0;
};

// `opponents`: the money of every other playing seat that has not folded.
RaiseRange raiseRange(double tableBet, double myMoney, double toMatch, double lastBet,
                      std::vector<double> opponents);

// ---- bets ----------------------------------------------------------------------------------

// The chips a bet of `amount` flies with one chip per `unit`: at most 9, 9 for an all-in (type
// above 2), one at least for a raise or all-in of less than a unit, the last count for a call
// of less than a unit. -1: a negative amount flies none.
int chipCount(double amount, double unit, int type, int lastCount);

// The badge of an action type ("" for none); `keptBadge` says whether it stays until the reset.
std::string actionFrame(int type);
bool keptBadge(int type);
inline constexpr int kFold = -1;
inline constexpr int kCall = 0;
inline constexpr int kRaise = 1;
inline constexpr int kAllIn = 3;
inline constexpr int kYield = 10;

// How a bet event shows while the first turn may still be running.
struct Shown {
  int badge = 0;        // the type whose badge shows
  bool chips = false;   // chips fly into the pot
  bool firstTurn = false;  // the first-turn state after this event
};
// `allIn`: the bet leaves the user with no money.
Shown showBet(bool firstTurn, int type, bool allIn);

// The frame of a hand value: "" for a label of points (0..9) or for nothing (below 0).
std::string pointFrame(int point);
bool pointIsLabel(int point);

// ---- rejoin --------------------------------------------------------------------------------

struct Better {
  double userId = 0;
  double bet = 0;
  bool playing = false;
  bool folded = false;
};
// What the player has to match right after a rejoin: the largest bet of a playing seat that has
// not folded, minus his own; never below 0.
double toMatchAfterRejoin(const std::vector<Better>& seats, double meId);

}  // namespace GMLiengRules
