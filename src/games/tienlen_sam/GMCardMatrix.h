#pragma once

#include <array>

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

 private:
  int ranks_;
  std::array<std::array<GMSamCardValue, kMaxRanks>, kSuits> cells_{};
};
