#pragma once

// The fields of the Ba Cay table's messages, read from a received body in their order. Pure: a
// short or garbled body reads as zeros and empty texts, so the scene never sees a crash-worthy
// value, only one it can skip.

#include <string>
#include <vector>

namespace GMBaCayParse {

// The text of a refusal: the first part of the body.
std::string failText(const std::string& body);

// "1100": the player opened a new table and is its banker.
struct NewTable {
  double tableId = 0;
  double tableBet = 0;
  double money = 0;
  int tableNumber = 0;
  bool realMoney = true;
};
NewTable newTable(const std::string& body);

// One user of a table state. `playing` is decided here from the table's in-play flag.
struct TableUser {
  double id = 0;
  std::string name;
  std::string avatar;
  double money = 0;
  bool waiting = false;
  bool owner = false;
  bool playing = false;
  double bet = 0;           // rejoin only: the user's stake of the hand
  std::string cards;        // rejoin only: the card ids joined by "#"
};

// "1105": the state of a table for a user who entered it. `valid` is false with fewer than
// three parts (the scene then only closes its dialogs). The first user is the banker.
struct GuestTable {
  bool valid = false;
  double tableId = 0;
  double tableBet = 0;
  bool inPlay = false;
  int tableNumber = 0;
  bool realMoney = true;
  std::vector<TableUser> users;
};
GuestTable guestTable(const std::string& body, double meId);

// "1106": a user sat down.
struct SitDown {
  double id = 0;
  std::string name;
  std::string avatar;
  double money = 0;
};
SitDown sitDown(const std::string& body);

// "1103": a user left (kind 0) or the server confirmed a leave registration (other kinds).
struct Leave {
  double userId = 0;
  double newOwnerId = 0;
  int kind = 0;
};
Leave leave(const std::string& body);

// "1116": a user was forced out.
struct ForceOut {
  double userId = 0;
  std::string name;
  std::string message;
  double newOwnerId = 0;
};
ForceOut forceOut(const std::string& body);

// "1300": a chat line.
struct Chat {
  std::string text;
  double userId = 0;
};
Chat chat(const std::string& body);

// "1108": the start of a hand and its players, in the server's order.
struct Start {
  int betTimeMs = 0;
  int kept = 0;
  std::vector<double> players;
};
Start start(const std::string& body);

// "2000": a stake was placed.
struct Bet {
  double amount = 0;
  double userId = 0;
};
Bet bet(const std::string& body);

// One (user id, amount) pair of the stake and side-bet lists.
struct Stake {
  double userId = 0;
  double amount = 0;
};

// "1112": the deal. `myCards` is empty for a user without cards (an observer, or a seated user
// sitting the hand out). Amounts stay doubles: a stake above 2^31 must not wrap.
struct Deal {
  std::string myCards;
  std::vector<Stake> stakes;
};
Deal deal(const std::string& body);

// "1245": a user turned his cards up.
struct Turn {
  double userId = 0;
  std::string cards;
};
Turn turn(const std::string& body);

// "1114": the end of a hand. `valid` is false with fewer than two parts.
struct Result {
  double userId = 0;
  double change = 0;
  double money = 0;
  int points = -1;
  std::string cards;
  bool leaves = false;
  bool outOfMoney = false;
};
struct End {
  bool valid = false;
  double newOwnerId = 0;
  double potWinnerId = 0;
  std::vector<Result> results;
  std::string notice;
};
End end(const std::string& body);

// "3": the whole table state for a player who rejoins a running hand. `valid` is false with
// fewer than two parts. A user is playing only while the hand runs and he does not sit it out.
struct Rejoin {
  bool valid = false;
  bool realMoney = true;
  double tableBet = 0;
  double tableId = 0;
  int tableNumber = 0;
  bool inPlay = false;
  bool dealt = false;
  int remainingMs = 0;
  double ownerId = 0;
  double chickenPot = 0;
  double myChickenStake = 0;
  std::vector<Stake> keCua;       // backs the player placed
  std::vector<Stake> danhBien;    // side bets already agreed
  std::vector<Stake> offers;      // side bets waiting for the player's answer
  std::vector<TableUser> users;
};
Rejoin rejoin(const std::string& body);

// "50000": a back on another player's hand was accepted: the user and his amount.
using KeCua = Stake;
KeCua keCua(const std::string& body);

// "50001": a side bet between two players: 0 an offer, 1 agreed, else refused.
struct DanhBien {
  double fromId = 0;
  double toId = 0;
  int status = 0;
  double amount = 0;
};
DanhBien danhBien(const std::string& body);

// "50002" (a chicken-pot stake) and "50003" (the banker declines the bank): the user's id.
double userOf(const std::string& body);

// "50004": the bank was bought.
struct BankSale {
  double fromId = 0;
  double toId = 0;
  double fromMoney = 0;
  double toMoney = 0;
};
BankSale bankSale(const std::string& body);

}  // namespace GMBaCayParse
