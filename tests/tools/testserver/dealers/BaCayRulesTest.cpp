#include "tools/testserver/dealers/BaCayRules.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <random>

namespace {

using namespace testserver::bacay;

TEST(BaCayRules, ScoresOfHandsAndSpecials) {
  struct Case {
    Hand hand;
    int expected;
  };
  const Case cases[] = {
      {{1, 2, 3}, 6},      {{1, 12, 13}, 1},   // ace counts 1, faces 10
      {{5, 18, 10}, 10},  // 5 + 5 + 10 ends in 0: 10
      {{9, 22, 34}, 6},   // 9 + 9 + 8 = 26
      {{11, 25, 40}, 1},  // two faces and an ace of hearts: plain 1
      {{4, 17, 30}, kSap},  {{11, 24, 37}, kSap},  // three jacks: three of a kind
      {{11, 25, 39}, kVay},  // jack, queen, king
      {{27, 12, 26}, kAtTro},
  };
  for (const auto& c : cases) EXPECT_EQ(score(c.hand), c.expected) << c.hand[0] << " " << c.hand[1] << " " << c.hand[2];
}

// Counts worked out from the written rules by ranks alone: how many hands of each score.
std::map<int, long> expectedCounts() {
  std::map<int, long> counts;
  auto choose = [](int n, int k) {
    long r = 1;
    for (int i = 0; i < k; ++i) r = r * (n - i) / (i + 1);
    return r;
  };
  for (int a = 1; a <= 13; ++a)
    for (int b = a; b <= 13; ++b)
      for (int c = b; c <= 13; ++c) {
        long ways;
        if (a == c) ways = choose(4, 3);
        else if (a == b || b == c) ways = choose(4, 2) * 4;
        else ways = 64;
        if (a == c) {
          counts[kSap] += ways;
          continue;
        }
        if (a >= 11) {
          counts[kVay] += ways;
          continue;
        }
        int sum = std::min(a, 10) + std::min(b, 10) + std::min(c, 10);
        int points = sum % 10 == 0 ? 10 : sum % 10;
        if (a == 1 && b >= 11) {
          // An ace and two faces: those holding the ace of diamonds are specials. The ace is
          // alone (b > 1), so a quarter of the ways hold the diamond.
          counts[kAtTro] += ways / 4;
          counts[points] += ways - ways / 4;
          continue;
        }
        counts[points] += ways;
      }
  return counts;
}

TEST(BaCayRules, EveryThreeCardHandMatchesTheCountsOfTheRules) {
  std::map<int, long> counts;
  long hands = 0;
  for (int a = 1; a <= 52; ++a)
    for (int b = a + 1; b <= 52; ++b)
      for (int c = b + 1; c <= 52; ++c) {
        ++counts[score({a, b, c})];
        ++hands;
      }
  EXPECT_EQ(hands, 22100);
  EXPECT_EQ(counts, expectedCounts());
  EXPECT_EQ(counts[kSap], 52);
  EXPECT_EQ(counts[kVay], 208);
  EXPECT_EQ(counts[kAtTro], 66);
}

TEST(BaCayRules, SettlementPaysStakesBacksSideBetsAndThePotAndSumsToZero) {
  HandPlay play;
  play.banker = 1;
  play.tableBet = 1000;
  play.hands = {{1, {1, 2, 3}},     // 6
                {2, {5, 18, 10}},     // 5 + 5 + 10: 10
                {3, {40, 41, 42}},     // 1 + 2 + 3 = 6: a tie goes to the banker
                {4, {4, 17, 30}}};     // sáp: beats the banker and takes the bank
  play.stakes = {{2, 3000}, {3, 2000}, {4, 1000}};
  play.backs = {{3, 2, 1000}};           // 3 backs 2 (who wins)
  play.sideBets = {{2, 3, 2000}};        // 2 beats 3
  play.potPayers = {1, 2, 4};
  Settlement s = settle(play);
  std::map<double, double> c(s.changes.begin(), s.changes.end());
  EXPECT_EQ(c[2], 3000 + 2000 - 1000 + 0);  // stake won, side bet won, own pot share lost
  EXPECT_EQ(c[3], 2000 * -1 + 1000 - 2000);
  EXPECT_EQ(c[4], 1000 + 2000);              // stake won, the others' pot shares
  EXPECT_EQ(c[1], -3000 + 2000 - 1000 - 1000 - 1000);
  EXPECT_EQ(s.potWinner, 4);
  EXPECT_EQ(s.newBanker, 4);
  double sum = 0;
  for (auto& [id, change] : s.changes) sum += change;
  EXPECT_EQ(sum, 0);
}

TEST(BaCayRules, RandomHandsAlwaysBalance) {
  std::mt19937 rng(7);
  for (int round = 0; round < 500; ++round) {
    std::vector<int> deck(52);
    std::iota(deck.begin(), deck.end(), 1);
    std::shuffle(deck.begin(), deck.end(), rng);
    HandPlay play;
    play.banker = 1;
    play.tableBet = 500;
    const int players = 2 + round % 8;
    for (int p = 0; p < players; ++p) {
      play.hands.push_back({p + 1.0, {deck[3 * p], deck[3 * p + 1], deck[3 * p + 2]}});
      if (p > 0) play.stakes.push_back({p + 1.0, 500.0 * (1 + rng() % 5)});
      if (rng() % 2) play.potPayers.push_back(p + 1);
    }
    if (players > 2) {
      play.backs.push_back({2, 3, 500});
      play.sideBets.push_back({2, 3, 1000});
    }
    double sum = 0;
    for (auto& [id, change] : settle(play).changes) sum += change;
    EXPECT_EQ(sum, 0) << round;
  }
}

}  // namespace
