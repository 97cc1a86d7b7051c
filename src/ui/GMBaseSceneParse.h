#pragma once

// The fields of the messages every scene handles (GMBaseScene), read from a received body in
// their order. Pure: a short or garbled body reads as zeros and empty texts.

#include <string>

#include "core/GM_ME_Data.h"

namespace GMBaseSceneParse {

// "Change money type" reply: whose, and the currency now in use.
struct MoneyType {
  double userId = 0;
  bool realMoney = false;
};
MoneyType moneyType(const std::string& body);

// A balance update from the server: whose, then the main and the free currency.
struct Balances {
  double userId = 0;
  double main = 0;
  double free = 0;
};
Balances balances(const std::string& body);

// An SMS payment: the amount credited and its kind (1 a payment, else an activation).
struct SmsPayment {
  double amount = 0;
  int kind = 0;
};
SmsPayment smsPayment(const std::string& body);

// A server notice: its kind (0, 1, 2, -1) and text.
struct ServerMessage {
  int kind = 0;
  std::string notice;
};
ServerMessage serverMessage(const std::string& body);

// An invitation to a table.
struct Invitation {
  double inviterId = 0;
  double tableId = 0;
  std::string name;
  double stake = 0;
  int gameId = 0;
};
Invitation invitation(const std::string& body);

// The game server's login reply, written into the signed-in user's record; the fields of the
// second currency are there only when the server runs two.
void loginReply(const std::string& body, bool twoCurrencies, GM_ME_Data& me);

}  // namespace GMBaseSceneParse
