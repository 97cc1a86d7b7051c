#pragma once

// Hands written as diagrams for the rules tests: "3♠ 4♠ 5♠ | 7♥ 7♦ 7♣ | 9♣". A "|" sets groups
// apart and a "*" after a card marks it taken from the previous player's discards. Which glyph a
// suit block is drawn as differs between games, so each diagram is read with a suit order.

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/GMCardId.h"

namespace diagram {

// The glyph of each server suit block, block 0 first.
using SuitOrder = std::array<std::string_view, 4>;

// Blocks as the ids run: Phom and Mau Binh draw them so.
inline constexpr SuitOrder kIdOrder = {"♠", "♣", "♦", "♥"};
// Tien Len and Sam draw block 0 as clubs and block 1 as spades.
inline constexpr SuitOrder kSwappedOrder = {"♣", "♠", "♦", "♥"};

inline constexpr std::string_view kNumbers[14] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

struct Token {
  int id = 0;
  bool taken = false;
};

inline Token parseToken(std::string_view t, const SuitOrder& suits) {
  Token out;
  if (!t.empty() && t.back() == '*') {
    out.taken = true;
    t.remove_suffix(1);
  }
  for (int block = 0; block < GMCardId::kBlocks; ++block) {
    std::string_view suit = suits[block];
    if (t.size() <= suit.size() || t.substr(t.size() - suit.size()) != suit) continue;
    std::string_view number = t.substr(0, t.size() - suit.size());
    for (int n = 1; n <= GMCardId::kNumbers; ++n) {
      if (number == kNumbers[n]) {
        out.id = GMCardId::idOf(block, n);
        return out;
      }
    }
  }
  throw std::invalid_argument("not a card: " + std::string(t));
}

inline int parseId(std::string_view token, const SuitOrder& suits) { return parseToken(token, suits).id; }

// The groups of a diagram, split at '|'.
inline std::vector<std::vector<Token>> groups(std::string_view text, const SuitOrder& suits) {
  std::vector<std::vector<Token>> out(1);
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    if (text[i] == '|') {
      out.emplace_back();
      ++i;
      continue;
    }
    size_t j = text.find_first_of(" |", i);
    if (j == std::string_view::npos) j = text.size();
    out.back().push_back(parseToken(text.substr(i, j - i), suits));
    i = j;
  }
  if (out.size() == 1 && out[0].empty()) out.clear();
  return out;
}

// All cards of a diagram, in order, '|' ignored.
inline std::vector<int> ids(std::string_view text, const SuitOrder& suits) {
  std::vector<int> out;
  for (const auto& g : groups(text, suits)) {
    for (const Token& t : g) out.push_back(t.id);
  }
  return out;
}

inline std::vector<std::vector<int>> idGroups(std::string_view text, const SuitOrder& suits) {
  std::vector<std::vector<int>> out;
  for (const auto& g : groups(text, suits)) {
    out.emplace_back();
    for (const Token& t : g) out.back().push_back(t.id);
  }
  return out;
}

inline std::string name(int id, const SuitOrder& suits, bool taken = false) {
  if (!GMCardId::isValid(id)) return "?";
  return std::string(kNumbers[GMCardId::numberOf(id)]) + std::string(suits[GMCardId::blockOf(id)]) + (taken ? "*" : "");
}

// The cards in the order given.
template <typename Range>
inline std::string ofIds(const Range& ids, const SuitOrder& suits) {
  std::string out;
  for (int id : ids) out += (out.empty() ? "" : " ") + name(id, suits);
  return out;
}

}  // namespace diagram
