/*
 * Checks how the director changes scenes and in which order one frame does its work. Scenes write
 * their entries and exits into a list of strings, the harness steps frames, and comparing the
 * whole list tests presence and order together. A requested scene waits as the next scene until a
 * frame begins, and then the old one exits before the new one enters. The director is a shared
 * instance, so anything local that a test hands to it has to be detached before that local dies.
 */
#include "engine/scene/Director.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/MainThread.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

// Borrows the log, which must outlive the scene because onExit() still writes to it.
struct LoggingScene : Scene {
  std::vector<std::string>* log;
  LoggingScene(std::vector<std::string>* l, const std::string& name) : log(l) { setName(name); }
  static LoggingScene* make(std::vector<std::string>* log, const std::string& name) {
    auto* s = new LoggingScene(log, name);
    // Gives the reference from new to the pool, so the director must hold the scene before the
    // pool drains.
    s->autorelease();
    return s;
  }
  void onEnter() override {
    Scene::onEnter();
    log->push_back("enter " + getName());
  }
  void onExit() override {
    log->push_back("exit " + getName());
    Scene::onExit();
  }
};

class DirectorTest : public ::testing::Test {
 protected:
  // Declared before the harness and so destroyed after it, since members die in reverse order.
  std::vector<std::string> log;
  Harness harness;
  Director* director = Director::getInstance();
};

TEST_F(DirectorTest, ReplaceTakesEffectOnTheNextFrameOldExitThenNewEntry) {
  auto* first = LoggingScene::make(&log, "first");
  director->runWithScene(first);
  EXPECT_EQ(director->getRunningScene(), nullptr);  // even the first scene starts with a frame
  harness.step();
  EXPECT_EQ(director->getRunningScene(), first);

  int oldActionCalls = 0;
  // The delay of 0.05 s outlasts one frame of 1/60 s, so the call is still pending when the scenes
  // change.
  first->runAction(Sequence::create(DelayTime::create(0.05f), CallFunc::create([&] { ++oldActionCalls; })));
  auto* second = LoggingScene::make(&log, "second");
  director->replaceScene(second);
  director->replaceScene(nullptr);  // ignored
  EXPECT_EQ(director->getRunningScene(), first);
  // The null request must not displace the one already waiting.
  EXPECT_EQ(director->getNextScene(), second);
  harness.step();  // the pool drained at the end of the first frame: the director holds `second`
  EXPECT_EQ(director->getRunningScene(), second);
  EXPECT_EQ(log, (std::vector<std::string>{"enter first", "exit first", "enter second"}));
  harness.advance(1);
  EXPECT_EQ(oldActionCalls, 0);  // the old scene was cleaned up
}

TEST_F(DirectorTest, OnlyTheLatestReplacementEnters) {
  harness.runScene(LoggingScene::make(&log, "a"));
  // Displaced before a frame could start it, so "b" logs neither an entry nor an exit.
  director->replaceScene(LoggingScene::make(&log, "b"));
  director->replaceScene(LoggingScene::make(&log, "c"));
  harness.step();
  EXPECT_EQ(log, (std::vector<std::string>{"enter a", "exit a", "enter c"}));
}

TEST_F(DirectorTest, FrameOrderIsSceneSwapMainThreadActionsCallbacksPool) {
  std::vector<std::string> order;
  auto* scene = LoggingScene::make(&log, "s");
  harness.runScene(scene);
  // Logs into `order` so that its entry can be compared with the other steps of the frame.
  auto* next = LoggingScene::make(&order, "next");
  director->replaceScene(next);
  MainThread::post([&] { order.push_back("posted"); });
  // Its absence from the result shows that the swap, with its cleanup, comes before actions run.
  scene->runAction(CallFunc::create([&] { order.push_back("old action"); }));
  // Action and callback are registered before `next` is on stage, yet both run in the very frame
  // it enters.
  next->runAction(CallFunc::create([&] { order.push_back("action"); }));
  next->schedule([&](float) { order.push_back("callback"); }, "cb");
  director->setDrawHandler([&](Scene*) { order.push_back("draw"); });
  director->setRenderer(reinterpret_cast<Renderer*>(&order));  // any non-null pointer: the handler draws
  auto* doomed = Node::create();
  (void)doomed;
  EXPECT_TRUE(AutoreleasePool::contains(doomed));
  harness.step();
  EXPECT_EQ(order, (std::vector<std::string>{"enter next", "posted", "action", "callback", "draw"}));
  // Leaving the pool within the step shows that a frame drains it.
  EXPECT_FALSE(AutoreleasePool::contains(doomed));
  director->setRenderer(nullptr);
  EXPECT_FALSE(director->drawScene());
  director->reset();  // `next` logs its exit into `order`, which dies first
}

TEST_F(DirectorTest, DesignGeometryAndFrameSize) {
  EXPECT_EQ(director->getVisibleSize(), (Size{1280, 800}));
  EXPECT_EQ(director->getVisibleOrigin(), Vec2::ZERO);
  EXPECT_EQ(director->getFrameSize(), (Size{1280, 800}));
  EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);
  director->setFrameSize({2400, 1080});
  EXPECT_EQ(director->getVisibleSize(), (Size{1280, 800}));  // exact fit: the design stays
  // The axes scale apart: 2400 / 1280 = 1.875 and 1080 / 800 = 1.35. So x is 1200 / 1.875 = 640,
  // and the top edge, 0 in the window, is 800 in the design.
  Vec2 design = director->frameToDesign({1200, 0});          // window top edge, y down
  EXPECT_NEAR(design.x, 640, 1e-3);
  EXPECT_NEAR(design.y, 800, 1e-3);
  // The way back: 1280 * 1.875 = 2400, and design y 0 is the bottom edge, 1080.
  Vec2 frame = director->designToFrame({1280, 0});
  EXPECT_NEAR(frame.x, 2400, 1e-3);
  EXPECT_NEAR(frame.y, 1080, 1e-3);
}

TEST_F(DirectorTest, EndAndResetLeaveACleanDirector) {
  auto* scene = LoggingScene::make(&log, "s");
  harness.runScene(scene);
  scene->runAction(RepeatForever::create(RotateBy::create(1, 1)));
  director->setFrameSize({100, 100});
  director->end();
  EXPECT_TRUE(director->isEnded());
  director->reset();
  // end() and reset() together produce a single exit.
  EXPECT_EQ(log, (std::vector<std::string>{"enter s", "exit s"}));
  EXPECT_EQ(director->getRunningScene(), nullptr);
  EXPECT_FALSE(director->isEnded());
  // The 100 by 100 set above is gone; reset() restores the default size.
  EXPECT_EQ(director->getFrameSize(), (Size{1280, 800}));
  EXPECT_EQ(director->getTotalFrames(), 0u);
}

}  // namespace
}  // namespace engine
