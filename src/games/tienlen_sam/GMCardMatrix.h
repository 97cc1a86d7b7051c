#pragma once

#include <array>
#include <cstddef>
#include <limits>

#include "games/tienlen_sam/GMSamCardValue.h"

// A hand laid out by suit and rank: row = suit number - 1, column = rank on the scale the cards
// carry. The searches of both engines scan it instead of the list. Tien Len uses 14 columns
// (ranks 0..13), Sam 16 (so that the 2 at 15 fits).
class GMCardMatrix {
 public:
  static constexpr int kSuits = 4;
  static constexpr int kMaxRanks = 16;

  explicit GMCardMatrix(int ranks = kMaxRanks) : ranks_(ranks < kMaxRanks ? ranks : kMaxRanks) {}

  // A card whose suit or rank falls outside the matrix is left out: it can take part in no
  // search, and it must never index past the cells.
  void add(const GMSamCardValue& card) {
    if (card.type < 1 || card.type > kSuits || card.rank < 0 || card.rank >= ranks_) return;
    cells_[card.type - 1][card.rank] = card;
  }

  int ranks() const { return ranks_; }

  // The card of suit 1..4 and the given rank, or null.
  const GMSamCardValue* at(int suit, int rank) const {
    if (suit < 1 || suit > kSuits || rank < 0 || rank >= ranks_) return nullptr;
    const GMSamCardValue& cell = cells_[suit - 1][rank];
    return cell.value != 0 ? &cell : nullptr;
  }

  int count(int rank) const {
    int n = 0;
    for (int suit = 1; suit <= kSuits; ++suit) n += at(suit, rank) != nullptr;
    return n;
  }

  const GMSamCardValue* highest(int rank) const {
    for (int suit = kSuits; suit >= 1; --suit)
      if (const GMSamCardValue* card = at(suit, rank)) return card;
    return nullptr;
  }

  const GMSamCardValue* lowest(int rank) const {
    for (int suit = 1; suit <= kSuits; ++suit)
      if (const GMSamCardValue* card = at(suit, rank)) return card;
    return nullptr;
  }

  // The cards of a rank, lowest suit first.
  GMSamCardList cardsOf(int rank) const {
    GMSamCardList cards;
    for (int suit = 1; suit <= kSuits; ++suit)
      if (const GMSamCardValue* card = at(suit, rank)) cards.push_back(*card);
    return cards;
  }

  // The highest-suit card of the card's rank other than the card itself, or null.
  const GMSamCardValue* highestOther(const GMSamCardValue& card) const {
    for (int suit = kSuits; suit >= 1; --suit) {
      const GMSamCardValue* other = at(suit, card.rank);
      if (other && !other->sameCard(card)) return other;
    }
    return nullptr;
  }

  // Adds to the group, lowest suit first, the cards of a rank it does not hold yet, until it
  // holds `upTo` cards.
  void addOthersOf(int rank, GMSamCardList& group, size_t upTo = std::numeric_limits<size_t>::max()) const {
    for (int suit = 1; suit <= kSuits && group.size() < upTo; ++suit) {
      const GMSamCardValue* other = at(suit, rank);
      if (other && !containsCard(group, *other)) group.push_back(*other);
    }
  }

  // The highest-suit (or lowest-suit) card of each rank from `from` up to `end` (excluded),
  // stopping at the first empty rank: shorter than end - from when the run breaks.
  GMSamCardList highestRun(int from, int end) const { return run(from, end, &GMCardMatrix::highest); }
  GMSamCardList lowestRun(int from, int end) const { return run(from, end, &GMCardMatrix::lowest); }

  // The lowest straight: the highest-suit card of each rank from 0 up to lastRank; a run ends at
  // the first empty rank and counts with at least three cards. Empty when there is none.
  GMSamCardList lowestStraight(int lastRank) const {
    GMSamCardList straight;
    for (int rank = 0; rank <= lastRank; ++rank) {
      if (const GMSamCardValue* card = highest(rank)) {
        straight.push_back(*card);
        continue;
      }
      if (straight.size() >= 3) return straight;
      straight.clear();
    }
    return straight.size() >= 3 ? straight : GMSamCardList{};
  }

 private:
  GMSamCardList run(int from, int end, const GMSamCardValue* (GMCardMatrix::*pick)(int) const) const {
    GMSamCardList cards;
    for (int rank = from; rank < end; ++rank) {
      const GMSamCardValue* card = (this->*pick)(rank);
      if (!card) break;
      cards.push_back(*card);
    }
    return cards;
  }

  int ranks_;
  std::array<std::array<GMSamCardValue, kMaxRanks>, kSuits> cells_{};
};
