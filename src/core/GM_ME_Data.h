#pragma once

#include <string>

// The signed-in user, held once by GMCommon; readers take a copy for a consistent view.
struct GM_ME_Data {
  std::string userName;     // the sign-in name (HTTP sign-in)
  std::string displayName;  // from the game-server login reply
  std::string password;     // typed at sign-in; empty after a social login
  double userId = 0;
  double money = 0;  // main currency
  double extraNumber = 0;
  bool extraFlag = false;
  bool hasNewMail = false;
  std::string extraText1;
  std::string extraText2;
  bool extraFlag2 = false;
  int gameId = 0;
  double tableId = 0;  // from the login reply: the table to rejoin, 0 for none
  int tableValue = 0;  // the chosen lobby row's value, sent back when rejoining
  int tableSetting = 0;
  double moneyFree = 0;  // free currency
  bool isRealMoney = false;  // the main currency is the one in use
  std::string token;  // game-server login token
  bool passwordLogin = false;
  std::string avatar;  // avatar id, or a social-network id
  bool isActivated = false;
  double moneyBlock = 0;  // held by the current table; the mini-games bet only above it
  int tableNumber = 0;  // the number of the table the player last joined
};
