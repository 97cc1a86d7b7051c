/*
 * Checks one seat at the table: its counting money label, its side-bet buttons, its marks and its
 * card score. The fixture loads two sheets and places the seat under a separate layer that
 * receives some of the buttons. Tests that need buttons call seatAt first, which sets the seat's
 * index and then builds them. Time is advanced by hand, so each animation can be read partway or
 * after its end.
 */
#include "games/betting/GMBaCayUser.h"

#include <gtest/gtest.h>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "tests/support/ClientFixture.h"
#include "tests/support/LoadSheets.h"
#include "ui/GMButtonFrame.h"

namespace {

class GMBaCayUserTest : public ClientFixture {
 protected:
  void SetUp() override {
    ClientFixture::SetUp();
    ASSERT_TRUE(loadSheets(harness(), {{kPathPhom, kKeyPhom}, {kPathLieng, kKeyLieng}}));
    scene_ = run(GMBaseScene::create());
    harness().step();
    layer_ = engine::Node::create();
    scene_->addChild(layer_, 11);  // the side-bet layer lies over the seats, as on the table
    seat_ = GMBaCayUser::create();
    seat_->setPosition(engine::Vec2(930, 120));
    scene_->addChild(seat_, 3);
  }
  // The index is set before the buttons are built, because seat 0 gets them hidden. Of the three
  // callbacks only the first is given, so pressed_ counts presses of the danhBien button.
  void seatAt(int index) {
    seat_->setIndex(index);
    seat_->initButton(layer_, 10000, [this](engine::Ref*, auto) { ++pressed_; }, nullptr, nullptr);
  }
  void TearDown() override {
    GMImageManager::getInstance()->reset();
    ClientFixture::TearDown();
  }
  std::string moneyText() const { return seat_->getMoneyLabel()->getString(); }
  GMBaseScene* scene_ = nullptr;
  engine::Node* layer_ = nullptr;
  GMBaCayUser* seat_ = nullptr;
  int pressed_ = 0;
};

TEST_F(GMBaCayUserTest, MoneyCountsInTenStepsAndASmallFallWaitsForTheLast) {
  std::vector<std::string> shown;
  // The stride is 995 / 10 = 99.5, rounded up to 100. Nine steps reach 1900 and the tenth lands on
  // 1995 instead of 2000.
  seat_->effectUpdateMoney(1000, 1995);
  for (int i = 0; i < 10; ++i) {
    harness().advance(0.05);
    shown.push_back(moneyText());
  }
  EXPECT_EQ(shown.front(), GMCommon::convertMoney(1100));
  EXPECT_EQ(shown[8], GMCommon::convertMoney(1900));
  EXPECT_EQ(shown.back(), GMCommon::convertMoney(1995));

  seat_->setMoney(1000);
  // Here the stride is -0.5, which rounds up to 0. After 0.46 s nine steps have passed with 1000
  // still showing; the tenth, at 0.5 s, sets 995.
  seat_->effectUpdateMoney(1000, 995);
  harness().advance(0.46);
  EXPECT_EQ(moneyText(), GMCommon::convertMoney(1000));
  harness().advance(0.1);
  EXPECT_EQ(moneyText(), GMCommon::convertMoney(995));
}

TEST_F(GMBaCayUserTest, TheOwnSeatGetsNoSideBetButtons) {
  seatAt(0);
  // The buttons exist even here, but hidden and disabled, so pointers to them are not null.
  for (GMButtonFrame* b : {seat_->danhBienButton(), seat_->danhBienDoubleButton(), seat_->keCuaButton()}) {
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->isVisible());
    EXPECT_FALSE(b->isEnabled());
  }
  EXPECT_EQ(seat_->danhBienButton()->getParent(), layer_);
  EXPECT_EQ(seat_->keCuaButton()->getParent(), seat_);
}

TEST_F(GMBaCayUserTest, AnOfferTremblesUntilTheResetAndADimmedButtonIgnoresPresses) {
  seatAt(1);
  seat_->blinkButton(1, 10000);
  EXPECT_TRUE(seat_->getWaitingAccept());
  GMButtonFrame* offered = seat_->danhBienButton();
  EXPECT_TRUE(offered->isVisible());
  EXPECT_FALSE(seat_->danhBienDoubleButton()->isVisible());
  auto* label = dynamic_cast<engine::Label*>(offered->getChildByTag(0));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getString(), GMCommon::convertMoney(10000));
  // The button rests 55 right of and 50 above the seat at (930, 120). It lies in the layer at the
  // origin, so these are world coordinates too.
  const engine::Vec2 rest(930 + 55, 170);
  harness().advance(0.5);
  EXPECT_NE(offered->getNumberOfRunningActions(), 0u);

  harness().tap(rest);
  EXPECT_EQ(pressed_, 1);
  EXPECT_EQ(offered->getTag(), 1);  // the seat's place
  // The button stays visible, but at this lower opacity a tap must not reach the callback, so the
  // count stays at 1.
  offered->setOpacity(150);
  harness().tap(rest);
  EXPECT_EQ(pressed_, 1);

  seat_->onResetGame3Cay();
  EXPECT_EQ(offered->getNumberOfRunningActions(), 0u);
  EXPECT_FALSE(offered->isVisible());
  EXPECT_FALSE(seat_->getWaitingAccept());
}

TEST_F(GMBaCayUserTest, ChickenMarkAndBadgeGrowInAndTheScoreIsAPlainSum) {
  seat_->datGa(true);
  // Slightly longer than the growth, so the final scale is read: 1.0 for the mark, 0.8 for the
  // badge below.
  harness().advance(1.1);
  EXPECT_TRUE(seat_->chickenMark()->isVisible());
  EXPECT_FLOAT_EQ(seat_->chickenMark()->getScale(), 1.0f);
  seat_->danhBien(true, 20000);
  harness().advance(1.1);
  EXPECT_FLOAT_EQ(seat_->sideBetBadge()->getScale(), 0.8f);
  seat_->onResetGame3Cay();
  EXPECT_FALSE(seat_->chickenMark()->isVisible());
  EXPECT_FALSE(seat_->getDatGa());

  // Ranks are added as they are, 1 + 12 + 13 = 26, without dropping tens or lowering the high
  // cards.
  EXPECT_EQ(GMBaCayUser::getScoreCardsHand("1#12#13"), 26);
  // Ids run through the suits in blocks of 13, so 14 counts 1 and 52 counts 13.
  EXPECT_EQ(GMBaCayUser::getScoreCardsHand("14#52"), 14);
  EXPECT_EQ(GMBaCayUser::getScoreCardsHand(""), 0);
  // Text that is no number and ids off the deck add nothing, which leaves the 3.
  EXPECT_EQ(GMBaCayUser::getScoreCardsHand("x#99#3"), 3);
}

}  // namespace
