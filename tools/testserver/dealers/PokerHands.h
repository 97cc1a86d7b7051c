#pragma once

#include <array>
#include <optional>
#include <string>

namespace testserver {

// Five-card poker hands, the test server's own: cards are ids 1..52 = 4 x rank + suit + 1, rank 0
// the '2' .. 12 the ace. An ace plays high, and low in A-2-3-4-5.
namespace PokerHands {

enum class Category { HighCard, Pair, TwoPair, Three, Straight, Flush, FullHouse, Four, StraightFlush, RoyalFlush };

struct Hand {
  Category category = Category::HighCard;
  int pairRank = -1;  // the rank of the pair of a Pair
};

// Nothing for an id outside 1..52 or a card given twice.
std::optional<Hand> evaluate(const std::array<int, 5>& ids);

// "royalFlush", "straightFlush", "four", "fullHouse", "flush", "straight", "three", "twoPair",
// "pair", "highCard".
std::optional<Category> categoryNamed(const std::string& name);

// The mini poker's rows: 1 a straight flush, 2 four of a kind, 3 a full house, 4 a flush, 5 a
// straight, 6 three of a kind, 7 two pairs, 8 a pair of jacks or better, 9 the jackpot hand,
// 0 anything else. A royal flush that is not the jackpot hand is a straight flush.
int miniPokerRow(const Hand& hand, Category jackpot);

}  // namespace PokerHands
}  // namespace testserver
