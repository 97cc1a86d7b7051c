#pragma once

// The decisions of the poker tables that need no scene: raise and buy-in amounts, what the
// next player must call and may raise, which buttons a turn offers, the automatic boxes, what
// clearing the table does with the local player, pictures of codes, and the seat order.

#include <optional>
#include <string>
#include <vector>

namespace PokerTableRules {

// ---- raise bar and buy-in ----------------------------------------------------------------------

// The raise at a whole percent of the bar for (unit, most): a multiple of the unit (the smaller
// of unit and most) nearest to percent x (most - unit) / 100, halves to even; the top gives most.
double raiseAt(double unit, double most, double percent);

// The buy-in dialog's limits for a bet and a balance: 25 and 50 bets, the top capped by the
// balance. `enough` is false below 25 bets (the dialog does not open).
struct BuyIn {
  bool enough = false;
  double minimum = 0;
  double maximum = 0;
  double step = 0;  // floor((maximum - minimum) / 100)
};
BuyIn buyInLimits(double bet, double balance);
// The amount at a whole percent: minimum plus the step's share rounded to a multiple of the
// bet, never above the maximum; the top gives the maximum. The dialog opens at 50 %.
double buyInAt(const BuyIn& limits, double bet, double percent);

// ---- the betting round -------------------------------------------------------------------------

// One player in the hand as the turn logic sees him.
struct Seat {
  bool me = false;
  bool folded = false;
  bool allIn = false;
  double shownMoney = 0;   // stack minus what he put in this hand
  double roundAmount = 0;  // put in this betting round
};

// What the local player must add to call: the largest round amount of the others still in,
// minus his own.
double minCallNextPlayer(const std::vector<Seat>& seats);
// The most the local player may put in beyond his round amount: no more than any other player
// still able to bet can cover, nor than he holds.
double maxCanRaise(const std::vector<Seat>& seats);

// The buttons of the local player's turn.
struct Buttons {
  bool call = false;   // Call in place of Check
  bool raise = false;  // the raise bar shows (Raise waits for the bar); false: Raise disabled
  double raiseUnit = 0;
  double raiseMost = 0;
};
Buttons turnButtons(double nextCall, double myShownMoney, double maxRaise, double tableBet);

// The request an automatic box makes at the start of the local player's turn: -1 fold, 0 check
// or call; none when no box is ticked. Check/fold checks while calling costs nothing.
std::optional<double> automaticAction(bool checkFold, bool callAny, double nextCall);

// What clearing the table does about the local player.
enum class Clearing { Stay, ToLobby, BuyIn, TopUp, NotEnoughMoney };
struct ClearingInput {
  bool seated = false;
  bool leaveAfterHand = false;  // the end of the hand said he must go
  bool leaving = false;         // his seat is in the leaving list
  double shownMoney = 0;
  double tableBet = 0;
  bool autoTopUp = false;       // the buy-in's remember box
  double balance = 0;
};
struct ClearingStep {
  Clearing what = Clearing::Stay;
  double amount = 0;  // TopUp: what to bring
};
ClearingStep clearingFor(const ClearingInput& in);

// ---- pictures ----------------------------------------------------------------------------------

// The hand-type picture of a code 1..11 ("" for any other).
std::string handTypeImage(int code);
// The mark of an action code -1..3 ("" for any other).
std::string actionImage(int code);

// ---- seats -------------------------------------------------------------------------------------

struct OrderEntry {
  bool me = false;
  bool inHand = false;
};
// The display order of the players (indexes into the list): the local player first, then with
// three or more players those in the hand before those out of it, except that with two in the
// hand the first one out sits between them.
std::vector<int> displayOrder(const std::vector<OrderEntry>& players, bool meInHand);

}  // namespace PokerTableRules
