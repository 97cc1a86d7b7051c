/*
 * Computes the poker table's money limits, turn choices and seat order as functions of their
 * arguments alone, with no state kept between calls. buyInLimits fills the struct that buyInAt
 * reads back for a bar position. maxCanRaise yields a figure that includes the call, and
 * turnButtons takes the call off to get what the raise bar may span. Amounts are doubles in the
 * same money unit as the bet.
 */
#include "games/poker/PokerTableRules.h"

#include <algorithm>
#include <cmath>

#include "games/betting/GMBetAmounts.h"

namespace PokerTableRules {

double raiseAt(double unit, double most, double percent) {
  // Returned exactly, since the most a player may put in need not be a multiple of the unit.
  if (percent >= 100) return most;
  unit = GMBetAmounts::sliderLower(unit, most);
  // With unit 100 and most 1100 one percent is 10, so 37 percent gives 370, which rounds to 400.
  const double onePercent = (most - unit) / 100;
  return GMBetAmounts::roundToLower(percent * onePercent, unit);
}

BuyIn buyInLimits(double bet, double balance) {
  BuyIn limits;
  limits.minimum = 25 * bet;
  limits.maximum = 50 * bet;
  // Written as a negation so that a NaN balance is refused too; on refusal the maximum stays at 50
  // bets and the step at 0.
  if (!(balance >= limits.minimum)) return limits;
  limits.enough = true;
  limits.maximum = std::min(limits.maximum, balance);
  limits.step = std::floor((limits.maximum - limits.minimum) / 100);
  return limits;
}

double buyInAt(const BuyIn& limits, double bet, double percent) {
  if (percent >= 100) return limits.maximum;
  // For bet 100 and balance 4000 the limits are 2500 and 4000 and the step is 15; 60 percent adds
  // 900 and gives 3400.
  const double amount = limits.minimum + GMBetAmounts::roundToLower(percent * limits.step, bet);
  // Rounding up to a whole bet may pass the balance.
  return std::min(amount, limits.maximum);
}

double minCallNextPlayer(const std::vector<Seat>& seats) {
  double highest = 0;
  double mine = 0;
  for (const Seat& s : seats) {
    if (s.me) {
      mine = s.roundAmount;
    } else if (!s.folded) {
      // An all-in seat still counts here, because its amount has to be matched; a folded one does
      // not.
      highest = std::max(highest, s.roundAmount);
    }
  }
  return highest - mine;
}

double maxCanRaise(const std::vector<Seat>& seats) {
  double most = 0;
  const Seat* me = nullptr;
  for (const Seat& s : seats) {
    if (s.me) {
      me = &s;
    } else if (!s.folded && !s.allIn) {
      // The sum is the round total this player can reach. If he shows 300 with 200 put in, and the
      // local player shows 500 with 100 in, the result is min(500, 600) - 100 = 400.
      most = std::max(most, s.shownMoney + s.roundAmount);
    }
  }
  if (!me) return most;
  return std::min(most, me->shownMoney + me->roundAmount) - me->roundAmount;
}

Buttons turnButtons(double nextCall, double myShownMoney, double maxRaise, double tableBet) {
  Buttons b;
  b.call = nextCall > 0;
  // No raise when calling takes all the money he shows, or when nothing is left above the call.
  // That includes the negative maximum maxCanRaise gives once the others have folded or are all
  // in.
  b.raise = !(nextCall >= myShownMoney || maxRaise - nextCall <= 0);
  if (b.raise) {
    b.raiseUnit = tableBet;
    b.raiseMost = maxRaise - nextCall;
  }
  return b;
}

std::optional<double> automaticAction(bool checkFold, bool callAny, double nextCall) {
  // Check/fold wins when both boxes are ticked.
  if (checkFold) return nextCall > 0 ? -1.0 : 0.0;
  if (callAny) return 0.0;
  return std::nullopt;
}

ClearingStep clearingFor(const ClearingInput& in) {
  // A player on his way out is sent to the lobby and never topped up.
  if (in.leaveAfterHand || (in.seated && in.leaving)) return {Clearing::ToLobby, 0};
  // Holding exactly one table bet is already too little to stay.
  if (!in.seated || in.shownMoney > in.tableBet) return {Clearing::Stay, 0};
  if (!in.autoTopUp) return {Clearing::BuyIn, 0};
  // With bet 100 a balance of 4000 does not cover 5000, so the next line brings 2500.
  if (in.balance >= 50 * in.tableBet) return {Clearing::TopUp, 50 * in.tableBet};
  if (in.balance >= 25 * in.tableBet) return {Clearing::TopUp, 25 * in.tableBet};
  return {Clearing::NotEnoughMoney, 0};
}

std::string handTypeImage(int code) {
  switch (code) {
    case 1: return "poker_mauthau.png";
    case 2: return "poker_doi.png";
    case 3: return "poker_thu.png";
    case 4: return "poker_samco.png";
    case 5: return "poker_sanh.png";
    case 6: return "poker_sanhlon.png";
    case 7: return "poker_thung.png";
    case 8: return "poker_culu.png";
    case 9: return "poker_tuquy.png";
    case 10: return "poker_sanhdongchat.png";
    case 11: return "poker_thungphasanh.png";
    default: return "";
  }
}

std::string actionImage(int code) {
  switch (code) {
    case -1: return "poker_bo.png";
    case 0: return "poker_theo.png";
    case 1: return "poker_to.png";
    case 2: return "poker_xem.png";
    case 3: return "poker_tattay.png";
    default: return "";
  }
}

std::vector<int> displayOrder(const std::vector<OrderEntry>& players, bool meInHand) {
  std::vector<int> order;
  for (int i = 0; i < static_cast<int>(players.size()); ++i) order.push_back(i);
  const auto me = std::find_if(order.begin(), order.end(), [&](int i) { return players[i].me; });
  const bool seated = me != order.end();
  // Rotating, not swapping, keeps the players' order around the table.
  if (seated) std::rotate(order.begin(), me, order.end());
  if (order.size() < 3) return order;
  std::vector<int> kept, out;
  // The local player is kept even when out of the hand, so that he stays first.
  for (int i : order) (players[i].inHand || players[i].me ? kept : out).push_back(i);
  if (out.empty()) return order;
  size_t next = 0;
  // With me and D in the hand and B and C out, the order becomes me, B, D, C.
  if (kept.size() == 2 && (!seated || meInHand)) kept.insert(kept.begin() + 1, out[next++]);
  for (; next < out.size(); ++next) kept.push_back(out[next]);
  return kept;
}

}  // namespace PokerTableRules
