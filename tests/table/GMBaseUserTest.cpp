/*
 * Checks a single seat of the test table by handing it user records directly, without server
 * messages. A seat keeps the record it gets at sit-down and lends it out through getGMUserData, so
 * tests change flags there and then call refreshStatus to bring the marks in line. Touches are
 * told apart by the seat's state: free to sit, open to invite, or occupied. The name rule is
 * tested alone, without a scene.
 */
#include "table/GMBaseUser.h"

#include <gtest/gtest.h>

#include "TableFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "ui/GMAvartarCircles.h"

namespace {

TEST(GMBaseUserName, ShortNamesOfRealUsersReadAsTheirId) {
  // Names of up to five characters turn into "zv" and the id, but only for a nonzero id; with id 0
  // "abc" stays. Six characters are enough to keep the name.
  EXPECT_EQ(GMBaseUser::displayName("abc", 1234), "zv1234");
  EXPECT_EQ(GMBaseUser::displayName("abcde", 1234), "zv1234");
  EXPECT_EQ(GMBaseUser::displayName("abc", 0), "abc");
  EXPECT_EQ(GMBaseUser::displayName("abcdef", 1234), "abcdef");
}

class GMBaseUserTest : public TableFixture {
 protected:
  GMBaseUser* seat() { return scene_->seats[2]; }
  static GMUserData user(double id, const std::string& name, bool owner = false, bool ready = false) {
    GMUserData u;
    u.userId = id;
    u.userName = name;
    u.money = 12000;
    u.isOwner = owner;
    u.isReady = ready;
    return u;
  }
};

TEST_F(GMBaseUserTest, ASeatedUserShowsNameCutToNineMoneyAndAvatar) {
  seat()->onUserSitdownSuccess(user(5005, "averyverylongname"));
  EXPECT_EQ(seat()->getNameLabel()->getString(), GMCommon::cutString("averyverylongname", 9));
  EXPECT_TRUE(seat()->getNameLabel()->isVisible());
  EXPECT_EQ(seat()->getMoneyLabel()->getString(), GMCommon::convertMoney(12000));
  EXPECT_TRUE(seat()->isOccupied());
  EXPECT_FALSE(seat()->getSitdownLabel()->isVisible());
  EXPECT_EQ(seat()->getGMUserData().userId, 5005);
  // Seating a second user without a reset in between replaces the first one's record and labels.
  seat()->onUserSitdownSuccess(user(1234, "abc"));
  EXPECT_EQ(seat()->getNameLabel()->getString(), "zv1234");
}

TEST_F(GMBaseUserTest, MarksFollowTheRecordAndTheOwnerMarkWins) {
  seat()->onUserSitdownSuccess(user(5005, "somebody", true, true));
  seat()->refreshStatus();
  EXPECT_TRUE(seat()->getOwnerMark()->isVisible());
  EXPECT_FALSE(seat()->getReadyMark()->isVisible());
  // For an owner refreshStatus does more than hide the ready mark: it also clears isReady in the
  // seat's record, so code that reads the flag afterwards sees false.
  EXPECT_FALSE(seat()->getGMUserData().isReady);

  seat()->getGMUserData().isOwner = false;
  seat()->getGMUserData().isReady = true;
  seat()->refreshStatus();
  EXPECT_TRUE(seat()->getReadyMark()->isVisible());
  harness_->advance(2.0);
  // Half a turn in 2 seconds, which is 90 degrees a second; the tolerance allows for frame steps.
  EXPECT_NEAR(seat()->getReadySpinner()->getRotation(), 180, 0.5);

  seat()->getGMUserData().isReady = false;
  seat()->refreshStatus();
  EXPECT_FALSE(seat()->getReadyMark()->isVisible());
  EXPECT_FALSE(seat()->getOwnerMark()->isVisible());
}

TEST_F(GMBaseUserTest, EmptySeatsOfferToSitOrToInviteAndAnOccupiedOneStays) {
  int sat = 0, invited = 0, info = 0;
  seat()->setCallBackOnSitdown([&] { ++sat; });
  seat()->setCallBackOnInvite([&](GMBaseUser*) { ++invited; });
  seat()->setCallBackOnInfo([&](GMBaseUser*) { ++info; });
  seat()->setDisplaySisdown();
  tapOn(seat());
  seat()->displayInvite();
  EXPECT_EQ(seat()->getSitdownLabel()->getString(), text("user_invite"));
  tapOn(seat());
  seat()->onUserSitdownSuccess(user(5005, "somebody"));
  seat()->displayInvite();  // occupied: nothing changes
  EXPECT_FALSE(seat()->getSitdownLabel()->isVisible());
  tapOn(seat());
  // Three taps, one in each state, and each reached only its own callback. The last displayInvite
  // came on an occupied seat, so that tap opened the info and left the invite count at 1.
  EXPECT_EQ(sat, 1);
  EXPECT_EQ(invited, 1);
  EXPECT_EQ(info, 1);

  // With no callback a touch only clicks.
  GMBaseUser* bare = scene_->seats[3];
  bare->reset();
  bare->setDisplaySisdown();
  // This replaces the callback set in the scene's init, so the seat has to check for an empty one
  // before calling it.
  bare->setCallBackOnSitdown(nullptr);
  const size_t before = engine::AudioEngine::getInstance()->playedFiles().size();
  home_->clearReceived();
  tapOn(bare);
  EXPECT_EQ(engine::AudioEngine::getInstance()->playedFiles().size(), before + 1);
  EXPECT_TRUE(sentNow("1105").empty());
}

TEST_F(GMBaseUserTest, StandingUpEmptiesTheSeatThenTellsTheTable) {
  GMBaseUser* seen = nullptr;
  seat()->setCallBackOnStandup([&](GMBaseUser* s) {
    seen = s;
    // Checked inside the callback because the order matters: a table that looks at its seats from
    // here must already find this one empty.
    EXPECT_FALSE(s->isOccupied());
  });
  seat()->onUserSitdownSuccess(user(5005, "somebody", true));
  seat()->refreshStatus();
  // Starts the ring so that standing up has a running timer to hide.
  seat()->turnMe(10);
  seat()->onUserStandUp();
  EXPECT_EQ(seen, seat());
  EXPECT_EQ(seat()->getGMUserData().userId, 0);
  EXPECT_FALSE(seat()->getOwnerMark()->isVisible());
  EXPECT_FALSE(seat()->getTimerRing()->isVisible());
  EXPECT_FALSE(seat()->getNameLabel()->isVisible());
  EXPECT_EQ(seat()->getNameLabel()->getString(), "xxx");
}

TEST_F(GMBaseUserTest, TheTurnRingRunsDownAndTheHandsEndMarksTheUserWaiting) {
  // Of 4 seconds, 2 leave the ring at 50 percent. Another 2.1 make 4.1, past the end, so the spark
  // is gone; the ring itself is checked as hidden after nextTURN.
  seat()->turnMe(4);
  harness_->advance(2);
  EXPECT_NEAR(seat()->getTimerRing()->getPercentage(), 50, 1);
  EXPECT_TRUE(seat()->getSpark()->isVisible());
  harness_->advance(2.1);
  EXPECT_FALSE(seat()->getSpark()->isVisible());
  seat()->nextTURN();
  EXPECT_FALSE(seat()->getTimerRing()->isVisible());

  // Each flag is first set to the opposite of what resetCardEndGame leaves, so a flag it failed to
  // touch would show.
  seat()->getGMUserData().isWaiting = false;
  seat()->getGMUserData().inGame = true;
  seat()->getGMUserData().flag2 = true;
  seat()->resetCardEndGame();
  EXPECT_TRUE(seat()->getGMUserData().isWaiting);
  EXPECT_FALSE(seat()->getGMUserData().inGame);
  EXPECT_FALSE(seat()->getGMUserData().flag2);
}

}  // namespace
