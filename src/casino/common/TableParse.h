#pragma once

// The message bodies the door-betting tables (Baccarat, Xoc Dia) share, read in their field
// order. Pure: a short or garbled body reads as zeros and empty texts. Each game keeps its own
// names for the table's currency flag and for the pause after the bets; the readers take them
// as references so one field order serves both.
#include <string>
#include <vector>

#include "core/GMConstants.h"
#include "net/GMJsonMessageData.h"

namespace casino::parse {

// "1100" (I opened a table): table id, bet, two unused fields, number, currency flag, bet
// time, pause, elapsed.
template <class Table>
void readNewTable(GMJsonMessageData& d, Table& t, bool& currency, int& pause) {
  t.tableId = d.readDouble();
  t.bet = d.readDouble();
  d.readDouble();
  d.readInt();
  t.number = d.readInt();
  currency = d.readBool();
  t.betTime = d.readInt();
  pause = d.readInt();
  t.elapsed = d.readInt();
}

// The table part of "1105" (join) and "3" (rejoin) up to the elapsed time; a rejoin sends the
// currency flag, bet and id first.
template <class Table>
void readJoinTable(GMJsonMessageData& d, bool rejoin, Table& t, bool& currency, int& pause) {
  if (rejoin) {
    currency = d.readBool();
    t.bet = d.readDouble();
    t.tableId = d.readDouble();
    d.readBool();
    d.readInt();
    d.readUTF();
    t.number = d.readInt();
  } else {
    t.tableId = d.readDouble();
    t.bet = d.readDouble();
    d.readBool();
    d.readInt();
    d.readUTF();
    t.number = d.readInt();
    currency = d.readBool();
  }
  t.hostId = d.readDouble();
  t.nextHostId = d.readDouble();
  t.betTime = d.readInt();
  pause = d.readInt();
  t.elapsed = d.readInt();
}

// The users of a join (avatar before name), each with his door bets read by `readBet`; an entry
// without a real id is dropped.
template <class User, class ReadBet>
std::vector<User> readJoinUsers(const std::string& list, ReadBet readBet) {
  std::vector<User> users;
  if (list.empty()) return users;
  for (const std::string& entry : GMJsonMessageData::split(list, SEPERATOR_ARRAY[0])) {
    GMJsonMessageData u(entry);
    User user;
    user.id = u.readDouble();
    user.avatar = u.readUTF();
    user.name = u.readUTF();
    user.money = u.readDouble();
    for (double& bet : user.doorBets) bet = readBet(u);
    if (user.id > 0) users.push_back(user);
  }
  return users;
}

// "1106": a user sat down (name before avatar).
template <class User>
User sitDown(const std::string& body) {
  GMJsonMessageData d(body);
  User user;
  user.id = d.readDouble();
  user.name = d.readUTF();
  user.avatar = d.readUTF();
  user.money = d.readDouble();
  return user;
}

struct Bet {
  double userId = 0;
  double amount = 0;
  int door = -1;
};
// A bet on one of `doorCount` doors; a door out of range reads as -1.
Bet bet(const std::string& body, int doorCount);

struct Cancel {
  double userId = 0;
  int kind = 0;  // 0 cancel, 1 double
};
Cancel cancel(const std::string& body);  // "3900"

struct Leave {
  double userId = 0;
  double nextHostId = -1;
};
Leave leave(const std::string& body);  // "1103"

}  // namespace casino::parse
