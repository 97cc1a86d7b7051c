/*
 * Checks actions that take time, alone and nested in sequences, spawns and repeats. Time enters
 * through the harness, whose steps drive the actions started on a node, and the tests then compare
 * the node's properties with values worked out from the elapsed time. Much of it turns on leftover
 * time: a part that ends inside a step must pass the rest on, or long chains would drift. Two
 * small types, a progress bar node and a counting action, show what a subclass has to supply.
 */
#include "engine/action/ActionInterval.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/action/ActionInstant.h"
#include "engine/action/ProgressTarget.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "tests/engine/EngineFixtures.h"

namespace engine {
namespace {

class ActionIntervalTest : public test::NodeFixture {};

TEST_F(ActionIntervalTest, SequenceEndsOnTimeUnderRandomFrameSteps) {
  // The fixed seed gives the same frame lengths on every run, so a failure can be repeated.
  std::mt19937 random(20240611);
  std::uniform_real_distribution<float> frame(0.001f, 0.05f);
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    node->setPosition(0, 0);
    node->setOpacity(255);
    Action* chain = node->runAction(Sequence::create(MoveTo::create(0.3f, {300, 0}), FadeTo::create(0.2f, 0)));
    // The loop reads the action after its last step, when the node no longer runs it, so the test
    // keeps a reference.
    chain->retain();
    double time = 0;
    bool fadeSeen = false;
    while (!chain->isDone()) {
      // Checked before each step: a chain that has had its full 0.3 + 0.2 s must already have left
      // the loop.
      ASSERT_LT(time, 0.5 - 1e-6) << "still running after 0.5 s";
      float dt = frame(random);
      harness.step(dt);
      time += dt;
      // 300 units in 0.3 s is 1000 units a second. The small margins keep summed rounding errors
      // from choosing the wrong branch near a boundary.
      if (time < 0.3 - 1e-6) {
        EXPECT_NEAR(node->getPositionX(), 1000 * time, 1e-2);
        EXPECT_EQ(node->getOpacity(), 255);
      } else if (time < 0.5 - 1e-6) {
        // The step that ends the move hands its leftover to the fade.
        EXPECT_EQ(node->getPositionX(), 300);
        // At 0.4 s, for example, half the fade is over and the opacity should be near 127.5; the
        // tolerance of 1 covers rounding to a whole number.
        EXPECT_NEAR(node->getOpacity(), 255 * (1 - (time - 0.3) / 0.2), 1.0);
        fadeSeen = true;
      }
    }
    EXPECT_GE(time, 0.5 - 1e-6);
    EXPECT_EQ(node->getPositionX(), 300);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_TRUE(fadeSeen || time - 0.3 < 0.05);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    chain->release();
  }
}

TEST_F(ActionIntervalTest, ZeroLengthStepsCompleteAndStartTheirSuccessorInTheSameStep) {
  std::vector<int> calls;
  node->runAction(Sequence::create(DelayTime::create(0), CallFunc::create([&] { calls.push_back(1); }),
                                   DelayTime::create(-3),  // a computed delay below 0 counts as 0
                                   MoveBy::create(0, {5, 0}), CallFunc::create([&] { calls.push_back(2); }),
                                   MoveBy::create(1, {100, 0}), nullptr));
  EXPECT_TRUE(calls.empty());  // nothing runs inside runAction
  harness.step(0.1);
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  // The zero-length move adds 5 and the last move covers 0.1 of its 100 units, which is 10.
  EXPECT_NEAR(node->getPositionX(), 15, 1e-3);  // the move got the whole first step
}

TEST_F(ActionIntervalTest, SequenceOfInstantsOnlyIsDoneAfterOneStep) {
  int calls = 0;
  node->runAction(Sequence::create(CallFunc::create([&] { ++calls; }), CallFunc::create([&] { ++calls; })))->setTag(7);
  // A step of zero time is enough, since none of the parts needs any.
  harness.step(0);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(node->getActionByTag(7), nullptr);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionIntervalTest, SpawnLastsAsLongAsItsLongestPart) {
  Action* spawn = node->runAction(Spawn::create(MoveBy::create(0.2f, {20, 0}), FadeTo::create(0.5f, 0)));
  spawn->retain();
  // At 0.3 s the move of 0.2 s is over but the fade of 0.5 s is not, so the spawn must go on.
  harness.advance(0.3);
  EXPECT_EQ(node->getPositionX(), 20);
  EXPECT_FALSE(spawn->isDone());
  harness.advance(0.2);
  EXPECT_TRUE(spawn->isDone());
  EXPECT_EQ(node->getOpacity(), 0);
  spawn->release();
}

TEST_F(ActionIntervalTest, RepeatRunsItsRoundsBackToBack) {
  // 70 blinks of 0.1 s.
  int shows = 0;
  // Each round shows the node at its middle, 0.05 s in. By 3.5 s the 35th show, due at 3.45 s, has
  // happened and the next is due at 3.55 s; the tolerance allows for summed frame times.
  Action* blink = node->runAction(Repeat::create(
      Sequence::create(Hide::create(), DelayTime::create(0.05f), Show::create(),
                       CallFunc::create([&] { ++shows; }), DelayTime::create(0.05f)),
      70));
  blink->retain();
  harness.advance(3.5);
  EXPECT_NEAR(shows, 35, 1);
  EXPECT_FALSE(blink->isDone());
  harness.advance(3.5);
  EXPECT_EQ(shows, 70);
  EXPECT_TRUE(blink->isDone());
  EXPECT_TRUE(node->isVisible());
  blink->release();
}

TEST_F(ActionIntervalTest, RepeatForeverCarriesEachRoundsOvershootAndClonesItsInnerAction) {
  auto* forever = RepeatForever::create(MoveBy::create(0.1f, {10, 0}));
  // Cloned before either one runs. Both must then advance independently on their own nodes.
  auto* copy = forever->clone();
  EXPECT_NE(copy->getInnerAction(), forever->getInnerAction());
  node->runAction(forever);
  auto* other = Node::create();
  scene->addChild(other);
  other->runAction(copy);
  // The step covers two whole rounds of 0.1 s and half of a third: 10 + 10 + 5 = 25.
  harness.step(0.25);
  EXPECT_NEAR(node->getPositionX(), 25, 1e-3);
  EXPECT_NEAR(other->getPositionX(), 25, 1e-3);
  harness.step(1.0);  // a long frame runs every round it covers
  EXPECT_NEAR(node->getPositionX(), 125, 1e-2);
  EXPECT_FALSE(forever->isDone());
}

TEST_F(ActionIntervalTest, RotateToTurnsTheShorterWayFromTheStartModulo360) {
  // The start is first reduced modulo 360, keeping its sign, and the turn is then at most 180
  // either way. From 350 to 10 the node turns +20 and ends at 370; 810 becomes 90 and turns back
  // to 0; -270 turns -90 to -360. The end is therefore not always the angle asked for, only the
  // same direction.
  struct Case {
    float start, to, end;
  };
  const Case cases[] = {
      {0, 180, 180}, {350, 10, 370}, {10, 350, -10}, {810, 0, 0}, {-270, 0, -360}, {180, 360, 360},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    node->setRotation(c.start);
    node->runAction(RotateTo::create(0.1f, c.to));
    harness.advance(0.1);
    EXPECT_NEAR(node->getRotation(), c.end, 1e-3);
  }
}

TEST_F(ActionIntervalTest, RotateToHalfTurnsForeverKeepTurningOneWay) {
  // Each half turn is exactly 180 degrees, where both ways are equally short; the tie must go the
  // same way each time.
  node->runAction(RepeatForever::create(Sequence::create(RotateTo::create(0.5f, 180), RotateTo::create(0.5f, 360))));
  float last = 0;
  for (int i = 0; i < 240; ++i) {
    harness.step();
    float now = node->getRotation();
    // The stored angle may jump by a whole turn when a new rotation starts, so only the difference
    // modulo 360 counts. Turning back by 6 degrees would read as 354 and fail the limit.
    float turned = std::fmod(now - last + 720.0f, 360.0f);
    EXPECT_LT(turned, 10.0f) << "frame " << i << " turned back";
    last = now;
  }
}

TEST_F(ActionIntervalTest, MovesJumpsAndCurvesLandOnTheirEnds) {
  // Coordinates without an exact float form. The end is compared exactly, so the last update must
  // land on the target itself and not on a sum that rounds near it.
  node->setPosition(7.3f, 11.1f);
  node->runAction(MoveTo::create(0.37f, {123.4f, 56.7f}));
  harness.advance(0.4);
  EXPECT_EQ(node->getPosition(), (Vec2{123.4f, 56.7f}));

  // Back on the start after each jump of an in-place jump.
  node->setPosition(100, 100);
  node->runAction(JumpBy::create(1, {0, 0}, 50, 2));
  // Two jumps share the second, so each takes 0.5 s: the first peaks at 0.25 s, 50 above the
  // start, and is down again at 0.5 s.
  harness.advance(0.25);
  EXPECT_NEAR(node->getPositionY(), 150, 1e-2);
  harness.advance(0.25);
  EXPECT_NEAR(node->getPositionY(), 100, 1e-2);
  harness.advance(0.5);
  EXPECT_EQ(node->getPosition(), (Vec2{100, 100}));

  node->runAction(JumpTo::create(0.5f, {200, 100}, 30, 1));
  harness.advance(0.5);
  EXPECT_NEAR(node->getPositionX(), 200, 1e-3);
  EXPECT_NEAR(node->getPositionY(), 100, 1e-3);

  node->setPosition(0, 0);
  node->runAction(BezierTo::create(1, BezierConfig{{0, 100}, {100, 100}, {100, 0}}));
  // Halfway, a cubic curve weighs its four points 1/8, 3/8, 3/8 and 1/8. With the start at 0, x is
  // 37.5 + 12.5 = 50 and y is 37.5 + 37.5 = 75.
  harness.advance(0.5);
  EXPECT_NEAR(node->getPositionX(), 50, 1e-2);
  EXPECT_NEAR(node->getPositionY(), 75, 1e-2);
  harness.advance(0.5);
  EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
  EXPECT_NEAR(node->getPositionY(), 0, 1e-3);
}

// Two moves on one node must each add their own share per step; if either set the position from
// its own start, it would wipe out the other's progress.
TEST_F(ActionIntervalTest, MovesAddUp) {
  node->runAction(MoveBy::create(1, {100, 0}));
  node->runAction(MoveBy::create(1, {0, 50}));
  harness.advance(1);
  EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
  EXPECT_NEAR(node->getPositionY(), 50, 1e-3);
}

TEST_F(ActionIntervalTest, ScaleFadeTintAndRotateBy) {
  node->setScale(2);
  node->runAction(Sequence::create(ScaleTo::create(0.1f, 0, 2), ScaleTo::create(0.1f, 2, 2)));  // a flip
  harness.advance(0.1);
  EXPECT_NEAR(node->getScaleX(), 0, 1e-4);  // the frame's leftover already went to the next step
  harness.advance(0.1);
  EXPECT_FLOAT_EQ(node->getScaleX(), 2);
  node->runAction(ScaleBy::create(0.1f, 1.5f));
  harness.advance(0.1);
  EXPECT_FLOAT_EQ(node->getScaleY(), 3);

  node->setOpacity(0);
  node->runAction(FadeTo::create(0.2f, 200));
  harness.advance(0.1);
  // Halfway from 0 to 200. The fade starts from the opacity the node has when the action starts.
  EXPECT_NEAR(node->getOpacity(), 100, 1);
  harness.advance(0.1);
  EXPECT_EQ(node->getOpacity(), 200);
  node->runAction(FadeOut::create(0.1f));
  harness.advance(0.1);
  EXPECT_EQ(node->getOpacity(), 0);
  node->runAction(FadeIn::create(0.1f));
  harness.advance(0.1);
  EXPECT_EQ(node->getOpacity(), 255);

  node->runAction(TintTo::create(0.2f, 0, 128, 255));
  harness.advance(0.2);
  EXPECT_EQ(node->getColor(), (Color3B{0, 128, 255}));
  node->runAction(TintBy::create(0.2f, 100, -128, -300));
  harness.advance(0.2);
  // 0 + 100, 128 - 128 and 255 - 300: the last would be -45 and is held at 0 instead of wrapping
  // around.
  EXPECT_EQ(node->getColor(), (Color3B{100, 0, 0}));

  node->setRotation(0);
  node->runAction(RotateBy::create(1, 350));
  harness.advance(0.5);
  // A relative turn keeps its full 350 degrees and does not take the shorter way, so halfway is
  // 175.
  EXPECT_NEAR(node->getRotation(), 175, 1e-2);
}

TEST_F(ActionIntervalTest, OrbitFlipTurnsAboutTheVerticalAxisAndResets) {
  node->setContentSize({100, 140});
  node->setScale(0.8f);
  // Turn to edge-on, swap faces, turn back.
  node->runAction(Sequence::create(OrbitFlip::create(0.25f, 1, 0, 0, 90, 0, 0), Hide::create(),
                                   OrbitFlip::create(0.25f, 1, 0, -90, 90, 0, 0), Show::create()));
  harness.advance(0.125);
  // The width is 100 * 0.8 = 80 face-on. Half of the quarter turn is 45 degrees, which leaves 80 *
  // cos 45, about 56.6.
  EXPECT_NEAR(node->getBoundingBox().size.width, 80 * std::cos(45 * 3.14159265 / 180), 0.5);
  harness.advance(0.125);
  EXPECT_NEAR(node->getBoundingBox().size.width, 0, 1e-3);
  // The hide runs in the same step that reaches edge-on, so the swap falls where the node has no
  // width.
  EXPECT_FALSE(node->isVisible());
  harness.advance(0.25);
  EXPECT_NEAR(node->getBoundingBox().size.width, 80, 1e-3);
  EXPECT_TRUE(node->isVisible());
  EXPECT_FLOAT_EQ(node->getScaleX(), 0.8f);

  // A zero-length flip with all angles 0 clears a leftover turn in a single step.
  node->setFlipAngle(90);
  node->runAction(OrbitFlip::create(0, 0, 0, 0, 0, 0, 0));
  harness.step();
  EXPECT_EQ(node->getFlipAngle(), 0);
}

// The smallest node that progress actions can drive: it only stores the last percentage given to
// it.
struct Bar : Node, ProgressTarget {
  float percent = 0;
  void setPercentage(float p) override { percent = p; }
  float getPercentage() const override { return percent; }
};

TEST_F(ActionIntervalTest, ProgressActionsDriveAProgressTarget) {
  auto* bar = new Bar();
  scene->addChild(bar);
  // Gives up the reference that came with new; the scene's own keeps the bar alive.
  bar->release();
  bar->runAction(ProgressFromTo::create(1, 100, 0));
  harness.advance(0.25);
  EXPECT_NEAR(bar->percent, 75, 1e-3);
  harness.advance(0.75);
  EXPECT_EQ(bar->percent, 0);
  bar->runAction(ProgressTo::create(0.5f, 40));
  // The bar stands at 0 after the countdown, so half of the way to 40 is 20.
  harness.advance(0.25);
  EXPECT_NEAR(bar->percent, 20, 1e-3);
  // On a node without a percentage it only takes its time.
  Action* idle = node->runAction(ProgressFromTo::create(0.1f, 0, 100));
  idle->retain();
  harness.advance(0.1);
  EXPECT_TRUE(idle->isDone());
  idle->release();
}

// A counting action, as the game's own interval subclasses are written.
class CountTo : public ActionInterval {
 public:
  // The result is autoreleased, so a caller that needs it beyond the current frame must retain it
  // or run it.
  static CountTo* create(float duration, int from, int to, int* out) {
    auto* a = new CountTo();
    a->initWithDuration(duration);
    a->from_ = from;
    a->to_ = to;
    a->out_ = out;
    a->autorelease();
    return a;
  }
  void startWithTarget(Node* target) override {
    ActionInterval::startWithTarget(target);
    ++starts;
  }
  // The cast drops the fraction, so the count reaches its end value only at progress 1.
  void update(float t) override { *out_ = from_ + static_cast<int>((to_ - from_) * t); }
  void stop() override {
    ++stops;
    ActionInterval::stop();
  }
  // Built anew from the settings alone: the copy shares the output pointer, but its start and stop
  // counters begin at 0.
  CountTo* clone() const override { return create(duration_, from_, to_, out_); }
  CountTo* reverse() const override { return create(duration_, to_, from_, out_); }
  int starts = 0, stops = 0;

 private:
  int from_ = 0, to_ = 0;
  int* out_ = nullptr;
};

TEST_F(ActionIntervalTest, UserIntervalSubclassesStartUpdateStopCloneAndReverse) {
  int value = -1;
  auto* count = CountTo::create(1, 0, 1000, &value);
  count->retain();
  node->runAction(count);
  // The start hook has run inside runAction, before any step; updates come only with the steps.
  EXPECT_EQ(count->starts, 1);
  harness.advance(0.5);
  EXPECT_EQ(value, 500);
  harness.advance(0.5);
  EXPECT_EQ(value, 1000);
  EXPECT_EQ(count->stops, 1);
  EXPECT_TRUE(count->isDone());

  // The reversed count goes from 1000 to 0 in the first second. The delay after it keeps the
  // sequence alive but writes nothing more to the value.
  node->runAction(Sequence::create(count->reverse(), DelayTime::create(1)));
  harness.advance(1);
  EXPECT_EQ(value, 0);
  node->runAction(count->clone());
  harness.advance(0.25);
  EXPECT_EQ(value, 250);
  count->release();
}

TEST_F(ActionIntervalTest, ReversesOfComposites) {
  node->setPosition(0, 0);
  auto* there = Sequence::create(MoveBy::create(0.1f, {10, 0}), MoveBy::create(0.1f, {0, 10}));
  // The reverse must undo the parts in opposite order, first the 10 up and then the 10 across,
  // ending at the origin.
  node->runAction(Sequence::create(there, there->reverse()));
  harness.advance(0.2);
  EXPECT_NEAR(node->getPositionX(), 10, 1e-4);
  EXPECT_NEAR(node->getPositionY(), 10, 1e-4);
  harness.advance(0.2);
  EXPECT_NEAR(node->getPositionX(), 0, 1e-4);
  EXPECT_NEAR(node->getPositionY(), 0, 1e-4);
  EXPECT_EQ(Sequence::create(CallFunc::create([] {}))->reverse(), nullptr);  // a call has no reverse
}

}  // namespace
}  // namespace engine
