/*
 * Checks with five sample ids that card ids run through suits of thirteen: 31 is 2 * 13 + 5, so
 * value 5 of suit 3, named 5RO.
 */
#include "games/phom_maubinh/PhomCard2.h"

#include <gtest/gtest.h>

TEST(PhomCard2Test, IdGivesValueAndSuit) {
  struct Case { int id, value, suit; const char* name; };
  for (const Case& c : {Case{1, 1, 1, "1BICH"}, Case{13, 13, 1, "13BICH"}, Case{14, 1, 2, "1TEP"},
                        Case{31, 5, 3, "5RO"}, Case{52, 13, 4, "13CO"}}) {
    PhomCard2 card = PhomCard2::create(c.id);
    EXPECT_EQ(card.serverValue, c.id);
    EXPECT_EQ(card.value, c.value) << c.id;
    EXPECT_EQ(card.suit, c.suit) << c.id;
    EXPECT_EQ(card.getNamePhomCard2(), c.name);
  }
}
