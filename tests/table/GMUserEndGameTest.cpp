/*
 * Checks what moving an end-of-game record leaves in the source, and that copies and moves into a
 * vector keep the texts.
 */
#include "table/GMUserEndGame.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

TEST(GMUserEndGame, AMovedFromRecordKeepsItsNumbersAndFlagsAndLosesItsTexts) {
  GMUserEndGame record;
  record.userId = 1001;
  record.moneyChange = -2500;
  record.text = "thua";
  record.point = 7;
  record.cards = "1#14#27";
  record.leave = true;
  GMUserEndGame moved(std::move(record));
  EXPECT_EQ(moved.cards, "1#14#27");
  EXPECT_EQ(moved.text, "thua");
  EXPECT_EQ(record.userId, 1001);
  EXPECT_EQ(record.moneyChange, -2500);
  EXPECT_EQ(record.point, 7);
  EXPECT_TRUE(record.leave);
  // The standard leaves a moved-from string valid but with unspecified content, so these two
  // checks ask for more than it promises.
  EXPECT_TRUE(record.text.empty());
  EXPECT_TRUE(record.cards.empty());

  // Kept by value in the handlers' vectors.
  std::vector<GMUserEndGame> results;
  // The first push copies, so moved still has its texts for the second push to take.
  results.push_back(moved);
  results.push_back(std::move(moved));
  EXPECT_EQ(results[0].cards, results[1].cards);
}
