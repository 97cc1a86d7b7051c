#pragma once

// The fields of the Poker table's messages, read from a received body in their order. Pure: a
// short or garbled body reads as zeros and empty texts.

#include <string>
#include <vector>

#include "games/betting/BettingParse.h"
#include "games/betting/GMUserPokerData.h"
#include "games/poker/GMUserPokerDataEnd.h"

namespace PokerSceneParse {

// The text of a refusal: the first part of the body.
std::string failText(const std::string& body);
// Ids or amounts joined by "#" (pieces that are not numbers read as 0; "" gives none).
std::vector<double> numbers(const std::string& text);
std::vector<int> cardIds(const std::string& text);

// "1100": the player's own new table.
struct NewTable {
  double tableId = 0;
  double bet = 0;
  double money = 0;
  int number = 0;
  int tableNumber = 0;
  bool mainCurrency = true;
};
NewTable newTable(const std::string& body);

// "1105": the table for a player who enters it. `valid` is false with fewer than three parts.
struct TableState : BettingParse::TableHead {
  bool valid = false;
  double dealerId = 0;
  double smallBlindId = 0;
  double bigBlindId = 0;
  double turnId = 0;
  double totalPot = 0;
  std::string board;
  double extra = 0;
  std::string pots;
  std::vector<GMUserPokerData> players;
};
TableState tableState(const std::string& body);

// "3": the table for the player coming back. `valid` is false with fewer than two parts. The
// flag the server sends in the waiting flag's place is read as waiting: a waiting player is
// not in the hand.
struct Rejoin : BettingParse::RejoinHead {
  bool valid = false;
  double dealerId = 0;
  double turnId = 0;
  double totalPot = 0;
  std::string myCards;
  std::string pots;
  std::string board;
  double extra = 0;
  std::vector<GMUserPokerData> players;
};
Rejoin rejoin(const std::string& body);

// "1106": a user sat down.
GMUserPokerData sitDown(const std::string& body);

// "1103" and "1116" read as on the other betting tables (GMBaCayParse::leave, ::forceOut).

// "121010": money brought to the table.
using SaveMoney = BettingParse::MoneyBrought;
SaveMoney saveMoney(const std::string& body);

// "1108": a hand starts.
struct Start {
  double dealerId = 0;
  double smallBlindId = 0;
  double bigBlindId = 0;
  double firstTurnId = 0;
  std::string myCards;
  double startMs = 0;  // the first turn starts startMs / 1000 - 1.75 s later
  int turnMs = 0;
  std::vector<double> players;
};
Start start(const std::string& body);
// The turn length in whole seconds and the first turn's delay (never negative).
int turnSeconds(int turnMs);
float firstTurnDelay(double startMs);

// "2000": a player acted. |callPart| + |raisePart| is what the action added.
struct Bet {
  double userId = 0;
  double callPart = 0;
  double raisePart = 0;
  int action = 0;
  double handTotal = 0;
  double ignored = 0;
  double totalPot = 0;
  double nextTurnId = 0;
  double nextCall = 0;
};
Bet bet(const std::string& body);

// "1112": a new betting round. `handCode` is type x 100 + rank (a negative code reads as 0).
struct Round {
  double nextTurnId = 0;
  std::string pots;
  std::string newCards;
  int handCode = 0;
};
Round round(const std::string& body);

// "1114": the end of a hand. `valid` is false with fewer than two parts.
struct End {
  bool valid = false;
  std::string board;
  std::string pots;
  std::vector<GMUserPokerDataEnd> records;
};
End end(const std::string& body);

}  // namespace PokerSceneParse
