/*
 * Checks how running actions are kept, stepped and dropped across frames. Starting an action only
 * queues it; each later frame steps the actions in the order they were started and then calls the
 * scheduled callbacks. Many tests stop, remove or restart things from inside a callback, while the
 * manager is in the middle of its walk, and record which callbacks still fire. The rest cover
 * tags, pausing, and nodes that are off stage or destroyed. Nodes and actions are reference
 * counted, so tests retain what they read after it has been dropped.
 */
#include "engine/action/ActionManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/action/ActionEase.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "tests/engine/EngineFixtures.h"

namespace engine {
namespace {

class ActionManagerTest : public test::NodeFixture {};

TEST_F(ActionManagerTest, NothingRunsInsideRunActionTheFirstStepIsTheNextFrame) {
  int calls = 0;
  node->runAction(CallFunc::create([&] { ++calls; }));
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  harness.step();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, OneActionObjectRunsOnceAtATime) {
  auto* move = MoveBy::create(0.1f, {10, 0});
  LogCapture capture;
  // The second start is meant to log a message, so the echo is off for just these two calls; the
  // capture still sees it.
  setLogEcho(false);
  node->runAction(move);
  node->runAction(move);
  setLogEcho(true);
  EXPECT_TRUE(capture.contains("already running"));
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  // Twice the move's length: had the second start counted, the node would have gone 20 instead of
  // 10.
  harness.advance(0.2);
  EXPECT_NEAR(node->getPositionX(), 10, 1e-4);
}

TEST_F(ActionManagerTest, ActionsRunOnHiddenNodes) {
  node->setVisible(false);
  node->runAction(MoveBy::create(0.5f, {50, 0}));
  harness.advance(0.5);
  EXPECT_EQ(node->getPositionX(), 50);
}

TEST_F(ActionManagerTest, ActionsStepInStartOrderThenCallbacksInScheduleOrder) {
  std::vector<std::string> order;
  std::vector<Node*> nodes;
  for (int i = 0; i < 5; ++i) {
    auto* n = Node::create();
    // Tree order differs from start order on purpose.
    scene->addChild(n, 5 - i);
    nodes.push_back(n);
  }
  // Scheduled before any action starts, yet expected after all of them: actions and callbacks are
  // two separate passes of the frame.
  nodes[0]->schedule([&](float) { order.push_back("timer 0"); }, "t");
  // Each action fires once per 0.01 s and the expected list holds each once, so a default step has
  // to cover one such delay but not two.
  for (int i : {3, 0, 4, 1, 2})
    nodes[i]->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.01f), CallFunc::create([&order, i] { order.push_back("action " + std::to_string(i)); }))));
  nodes[4]->schedule([&](float) { order.push_back("timer 4"); }, "t");
  harness.step();
  EXPECT_EQ(order, (std::vector<std::string>{"action 3", "action 0", "action 4", "action 1", "action 2",
                                             "timer 0", "timer 4"}));
}

TEST_F(ActionManagerTest, StopAllFromOwnCallbackCancelsPendingCallbacksAndKeepsLaterStarts) {
  std::vector<std::string> calls;
  auto* other = Node::create();
  scene->addChild(other);
  // Started before and after the sequence, on the same node and on another one.
  node->runAction(Sequence::create(DelayTime::create(0.05f), CallFunc::create([&] { calls.push_back("own earlier"); })));
  // The stopper fires 0.01 s into a 0.02 s step. It must cancel its own remaining parts and the
  // node's other actions, including one started later that is due in this same step, while the
  // other node's action still runs. What it starts afterwards survives but waits for the next
  // frame.
  Action* tracked = node->runAction(Sequence::create(
      DelayTime::create(0.01f), CallFunc::create([&] {
        calls.push_back("stopper");
        node->stopAllActions();
        node->runAction(Sequence::create(DelayTime::create(0.01f), CallFunc::create([&] { calls.push_back("restarted"); })));
      }),
      CallFunc::create([&] { calls.push_back("rest of sequence"); }), DelayTime::create(1),
      CallFunc::create([&] { calls.push_back("much later"); })));
  // Keeps the stopped action readable at the end of the test, after the manager has let go of it.
  tracked->retain();
  node->runAction(Sequence::create(DelayTime::create(0.01f), CallFunc::create([&] { calls.push_back("own later"); })));
  other->runAction(Sequence::create(DelayTime::create(0.01f), CallFunc::create([&] { calls.push_back("other node"); })));

  harness.step(0.02);
  EXPECT_EQ(calls, (std::vector<std::string>{"stopper", "other node"}));
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);  // the restarted one
  harness.advance(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"stopper", "other node", "restarted"}));
  // A tracked action stopped from inside its own step is still safe to read and release.
  EXPECT_FALSE(tracked->isDone());
  // Stopping clears the target, so a kept pointer to a stopped action does not lead back to the
  // node.
  EXPECT_EQ(tracked->getTarget(), nullptr);
  tracked->release();
}

TEST_F(ActionManagerTest, StopAllFromCallbacksNestedInEveryCompositeCancelsTheRest) {
  int after = 0;
  // A new action on every call, because each place in a composite needs an object of its own.
  auto stopper = [this] { return CallFunc::create([this] { node->stopAllActions(); }); };
  auto mark = [&after] { return CallFunc::create([&after] { ++after; }); };
  struct Case {
    const char* what;
    // A function and not a ready action: actions are autoreleased, and one built with the table
    // could be gone before its turn came.
    std::function<Action*()> make;
  };
  const std::vector<Case> cases = {
      {"sequence", [&] { return Sequence::create(stopper(), mark()); }},
      {"spawn in a sequence", [&] { return Sequence::create(Spawn::create(stopper(), mark()), mark()); }},
      {"repeat", [&] { return Repeat::create(Sequence::create(stopper(), mark()), 3); }},
      {"repeat forever", [&] { return RepeatForever::create(Sequence::create(DelayTime::create(0.01f), stopper(), mark())); }},
      {"eased sequence", [&] { return EaseSineOut::create(Sequence::create(DelayTime::create(0.01f), stopper(), DelayTime::create(0.01f), mark())); }},
      {"sequence in a sequence", [&] { return Sequence::create(Sequence::create(stopper(), mark()), mark()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    after = 0;
    node->runAction(c.make());
    // Long enough for every case to run to its end several times over, so a part that escaped the
    // stop would be counted.
    harness.advance(0.5);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  }
}

TEST_F(ActionManagerTest, RemovingTheNodeFromItsOwnCallbackIsSafe) {
  std::vector<std::string> calls;
  auto* child = Node::create();
  node->addChild(child);
  node->runAction(Sequence::create(DelayTime::create(0.01f), RemoveSelf::create(),
                                   CallFunc::create([&] { calls.push_back("after removal"); })));
  child->runAction(RepeatForever::create(RotateBy::create(1, 90)));
  harness.step(0.02);
  harness.step(0.02);
  EXPECT_TRUE(calls.empty());  // removal with cleanup stops the rest
  // The child's rotation never ends by itself, so an empty manager shows that cleanup reached the
  // whole subtree and not only the removed node.
  EXPECT_EQ(scene->getChildrenCount(), 0u);
  EXPECT_EQ(Director::getInstance()->getActionManager()->size(), 0u);
}

TEST_F(ActionManagerTest, RemoveSelfWithoutCleanupKeepsTheSequenceGoing) {
  std::vector<std::string> calls;
  // Without this reference the removal could destroy the node, which is added to the scene again
  // below.
  node->retain();
  // Without cleanup the actions stay with the node: the next call still runs in the same step, and
  // only then does being off stage hold back the delay.
  node->runAction(Sequence::create(RemoveSelf::create(false), CallFunc::create([&] { calls.push_back("same step"); }),
                                   DelayTime::create(0.1f), CallFunc::create([&] { calls.push_back("later"); })));
  harness.step();
  EXPECT_EQ(calls, (std::vector<std::string>{"same step"}));
  harness.advance(0.5);  // paused while off stage
  EXPECT_EQ(calls.size(), 1u);
  scene->addChild(node);
  // The 0.1 s delay made no progress during the 0.5 s off stage, so it runs out only now.
  harness.advance(0.2);
  EXPECT_EQ(calls, (std::vector<std::string>{"same step", "later"}));
  node->release();
}

TEST_F(ActionManagerTest, TagsFindStopAndReplaceAPendingAction) {
  int fired = 0;
  // Builds a new action each time, with the same tag, so that the pending one can be found by it.
  auto later = [&] {
    auto* a = Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++fired; }));
    a->setTag(678);
    return a;
  };
  node->runAction(later());
  harness.advance(0.3);
  ASSERT_NE(node->getActionByTag(678), nullptr);
  // "A newer call replaces the pending one."
  node->stopActionByTag(678);
  node->runAction(later());
  // The replaced call was due at 0.5 s and the new one, started at 0.3 s, is due at 0.8 s. At 0.6
  // s nothing may have fired; at 0.9 s exactly one has.
  harness.advance(0.3);
  EXPECT_EQ(fired, 0);
  harness.advance(0.3);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(node->getActionByTag(678), nullptr);  // null once done

  for (int i = 0; i < 3; ++i) {
    Action* a = node->runAction(RepeatForever::create(RotateBy::create(1, 10)));
    // The tag is set after the start and must still be found. Two actions share one tag and the
    // middle one has another, so stopping by tag must take both and skip what lies between them.
    a->setTag(i == 1 ? 999 : 123456);
  }
  node->stopAllActionsByTag(123456);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  EXPECT_NE(node->getActionByTag(999), nullptr);
  Action* rest = node->getActionByTag(999);
  node->stopAction(rest);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, PauseAndResumeANodesActionsAndCallbacks) {
  int ticks = 0;
  node->runAction(MoveBy::create(1, {100, 0}));
  node->schedule([&](float) { ++ticks; }, "tick");
  harness.advance(0.5);
  node->pause();
  // The count depends on the frame length, so it is noted here and only compared, not predicted.
  int ticksAtPause = ticks;
  harness.advance(0.5);
  EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
  EXPECT_EQ(ticks, ticksAtPause);
  node->runAction(MoveBy::create(0.1f, {0, 10}));  // joins the paused node paused
  harness.advance(0.2);
  EXPECT_EQ(node->getPositionY(), 0);
  node->resume();
  // The first move has half of its second left and goes on from 50 to 100; the time spent paused
  // is not made up.
  harness.advance(0.5);
  EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
  EXPECT_NEAR(node->getPositionY(), 10, 1e-3);
  EXPECT_GT(ticks, ticksAtPause);
}

// Off stage the action is kept but gets no time: 0.2 s pass without effect on a 0.1 s move, which
// then runs in full once the node joins the scene.
TEST_F(ActionManagerTest, AnActionStartedOffStageWaitsForTheStage) {
  auto* loose = Node::create();
  loose->retain();
  loose->runAction(MoveBy::create(0.1f, {10, 0}));
  harness.advance(0.2);
  EXPECT_EQ(loose->getPositionX(), 0);
  scene->addChild(loose);
  harness.advance(0.2);
  EXPECT_EQ(loose->getPositionX(), 10);
  loose->release();
}

TEST_F(ActionManagerTest, DestroyingANodeWithRunningActionsDropsThem) {
  // Nothing retains this node, and a running action does not do so either.
  auto* loose = Node::create();
  loose->runAction(RepeatForever::create(RotateBy::create(1, 90)));
  harness.step();  // the pool lets the node go; its action must not step a dead node
  harness.step();
  EXPECT_EQ(Director::getInstance()->getActionManager()->size(), 0u);
}

}  // namespace
}  // namespace engine
