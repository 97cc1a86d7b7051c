#pragma once

// Small tools of the property tests: cards as ids, subsets by bit mask, dealing by number.

#include <algorithm>
#include <array>
#include <random>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "tests/games/tienlen_sam/SamHands.h"
#include "RuleBook.h"
#include "games/tienlen_sam/GMSamCardValue.h"

namespace deal {

// The cards of a subset, without allocating: the property tests walk thousands per deal.
struct Subset {
  std::array<int, 16> ids{};
  size_t size = 0;
  Subset(const std::vector<int>& from, unsigned mask) {
    for (size_t i = 0; i < from.size(); ++i)
      if (mask & (1u << i)) ids[size++] = from[i];
  }
  std::span<const int> span() const { return {ids.data(), size}; }
};

inline std::vector<int> subset(const std::vector<int>& ids, unsigned mask) {
  std::vector<int> out;
  for (size_t i = 0; i < ids.size(); ++i)
    if (mask & (1u << i)) out.push_back(ids[i]);
  return out;
}

inline std::vector<int> idsOf(const GMSamCardList& list) {
  std::vector<int> ids;
  for (const GMSamCardValue& c : list) ids.push_back(c.value);
  return ids;
}

inline bool holds(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

inline bool within(const std::vector<int>& part, const std::vector<int>& whole) {
  return std::all_of(part.begin(), part.end(), [&](int id) { return holds(whole, id); });
}

// Against a pair or a triple a tap may propose what the hand holds of the tapped number when
// that is too few: cards of that number only, the tapped one among them, fewer than the table's.
inline bool shortSameNumberGroup(const std::vector<int>& proposal, int tapped, const rulebook::Play& table,
                                 size_t tableSize) {
  const bool sameNumberTable = table.kind == rulebook::Kind::Pair || table.kind == rulebook::Kind::Triple;
  return sameNumberTable && proposal.size() < tableSize && holds(proposal, tapped) &&
         std::all_of(proposal.begin(), proposal.end(),
                     [&](int id) { return rulebook::numberOf(id) == rulebook::numberOf(tapped); });
}

// A tap (cards are dimmed only on my turn, so any card may be tapped) proposes nothing, a legal
// play holding the card, or, against a pair or triple, what the hand holds of the tapped number
// when that is too few. `propose(i)` is the engine's answer to a tap on hand card i; `beats` is the
// rule book's verdict on a proposal against the table.
template <typename Propose, typename Beats>
void expectTapsProposeLegalPlays(const std::vector<int>& hand, const rulebook::Play& table, size_t tableSize,
                                 Propose propose, Beats beats) {
  for (size_t i = 0; i < hand.size(); ++i) {
    std::vector<int> proposal = propose(i);
    if (proposal.empty()) continue;
    bool legal = holds(proposal, hand[i]) && within(proposal, hand) && beats(proposal);
    bool shortGroup = shortSameNumberGroup(proposal, hand[i], table, tableSize);
    EXPECT_TRUE(legal || shortGroup) << "tap " << diagram::name(hand[i]) << " proposes " << diagram::showSet(proposal);
  }
}

inline int powerOf(int id) { return rulebook::kCards.power[id]; }

inline std::vector<int> shuffledDeck(std::mt19937& rng) {
  std::vector<int> deck(52);
  for (int i = 0; i < 52; ++i) deck[i] = i + 1;
  std::shuffle(deck.begin(), deck.end(), rng);
  return deck;
}

// Moves from the deck into `into` up to `count` cards of a power (3 .. K, A, 2 as 1 .. 13).
inline void takePower(std::vector<int>& deck, std::vector<int>& into, int power, size_t count) {
  for (size_t i = 0; i < deck.size() && count > 0;) {
    if (powerOf(deck[i]) == power) {
      into.push_back(deck[i]);
      deck.erase(deck.begin() + static_cast<long>(i));
      --count;
    } else {
      ++i;
    }
  }
}

inline void fill(std::vector<int>& deck, std::vector<int>& into, size_t size) {
  while (into.size() < size && !deck.empty()) {
    into.push_back(deck.back());
    deck.pop_back();
  }
}

}  // namespace deal
