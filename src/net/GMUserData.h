#pragma once

#include <string>

// One seated user of a card table, filled by the table scenes from their table messages. The
// game-specific fields mean what each game's scene makes of them; -999 marks "none".
struct GMUserData {
  double userId = 0;
  std::string userName;
  double money = 0;
  std::string avatar;
  bool isReady = false;
  bool isOwner = false;
  bool isWaiting = true;  // not taking part in the running game
  int seatValue = 0;
  bool flag1 = false;  // Tien Len and Sam: lacks the money for the next hand
  bool inGame = false;
  bool flag2 = false;  // cleared by the seat after every hand
  std::string text1;   // Sam: ids of the cards played, joined by "#"
  std::string text2;
  std::string text3;
  bool flag3 = false;
  int value1 = -999;
  int value2 = -999;
  int value3 = 0;
  int value4 = 0;
  bool flag4 = false;
  std::string text4;
  std::string text5;
  int value5 = 0;
  double number1 = 0;
  double number2 = 0;
  std::string text6;
  double number3 = 0;
  int playValue = 0;  // Tien Len and Sam: cards held, for a user in the hand
};
