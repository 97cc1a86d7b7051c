/*
 * Plays a hand of three stacked cards with simulated touches and checks which drags take a card
 * off. A drag to the left works on the top card and one to the right on the bottom card, so
 * topIndex falls from 2 and bottomIndex rises from 0. When the two meet on the middle card, the
 * layer waits a moment, calls its callback once with itself and leaves its parent.
 */
#include "games/bacay/GMNan3Cay.h"

#include <gtest/gtest.h>

#include "games/betting/GMBaCayCard.h"
#include "tests/support/ClientFixture.h"

namespace {

class GMNan3CayTest : public ClientFixture {
 protected:
  void SetUp() override {
    ClientFixture::SetUp();
    scene_ = run(GMBaseScene::create());
    harness().step();
    layer_ = GMNan3Cay::create();
    layer_->retain();  // kept to read after it removes itself
    scene_->addChild(layer_);
    layer_->setCallbackFunc([this](engine::Node* node) {
      ++called_;
      calledWith_ = node;
    });
  }
  void TearDown() override {
    // Balances the retain in SetUp.
    layer_->release();
    ClientFixture::TearDown();
  }
  // A drag from the stack's centre by (dx, dy), its horizontal part first.
  void drag(float dx, float dy) {
    const engine::Vec2 c(640, 400);
    harness().touchDown(c);
    // This one-pixel step picks the card by its direction before the longer moves follow. A dx of
    // 0 counts as right.
    harness().touchMove(engine::Vec2(c.x + (dx < 0 ? -1.f : 1.f), c.y));
    harness().touchMove(engine::Vec2(c.x + dx, c.y));
    harness().touchMove(engine::Vec2(c.x + dx, c.y + dy));
    harness().touchUp(engine::Vec2(c.x + dx, c.y + dy));
  }
  GMBaseScene* scene_ = nullptr;
  GMNan3Cay* layer_ = nullptr;
  int called_ = 0;
  engine::Node* calledWith_ = nullptr;
};

TEST_F(GMNan3CayTest, DragsAreIgnoredUntilCardsAreGiven) {
  drag(-200, 0);
  EXPECT_EQ(called_, 0);
  EXPECT_EQ(layer_->topIndex(), -1);
}

TEST_F(GMNan3CayTest, ShortDragsSnapBackAndFullOnesGlideToTheirSides) {
  layer_->initListCardHand({"5", "18", "31"});
  ASSERT_EQ(layer_->topIndex(), 2);
  const auto& cards = layer_->cards();
  // The limit is 120: 119 puts the card back at once, with no time advanced, while 120 lets it go.
  drag(-119, 0);
  EXPECT_FLOAT_EQ(cards[2]->getPositionX(), 640);
  EXPECT_EQ(layer_->topIndex(), 2);
  drag(-120, 0);
  harness().advance(0.61);
  EXPECT_FLOAT_EQ(cards[2]->getPositionX(), 640 - 120);
  EXPECT_EQ(layer_->topIndex(), 1);
  // The bottom card, pulled up a card height after a nudge right, also leaves the stack.
  drag(10, 150);
  // Both indexes are now 1, so one card is left and the hand is finished, yet the callback still
  // waits until after the glide.
  EXPECT_EQ(layer_->bottomIndex(), 1);
  harness().advance(0.61);
  EXPECT_FLOAT_EQ(cards[0]->getPositionX(), 640 + 120);
  EXPECT_FLOAT_EQ(cards[1]->getPositionX(), 640);
  EXPECT_EQ(called_, 0);
  harness().advance(0.5);
  EXPECT_EQ(called_, 1);
  EXPECT_EQ(calledWith_, layer_);
  EXPECT_EQ(layer_->getParent(), nullptr);
}

TEST_F(GMNan3CayTest, OnlyTouchesStrictlyInsideTheStackStartADrag) {
  layer_->initListCardHand({"5", "18", "31"});
  // On the edge: no drag.
  harness().touchDown(engine::Vec2(640 - 60, 400));
  // The stack reaches 60 to each side of x = 640, so 580 is its edge and counts as outside.
  harness().touchMove(engine::Vec2(640 - 200, 400));
  harness().touchUp(engine::Vec2(640 - 200, 400));
  EXPECT_EQ(layer_->topIndex(), 2);
  // One pixel inside: the top card follows.
  harness().touchDown(engine::Vec2(640 - 59, 400));
  harness().touchMove(engine::Vec2(640 - 60, 400));
  // From 581 to 440 is 141 to the left, past the limit of 120, so the top card leaves.
  harness().touchMove(engine::Vec2(640 - 200, 400));
  harness().touchUp(engine::Vec2(640 - 200, 400));
  EXPECT_EQ(layer_->topIndex(), 1);
}

}  // namespace
