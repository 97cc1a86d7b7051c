#include "tools/testserver/dealers/BaccaratRules.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using testserver::BaccaratRound;

// A card of point p (0 is a ten) in the suit block s.
int card(int p, int s = 0) { return 13 * s + (p == 0 ? 9 : p - 1); }

BaccaratRound deal(std::vector<int> cards) {
  std::size_t next = 0;
  return testserver::dealBaccarat([&] { return next < cards.size() ? cards[next++] : card(0); });
}

TEST(BaccaratRules, BankerThirdCardTable) {
  // For each banker total, the player's third-card points on which the banker draws.
  const std::vector<int> draws[8] = {
      {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
      {0, 1, 2, 3, 4, 5, 6, 7, 9},    {2, 3, 4, 5, 6, 7},             {4, 5, 6, 7},
      {6, 7},                         {},
  };
  for (int total = 0; total < 8; ++total)
    for (int p = 0; p <= 9; ++p) {
      const bool expected = std::count(draws[total].begin(), draws[total].end(), p) > 0;
      EXPECT_EQ(testserver::baccaratBankerDraws(total, card(p)), expected) << total << " vs " << p;
    }
  // After a standing player the banker draws on 0-5.
  for (int total = 0; total < 8; ++total) EXPECT_EQ(testserver::baccaratBankerDraws(total, -1), total <= 5);
}

TEST(BaccaratRules, DealsFollowTheThirdCardRule) {
  struct Case {
    std::vector<int> cards;  // player, banker, player, banker, then the thirds
    int playerThird, bankerThird, playerScore, bankerScore, winner;
  };
  const Case cases[] = {
      {{card(4), card(5), card(4), card(3), card(1)}, -1, -1, 8, 8, 2},                  // naturals stand
      {{card(9), card(3), card(0), card(3)}, -1, -1, 9, 6, 1},                           // a natural 9
      {{card(3), card(2), card(0), card(1), card(8)}, card(8), -1, 1, 3, 0},             // banker 3 stands on an 8
      {{card(3), card(2), card(0), card(1), card(5), card(5)}, card(5), card(5), 8, 8, 2},  // banker 3 draws
      {{card(6), card(2), card(1), card(3), card(4)}, -1, card(4), 7, 9, 0},             // standing player, banker 5 draws
      {{card(6), card(3), card(0), card(4)}, -1, -1, 6, 7, 0},                           // both stand
      {{card(2), card(3), card(1), card(3), card(6), card(1)}, card(6), card(1), 9, 7, 1},  // banker 6 draws on a 6
      {{card(2), card(3), card(1), card(3), card(5)}, card(5), -1, 8, 6, 1},             // banker 6 stands on a 5
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const BaccaratRound r = deal(c.cards);
    EXPECT_EQ(r.player[2], c.playerThird) << i;
    EXPECT_EQ(r.banker[2], c.bankerThird) << i;
    EXPECT_EQ(r.playerScore, c.playerScore) << i;
    EXPECT_EQ(r.bankerScore, c.bankerScore) << i;
    EXPECT_EQ(r.winner, c.winner) << i;
  }
  // A pair is the first two cards of one rank, whatever the suits; a ten and a jack are none.
  const BaccaratRound pairs = deal({card(7, 0), card(0, 1), card(7, 2), card(0, 3)});
  EXPECT_TRUE(pairs.playerPair);
  EXPECT_TRUE(pairs.bankerPair);
  const BaccaratRound none = deal({card(7, 0), 9, card(6, 2), 10});
  EXPECT_FALSE(none.playerPair);
  EXPECT_FALSE(none.bankerPair);
}

TEST(BaccaratRules, PaysAndTheHostsNet) {
  BaccaratRound banker;
  banker.winner = 0;
  banker.bankerPair = true;
  BaccaratRound player;
  player.winner = 1;
  BaccaratRound tie;
  tie.winner = 2;
  tie.playerPair = true;
  struct Case {
    int door;
    double stake;
    const BaccaratRound* round;
    double net;
  };
  const Case cases[] = {
      {0, 1000, &banker, 950}, {0, 1010, &banker, 959}, {0, 1000, &player, -1000}, {0, 1000, &tie, 0},
      {1, 1000, &player, 1000}, {1, 1000, &banker, -1000}, {1, 1000, &tie, 0},
      {2, 1000, &tie, 8000}, {2, 1000, &banker, -1000},
      {3, 1000, &banker, 11000}, {3, 1000, &tie, -1000}, {4, 1000, &tie, 11000}, {4, 1000, &player, -1000},
      {0, 0, &banker, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(testserver::baccaratNet(c.door, c.stake, *c.round), c.net) << c.door;
  // Two players on one banker win: the host nets minus their total.
  const double a = testserver::baccaratNet({20000, 0, 0, 0, 5000}, banker);
  const double b = testserver::baccaratNet({0, 3000, 1000, 1000, 0}, banker);
  EXPECT_EQ(a, 19000 - 5000);
  EXPECT_EQ(b, -3000 - 1000 + 11000);
  EXPECT_EQ(-(a + b), -21000);
}

TEST(BaccaratRules, BetsAreRefusedOutsideTheRules) {
  const testserver::BaccaratBetCheck open{true, false, 50000, 0, 1000};
  EXPECT_FALSE(testserver::baccaratRefusal(open, 0, 5000));
  auto closed = open;
  closed.betting = false;
  auto host = open;
  host.fromHost = true;
  auto full = open;
  full.onDoor = 98000;
  full.money = 1e9;
  EXPECT_TRUE(testserver::baccaratRefusal(closed, 0, 5000));
  EXPECT_TRUE(testserver::baccaratRefusal(host, 0, 5000));
  EXPECT_TRUE(testserver::baccaratRefusal(open, 0, 60000));   // above the money
  EXPECT_TRUE(testserver::baccaratRefusal(full, 0, 5000));    // above B x 100 on the door
  EXPECT_FALSE(testserver::baccaratRefusal(full, 0, 2000));
  EXPECT_TRUE(testserver::baccaratRefusal(open, 5, 1000));
  EXPECT_TRUE(testserver::baccaratRefusal(open, 0, 0));
}

TEST(BaccaratRules, SeededShoesRepeatAndFixedCardsComeFirst) {
  testserver::BaccaratShoe a(17), b(17);
  for (int i = 0; i < 416; ++i) {
    const int c = a.draw();
    ASSERT_EQ(c, b.draw());
    ASSERT_GE(c, 0);
    ASSERT_LE(c, 51);
  }
  testserver::BaccaratShoe fixed(1, {5, 99, 7});
  EXPECT_EQ(fixed.draw(), 5);
  EXPECT_EQ(fixed.draw(), 7);  // a card off the ids is dropped
  EXPECT_GE(fixed.draw(), 0);  // then a fresh shoe
}

}  // namespace
