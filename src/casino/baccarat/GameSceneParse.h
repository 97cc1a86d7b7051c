#pragma once

// The Baccarat table's message bodies, read in their field order, and the scene's money checks.
// Pure: a short or garbled body reads as zeros and empty texts, never out of range.
#include <array>
#include <string>
#include <vector>

#include "casino/baccarat/GameLogic.h"
#include "casino/baccarat/User.h"
#include "casino/common/TableParse.h"
#include "casino/common/TableRules.h"

namespace baccarat::parse {

struct Table {
  double tableId = 0;
  double bet = 0;  // B, the table's base stake
  int number = 0;
  bool vip = false;
  double hostId = -1;
  double nextHostId = -1;
  int betTime = 0;
  int resultTime = 0;
  int elapsed = 0;
};

// "1100": I opened a table (no host yet).
Table newTable(const std::string& body);

// "1105" (join) and "3" (rejoin): the table part, then the users (avatar before name), each
// with the five door bets the server still counts in his money.
struct Join {
  Table table;
  std::vector<User> users;  // money and door bets as sent
};
Join join(const std::string& body, bool rejoin);

// "1106": a user sat down (name before avatar).
User sitDown(const std::string& body);

using Bet = casino::parse::Bet;
Bet bet(const std::string& body);  // "4200"

using Cancel = casino::parse::Cancel;
using casino::parse::cancel;  // "3900"

using Leave = casino::parse::Leave;
using casino::parse::leave;  // "1103"

struct Settle {
  double userId = 0;
  double net = 0;
  bool leaving = false;
};
struct EndGame {
  int bankerScore = 0;
  int playerScore = 0;
  RoundResult result;
  std::array<int, 3> bankerCards{-1, -1, -1};
  std::array<int, 3> playerCards{-1, -1, -1};
  double nextHostId = -1;
  std::vector<Settle> settles;
};
EndGame endGame(const std::string& body);  // "1114"

// "3800": the codes a round can give, the newest 120 at most.
std::vector<int> history(const std::string& body);

}  // namespace baccarat::parse

namespace baccarat {

// Why a bet is refused, or Ok.
using BetCheck = casino::BetCheck;
BetCheck checkBet(const User& me, int door, double amount, double doorLimit);

// Bet again: the doors (in order) and amounts to send, `factor` times last round's bets, while
// the money lasts and each passes `checkBet`.
casino::BetAgainPlan betAgainPlan(const User& me, const std::array<double, 5>& lastBets, double factor,
                                 double doorLimit);

// Double my bets: whether each door passes and the whole round stake fits my money.
BetCheck checkDouble(const User& me, double doorLimit);

}  // namespace baccarat
