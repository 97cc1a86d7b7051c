/*
 * Checks hand ranking and pot arithmetic as plain functions, with no table or dealer. Cards are
 * written as short names and turned into ids, which evaluate5 and bestOf rank into a category
 * code; bestOf's value also orders hands against each other. One test walks through every
 * five-card hand, one compares seven-card hands, and the last passes stakes through buildPots and
 * the resulting pots on to payPots.
 */
#include "tools/testserver/dealers/PokerRules.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace poker = testserver::poker;

namespace {

// "As" "Td" "2c": rank A K Q J T 9..2, suit s h d c (blocks 0..3 of the ids).
int card(const std::string& c) {
  static const std::string ranks = "A23456789TJQK";
  static const std::string suits = "shdc";
  return static_cast<int>(suits.find(c[1]) * 13 + ranks.find(c[0]) + 1);
}
std::vector<int> cards(const std::vector<std::string>& names) {
  std::vector<int> out;
  for (const auto& n : names) out.push_back(card(n));
  return out;
}

}  // namespace

TEST(PokerRules, EveryFiveCardHandFallsInItsKnownCategory) {
  std::map<int, long> counts;
  std::vector<int> hand(5);
  // Strictly rising ids visit each of the 2,598,960 hands once, never again in another order.
  for (int a = 1; a <= 48; ++a)
    for (int b = a + 1; b <= 49; ++b)
      for (int c = b + 1; c <= 50; ++c)
        for (int d = c + 1; d <= 51; ++d)
          for (int e = d + 1; e <= 52; ++e) {
            hand = {a, b, c, d, e};
            ++counts[poker::evaluate5(hand).code];
          }
  // Straights have two codes: 1020 reach the ace (6), and the nine lower tops make 9 * 1020 = 9180
  // (5). Straight flushes split the same way into 36 and 4. The maps are compared whole, so an
  // unexpected code fails too.
  const std::map<int, long> known = {{1, 1302540}, {2, 1098240}, {3, 123552}, {4, 54912}, {5, 9180}, {6, 1020},
                                     {7, 5108},    {8, 3744},    {9, 624},    {10, 36},   {11, 4}};
  EXPECT_EQ(counts, known);
}

TEST(PokerRules, BestFiveOfSeven) {
  struct Case {
    const char* what;
    std::vector<std::string> a, b;  // seven cards each: two holes then the board
    int codeA;
    int order;  // a against b: 1 better, 0 tie, -1 worse
  };
  // Rows where both sides share a category test the order inside it: with A-A-K-K on the board a
  // pair of 7s is only a 7 kicker, and loses to the queen.
  const Case cases[] = {
      {"the wheel is the lowest straight", {"As", "2d", "3c", "4h", "5s", "Kd", "Kc"}, {"6s", "2h", "3c", "4h", "5s", "Kd", "Kc"}, 5, -1},
      {"the broadway straight", {"As", "Kd", "Qc", "Jh", "Ts", "2d", "3c"}, {"9s", "Kd", "Qc", "Jh", "Ts", "2d", "3c"}, 6, 1},
      {"a kicker decides", {"Ah", "9d", "Ac", "Kh", "7s", "4d", "2c"}, {"Ad", "8d", "Ac", "Kh", "7s", "4d", "2c"}, 2, 1},
      {"the board plays", {"2h", "3d", "Ac", "Kh", "Qs", "Jd", "9c"}, {"4h", "5d", "Ac", "Kh", "Qs", "Jd", "9c"}, 1, 0},
      {"a counterfeited two pairs", {"7h", "7d", "Ac", "Ah", "Ks", "Kd", "2c"}, {"Qh", "3d", "Ac", "Ah", "Ks", "Kd", "2c"}, 3, -1},
      {"flush over straight", {"2h", "9h", "Th", "Jh", "Qs", "Kh", "8c"}, {"As", "3d", "Th", "Jh", "Qs", "Kh", "8c"}, 7, 1},
      {"full house from two trips", {"5h", "5d", "5c", "Kh", "Ks", "Kd", "2c"}, {"Ah", "Ad", "5c", "Kh", "Ks", "Kd", "2c"}, 8, -1},
      {"four of a kind, kicker on board", {"9h", "9d", "9c", "9s", "Ks", "Qd", "2c"}, {"9h", "9d", "9c", "9s", "Ks", "Ad", "2c"}, 9, -1},
      {"steel wheel", {"As", "2s", "3s", "4s", "5s", "Kd", "Kc"}, {"Ks", "Kh", "3s", "4s", "5s", "Kd", "Kc"}, 10, 1},
      {"royal flush", {"As", "Ks", "Qs", "Js", "Ts", "9s", "2c"}, {"9s", "8s", "Qs", "Js", "Ts", "Kd", "2c"}, 11, 1},
  };
  for (const Case& c : cases) {
    const poker::HandValue a = poker::bestOf(cards(c.a));
    const poker::HandValue b = poker::bestOf(cards(c.b));
    EXPECT_EQ(a.code, c.codeA) << c.what;
    EXPECT_EQ((a.value > b.value) - (a.value < b.value), c.order) << c.what;
    EXPECT_EQ(a.best.size(), 5u) << c.what;
  }
  // The best five of a straight flush are its own five cards.
  const poker::HandValue royal = poker::bestOf(cards({"As", "Ks", "Qs", "Js", "Ts", "9s", "2c"}));
  std::vector<int> best = royal.best;
  // Sorted because the order inside best is not checked; by id the ace (1) comes before the ten
  // (10).
  std::sort(best.begin(), best.end());
  EXPECT_EQ(best, (std::vector<int>{card("As"), card("Ts"), card("Js"), card("Qs"), card("Ks")}));
}

TEST(PokerRules, PotsAndPayouts) {
  struct Case {
    const char* what;
    std::vector<poker::Stake> stakes;
    std::vector<double> amounts;                       // pots, main first
    std::vector<std::pair<double, uint32_t>> values;   // hand values of the live players
    std::vector<double> order;                         // from the first left of the dealer
    std::map<double, double> paid;
    double returnedTo, returned;
  };
  const Case cases[] = {
      {"three all-ins of different stacks, folded chips stay in",
       {{1, 1000, false}, {2, 3000, false}, {3, 6000, false}, {4, 2000, true}},
       {4000, 5000},  // four of 1000; then the folded 1000 and 2 x 2000; 3000 of player 3 never called
       {{1, 900}, {2, 800}, {3, 700}},
       {1, 2, 3, 4},
       {{1, 4000}, {2, 5000}},
       3, 3000},
      {"an uncalled bet goes back", {{1, 5000, false}, {2, 2000, false}}, {4000}, {{1, 1}, {2, 2}}, {1, 2}, {{2, 4000}}, 1, 3000},
      {"a tie splits, the odd chip to the first left of the dealer",
       {{1, 1001, false}, {2, 1001, false}, {3, 1001, true}},
       {3003},
       {{1, 500}, {2, 500}},
       {2, 3, 1},
       {{2, 1502}, {1, 1501}},
       0, 0},
      {"a folded player wins nothing even with the best cards", {{1, 2000, true}, {2, 2000, false}}, {4000}, {{2, 1}}, {1, 2}, {{2, 4000}}, 0, 0},
  };
  for (const Case& c : cases) {
    // A folded stake makes no level of its own: in the first row player 4's 2000 lies between 1000
    // and 3000, yet two pots come out, with 1000 of his in each.
    const poker::Pots pots = poker::buildPots(c.stakes);
    std::vector<double> amounts;
    for (const auto& p : pots.pots) amounts.push_back(p.amount);
    EXPECT_EQ(amounts, c.amounts) << c.what;
    EXPECT_EQ(pots.returnedTo, c.returnedTo) << c.what;
    EXPECT_EQ(pots.returned, c.returned) << c.what;
    std::map<double, double> paid;
    // A pot goes to the best hand still in it, so player 1 takes only the 4000 he could match and
    // player 2 the 5000 above. In the tie 3003 gives 1501 each, and the odd chip goes to player 2,
    // first in order.
    for (const auto& pay : poker::payPots(pots.pots, c.values, c.order)) paid[pay.id] = pay.amount;
    EXPECT_EQ(paid, c.paid) << c.what;
  }
}
