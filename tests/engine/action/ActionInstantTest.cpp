/*
 * Checks actions that have no length: they wait for the next step, then take effect at once, and a
 * sequence of them finishes within that step. The tests run them on the fixture's node, step the
 * harness and read the node's state.
 */
#include "engine/action/ActionInstant.h"

#include <gtest/gtest.h>

#include "engine/action/ActionInterval.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "tests/engine/EngineFixtures.h"

namespace engine {
namespace {

class ActionInstantTest : public test::NodeFixture {};

TEST_F(ActionInstantTest, EachTakesEffectOnItsFirstStep) {
  Node* seen = nullptr;
  node->runAction(Sequence::create(Hide::create(), Place::create({12, 34}),
                                   CallFuncN::create([&](Node* n) { seen = n; })));
  EXPECT_TRUE(node->isVisible());
  harness.step();
  EXPECT_FALSE(node->isVisible());
  EXPECT_EQ(node->getPosition(), (Vec2{12, 34}));
  EXPECT_EQ(seen, node);

  node->runAction(Show::create());
  harness.step();
  EXPECT_TRUE(node->isVisible());
  node->runAction(ToggleVisibility::create());
  harness.step();
  EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionInstantTest, RemoveSelfRemovesWithCleanup) {
  auto* child = Node::create();
  node->addChild(child);
  // Both nodes are read after the removal, which gives up the parent's reference, so the test
  // holds its own until the end.
  child->retain();
  node->retain();
  // This never ends by itself, so a count of 0 later proves that cleanup reached the child.
  child->runAction(RepeatForever::create(RotateBy::create(1, 90)));
  node->runAction(RemoveSelf::create());
  harness.step();
  EXPECT_EQ(node->getParent(), nullptr);
  EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
  child->release();
  node->release();
}

TEST_F(ActionInstantTest, CallFuncMayReplaceItsOwnNodesActions) {
  int second = 0;
  node->runAction(CallFunc::create([&] {
    // This drops the action whose callback is still executing; the one started next must survive.
    node->stopAllActions();
    node->runAction(CallFunc::create([&] { ++second; }));
  }));
  harness.step();
  EXPECT_EQ(second, 0);  // started in this frame's update: runs next frame
  harness.step();
  EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace engine
