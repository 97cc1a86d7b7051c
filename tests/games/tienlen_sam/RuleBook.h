#pragma once

// The rules of Tien Len and Sam written plainly, from the rule book rather than from the engines'
// scales and searches: a set of card ids is classified by counting numbers, and one set beats
// another by comparing kinds and tops. The property tests judge the engines against it.

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "core/GMCardId.h"

namespace rulebook {

enum class Kind { None, Single, Pair, Triple, Four, Straight, PairRun };

struct Play {
  Kind kind = Kind::None;
  int size = 0;
  int top = 0;  // power of the top card (Tien Len: power * 10 + suit; Sam: power or run position)
  bool isTwo = false;  // a set of 2s (single, pair, triple)
};

using GMCardId::numberOf;
inline constexpr int suitOf(int id) {  // drawn suit: ♠ 1, ♣ 2, ♦ 3, ♥ 4
  constexpr int kDrawnSuit[4] = {2, 1, 3, 4};
  return kDrawnSuit[GMCardId::blockOf(id)];
}
// 3 .. K, A, 2 as 1 .. 13.
inline constexpr int power(int number) { return number == 1 ? 12 : number == 2 ? 13 : number - 2; }

// Power and drawn suit of every id, looked up: the property tests classify many thousand sets.
struct CardTable {
  std::array<int, 53> power{};
  std::array<int, 53> suit{};
  std::array<int, 53> number{};
  constexpr CardTable() {
    for (int id = 1; id <= 52; ++id) {
      number[id] = numberOf(id);
      power[id] = rulebook::power(numberOf(id));
      suit[id] = suitOf(id);
    }
  }
};
inline constexpr CardTable kCards;

// Numbers held, by power: count per power and whether all numbers appear equally often.
struct Counts {
  std::array<int, 14> byPower{};
  int distinct = 0;
  int lowPower = 99;
  int highPower = 0;
};

inline Counts count(std::span<const int> ids) {
  Counts c;
  for (int id : ids) {
    int p = kCards.power[id];
    if (c.byPower[p]++ == 0) ++c.distinct;
    c.lowPower = std::min(c.lowPower, p);
    c.highPower = std::max(c.highPower, p);
  }
  return c;
}

// ---- Tien Len --------------------------------------------------------------------------------
// Singles, pairs, triples and fours of one number; straights of three or more consecutive numbers
// from 3 up to the ace; runs of three or more pairs likewise. Ties between tops go to the higher
// suit. A four beats a single 2, a pair of 2s and a run of three pairs; a run of three pairs beats
// a single 2; a run of four pairs beats a single 2, a pair of 2s, a four and a run of three pairs.

inline Play classifyTienLen(std::span<const int> ids) {
  Play play;
  play.size = static_cast<int>(ids.size());
  if (ids.empty()) return play;
  for (int id : ids) play.top = std::max(play.top, kCards.power[id] * 10 + kCards.suit[id]);
  Counts c = count(ids);
  if (c.distinct == 1) {
    static constexpr Kind kByCount[5] = {Kind::None, Kind::Single, Kind::Pair, Kind::Triple, Kind::Four};
    play.kind = kByCount[ids.size()];
    play.isTwo = c.highPower == 13;
    return play;
  }
  bool consecutive = c.highPower - c.lowPower + 1 == c.distinct;
  if (!consecutive || c.highPower == 13) return play;
  int each = static_cast<int>(ids.size()) / c.distinct;
  if (each * c.distinct != static_cast<int>(ids.size())) return play;
  for (int p = c.lowPower; p <= c.highPower; ++p)
    if (c.byPower[p] != each) return play;
  if (each == 1 && c.distinct >= 3) play.kind = Kind::Straight;
  if (each == 2 && c.distinct >= 3) play.kind = Kind::PairRun;
  return play;
}

inline bool beatsTienLen(const Play& mine, const Play& table) {
  if (mine.kind == Kind::None) return false;
  if (table.kind == Kind::None) return table.size == 0;  // a free lead takes any valid set
  if (mine.kind == table.kind && mine.size == table.size) return mine.top > table.top;
  bool singleTwo = table.kind == Kind::Single && table.isTwo;
  bool pairOfTwos = table.kind == Kind::Pair && table.isTwo;
  bool threePairs = table.kind == Kind::PairRun && table.size == 6;
  if (mine.kind == Kind::Four) return singleTwo || pairOfTwos || threePairs;
  if (mine.kind == Kind::PairRun && mine.size == 6) return singleTwo;
  if (mine.kind == Kind::PairRun && mine.size == 8)
    return singleTwo || pairOfTwos || table.kind == Kind::Four || threePairs;
  return false;
}

// ---- Sam -------------------------------------------------------------------------------------
// Singles, pairs, triples and fours of one number, ordered 3 .. K, A, 2; straights of three or
// more consecutive numbers in the line A 2 3 .. K A (the ace at either end, never K-A-2). Suits
// never count: only a strictly higher top beats. A four beats a single 2 and a lower four.

inline Play classifySam(std::span<const int> ids) {
  Play play;
  play.size = static_cast<int>(ids.size());
  if (ids.empty()) return play;
  Counts c = count(ids);
  if (c.distinct == 1) {
    static constexpr Kind kByCount[5] = {Kind::None, Kind::Single, Kind::Pair, Kind::Triple, Kind::Four};
    play.kind = kByCount[ids.size()];
    play.top = c.highPower;
    play.isTwo = c.highPower == 13;
    return play;
  }
  if (c.distinct != static_cast<int>(ids.size()) || ids.size() < 3) return play;
  // Positions on the line: A 1, 2 2, 3..K 3..13, or the ace at 14.
  for (int aceAt : {1, 14}) {
    int low = 99, high = 0;
    for (int id : ids) {
      int n = kCards.number[id];
      int pos = n == 1 ? aceAt : n;
      low = std::min(low, pos);
      high = std::max(high, pos);
    }
    if (high - low + 1 == static_cast<int>(ids.size())) {
      play.kind = Kind::Straight;
      play.top = high;
      return play;
    }
  }
  return play;
}

inline bool beatsSam(const Play& mine, const Play& table) {
  if (mine.kind == Kind::None) return false;
  if (table.kind == Kind::None) return table.size == 0;
  if (mine.kind == table.kind && mine.size == table.size) return mine.top > table.top;
  return mine.kind == Kind::Four && table.kind == Kind::Single && table.isTwo;
}

}  // namespace rulebook
