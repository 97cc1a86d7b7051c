#pragma once

// The fields of the Lieng table's own messages, read from a received body in their order. Pure:
// a short or garbled body reads as zeros and empty texts. The messages Lieng shares with Ba Cay
// ("1100", "1106", "1103", "1116", "1300") are read by GMBaCayParse.

#include <string>
#include <vector>

#include "games/betting/BettingParse.h"

namespace GMLiengParse {

// One user of a table state ("1105") or of a rejoin ("3").
struct User {
  double id = 0;
  std::string name;
  std::string avatar;
  double money = 0;        // a rejoin's start money minus the bet in this game
  double moneyStart = 0;   // rejoin only: the money at the start of the game
  bool waiting = false;
  int value = 0;           // the record's int
  int lastAction = 0;
  double bet = 0;          // the bet in this game
  std::string cards;       // rejoin only: ids joined by "#"
  bool owner = false;      // the first user
  bool playing = false;
};

// "1105". `valid` is false with fewer than four parts; the owner is part 3.
struct TableState {
  bool valid = false;
  double tableId = 0;
  double tableBet = 0;
  bool inPlay = false;
  int seats = 0;
  std::string text;
  int tableNumber = 0;
  bool realMoney = true;
  double ownerId = 0;
  std::vector<User> users;
};
// While a game runs, a user plays when he is not the player and not waiting: the player who
// enters a running game only watches it.
TableState tableState(const std::string& body, double meId);

// "3". `valid` is false with fewer than two parts. While a game runs a user plays when he does
// not sit it out (his waiting flag); the player's own hand is kept in `myCards`.
struct Rejoin {
  bool valid = false;
  bool realMoney = true;
  double tableBet = 0;
  double tableId = 0;
  int tableNumber = 0;
  int seats = 0;
  bool inPlay = false;
  double currentTurn = 0;
  double pot = 0;
  std::string myCards;
  int turnMs = 0;
  std::vector<User> users;
};
Rejoin rejoin(const std::string& body);

// "1108".
struct Start {
  double firstId = 0;
  std::string myCards;
  std::vector<std::string> myCardIds;
  int myPoint = 0;
  int turnMs = 0;
  std::vector<double> players;
};
Start start(const std::string& body);

// "2000".
struct Bet {
  double userId = 0;
  double amount = 0;
  double minAmount = 0;
  int type = 0;
  double userTotal = 0;
  double pot = 0;
  double nextId = 0;
  double toMatch = 0;
  int roundOfUser = 0;
};
Bet bet(const std::string& body);

// "1245": a card turned up.
struct Turned {
  double userId = 0;
  int cardId = 0;
  int position = 0;
};
Turned turned(const std::string& body);

// "121010": the money a user brought to the table.
using Saved = BettingParse::MoneyBrought;
Saved saved(const std::string& body);

// "1114". `valid` is false with fewer than two parts.
struct EndRecord {
  double userId = 0;
  double change = 0;
  double money = 0;
  bool leaves = false;
  bool outOfMoney = false;
  double balance = 0;
  std::string cards;
  int point = -1;
  double bet = 0;
};
struct End {
  bool valid = false;
  double newOwnerId = 0;
  double lastUserId = 0;
  double lastAmount = 0;
  int lastType = 0;
  double pot = 0;
  // Users above 0 only, lowest point first.
  std::vector<EndRecord> records;
};
End end(const std::string& body);

// Card ids joined by "#"; an empty text has none.
std::vector<std::string> cardIds(const std::string& cards);

}  // namespace GMLiengParse
