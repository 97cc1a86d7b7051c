#pragma once

#include <string>

// A player profile from the player-info reply "121001". The reply's fields come in the order
// userId, money, level, userName, infoText1..3, moneyFree; the three texts are private details
// that the tables blank for other players.
struct GMUserInfoData {
  double userId = 0;
  std::string userName;
  double money = 0;
  int level = 0;
  std::string infoText1;
  std::string infoText2;
  std::string infoText3;
  double moneyFree = 0;
};
