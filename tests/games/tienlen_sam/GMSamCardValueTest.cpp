#include "games/tienlen_sam/GMSamCardValue.h"

#include <gtest/gtest.h>

#include "tests/games/tienlen_sam/SamHands.h"

namespace {

// Each number on each scale: the rank tables of both games.
struct ScaleRow {
  int number;
  int tienLen, samHigh, samLow, turn;
};
constexpr ScaleRow kScales[] = {
    {1, 11, 14, 0, 13},  {2, 13, 15, 1, 15},  {3, 0, 3, 2, 2},     {4, 1, 4, 3, 3},   {5, 2, 5, 4, 4},
    {6, 3, 6, 5, 5},     {7, 4, 7, 6, 6},     {8, 5, 8, 7, 7},     {9, 6, 9, 8, 8},   {10, 7, 10, 9, 9},
    {11, 8, 11, 10, 10}, {12, 9, 12, 11, 11}, {13, 10, 13, 12, 12},
};

TEST(GMSamCardValueTest, EveryNumberSitsWhereEachScaleSays) {
  for (const ScaleRow& row : kScales) {
    SCOPED_TRACE(row.number);
    EXPECT_EQ(GMSamCardValue::tienLenRank(row.number), row.tienLen);
    EXPECT_EQ(GMSamCardValue::samHighRank(row.number), row.samHigh);
    EXPECT_EQ(GMSamCardValue::samLowRank(row.number), row.samLow);
    EXPECT_EQ(GMSamCardValue::turnRank(row.number), row.turn);
  }
  for (int bad : {0, 14, -1}) {
    EXPECT_EQ(GMSamCardValue::tienLenRank(bad), -1);
    EXPECT_EQ(GMSamCardValue::samHighRank(bad), -1);
  }
}

TEST(GMSamCardValueTest, SettersWriteRankSuitAndIdFromTheServerId) {
  struct Row {
    const char* card;
    int tlRank, tlType, hiddenType, samRank;
  };
  // Block 0 is drawn as clubs and block 1 as spades, so the 2 of block 1 is the 2♠.
  const Row rows[] = {
      {"A♥", 11, 3, 4, 14}, {"2♠", 13, 0, 1, 15}, {"2♣", 13, 1, 2, 15},
      {"3♦", 0, 2, 3, 3},   {"K♣", 10, 1, 2, 13}, {"Q♠", 9, 0, 1, 12},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.card);
    int id = diagram::parseId(row.card);
    GMSamCardValue shown, hidden, sam;
    shown.setIndexTL(id);
    hidden.setIndexHidenTL(id);
    sam.setIndexHidenSam(id);
    EXPECT_EQ(shown.rank, row.tlRank);
    EXPECT_EQ(shown.type, row.tlType);
    EXPECT_EQ(shown.value, id);
    EXPECT_EQ(hidden.rank, row.tlRank);
    EXPECT_EQ(hidden.type, row.hiddenType);
    EXPECT_EQ(sam.rank, row.samRank);
    EXPECT_EQ(sam.type, row.hiddenType);
    EXPECT_EQ(sam.value, id);
  }
  EXPECT_EQ(diagram::parseId("A♥"), 40);  // block 3, the ace of hearts
  EXPECT_EQ(diagram::parseId("2♠"), 15);  // block 1
}

TEST(GMSamCardValueTest, ResetRanksGoesBackToTheSamHighScaleAndKeepsTheSuit) {
  GMSamCardValue king = diagram::sam1("K♦");
  king.rank = 12;  // as the Sam low and turn scales leave it
  king.type = 1;
  king.resetRanks();
  EXPECT_EQ(king.rank, 13);
  EXPECT_EQ(king.type, 1);

  GMSamCardValue none;  // no id: nothing to reset from
  none.rank = 7;
  none.resetRanks();
  EXPECT_EQ(none.rank, 7);
}

TEST(GMSamCardValueTest, IdsOutsideTheDeckLeaveTheCardAsItWas) {
  GMSamCardValue card = diagram::tl1("9♥");
  for (int bad : {0, 53, -7}) {
    card.setIndexTL(bad);
    card.setIndexHidenTL(bad);
    card.setIndexHidenSam(bad);
    EXPECT_EQ(diagram::show({card}), "9♥");
    EXPECT_EQ(card.rank, 6);
  }
  EXPECT_EQ(GMSamCardValue().getNumber(), 0);
}

TEST(GMSamCardValueTest, SortOrdersByRankThenSuitOnTheScaleCarried) {
  GMSamCardList hand = diagram::tl("2♣ A♥ 3♥ 3♠ K♦ 2♠ 10♣");
  sortByRank(hand);
  EXPECT_EQ(diagram::show(hand), "3♠ 3♥ 10♣ K♦ A♥ 2♠ 2♣");

  GMSamCardList samHand = diagram::sam("2♣ A♥ 3♥ K♦");
  sortByRank(samHand);
  EXPECT_EQ(diagram::show(samHand), "3♥ K♦ A♥ 2♣");
}

}  // namespace
