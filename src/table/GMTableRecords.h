#pragma once

// The heads and records every card table reads the same way; what a game adds after them it
// reads itself. A field missing from a short body reads as its default (the message reader
// never fails), so none of these can fail on bad input.
//
// The betting tables' heads (BettingParse) and the casino join head read the same opening
// fields; they are to be read here as well when those tables move onto the shared roster.

#include <string>

#include "net/GMJsonMessageData.h"
#include "net/GMUserData.h"

// A player: Double id, UTF name, UTF avatar, Double money, Bool ready. The rest of the record
// keeps its defaults.
GMUserData readSeatRecord(GMJsonMessageData& fields);

// A player as a table lists them (the guest's table data, the rejoin): the player record, then
// Bool waiting and Int seat.
GMUserData readListedSeatRecord(GMJsonMessageData& fields);

// "1116", a player put out of the table: Double id, UTF name, UTF text to show, Int (unused),
// Double new owner.
struct GMForcedOut {
  double userId = 0;
  std::string name;
  std::string text;
  double newOwner = 0;
};
GMForcedOut readForcedOut(const std::string& body);

// "1103", a player leaves: Double id, Double new owner, Int code (0 gone; for the leaver himself
// 1 leaves at the end of the hand, any other cancels that).
struct GMLeaveNotice {
  double userId = 0;
  double newOwner = 0;
  int code = 0;
};
GMLeaveNotice readLeaveNotice(const std::string& body);

// The chat line: UTF text, UTF name (unused), Double sender.
struct GMChatLine {
  std::string text;
  double userId = 0;
};
GMChatLine readChatLine(const std::string& body);

// "1100", the table I opened: Double table id, Double bet, Double my money, Int max users, Int
// table number, Bool main currency (only on a server of two currencies, else true).
struct GMEnterTable {
  double tableId = 0;
  double bet = 0;
  double money = 0;
  int maxUsers = 0;
  int tableNumber = 0;
  bool mainCurrency = true;
};
GMEnterTable readEnterTable(const std::string& body);

// Part 0 of "1105", the table a guest joins: Double table id, Double bet, Bool in play, Int max
// users, UTF table text, Int table number, Bool main currency (as for "1100"). The game's own
// fields follow in `fields`.
struct GMTableHead {
  double tableId = 0;
  double bet = 0;
  bool playing = false;
  int maxUsers = 0;
  std::string text;
  int tableNumber = 0;
  bool mainCurrency = true;
};
GMTableHead readTableHead(GMJsonMessageData& fields);

// Part 0 of "3", the table a rejoin returns to, as far as the card tables read it alike: Bool main
// currency (as for "1100"), Double bet, Int table number, Bool in play.
struct GMRejoinHead {
  bool mainCurrency = true;
  double bet = 0;
  int tableNumber = 0;
  bool playing = false;
};
GMRejoinHead readRejoinHead(GMJsonMessageData& fields);
