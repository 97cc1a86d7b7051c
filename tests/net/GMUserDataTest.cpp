/*
 * Checks a fresh user record, which waits with -999 in both values and no other flag set, and that
 * a move carries its name along.
 */
#include "net/GMUserData.h"

#include <gtest/gtest.h>


namespace {

TEST(GMUserData, StartsWaitingWithNoGameValues) {
  GMUserData user;
  EXPECT_TRUE(user.isWaiting);
  EXPECT_EQ(user.value1, -999);
  EXPECT_EQ(user.value2, -999);
  EXPECT_EQ(user.userId, 0);
  EXPECT_FALSE(user.isReady || user.isOwner || user.inGame);

  user.userName = "a long enough name to live on the heap";
  GMUserData moved(std::move(user));
  EXPECT_EQ(moved.userName, "a long enough name to live on the heap");
}

}  // namespace
