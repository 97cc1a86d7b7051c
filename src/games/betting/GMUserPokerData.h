#pragma once

// One seat's record at a poker table (Poker and Xi To), as the table messages fill it.

#include <string>

struct GMUserPokerData {
  double userId = 0;  // 0: no player
  std::string name;
  double money = 0;  // the stack at the start of the hand
  std::string avatar;
  bool ready = false;
  bool owner = false;
  bool waiting = true;  // sits the running hand out and is dealt nothing
  int number = 0;       // carried by the table state, kept
  int action = 0;       // last action of the hand: -1 fold, 0 call, 1 raise, 2 check, 3 all-in
  double handBet = 0;   // put in during the running hand
  bool spare1 = false;
  bool inHand = false;
  bool spare2 = false;
  std::string shownText;  // Xi To: the face-up cards
};
