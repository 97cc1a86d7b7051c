#include <gtest/gtest.h>

#include "core/GMCommon.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "games/betting/GMFrameBet.h"
#include "games/betting/GMShake3C.h"
#include "games/betting/GMSliderBet.h"
#include "games/bacay/GMSliderBetBacay.h"
#include "tests/support/ClientFixture.h"
#include "ui/GMSliderFrame.h"

namespace {

// The stage runs first: stepping the harness drains the autorelease pool, so widgets are made
// after it and added before the next step.
class BetWidgetsTest : public ClientFixture {
 protected:
  GMBaseScene* stage() {
    if (!scene_) {
      scene_ = run(GMBaseScene::create());
      harness().step();
    }
    return scene_;
  }
  GMBaseScene* scene_ = nullptr;
};

TEST_F(BetWidgetsTest, ShakeJittersWithinItsStrengthAndRestsWhereItBegan) {
  GMBaseScene* scene = stage();
  auto* node = engine::Node::create();
  node->setPosition(engine::Vec2(300, 200));
  scene->addChild(node);
  node->runAction(GMShake3C::actionWithDuration(1.0f, 5));
  bool moved = false;
  for (int i = 0; i < 30; ++i) {
    harness().step(1.0 / 60);
    EXPECT_LE(std::abs(node->getPosition().x - 300), 5.f);
    EXPECT_LE(std::abs(node->getPosition().y - 200), 5.f);
    moved = moved || node->getPosition().x != 300;
  }
  EXPECT_TRUE(moved);
  node->stopAllActions();  // stopped halfway, as a reset does
  EXPECT_FLOAT_EQ(node->getPosition().x, 300);
  EXPECT_FLOAT_EQ(node->getPosition().y, 200);
  node->runAction(GMShake3C::actionWithDuration(0.5f, 5));
  harness().advance(1.0);
  EXPECT_FLOAT_EQ(node->getPosition().x, 300);
  EXPECT_FLOAT_EQ(node->getPosition().y, 200);
}

TEST_F(BetWidgetsTest, BetFrameCountsFromTheAmountItShowedLast) {
  GMBaseScene* scene = stage();
  GMFrameBet* frame = GMFrameBet::create();
  scene->addChild(frame);
  frame->setValueBet(10000);
  harness().advance(0.15);
  EXPECT_EQ(frame->amountLabel()->getString(), GMCommon::convertMoney(2000));
  harness().advance(0.5);
  EXPECT_EQ(frame->amountLabel()->getString(), GMCommon::convertMoney(10000));
  // The short text ("10K") does not read back: the next count starts at 10000, not 10.
  frame->setValueBet(15000);
  harness().advance(0.15);
  EXPECT_EQ(frame->amountLabel()->getString(), GMCommon::convertMoney(11000));
  harness().advance(0.5);
  EXPECT_EQ(frame->amountLabel()->getString(), GMCommon::convertMoney(15000));
  EXPECT_EQ(frame->shownAmount(), 15000);
  // The same amount again in the middle of a count ends on it, not on the count's step.
  frame->setValueBet(0);
  harness().advance(0.15);
  frame->setValueBet(20000);
  frame->setValueBet(20000);
  harness().advance(0.6);
  EXPECT_EQ(frame->amountLabel()->getString(), GMCommon::convertMoney(20000));
}

TEST_F(BetWidgetsTest, BetFrameSidesFollowTheSeat) {
  GMFrameBet* right = GMFrameBet::create();
  GMFrameBet* left = GMFrameBet::create();
  right->initWithIndex(2);
  left->initWithIndex(6);
  EXPECT_GT(right->chip()->getPosition().x, right->amountLabel()->getPosition().x);
  EXPECT_LT(left->chip()->getPosition().x, left->amountLabel()->getPosition().x);
}

TEST_F(BetWidgetsTest, SlidersReportAmountsAndDifferOnlyInTheirReset) {
  GMBaseScene* scene = stage();
  GMSliderBetBacay* bacay = GMSliderBetBacay::create();
  GMSliderBet* raise = GMSliderBet::create();
  scene->addChild(bacay);
  scene->addChild(raise);
  EXPECT_FALSE(bacay->isVisible());
  std::vector<double> reported;
  bacay->setCallbackSliderBet([&](double v) { reported.push_back(v); });
  raise->setCallbackSliderBet([&](double v) { reported.push_back(-v); });

  bacay->setRaiseMoney(1000, 50000);
  raise->setRaiseMoney(1000, 50000);
  EXPECT_EQ(bacay->getValue(), 1000);  // the table bet, ready to stake untouched
  EXPECT_EQ(bacay->valueLabel()->getString(), GMCommon::convertMoney(1000));
  EXPECT_EQ(raise->getValue(), 0);
  EXPECT_EQ(raise->valueLabel()->getString(), GMCommon::convertMoney(0));

  bacay->slider()->setPercent(50);
  bacay->onRaiseChangePercent(50);
  bacay->onRaiseChangePercent(50);  // the same percent again reports nothing
  raise->onRaiseChangePercent(2);
  bacay->slider()->setPercent(100);
  bacay->onRaiseChangePercent(100);
  EXPECT_EQ(reported, (std::vector<double>{25000, -2000, 50000}));
  EXPECT_EQ(bacay->valueLabel()->getString(), GMCommon::convertMoney(50000));

  // After a new range the raise slider still remembers 2 %; the Ba Cay slider forgot 100 %.
  reported.clear();
  bacay->setRaiseMoney(1000, 50000);
  raise->setRaiseMoney(1000, 50000);
  raise->onRaiseChangePercent(2);
  bacay->slider()->setPercent(100);
  bacay->onRaiseChangePercent(100);
  EXPECT_EQ(raise->getValue(), 0);
  EXPECT_EQ(reported, (std::vector<double>{50000}));
}

}  // namespace
