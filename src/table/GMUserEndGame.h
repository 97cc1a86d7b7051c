#pragma once

#include <string>

// One player's result at the end of a hand, read by each game's end-of-game handler; a game
// fills only the fields its message carries and keeps the rest as the record it starts from.
struct GMUserEndGame {
  double userId = 0;
  double moneyChange = 0;      // won (positive) or lost, added to the seat's money
  std::string text;            // a text of the result
  double moneyAfter = 0;       // Ba Cay, Lieng: the seat's money after the hand
  int point = 0;               // Ba Cay, Lieng: the hand's point
  std::string cards;           // the cards at the end, ids joined by "#"
  double balance = 0;          // Lieng: the local player's balance after the hand
  bool notEnoughMoney = false; // the message's second flag
  bool leave = false;          // the message's first flag
  double bet = 0;              // Lieng: the bet shown on the seat
  int value1 = 0;
  int value2 = 0;

  GMUserEndGame() = default;
  GMUserEndGame(const GMUserEndGame&) = default;
  GMUserEndGame& operator=(const GMUserEndGame&) = default;
  // A moved-from record keeps its numbers and flags and is left with empty texts.
  GMUserEndGame(GMUserEndGame&& other) noexcept
      : userId(other.userId), moneyChange(other.moneyChange), text(std::move(other.text)),
        moneyAfter(other.moneyAfter), point(other.point), cards(std::move(other.cards)),
        balance(other.balance), notEnoughMoney(other.notEnoughMoney), leave(other.leave), bet(other.bet),
        value1(other.value1), value2(other.value2) {
    other.text.clear();
    other.cards.clear();
  }
  GMUserEndGame& operator=(GMUserEndGame&&) = default;
};
