/*
 * Checks that a card id from 1 to 52 splits into a number 1 to 13 and a block 0 to 3 and joins
 * back unchanged: 27 is 2 * 13 + 1, so number 1 of block 2.
 */
#include "core/GMCardId.h"

#include <gtest/gtest.h>

TEST(GMCardId, EdgesOfEachBlock) {
  struct Row {
    int id, number, block;
  } rows[] = {{1, 1, 0}, {2, 2, 0}, {13, 13, 0}, {14, 1, 1}, {26, 13, 1}, {27, 1, 2}, {40, 1, 3}, {52, 13, 3}};
  for (const Row& r : rows) {
    EXPECT_EQ(GMCardId::numberOf(r.id), r.number) << r.id;
    EXPECT_EQ(GMCardId::blockOf(r.id), r.block) << r.id;
    EXPECT_EQ(GMCardId::idOf(r.block, r.number), r.id) << r.id;
  }
}

TEST(GMCardId, OnlyOneToFiftyTwoAreCards) {
  for (int id : {-1, 0, 53, 100}) EXPECT_FALSE(GMCardId::isValid(id)) << id;
  for (int id = 1; id <= 52; ++id) {
    EXPECT_TRUE(GMCardId::isValid(id));
    EXPECT_EQ(GMCardId::idOf(GMCardId::blockOf(id), GMCardId::numberOf(id)), id);
  }
}
