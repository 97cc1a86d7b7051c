#pragma once

// What one player's result of a Poker or Xi To hand says about his money, his leaving and his
// cards; each table's record adds what it alone reads.

#include <string>

struct GMUserBetDataEnd {
  double userId = 0;
  double moneyChange = 0;
  double money = 0;        // at the table after the hand
  bool mustLeave = false;  // leaves when the table is cleared (the local player: to the lobby)
  bool leaves = false;     // stood up when the table is cleared
  double accountMoney = 0;
  int handType = -1;       // -1 for none
  std::string potsWon;     // centre pot indexes joined by "#"
  std::string cards;       // the player's card ids joined by "#"
};
