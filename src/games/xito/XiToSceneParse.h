#pragma once

// The fields of the Xi To table's messages where they differ from the Poker table's, and the
// table's own small rules (timings, how a bet reads). Pure: a short or garbled body reads as
// zeros and empty texts.

#include <string>
#include <vector>

#include "games/betting/BettingParse.h"
#include "games/betting/GMUserPokerData.h"
#include "games/xito/GMUserXiToDataEnd.h"

namespace XiToSceneParse {

// "1108": a hand starts (an ante, no blinds).
struct Start {
  std::string myCards;
  double chooseMs = 0;
  double turnMs = 0;
  std::vector<double> players;
};
Start start(const std::string& body);
// Turns last the turn time's whole seconds less 2 (never below 0).
int turnSeconds(double turnMs);
// The choose-card popup's bar runs the choose time's whole seconds less 3 (0 closes it at once).
int chooseSeconds(double chooseMs);

// "1245": a player showed a card; the next turn.
struct Shown {
  double userId = 0;
  int card = 0;
  double nextTurnId = 0;
};
Shown shown(const std::string& body);

// "1112": one more card for every player. `valid` is false with fewer than two parts.
struct DealtCard {
  double userId = 0;
  int card = 0;
  int handCode = 0;
};
struct Round {
  bool valid = false;
  double nextTurnId = 0;
  std::string pots;
  std::vector<DealtCard> cards;
};
Round round(const std::string& body);

// "2000": a player acted (no ignored field, unlike the Poker table's).
struct Bet {
  double userId = 0;
  double callPart = 0;
  double raisePart = 0;
  int action = 0;
  double handTotal = 0;
  double totalPot = 0;
  double nextTurnId = 0;
  double nextCall = 0;
};
Bet bet(const std::string& body);
// How a bet shows once the round total is known: a call or raise that leaves the round at 0 is
// a check and moves no money; an all-in always moves money.
struct BetShown {
  int action = 0;
  bool movesMoney = false;
};
BetShown betShown(int action, double roundTotal);

// "1114": the end. `valid` is false with fewer than two parts.
struct End {
  bool valid = false;
  std::string pots;
  std::vector<GMUserXiToDataEnd> records;
};
End end(const std::string& body);

// "1105": the table for a player who enters it. `valid` is false with fewer than three parts.
struct TableState : BettingParse::TableHead {
  bool valid = false;
  double ownerId = 0;
  std::string pots;
  std::vector<GMUserPokerData> players;
};
TableState tableState(const std::string& body);

// "3": the table for the player coming back. `valid` is false with fewer than two parts. The
// flag in the waiting flag's place is read as waiting: a waiting player is not in the hand.
struct Rejoin : BettingParse::RejoinHead {
  bool valid = false;
  double turnId = 0;
  double totalPot = 0;
  std::string myCards;
  std::string pots;
  std::vector<GMUserPokerData> players;
};
Rejoin rejoin(const std::string& body);

}  // namespace XiToSceneParse
