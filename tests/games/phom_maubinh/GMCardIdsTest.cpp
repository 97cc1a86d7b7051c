/*
 * Checks that a GMCardIds built from too many ids keeps the first thirteen, and that copies are
 * independent.
 */
#include "games/phom_maubinh/GMCardIds.h"

#include <gtest/gtest.h>

#include <vector>

TEST(GMCardIdsTest, HoldsThirteenIdsAtMost) {
  std::vector<int> many(20);
  for (int i = 0; i < 20; ++i) many[i] = i + 1;
  GMCardIds ids(many);
  EXPECT_EQ(ids.size(), 13u);
  EXPECT_EQ(ids.front(), 1);
  EXPECT_EQ(ids.back(), 13);

  GMCardIds copy = ids;
  // Changing the copy must leave the source at thirteen.
  copy.clear();
  copy.push_back(52);
  EXPECT_EQ(std::vector<int>(copy.begin(), copy.end()), std::vector<int>{52});
  EXPECT_EQ(ids.size(), 13u);
  ids = copy;
  EXPECT_EQ(std::span<const int>(ids).size(), 1u);
}
