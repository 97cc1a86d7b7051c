#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/WallClock.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

TEST(Harness, StepsTheVirtualClockAndMovesTheWallClockWithIt) {
  Harness harness;
  EXPECT_NE(std::getenv("SDL_VIDEODRIVER"), nullptr);
  EXPECT_TRUE(WallClock::isManual());
  uint64_t start = harness.wallClock();
  harness.advance(36.0);
  EXPECT_EQ(harness.frames(), 2160u);
  EXPECT_NEAR(harness.time(), 36.0, 1e-9);
  EXPECT_EQ(harness.wallClock() - start, 36000u);
  harness.advance(0.025);  // one frame and a short remainder
  EXPECT_EQ(harness.frames(), 2162u);
  EXPECT_EQ(harness.wallClock() - start, 36025u);

  harness.setWallClock(0xFFFFFF00ull);
  uint32_t before = WallClock::nowMillis32();
  harness.advance(1);
  EXPECT_EQ(millisSince(before, WallClock::nowMillis32()), 1000u);
}

TEST(Harness, FindsNodesByNameTagPathAndPredicate) {
  Harness harness;
  auto* scene = Scene::create();
  harness.runScene(scene);
  EXPECT_EQ(harness.runningScene(), scene);
  auto* dialog = Node::create();
  dialog->setName("dialog");
  auto* panel = Node::create();
  panel->setName("panel");
  auto* ok = Node::create();
  ok->setName("btn_ok");
  ok->setTag(99);
  scene->addChild(dialog);
  dialog->addChild(panel);
  panel->addChild(ok);

  EXPECT_EQ(harness.findByName("btn_ok"), ok);
  EXPECT_EQ(harness.findByTag(99), ok);
  EXPECT_EQ(harness.findByPath("dialog/panel/btn_ok"), ok);
  EXPECT_EQ(harness.findByPath("dialog/btn_ok"), nullptr);
  EXPECT_EQ(harness.findByName("missing"), nullptr);
  EXPECT_EQ(harness.findByName("btn_ok", dialog), ok);
  EXPECT_EQ(harness.findIf([](Node* n) { return n->getChildrenCount() == 1 && n->getName() == "panel"; }), panel);
  EXPECT_EQ(harness.findAllIf([](Node* n) { return !n->getName().empty(); }).size(), 3u);
}

TEST(Harness, DragsThroughMovesAndStartsEachTestClean) {
  {
    Harness harness;
    auto* scene = Scene::create();
    harness.runScene(scene);
    int moves = 0;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [](Touch*, Event*) { return true; };
    l->onTouchMoved = [&](Touch*, Event*) { ++moves; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, scene);
    harness.drag({0, 0}, {100, 0}, 5, true);
    EXPECT_EQ(moves, 5);
    EXPECT_EQ(harness.frames(), 5u);
    harness.director().setFrameSize({2400, 1080});
  }
  Harness fresh;
  EXPECT_EQ(fresh.runningScene(), nullptr);
  EXPECT_EQ(Director::getInstance()->getEventDispatcher()->listenerCount(), 0u);
  EXPECT_EQ(Director::getInstance()->getFrameSize(), (Size{1280, 800}));
}

}  // namespace
}  // namespace engine
