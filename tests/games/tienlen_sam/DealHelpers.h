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

// One deal judged by the engine against the rule book: isValidFight on every legal play of the
// hand and on one in `sample` of the others (rng drawn for each of those), the dimming (exactly
// the cards of some legal beating play stay undimmed) and every tap's proposal. `hand` and
// `table` are the deal's ids as the engine is given them, `values(ids)` reads a subset the same
// way; `classify` and `beats` are the game's rule book.
template <typename Engine, typename Values, typename Classify, typename Beats>
void expectDealAgreesWithRuleBook(const Engine& engine, const std::vector<int>& handIds,
                                  const std::vector<int>& tableIds, const GMSamCardList& hand,
                                  const GMSamCardList& table, Values values, Classify classify, Beats beats,
                                  std::mt19937& rng, unsigned sample) {
  const rulebook::Play tablePlayed = classify(tableIds);
  unsigned legalCards = 0;
  for (unsigned mask = 1; mask < (1u << handIds.size()); ++mask) {
    bool legal = beats(classify(Subset(handIds, mask).span()), tablePlayed);
    if (legal) legalCards |= mask;
    if (!legal && rng() % sample != 0) continue;
    std::vector<int> ids = subset(handIds, mask);
    if (engine.isValidFight(values(ids), table) != legal)
      ADD_FAILURE() << "isValidFight of " << diagram::showSet(ids) << " says " << !legal;
  }
  if (tableIds.empty()) return;

  std::vector<int> undimmed = idsOf(engine.canFight(table, hand));
  EXPECT_EQ(diagram::showSet(undimmed), diagram::showSet(subset(handIds, legalCards)));

  expectTapsProposeLegalPlays(
      handIds, tablePlayed, tableIds.size(), [&](size_t i) { return idsOf(engine.findFightCard(hand[i], hand, table)); },
      [&](const std::vector<int>& proposal) { return beats(classify(proposal), tablePlayed); });
}

// Two cards of the hand (drawn by rng) tapped on a free lead: a completion proposed holds both,
// only cards of the hand, and is a play.
template <typename Engine, typename Values, typename Classify>
void expectFreeLeadCompletion(const Engine& engine, const std::vector<int>& handIds, const GMSamCardList& hand,
                              Values values, Classify classify, std::mt19937& rng) {
  size_t a = rng() % handIds.size(), b = rng() % handIds.size();
  if (a == b) return;
  std::vector<int> selection{handIds[a], handIds[b]};
  std::vector<int> proposal = idsOf(engine.findAutoCards(values(selection), {}, hand));
  if (!proposal.empty()) {
    EXPECT_TRUE(within(selection, proposal) && within(proposal, handIds) &&
                classify(proposal).kind != rulebook::Kind::None)
        << diagram::showSet(selection) << " proposes " << diagram::showSet(proposal);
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
