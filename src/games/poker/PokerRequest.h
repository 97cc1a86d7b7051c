#pragma once

// The three requests of the poker tables: a bet, money brought to the table, a card turned up.
// None waits for a reply; the answers come back as table events.

#include "core/Singleton.h"

class GMJsonMessage;

class PokerRequest : public Singleton<PokerRequest> {
 public:
  // amount: -1 fold, 0 check or call, above 0 a raise by that much.
  void requestBet(int gameId, double tableId, double amount);
  void requestBringMoney(double tableId, double amount);
  void requestLatBai(double tableId, int card);
  void send(GMJsonMessage message);
};
