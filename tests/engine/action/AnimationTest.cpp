/*
 * Checks frame animations by playing them on a node that records every frame it is given. The
 * animation holds the frames and their timing, the action turns elapsed time into a frame, and the
 * display interface receives it. The recorded history shows order and repeats, while the shown
 * pointer tells what is visible now.
 */
#include "engine/action/Animation.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/action/FrameDisplay.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

// Stands in for a sprite frame; the id is what the history records.
struct Frame : Ref {
  int id;
  explicit Frame(int i) : id(i) {}
};

// Shows one frame at a time, as a sprite does.
struct Display : Node, FrameDisplay {
  // Borrowed, not retained: the fixture holds a reference to every frame until the test is over.
  Ref* shown = nullptr;
  std::vector<int> history;
  void setDisplayFrameRef(Ref* frame) override {
    shown = frame;
    history.push_back(static_cast<Frame*>(frame)->id);
  }
  Ref* getDisplayFrameRef() const override { return shown; }
};

class AnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = Scene::create();
    harness.runScene(scene);
    display = new Display();
    scene->addChild(display);
    display->release();
    for (int i = 0; i < 4; ++i) frames.push_back(new Frame(i + 1));
    original = new Frame(0);
    display->setDisplayFrameRef(original);
    // Drops the entry made by setting the original frame, so the history holds only what the
    // animation does.
    display->history.clear();
  }
  void TearDown() override {
    for (Frame* f : frames) f->release();
    original->release();
  }
  Harness harness;
  Scene* scene = nullptr;
  Display* display = nullptr;
  std::vector<Frame*> frames;
  Frame* original = nullptr;
};

TEST_F(AnimationTest, SplitsTheDurationEvenlyAndRestoresTheOriginalFrame) {
  auto* animation = Animation::createWithSpriteFrames(frames, 0.1f);
  animation->setRestoreOriginalFrame(true);
  EXPECT_FLOAT_EQ(animation->getDuration(), 0.4f);
  // One reference from the fixture and one from the animation.
  EXPECT_EQ(frames[0]->getReferenceCount(), 2u);  // held by the animation
  display->runAction(Animate::create(animation));
  // The steps end at 0.05, 0.15, 0.25 s and so on, in the middle of each 0.1 s frame, where
  // rounding cannot move the result to a neighbour.
  harness.step(0.05);
  EXPECT_EQ(display->shown, frames[0]);
  harness.step(0.1);
  EXPECT_EQ(display->shown, frames[1]);
  harness.step(0.1);
  harness.step(0.1);
  EXPECT_EQ(display->shown, frames[3]);
  harness.step(0.1);
  EXPECT_EQ(display->shown, original);
  // Each frame was handed over once, although nothing stops a step from landing on the same frame
  // again.
  EXPECT_EQ(display->history, (std::vector<int>{1, 2, 3, 4, 0}));
}

TEST_F(AnimationTest, WithoutRestoreTheLastFrameStaysAndLoopsRepeat) {
  auto* animation = Animation::createWithSpriteFrames(frames, 0.1f, 2);
  display->runAction(Animate::create(animation));
  // Two loops of four frames at 0.1 s take 0.8 s.
  harness.advance(0.8);
  EXPECT_EQ(display->history, (std::vector<int>{1, 2, 3, 4, 1, 2, 3, 4}));
  EXPECT_EQ(display->shown, frames[3]);
}

TEST_F(AnimationTest, StoppedEarlyStillRestoresAndOtherNodesOnlyWait) {
  auto* animation = Animation::createWithSpriteFrames(frames, 0.1f);
  animation->setRestoreOriginalFrame(true);
  animation->retain();  // used again after the frame's pool drain
  display->runAction(Animate::create(animation));
  // Stops during the second frame, so the original can only come back through the stop itself.
  harness.step(0.15);
  display->stopAllActions();
  EXPECT_EQ(display->shown, original);

  // A node that cannot show frames: the action must still take its full 0.4 s and finish.
  auto* plain = Node::create();
  scene->addChild(plain);
  Action* a = plain->runAction(Animate::create(animation));
  a->retain();
  harness.advance(0.4);
  EXPECT_TRUE(a->isDone());
  a->release();
  animation->release();
}

}  // namespace
}  // namespace engine
