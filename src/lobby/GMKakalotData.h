#pragma once

// The prize shop's records: an offer (scratch card or device), a row of the player's redemption
// history and a row of the sales agents' list.

#include <string>

struct KakalotValue2 {
  int id = 0;         // sent when redeeming
  std::string name;   // a card's network logo comes from it; a card shows its last word
  double value = 0;   // the price in main currency
  std::string icon;   // a link to a device's picture
};

struct KakalotValueInbox2 {
  double id = 0;  // its integer part is sent to cancel the redemption
  double second = 0;
  std::string text1;  // third column
  double amount = 0;  // fourth column
  int status = 0;     // 1: pending and cancellable
  std::string statusText;
  std::string text2;  // second column
};

struct KakalotValueBoss2 {
  int level = 0;  // 0: the general agent
  std::string name;
  std::string region;
  std::string ingame;
  std::string phone;
};
