#pragma once

#include <string>

// One player's result at the end of a Mau Binh round, as the end-of-round message lists it.
struct GMUserBinhEndGame {
  double userId = 0;
  double money = 0;            // the user's money after the round
  int chiWon = 0;              // chi won (negative: lost) over the round
  double change = 0;           // money won (negative: lost) in the round
  bool notEnoughMoney = false; // cannot afford the next round
  bool leaving = false;        // leaves the table at the reset
  int unused = 0;
  int handCode = 0;            // -1 foul, 0 normal, above 0 a special hand
  bool foul = false;           // hand code is -1
  std::string cards;           // the 13 card ids joined by "#"
};
