#pragma once

// Phom and Mau Binh hands from diagrams: "3♠ 4♠ 5♠ | 7♥ 7♦ 7♣ | 9♣", a '*' after a card marking it
// taken. Suits in id order: ♠ (1), ♣ (2), ♦ (3), ♥ (4).

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "games/phom_maubinh/GMLayoutPoint.h"
#include "games/phom_maubinh/GMPhomObject2.h"
#include "games/phom_maubinh/PhomCard2.h"
#include "tests/games/CardDiagram.h"

namespace diagram {

inline std::vector<std::vector<Token>> groups(std::string_view text) { return groups(text, kIdOrder); }
inline std::vector<int> ids(std::string_view text) { return ids(text, kIdOrder); }
inline std::vector<std::vector<int>> idGroups(std::string_view text) { return idGroups(text, kIdOrder); }
inline std::string name(int id, bool taken = false) { return name(id, kIdOrder, taken); }
template <typename Range>
inline std::string ofIds(const Range& ids) {
  return ofIds(ids, kIdOrder);
}

// All cards of a diagram, in order, '|' ignored.
inline std::vector<PhomCard2> cards(std::string_view text) {
  std::vector<PhomCard2> out;
  for (const auto& g : groups(text)) {
    for (const Token& t : g) out.push_back(PhomCard2::create(t.id, t.taken));
  }
  return out;
}

// Melds of a diagram; a group of one number is a set, any other a run.
inline std::vector<GMPhomObject2> melds(std::string_view text) {
  std::vector<GMPhomObject2> out;
  for (const auto& g : groups(text)) {
    std::vector<PhomCard2> cs;
    for (const Token& t : g) cs.push_back(PhomCard2::create(t.id, t.taken));
    bool set = !cs.empty() && cs.front().value == cs.back().value;
    out.emplace_back(cs, set ? GMCardListType2::Set : GMCardListType2::Run);
  }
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

inline void PrintTo(const GMLayoutPoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
