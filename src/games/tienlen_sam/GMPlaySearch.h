#pragma once

// What the Tien Len and Sam engines share: the group type codes they answer with, and the
// searches whose rules are the same in both games. Where the games differ (how a pair or a run
// is judged, which scale the ranks sit on) each engine keeps its own code and calls these with
// its own bounds.

#include <cstddef>

#include "games/tienlen_sam/GMCardMatrix.h"
#include "games/tienlen_sam/GMSamCardValue.h"

class GMPlaySearch {
 public:
  // Group type codes.
  static constexpr int kInvalid = 0;
  static constexpr int kSingle = 1;
  static constexpr int kPair = 2;
  static constexpr int kTriple = 3;
  static constexpr int kFour = 4;
  static constexpr int kStraight = 5;

  // The four of the tapped card's rank, when it is held and ranks above the bound.
  GMSamCardList findFourOfKind(const GMCardMatrix& matrix, const GMSamCardValue& card,
                               const GMSamCardValue* bound) const {
    if (bound && bound->rank >= card.rank) return {};
    return matrix.count(card.rank) == 4 ? matrix.cardsOf(card.rank) : GMSamCardList{};
  }
  // The tapped card and up to two more of its rank, when it ranks above the bound. Returned even
  // when short: the hand then simply keeps what it found selected.
  GMSamCardList findThree(const GMCardMatrix& matrix, const GMSamCardValue& card, const GMSamCardValue* bound) const {
    if (bound && bound->rank >= card.rank) return {};
    GMSamCardList result{card};
    matrix.addOthersOf(card.rank, result, 3);
    return result;
  }

 protected:
  GMPlaySearch() = default;
};

namespace play_search {

// A run of `n` cards through the tapped card: ranks above it first (up to `lastRank`), then below
// it, one card a rank picked by `pick` (the highest or lowest suit). Empty when the ranks below
// run out first.
inline GMSamCardList runThrough(const GMCardMatrix& matrix, const GMSamCardValue& card, size_t n, int lastRank,
                                const GMSamCardValue* (GMCardMatrix::*pick)(int) const) {
  GMSamCardList above;
  GMSamCardList below;
  for (int rank = card.rank + 1; rank <= lastRank && 1 + above.size() < n; ++rank) {
    const GMSamCardValue* next = (matrix.*pick)(rank);
    if (!next) break;
    above.push_back(*next);
  }
  for (int rank = card.rank - 1; 1 + above.size() + below.size() < n; --rank) {
    const GMSamCardValue* next = rank >= 0 ? (matrix.*pick)(rank) : nullptr;
    if (!next) return {};
    below.push_back(*next);
  }
  GMSamCardList run(below.rbegin(), below.rend());
  run.push_back(card);
  appendCards(run, above);
  return run;
}

// The free-lead completion of two selected cards, low `c1` and high `c2`. Of one rank (`differ`
// false): every card of that rank. Of two ranks: a straight, the next ranks run on (lowest
// suits, up to `runEnd` excluded) from two neighbours, or the gap between them filled; with
// `raiseTop` (suits count) the top card of a run thus extended is raised to the highest suit
// held. Empty unless the straight holds three cards or more and `c2`.
inline GMSamCardList freeCards(const GMCardMatrix& matrix, const GMSamCardValue& c1, const GMSamCardValue& c2,
                               bool differ, int runEnd, bool raiseTop) {
  if (!differ) {
    GMSamCardList group{c1, c2};
    matrix.addOthersOf(c1.rank, group);
    return group;
  }
  GMSamCardList run{c1};
  if (c2.rank == c1.rank + 1) {
    run.push_back(c2);
    appendCards(run, matrix.lowestRun(c2.rank + 1, runEnd));
    GMSamCardValue& last = run.back();
    if (raiseTop && run.size() >= 3 && last.type < GMCardMatrix::kSuits) {
      const GMSamCardValue* highest = matrix.highest(last.rank);
      if (highest && highest->type > last.type) last = *highest;
    }
  } else {
    GMSamCardList gap = matrix.lowestRun(c1.rank + 1, c2.rank);
    if (static_cast<int>(gap.size()) == c2.rank - c1.rank - 1) {
      appendCards(run, gap);
      run.push_back(c2);
    }
  }
  return run.size() >= 3 && containsCard(run, c2) ? run : GMSamCardList{};
}

// Completion of a free-lead selection of two cards by an engine's own matrix and free-card search.
template <class Engine>
GMSamCardList freeLead(const Engine& engine, const GMSamCardList& selection, const GMSamCardList& table,
                       const GMSamCardList& hand) {
  // Completion is for a free lead only; callers never pass a table set.
  if (selection.size() != 2 || !table.empty()) return {};
  GMSamCardList s = sortedByRank(selection);
  return engine.findFreeCards(s, engine.buildCardMatrix(sortedByRank(hand)), s[0].rank != s[1].rank);
}

}  // namespace play_search
