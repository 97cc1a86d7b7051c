#include "games/lieng/GMLiengRules.h"

#include <algorithm>
#include <cmath>

namespace GMLiengRules {

namespace {

double roundTo(double x, double unit) { return unit > 0 ? std::rint(x / unit) * unit : 0; }

}  // namespace

BuyIn buyInRange(double minimum, double balance, double tableBet) {
  BuyIn range;
  if (!(minimum > 0)) minimum = 2 * tableBet;
  range.minimum = range.unit = minimum;
  range.maximum = 5 * minimum;
  if (!(minimum > 0) || balance < minimum) return range;
  range.affordable = true;
  if (balance < range.maximum) range.maximum = balance;
  range.step = std::floor((range.maximum - range.minimum) / 100);
  return range;
}

double buyInAmount(const BuyIn& range, int percent) {
  if (percent >= 100) return range.maximum;
  const double value = range.minimum + roundTo(percent * range.step, range.unit);
  return std::min(value, range.maximum);
}

RaiseRange raiseRange(double tableBet, double myMoney, double toMatch, double lastBet, std::vector<double> opponents) {
  RaiseRange range;
  if (!(myMoney > 0) || !(myMoney > toMatch)) return range;
  if (opponents.empty()) return {true, tableBet, myMoney};
  const double richest = *std::max_element(opponents.begin(), opponents.end());
  const double rest = myMoney - lastBet;
  if (richest >= rest) {
    if (myMoney < lastBet) return range;
    return {true, tableBet, rest};
  }
  if (richest == 0) return range;
  return {true, tableBet, richest};
}

int chipCount(double amount, double unit, int type, int lastCount) {
  if (!(unit > 0)) return 1;
  const double ratio = std::trunc(amount / unit);
  if (ratio < 0) return -1;
  int n = 0;
  if (ratio >= 10) n = 9;
  else if (ratio >= 1) n = type > 2 ? 9 : static_cast<int>(ratio);
  else if (type != 0) n = type > 2 ? 9 : 1;
  else n = lastCount;
  return std::max(n, 1);
}

std::string actionFrame(int type) {
  switch (type) {
    case kFold: return "poker_bo.png";
    case kCall: return "poker_theo.png";
    case kRaise: return "poker_to.png";
    case kAllIn: return "poker_tattay.png";
    case kYield: return "lieng_nhuong.png";
    default: return "";
  }
}

bool keptBadge(int type) { return type == kFold || type == kAllIn; }

Shown showBet(bool firstTurn, int type, bool allIn) {
  // The badge is the action's own; only the state after it sees a call that emptied the purse
  // as the all-in it is.
  if (firstTurn && type == kCall) return {kYield, false, !allIn};
  return {type, type >= 0, false};
}

std::string pointFrame(int point) {
  if (point < 10) return "";
  if (point < 100) return "lieng_anh.png";
  if (point < 10000) return "lieng_lieng.png";
  return "lieng_sap.png";
}

bool pointIsLabel(int point) { return point >= 0 && point <= 9; }

double toMatchAfterRejoin(const std::vector<Better>& seats, double meId) {
  double largest = 0, mine = 0;
  for (const Better& s : seats) {
    if (s.userId == meId) mine = s.bet;
    if (s.playing && !s.folded) largest = std::max(largest, s.bet);
  }
  return std::max(0.0, largest - mine);
}

}  // namespace GMLiengRules
