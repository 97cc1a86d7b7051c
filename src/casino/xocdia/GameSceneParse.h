#pragma once

// The Xoc Dia table's message bodies, read in their field order, and the scene's money checks.
// Pure: a short or garbled body reads as zeros and empty texts; doors and sides out of range read
// as -1.
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "casino/common/TableParse.h"
#include "casino/common/TableRules.h"
#include "casino/xocdia/GameLogic.h"
#include "casino/xocdia/User.h"
#include "ui/GM_RANK_DATA.h"

namespace xocdia::parse {

struct Table {
  double tableId = 0;
  double bet = 0;  // B, the table's base stake
  int number = 0;
  bool currency = false;  // true: the main currency
  double hostId = -1;
  double nextHostId = -1;
  int betTime = 0;
  int restTime = 0;
  int elapsed = 0;
  int soldSide = -1;
  int refusedSide = -1;
  double myBought = 0;  // rejoin only
};

// "1100": I opened a table (no host yet).
Table newTable(const std::string& body);

// "1105" (join) and "3" (rejoin): the table part, then the users with their six door bets.
struct Join {
  Table table;
  std::vector<User> users;  // money and door bets as sent
};
Join join(const std::string& body, bool rejoin);

// "1106": a user sat down (name before avatar).
User sitDown(const std::string& body);

using Bet = casino::parse::Bet;
Bet bet(const std::string& body);  // "3200"

// "3400": the three refused doors and each user's stake on them.
struct Refusal {
  std::array<int, 3> doors{-1, -1, -1};
  std::array<std::map<double, double>, 3> stakes;
};
Refusal refusal(const std::string& body);

struct Sale {
  double amount = 0;
  int side = -1;
};
Sale sale(const std::string& body);  // "3500"

struct Purchase {
  double amount = 0;
  double userId = 0;
};
Purchase purchase(const std::string& body);  // "3600"

using Cancel = casino::parse::Cancel;
using casino::parse::cancel;  // "3900"

using Leave = casino::parse::Leave;
using casino::parse::leave;  // "1103"

struct Settle {
  double returned = 0;
  double userId = 0;
  double net = 0;
  bool leaving = false;
};
struct EndRound {
  int returnedDoor = -1;
  int whites = 0;
  double nextHostId = -1;
  std::vector<Settle> settles;
};
EndRound endRound(const std::string& body);  // "1114"

// "3800": result codes only, the newest 96 at most.
std::vector<int> history(const std::string& body);

// "3910": name and money of each player.
std::vector<GM_RANK_DATA> listPlayers(const std::string& body);

}  // namespace xocdia::parse

namespace xocdia {

// The most one player may have on a door: B x 100 on even and odd, B x 20 on the others.
double doorLimit(int door, double tableBet);

// Why a bet of mine is refused, or Ok.
using BetCheck = casino::BetCheck;
BetCheck checkBet(const User& me, int door, double amount, double tableBet);

// Bet again: `factor` times last round's bets while the money lasts, each checked by `checkBet`;
// without a host only even and odd are repeated.
casino::BetAgainPlan betAgainPlan(const User& me, const std::array<double, kDoorCount>& lastBets, double factor,
                                 double tableBet, bool hasHost);

// Double my bets: the first door that fails, else whether the whole round stake fits my money.
BetCheck checkDouble(const User& me, double tableBet, int* failedDoor = nullptr);

}  // namespace xocdia
