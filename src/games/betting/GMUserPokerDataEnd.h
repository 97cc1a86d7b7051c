#pragma once

// One player's result of a Poker hand, in the record's own order (the wire order differs).

#include <string>

struct GMUserPokerDataEnd {
  double userId = 0;
  double moneyChange = 0;
  double money = 0;        // at the table after the hand
  bool mustLeave = false;  // leaves when the table is cleared (the local player: to the lobby)
  bool leaves = false;     // stood up when the table is cleared
  double accountMoney = 0;
  int handType = -1;       // 1..11, -1 for none
  std::string potsWon;     // centre pot indexes joined by "#"
  std::string cards;       // the two hole cards joined by "#"
  std::string bestCards;   // the best five joined by "#"
};
