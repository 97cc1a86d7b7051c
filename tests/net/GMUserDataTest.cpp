#include "net/GMUserData.h"

#include <gtest/gtest.h>

#include "net/GMUserInfoData.h"
#include "net/GM_ME_Data.h"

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

TEST(GM_ME_Data, ACopyIsASnapshot) {
  GM_ME_Data me;
  me.userName = "an";
  me.money = 500;
  GM_ME_Data copy = me;
  me.userName = "binh";
  me.money = 0;
  EXPECT_EQ(copy.userName, "an");
  EXPECT_EQ(copy.money, 500);
  EXPECT_EQ(GMUserInfoData{}.level, 0);
}

}  // namespace
