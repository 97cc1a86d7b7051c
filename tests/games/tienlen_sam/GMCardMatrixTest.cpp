#include "games/tienlen_sam/GMCardMatrix.h"

#include <gtest/gtest.h>

#include "tests/games/tienlen_sam/SamHands.h"

namespace {

using diagram::show;
using diagram::tl;
using diagram::tl1;

// Tien Len scale: 3 is rank 0, A 11, 2 13.
GMCardMatrix matrixOf(const char* cards) {
  GMCardMatrix matrix(14);
  for (const GMSamCardValue& card : tl(cards)) matrix.add(card);
  return matrix;
}

TEST(GMCardMatrixTest, CardsOfARankAndPartners) {
  GMCardMatrix m = matrixOf("7♥ 7♠ 7♦ 9♣");
  EXPECT_EQ(show(m.cardsOf(4)), "7♠ 7♦ 7♥");  // lowest suit first
  EXPECT_TRUE(m.cardsOf(5).empty());
  EXPECT_TRUE(m.cardsOf(99).empty());
  EXPECT_EQ(show({*m.highestOther(tl1("7♥"))}), "7♦");
  EXPECT_EQ(show({*m.highestOther(tl1("7♠"))}), "7♥");
  EXPECT_EQ(m.highestOther(tl1("9♣")), nullptr);

  GMSamCardList group = tl("7♦");
  m.addOthersOf(4, group, 2);
  EXPECT_EQ(show(group), "7♦ 7♠");  // stops at the size asked, never repeats a card held
  m.addOthersOf(4, group);
  EXPECT_EQ(show(group), "7♦ 7♠ 7♥");
}

TEST(GMCardMatrixTest, RunsStopAtTheFirstEmptyRankAndAtTheEnd) {
  GMCardMatrix m = matrixOf("3♠ 3♥ 4♣ 5♠ 5♦ 7♠");
  EXPECT_EQ(show(m.highestRun(0, 5)), "3♥ 4♣ 5♦");
  EXPECT_EQ(show(m.lowestRun(0, 5)), "3♠ 4♣ 5♠");
  EXPECT_EQ(show(m.lowestRun(0, 2)), "3♠ 4♣");  // the end is left out
  EXPECT_TRUE(m.lowestRun(3, 9).empty());
  EXPECT_TRUE(m.lowestRun(2, 2).empty());
  EXPECT_TRUE(m.highestRun(13, 40).empty());  // past the matrix
}

TEST(GMCardMatrixTest, LowestStraightNeedsThreeCardsInARow) {
  EXPECT_EQ(show(matrixOf("3♠ 4♠ 6♠ 7♠ 8♠ 8♥ 9♠").lowestStraight(12)), "6♠ 7♠ 8♥ 9♠");
  EXPECT_EQ(show(matrixOf("3♠ 4♠ 6♠ 7♠").lowestStraight(12)), "");
  EXPECT_EQ(show(matrixOf("Q♠ K♠ A♠").lowestStraight(12)), "Q♠ K♠ A♠");  // a run up to the last rank counts
  EXPECT_EQ(show(matrixOf("Q♠ K♠ A♠").lowestStraight(10)), "");
}

}  // namespace
