#pragma once

// Hands written as diagrams: "3♠ 4♠ 5♠ 10♥ A♦ 2♣". The suits are the drawn ones: server block 0
// is drawn as clubs, block 1 as spades, 2 diamonds, 3 hearts. A "|" in a diagram is ignored, so
// groups can be set apart ("3♠ 3♥ | 4♠ 4♥").

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "games/tienlen_sam/GMSamCardValue.h"

namespace diagram {

inline constexpr std::string_view kSuitGlyphs[4] = {"♣", "♠", "♦", "♥"};  // by server block
inline constexpr std::string_view kNumbers[14] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

inline int parseId(std::string_view token) {
  for (int number = 13; number >= 1; --number) {
    std::string_view n = kNumbers[number];
    if (token.substr(0, n.size()) != n) continue;
    std::string_view suit = token.substr(n.size());
    for (int block = 0; block < 4; ++block)
      if (suit == kSuitGlyphs[block]) return block * 13 + number;
  }
  throw std::invalid_argument("not a card: " + std::string(token));
}

inline std::vector<int> ids(std::string_view text) {
  std::vector<int> result;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '|')) ++i;
    size_t end = i;
    while (end < text.size() && text[end] != ' ' && text[end] != '|') ++end;
    if (end > i) result.push_back(parseId(text.substr(i, end - i)));
    i = end;
  }
  return result;
}

inline std::string name(int id) {
  return std::string(kNumbers[(id - 1) % 13 + 1]) + std::string(kSuitGlyphs[(id - 1) / 13]);
}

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
  int number = (id - 1) % 13 + 1;
  int power = number == 1 ? 12 : number == 2 ? 13 : number - 2;
  static constexpr int kDrawnSuit[4] = {2, 1, 3, 4};
  return power * 10 + kDrawnSuit[(id - 1) / 13];
}

// The distinct cards of a list in game order: for results whose order does not matter.
inline std::string showSet(std::vector<int> list) {
  std::sort(list.begin(), list.end(), [](int a, int b) { return orderKey(a) < orderKey(b); });
  list.erase(std::unique(list.begin(), list.end()), list.end());
  std::string text;
  for (int id : list) text += (text.empty() ? "" : " ") + name(id);
  return text;
}

inline std::string showSet(const GMSamCardList& list) {
  std::vector<int> v;
  for (const GMSamCardValue& card : list) v.push_back(card.value);
  return showSet(v);
}

// A diagram normalised to game order, to compare with showSet.
inline std::string set(std::string_view text) { return showSet(ids(text)); }

}  // namespace diagram
