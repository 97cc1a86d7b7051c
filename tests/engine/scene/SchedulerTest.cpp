/*
 * Checks when nodes get their per-frame update and their keyed callbacks. A Ticker counts and logs
 * its updates, the fixture places it on a running scene, and the harness moves time on by frames
 * or by chosen steps. Time passes for a node only while it is on stage, so several tests move
 * nodes out and back, or change the schedule from inside a running callback.
 */
#include "engine/scene/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

struct Ticker : Node {
  // May stay null; the ticker then counts without logging.
  std::vector<std::string>* log = nullptr;
  float total = 0;
  int updates = 0;
  void update(float dt) override {
    total += dt;
    ++updates;
    if (log) log->push_back("update " + getName());
  }
};

class SchedulerTest : public ::testing::Test {
 protected:
  // The scene has to be running first, because timers of nodes off stage do not advance.
  void SetUp() override {
    scene = Scene::create();
    harness.runScene(scene);
  }
  Ticker* addTicker(const std::string& name) {
    auto* t = new Ticker();
    t->setName(name);
    t->log = &log;
    scene->addChild(t);
    // The scene now holds the only reference, so the returned pointer is good just as long as the
    // ticker stays a child or is retained.
    t->release();
    return t;
  }
  std::vector<std::string> log;
  Harness harness;
  Scene* scene = nullptr;
};

TEST_F(SchedulerTest, UpdatesAndCallbacksRunInScheduleOrder) {
  Ticker* b = addTicker("b");
  Ticker* a = addTicker("a");
  b->scheduleUpdate();
  a->schedule([&](float) { log.push_back("a loading"); }, "updateLoading");
  a->scheduleUpdate();
  harness.step();
  // The callback was scheduled between the two updates and runs between them, so update() has no
  // priority.
  EXPECT_EQ(log, (std::vector<std::string>{"update b", "a loading", "update a"}));

  // The keyed callback is unscheduled alone.
  log.clear();
  a->unschedule("updateLoading");
  harness.step();
  EXPECT_EQ(log, (std::vector<std::string>{"update b", "update a"}));
  EXPECT_TRUE(a->isUpdateScheduled());
  a->unscheduleUpdate();
  EXPECT_FALSE(a->isUpdateScheduled());
}

TEST_F(SchedulerTest, IntervalsKeepTheirRateAtAnyFrameStep) {
  Ticker* t = addTicker("t");
  int fired = 0;
  float handed = 0;
  t->schedule([&](float dt) { ++fired; handed += dt; }, 0.1f, "blink");
  harness.advance(1.0);
  // A timer that lost a fraction of a frame at each call would end below ten.
  EXPECT_EQ(fired, 10);
  EXPECT_NEAR(handed, 1.0f, 0.02f);  // each call gets the time since the last

  // A long frame fires once and owes nothing more.
  fired = 0;
  // Spans five intervals of 0.1 s and still makes a single call.
  harness.step(0.55);
  EXPECT_EQ(fired, 1);
  harness.step(0.01);
  EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerTest, RepeatDelayAndOnce) {
  Ticker* t = addTicker("t");
  std::vector<double> at;
  // After the callback come interval, repeats, delay and key: 1.0, then 1.0 + 0.5 and 1.5 + 0.5.
  t->schedule([&](float) { at.push_back(harness.time()); }, 0.5f, 2, 1.0f, "three");
  int once = 0;
  t->scheduleOnce([&](float) { ++once; }, 0.25f, "once");
  EXPECT_TRUE(t->isScheduled("once"));
  harness.advance(5);
  ASSERT_EQ(at.size(), 3u);  // the first, then two repeats
  EXPECT_NEAR(at[0], 1.0, 0.02);
  EXPECT_NEAR(at[1], 1.5, 0.02);
  EXPECT_NEAR(at[2], 2.0, 0.02);
  EXPECT_EQ(once, 1);
  EXPECT_FALSE(t->isScheduled("once"));
  // A finite timer removes its own entry after the last call.
  EXPECT_FALSE(t->isScheduled("three"));
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleAndScheduleFromInsideThemselves) {
  Ticker* t = addTicker("t");
  int first = 0, second = 0;
  t->schedule(
      [&](float) {
        ++first;
        // Drops the entry whose function is running; the lambda uses its captures again on the
        // next line, so the scheduler must keep it alive until it returns.
        t->unschedule("self");
        t->schedule([&](float) { ++second; }, "self");  // same key, new callback: next frame
      },
      "self");
  harness.step();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  harness.step();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(SchedulerTest, FollowsTheNodeOnAndOffStageAndDiesWithCleanup) {
  Ticker* t = addTicker("t");
  t->retain();
  t->scheduleUpdate();
  int timer = 0;
  t->schedule([&](float) { ++timer; }, "timer");
  harness.step();
  t->removeFromParent(false);
  harness.step();
  // The frame off stage moved neither counter.
  EXPECT_EQ(t->updates, 1);
  EXPECT_EQ(timer, 1);
  scene->addChild(t);
  harness.step();
  EXPECT_EQ(t->updates, 2);
  t->removeFromParent(true);
  scene->addChild(t);
  harness.step();
  // Cleanup erased the schedules, so adding the node back does not revive them.
  EXPECT_EQ(t->updates, 2);
  EXPECT_EQ(timer, 2);
  EXPECT_FALSE(t->isUpdateScheduled());
  t->release();
}

TEST_F(SchedulerTest, ACallbackMayDropTheLastReferenceToItsNode) {
  auto* t = new Ticker();
  scene->addChild(t);
  t->release();
  int after = 0;
  // The scene holds the last reference, so this call destroys the node in the middle of its own
  // callback.
  t->schedule([&, t](float) { t->removeFromParent(); }, "bye");
  auto* other = addTicker("other");
  other->schedule([&](float) { ++after; }, "after");
  harness.step();
  harness.step();
  // Two frames, two calls: the entry vanishing ahead of it made the scheduler neither skip nor
  // repeat this one.
  EXPECT_EQ(after, 2);
  EXPECT_EQ(Director::getInstance()->getScheduler()->size(), 1u);
}

}  // namespace
}  // namespace engine
