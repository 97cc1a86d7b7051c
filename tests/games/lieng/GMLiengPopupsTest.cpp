/*
 * Exercises the two popups of the Lieng table without playing a game: the buy-in box, which turns
 * a percentage into an amount, and the open-card box, which closes itself on a timer. Both come
 * from the fixture's scene, and the buy-in shares its static minimum with the rest of the client.
 */
#include <gtest/gtest.h>

#include "engine/render/ProgressTimer.h"
#include "games/betting/GMBaCayCard.h"
#include "games/lieng/GMLiengBuyIn.h"
#include "games/lieng/GMLiengPopupOpenCard.h"
#include "tests/games/lieng/LiengFixture.h"

namespace {

using LiengPopups = LiengFixture;

}  // namespace

TEST_F(LiengPopups, BuyInAgreeRunsWithTheMinimumThenClearsIt) {
  GMCommon::getInstance()->meData.isRealMoney = true;
  GMCommon::getInstance()->meData.money = 7300;
  GMLiengBuyIn* popup = scene_->getBuyIn();
  ASSERT_TRUE(popup->showBuyInBox(kBet, true));
  // The popup opens on the halfway amount: half of 7,300 - 2,000 is 2,650, which rounds to one
  // step of 2,000 above the minimum.
  EXPECT_EQ(popup->getValue(), 4000);
  popup->onPercent(100);
  EXPECT_EQ(popup->getValue(), 7300);
  popup->onPercent(100);  // the same percent changes nothing
  EXPECT_EQ(popup->getValue(), 7300);
  double seen = -1;
  // The callback has to run before the minimum is cleared, since it may still need it; reading it
  // inside the callback pins that order.
  popup->setCallBackOnAgree([&] { seen = GMLiengBuyIn::lminMoney; });
  popup->agree();
  EXPECT_EQ(seen, 2000);
  EXPECT_EQ(GMLiengBuyIn::lminMoney, 0);
  EXPECT_FALSE(popup->isVisible());
  // Opened again at 0 it offers twice the table bet.
  ASSERT_TRUE(popup->showBuyInBox(kBet, false));
  EXPECT_EQ(popup->range().minimum, 2000);
  // Too poor: no popup.
  GMCommon::getInstance()->meData.money = 100;
  popup->setVisible(false);
  EXPECT_FALSE(popup->showBuyInBox(kBet, true));
  EXPECT_FALSE(popup->isVisible());
}

TEST_F(LiengPopups, OpenCardEmptiesItsTimerAndClosesAfterFiveSeconds) {
  GMLiengPopupOpenCard* popup = scene_->getOpenCard();
  popup->showView("", {});
  EXPECT_TRUE(popup->getIsTouch());
  EXPECT_FALSE(popup->isVisible());
  // An empty text blocks nothing: a tap still reaches the table below.
  popup->setIsTouch(false);

  popup->showView("1#14#27", {});
  harness_->advance(0.1);
  EXPECT_GT(popup->timerBar()->getPercentage(), 90);
  harness_->advance(2.4);
  EXPECT_NEAR(popup->timerBar()->getPercentage(), 50, 3);
  EXPECT_TRUE(popup->isVisible());
  // At 5.1 s in total the popup has stopped taking touches, and it is hidden within the next 0.3
  // s.
  harness_->advance(2.6);
  EXPECT_FALSE(popup->getIsTouch());
  harness_->advance(0.3);
  EXPECT_FALSE(popup->isVisible());
}
