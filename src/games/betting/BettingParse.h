#pragma once

// What the betting tables' parsers read alike: how a body splits into parts and a list part
// into entries, the heads a table state ("1105") and a rejoin ("3") open with, and the seat and
// result records the Poker and Xi To tables share. Used by this folder's parse files only.

#include <string>
#include <vector>

#include "games/betting/GMUserBetDataEnd.h"
#include "games/betting/GMUserPokerData.h"

class GMJsonMessageData;

namespace BettingParse {

using Parts = std::vector<std::string>;

Parts parts(const std::string& body);
// The entries of a list part; an empty part has none (split would give one empty entry).
Parts entries(const std::string& part);
// The text of a refusal: the first part of the body.
std::string failText(const std::string& body);

// The head of a table state, in the wire's order.
struct TableHead {
  double tableId = 0;
  double bet = 0;
  bool playing = false;
  int number = 0;
  std::string text;
  int tableNumber = 0;
  bool mainCurrency = true;
};
TableHead tableHead(GMJsonMessageData& head);

// The head of a rejoin, in the wire's order.
struct RejoinHead {
  bool mainCurrency = true;
  double bet = 0;
  double tableId = 0;
  int tableNumber = 0;
  int number = 0;
  bool playing = false;
};
RejoinHead rejoinHead(GMJsonMessageData& head);
// The same head into a record that names its fields the Ba Cay and Lieng way; returns the head
// for the fields such a record keeps or drops on its own.
template <class Record>
RejoinHead rejoinHeadInto(GMJsonMessageData& head, Record& r) {
  const RejoinHead h = rejoinHead(head);
  r.realMoney = h.mainCurrency;
  r.tableBet = h.bet;
  r.tableId = h.tableId;
  r.tableNumber = h.tableNumber;
  r.inPlay = h.playing;
  return h;
}

// "121010": the money a user brought to the table (the Poker, Xi To and Lieng tables).
struct MoneyBrought {
  double userId = 0;
  double money = 0;
};
MoneyBrought moneyBrought(const std::string& body);

// A Poker or Xi To seat of a table state: the bet fields only for a player not waiting.
GMUserPokerData tableUser(GMJsonMessageData& m);
// A Poker or Xi To seat of a rejoin.
GMUserPokerData rejoinUser(GMJsonMessageData& m);
// The money and leaving fields every Poker and Xi To result opens with (the pots won last).
void readResult(GMJsonMessageData& m, GMUserBetDataEnd& r);

}  // namespace BettingParse
