/*
 * Drives the table's card dealer with two seated users and reads back hands, positions and
 * visibility as the harness clock moves. Place 0 carries the player's own id and place 1 another
 * one. A deal needs setDealCard, then setIsGameBacay, then dealCard; the first card is there at
 * once and the rest follow as time is advanced. A rejoin skips that sequence and builds both hands
 * in one call.
 */
#include "games/betting/GMCardInGameBaCay.h"

#include <gtest/gtest.h>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "engine/render/Sprite.h"
#include "games/betting/GMBaCayCard.h"
#include "games/bacay/GMBaCayLayout.h"
#include "games/betting/GMBaCayUser.h"
#include "tests/support/ClientFixture.h"
#include "tests/support/LoadSheets.h"

namespace {

constexpr double kMe = 1001;

class GMCardInGameBaCayTest : public ClientFixture {
 protected:
  void SetUp() override {
    ClientFixture::SetUp();
    ASSERT_TRUE(loadSheets(harness(), {{kPathCards, kKeyCards}}));
    GMCommon::getInstance()->meData.userId = kMe;
    scene_ = run(GMBaseScene::create());
    harness().step();
    dealer_ = GMCardInGameBaCay::create();
    scene_->addChild(dealer_);
    for (int place : {0, 1}) seats_.push_back(seat(place, place == 0 ? kMe : 2002));
    harness().step();
  }
  void TearDown() override {
    // The image manager is a singleton and outlives the fixture, so it is reset here, before the
    // base class finishes its own teardown.
    GMImageManager::getInstance()->reset();
    ClientFixture::TearDown();
  }
  GMBaCayUser* seat(int place, double id) {
    GMBaCayUser* s = GMBaCayUser::create();
    s->setIndex(place);
    s->getGMUserData().userId = id;
    s->getGMUserData().inGame = true;
    // The fan starts from this point: the deal test measures card offsets against the same layout
    // entry.
    s->setDefaulPosCardHand(GMBaCayLayout::places()[place].hand);
    scene_->addChild(s);
    return s;
  }
  GMBaseScene* scene_ = nullptr;
  GMCardInGameBaCay* dealer_ = nullptr;
  std::vector<GMBaCayUser*> seats_;
};

TEST_F(GMCardInGameBaCayTest, DealsOnePassAtATimeAndFansEachHand) {
  int afterDeal = 0;
  dealer_->setCallbackAfterDealCard([&] { ++afterDeal; });
  dealer_->setDealCard(seats_, "1#14#27");
  dealer_->setIsGameBacay(true);
  dealer_->dealCard();
  std::vector<size_t> mine, theirs;
  // Each reading is taken before the advance, so the first one shows what dealCard did at once:
  // one card at place 0, none at place 1. The extra 0.001 s carries the clock just past a gap,
  // where an exact step could fall short through rounding.
  for (int i = 0; i < 6; ++i) {
    mine.push_back(dealer_->listCardHandByID(0).size());
    theirs.push_back(dealer_->listCardHandByID(1).size());
    harness().advance(GMCardInGameBaCay::kDealGap + 0.001);
  }
  // The six cards alternate between the places, so place 1 trails place 0 by one reading.
  EXPECT_EQ(mine, (std::vector<size_t>{1, 1, 2, 2, 3, 3}));
  EXPECT_EQ(theirs, (std::vector<size_t>{0, 1, 1, 2, 2, 3}));
  EXPECT_EQ(afterDeal, 1);
  harness().advance(1.0);
  const auto hand0 = dealer_->listCardHandByID(0);
  const auto hand1 = dealer_->listCardHandByID(1);
  const engine::Vec2 at0 = GMBaCayLayout::places()[0].hand, at1 = GMBaCayLayout::places()[1].hand;
  // The player's own cards are larger and wider apart: the third one lies 100 to the right of the
  // hand position, the other seat's third one 60.
  for (int k = 0; k < 3; ++k) {
    EXPECT_FLOAT_EQ(hand0[k]->getPositionX(), at0.x + 50 * k);
    EXPECT_FLOAT_EQ(hand0[k]->getScale(), 0.7f);
    EXPECT_FLOAT_EQ(hand1[k]->getPositionX(), at1.x + 30 * k);
    EXPECT_FLOAT_EQ(hand1[k]->getScale(), 0.5f);
    EXPECT_TRUE(hand0[k]->getMask()->isVisible());  // face up under the peel mask
  }
  EXPECT_EQ(dealer_->getMyCardByID(27), hand0[2]);
  EXPECT_EQ(hand0[0]->getNameCard(), "1TEP");
  dealer_->latBai();
  EXPECT_FALSE(hand0[0]->getMask()->isVisible());

  dealer_->upBai(seats_[1]);
  // The cards gather on the first card's spot one after another: after 0.16 s the third is still
  // on its way, after 0.46 s it has arrived, face down.
  harness().advance(0.16);
  EXPECT_FLOAT_EQ(hand1[0]->getPositionX(), at1.x);
  EXPECT_NE(hand1[2]->getPositionX(), at1.x);
  harness().advance(0.3);
  EXPECT_FLOAT_EQ(hand1[2]->getPositionX(), at1.x);
  EXPECT_FALSE(hand1[2]->getFace()->isVisible());
  // A place that holds no hand, above or below the seated ones, gives an empty list.
  EXPECT_TRUE(dealer_->listCardHandByID(9).empty());
  EXPECT_TRUE(dealer_->listCardHandByID(-1).empty());
}

TEST_F(GMCardInGameBaCayTest, AnObserversDealTurnsNothingUpAndSkipsTheCallback) {
  int afterDeal = 0;
  dealer_->setIsGuest(true);
  dealer_->setCallbackAfterDealCard([&] { ++afterDeal; });
  seats_[0]->getGMUserData().userId = 3003;  // nobody at the table is the player
  dealer_->setDealCard(seats_, "");
  dealer_->setIsGameBacay(true);
  dealer_->dealCard();
  harness().advance(2.0);
  EXPECT_EQ(afterDeal, 0);
  for (int place : {0, 1})
    for (GMBaCayCard* card : dealer_->listCardHandByID(place)) {
      EXPECT_FALSE(card->getMask()->isVisible());
      EXPECT_FALSE(card->getFace()->isVisible());
    }
}

TEST_F(GMCardInGameBaCayTest, RejoinRebuildsTheOwnHandFaceUpAndOthersFaceDown) {
  dealer_->onMeReconnect(seats_, "5#6#7");
  const auto hand0 = dealer_->listCardHandByID(0);
  ASSERT_EQ(hand0.size(), 3u);
  EXPECT_TRUE(hand0[1]->getFace()->isVisible());
  EXPECT_FALSE(hand0[1]->getMask()->isVisible());
  // The third card is two steps of 50 from the hand position, the same fan a normal deal ends in.
  EXPECT_FLOAT_EQ(hand0[2]->getPositionX(), GMBaCayLayout::places()[0].hand.x + 100);
  ASSERT_EQ(dealer_->listCardHandByID(1).size(), 3u);
  EXPECT_FALSE(dealer_->listCardHandByID(1)[0]->getFace()->isVisible());
  dealer_->resetCardEndGame();
  EXPECT_TRUE(dealer_->listCardHandByID(0).empty());
  EXPECT_NE(dealer_->getCardFree(), nullptr);
}

}  // namespace
