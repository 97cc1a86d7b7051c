#pragma once

// One player's result of a Phom game as "1114" carries it, and the reading of that message:
// the header (winner, end type, next owner), the records, and the order the table shows them in.

#include <string>
#include <vector>

struct GMUserPhomEndGame {
  double userId = 0;
  int score = 0;            // the ranking key the server gives
  std::string cards;        // final cards, ids joined by "#"
  double moneyChange = 0;
  double money = 0;         // money after the game
  bool notEnoughMoney = false;
  bool isLeave = false;
  bool isWinner = false;    // the table's own mark: the header's winner

  friend bool operator==(const GMUserPhomEndGame&, const GMUserPhomEndGame&) = default;
};

struct GMPhomEndGame {
  double winnerId = 0;
  int type = 0;  // 0 a normal end, 2 U khan, any other value a U (12 U den)
  double ownerId = 0;
  std::vector<GMUserPhomEndGame> records;
  // The winner's record, or an empty one when no record is the winner's.
  GMUserPhomEndGame special;
  bool complete = false;  // the body held a header and a record list

  // Reads a "1114" body; missing fields read as zero, and the records stay in message order.
  static GMPhomEndGame parse(const std::string& body);
  // The display order: the winner first, then the scores from the lowest; equal scores keep the
  // message order.
  static std::vector<GMUserPhomEndGame> ranked(std::vector<GMUserPhomEndGame> records);
  // The ranking badge of place i of n ranked records: 1 first, 2 second, 3 third, 4 the last.
  static int rankBadge(int i, int n);
};
