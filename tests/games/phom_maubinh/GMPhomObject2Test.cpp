/*
 * Builds a 3-4-5 run whose five is flagged as taken and checks the joined name, both end cards,
 * the taken count and two ids that stay 0 here.
 */
#include "games/phom_maubinh/GMPhomObject2.h"

#include <gtest/gtest.h>

TEST(GMPhomObject2Test, NamesItsCardsForTheLog) {
  GMPhomObject2 meld = GMPhomObject2::create({PhomCard2::create(3), PhomCard2::create(4), PhomCard2::create(5, true)},
                                             GMCardListType2::Run);
  EXPECT_EQ(meld.getNamePhom(), "3BICH | 4BICH | 5BICH");
  EXPECT_EQ(meld.getMinCard().value, 3);
  EXPECT_EQ(meld.getMaxCard().value, 5);
  EXPECT_EQ(meld.takenCount(), 1);
  EXPECT_EQ(meld.getId(), 0);
  EXPECT_EQ(meld.getTakenCard(), 0);
}
