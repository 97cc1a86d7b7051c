#pragma once

// Tien Len and Sam hands from diagrams: "3♠ 4♠ 5♠ 10♥ A♦ 2♣". The suits are the drawn ones, server
// block 0 drawn as clubs and block 1 as spades.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "games/tienlen_sam/GMSamCardValue.h"
#include "tests/games/CardDiagram.h"

namespace diagram {

inline int parseId(std::string_view token) { return parseId(token, kSwappedOrder); }
inline std::vector<int> ids(std::string_view text) { return ids(text, kSwappedOrder); }
inline std::string name(int id) { return name(id, kSwappedOrder); }

// Cards of a Tien Len hand (Tien Len scale, suits 1..4).
inline GMSamCardList tl(std::string_view text) {
  GMSamCardList list;
  for (int id : ids(text)) list.push_back(GMSamCardValue::tienLen(id));
  return list;
}

// Cards of a Sam hand (Sam high scale, suits 1..4).
inline GMSamCardList sam(std::string_view text) {
  GMSamCardList list;
  for (int id : ids(text)) list.push_back(GMSamCardValue::sam(id));
  return list;
}

inline GMSamCardValue tl1(std::string_view text) { return tl(text).at(0); }
inline GMSamCardValue sam1(std::string_view text) { return sam(text).at(0); }

// The cards in the order given.
inline std::string show(const GMSamCardList& list) {
  std::string text;
  for (const GMSamCardValue& card : list) text += (text.empty() ? "" : " ") + name(card.value);
  return text;
}

// Power of a number in the game order 3 .. K, A, 2; suits ♠ ♣ ♦ ♥.
inline int orderKey(int id) {
  int number = GMCardId::numberOf(id);
  int power = number == 1 ? 12 : number == 2 ? 13 : number - 2;
  static constexpr int kDrawnSuit[4] = {2, 1, 3, 4};
  return power * 10 + kDrawnSuit[GMCardId::blockOf(id)];
}

// The distinct cards of a list in game order: for results whose order does not matter.
inline std::string showSet(std::vector<int> list) {
  std::sort(list.begin(), list.end(), [](int a, int b) { return orderKey(a) < orderKey(b); });
  list.erase(std::unique(list.begin(), list.end()), list.end());
  return ofIds(list, kSwappedOrder);
}

inline std::string showSet(const GMSamCardList& list) {
  std::vector<int> v;
  for (const GMSamCardValue& card : list) v.push_back(card.value);
  return showSet(v);
}

// A diagram normalised to game order, to compare with showSet.
inline std::string set(std::string_view text) { return showSet(ids(text)); }

}  // namespace diagram
