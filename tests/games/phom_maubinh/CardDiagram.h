/*
 * Turns card text into ids, cards and melds, and turns those back into text, so that tests can
 * state hands and expected results in one notation. Reading goes through groups, which splits at
 * '|' and hands each card to parseToken; the other readers reshape its result. Writing goes
 * through name, which the list writers call per card. Both directions share the two symbol tables,
 * so their order fixes the id of every card.
 */
#pragma once

// Hand diagrams for the rules tests: "3♠ 4♠ 5♠ | 7♥ 7♦ 7♣ | 9♣", a '*' after a card marking it
// taken. Suits in id order: ♠ (1), ♣ (2), ♦ (3), ♥ (4).

#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "games/phom_maubinh/GMLayoutPoint.h"
#include "games/phom_maubinh/GMPhomObject2.h"
#include "games/phom_maubinh/PhomCard2.h"

namespace diagram {

inline const char* const kSuits[] = {"♠", "♣", "♦", "♥"};
// The empty entry at 0 lets a card's number serve as its index.
inline const char* const kNumbers[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

struct Token {
  int id = 0;
  bool taken = false;
};

// Throws on text that is no card, so a mistyped diagram cannot pass as a shorter hand.
inline Token parseToken(std::string_view t) {
  Token out;
  if (!t.empty() && t.back() == '*') {
    out.taken = true;
    t.remove_suffix(1);
  }
  for (int s = 0; s < 4; ++s) {
    std::string_view suit = kSuits[s];
    if (t.size() <= suit.size() || t.substr(t.size() - suit.size()) != suit) continue;
    std::string_view number = t.substr(0, t.size() - suit.size());
    for (int n = 1; n <= 13; ++n) {
      if (number == kNumbers[n]) {
        // Thirteen ids per suit: 7♥ has s = 3 and n = 7, giving 46.
        out.id = s * 13 + n;
        return out;
      }
    }
  }
  throw std::invalid_argument("bad card in diagram: " + std::string(t));
}

// The groups of a diagram, split at '|'.
inline std::vector<std::vector<Token>> groups(std::string_view text) {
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
    // A card runs to the next space, so a '|' written directly after a card becomes part of it and
    // parseToken throws.
    size_t j = text.find(' ', i);
    if (j == std::string_view::npos) j = text.size();
    out.back().push_back(parseToken(text.substr(i, j - i)));
    i = j;
  }
  // Blank text gives no groups, while a lone '|' still gives two empty ones.
  if (out.size() == 1 && out[0].empty()) out.clear();
  return out;
}

// All cards of a diagram, in order, '|' ignored.
inline std::vector<PhomCard2> cards(std::string_view text) {
  std::vector<PhomCard2> out;
  for (const auto& g : groups(text)) {
    for (const Token& t : g) out.push_back(PhomCard2::create(t.id, t.taken));
  }
  return out;
}

inline std::vector<int> ids(std::string_view text) {
  std::vector<int> out;
  for (const auto& g : groups(text)) {
    for (const Token& t : g) out.push_back(t.id);
  }
  return out;
}

inline std::vector<std::vector<int>> idGroups(std::string_view text) {
  std::vector<std::vector<int>> out;
  for (const auto& g : groups(text)) {
    out.emplace_back();
    for (const Token& t : g) out.back().push_back(t.id);
  }
  return out;
}

// Melds of a diagram; a group of one number is a set, any other a run.
inline std::vector<GMPhomObject2> melds(std::string_view text) {
  std::vector<GMPhomObject2> out;
  for (const auto& g : groups(text)) {
    std::vector<PhomCard2> cs;
    for (const Token& t : g) cs.push_back(PhomCard2::create(t.id, t.taken));
    // Comparing only the ends is enough for a well-formed meld, as the values of a run differ
    // there; an empty group counts as a run.
    bool set = !cs.empty() && cs.front().value == cs.back().value;
    out.emplace_back(cs, set ? GMCardListType2::Set : GMCardListType2::Run);
  }
  return out;
}

inline std::string name(int id, bool taken = false) {
  // Keeps a bad id printable in a failure message instead of indexing past the tables.
  if (id < 1 || id > 52) return "?";
  return std::string(kNumbers[(id - 1) % 13 + 1]) + kSuits[(id - 1) / 13] + (taken ? "*" : "");
}

template <typename Range>
inline std::string ofIds(const Range& ids) {
  std::string out;
  for (int id : ids) out += (out.empty() ? "" : " ") + name(id);
  return out;
}

inline std::string of(const std::vector<PhomCard2>& cs) {
  std::string out;
  for (const PhomCard2& c : cs) out += (out.empty() ? "" : " ") + name(c.serverValue, c.taken);
  return out;
}

inline std::string of(const std::vector<GMPhomObject2>& ms) {
  std::string out;
  for (const GMPhomObject2& m : ms) out += (out.empty() ? "" : " | ") + of(m.getCards());
  return out;
}

}  // namespace diagram

// Stays outside the namespace above because GoogleTest finds PrintTo through the namespace of the
// argument's type.
inline void PrintTo(const GMLayoutPoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
