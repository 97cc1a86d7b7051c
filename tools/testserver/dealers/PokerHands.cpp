/*
 * Sorts five card ids into a poker category and maps that category to a mini poker row. evaluate
 * checks the ids and builds a Hand, which miniPokerRow reads together with the jackpot category;
 * categoryNamed turns a name into such a category. Nothing is kept between calls but a constant
 * name table.
 */
#include "tools/testserver/dealers/PokerHands.h"

#include <algorithm>
#include <map>

namespace testserver::PokerHands {

namespace {
constexpr int kAce = 12;
constexpr int kJack = 9;
}  // namespace

std::optional<Hand> evaluate(const std::array<int, 5>& ids) {
  std::array<int, 5> ranks{};
  bool flush = true;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (ids[i] < 1 || ids[i] > 52) return std::nullopt;
    for (size_t j = 0; j < i; ++j)
      if (ids[j] == ids[i]) return std::nullopt;
    // Ids run rank by rank, four suits each: id 37 gives rank 9 (a jack) and suit 0, id 40 the
    // same rank and suit 3.
    ranks[i] = (ids[i] - 1) / 4;
    if ((ids[i] - 1) % 4 != (ids[0] - 1) % 4) flush = false;
  }
  std::sort(ranks.begin(), ranks.end());
  std::map<int, int> counts;
  for (int r : ranks) ++counts[r];
  const bool distinct = counts.size() == 5;
  // The ace sorts last as 12, so A-2-3-4-5 spans 12 rather than 4 and needs its own test.
  const bool wheel = ranks == std::array<int, 5>{0, 1, 2, 3, kAce};
  const bool straight = distinct && (ranks[4] - ranks[0] == 4 || wheel);
  Hand hand;
  if (straight && flush) {
    // A lowest rank of 8 means 10-J-Q-K-A; the wheel starts at 0 and stays a plain straight flush.
    hand.category = ranks[0] == kAce - 4 ? Category::RoyalFlush : Category::StraightFlush;
    return hand;
  }
  int most = 0, pairs = 0;
  for (auto [rank, n] : counts) {
    most = std::max(most, n);
    if (n == 2) {
      ++pairs;
      hand.pairRank = rank;
    }
  }
  if (most == 4) hand.category = Category::Four;
  else if (most == 3 && pairs == 1) hand.category = Category::FullHouse;
  else if (flush) hand.category = Category::Flush;
  else if (straight) hand.category = Category::Straight;
  else if (most == 3) hand.category = Category::Three;
  else if (pairs == 2) hand.category = Category::TwoPair;
  else if (pairs == 1) hand.category = Category::Pair;
  // The loop also records a rank for two pairs and full houses, which must not leave here as the
  // rank of a Pair.
  if (hand.category != Category::Pair) hand.pairRank = -1;
  return hand;
}

std::optional<Category> categoryNamed(const std::string& name) {
  static const std::map<std::string, Category> kNames = {
      {"royalFlush", Category::RoyalFlush}, {"straightFlush", Category::StraightFlush}, {"four", Category::Four},
      {"fullHouse", Category::FullHouse},   {"flush", Category::Flush},                 {"straight", Category::Straight},
      {"three", Category::Three},           {"twoPair", Category::TwoPair},             {"pair", Category::Pair},
      {"highCard", Category::HighCard}};
  auto it = kNames.find(name);
  if (it == kNames.end()) return std::nullopt;
  return it->second;
}

int miniPokerRow(const Hand& hand, Category jackpot) {
  // Tested before the switch, so a jackpot of Four gives row 9 instead of 2. With Pair as the
  // jackpot, a pair of tens (rank 8) falls through to 0.
  if (hand.category == jackpot && (jackpot != Category::Pair || hand.pairRank >= kJack)) return 9;
  switch (hand.category) {
    case Category::RoyalFlush:
    case Category::StraightFlush: return 1;
    case Category::Four: return 2;
    case Category::FullHouse: return 3;
    case Category::Flush: return 4;
    case Category::Straight: return 5;
    case Category::Three: return 6;
    case Category::TwoPair: return 7;
    case Category::Pair: return hand.pairRank >= kJack ? 8 : 0;
    case Category::HighCard: return 0;
  }
  return 0;
}

}  // namespace testserver::PokerHands
