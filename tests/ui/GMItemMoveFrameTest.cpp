/*
 * Drags and taps a movable button to check that it follows the finger, from what distance a drag
 * counts as moving, and that it slides back when let go too near an edge.
 */
#include "ui/GMItemMoveFrame.h"

#include <gtest/gtest.h>

#include "tests/support/ClientFixture.h"
#include "engine/scene/Scene.h"

namespace {

class GMItemMoveFrameTest : public ClientFixture {
 protected:
  // Runs a new scene on every call, so there is one button at a time to touch, and a test uses the
  // returned one only until the next call. The fixed 80 by 80 size makes the distances to the
  // edges known.
  GMItemMoveFrame* place(engine::Vec2 at) {
    engine::Scene* scene = run(engine::Scene::create());
    GMItemMoveFrame* button = GMItemMoveFrame::create();
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize({80, 80});
    button->setPosition(at);
    button->setCanMove(true);
    scene->addChild(button);
    return button;
  }
};

TEST_F(GMItemMoveFrameTest, FollowsTheFingerAndCountsAsMovingPastTwentyPoints) {
  struct Case {
    float distance;
    bool moving;
  };
  for (const Case& c : {Case{15, false}, Case{25, true}}) {
    GMItemMoveFrame* button = place({600, 400});
    harness().drag({600, 400}, {600 + c.distance, 400}, 5, true);
    EXPECT_EQ(button->getMoving(), c.moving) << c.distance;
    // The button follows in both cases; the threshold decides only the moving flag.
    EXPECT_NEAR(button->getPositionX(), 600 + c.distance, 0.01) << c.distance;
  }
  GMItemMoveFrame* still = place({600, 400});
  still->setCanMove(false);
  harness().drag({600, 400}, {650, 400}, 5, true);
  EXPECT_FALSE(still->getMoving());
  EXPECT_EQ(still->getPosition(), engine::Vec2(600, 400));
}

TEST_F(GMItemMoveFrameTest, ReleasedNearTheEdgeSlidesBackInsideTheMargin) {
  GMItemMoveFrame* button = place({1260, 400});
  harness().tap(1260, 400);
  // Looked up before the clock moves, while the slide is still running.
  ASSERT_NE(button->getActionByTag(GMItemMoveFrame::kTagSlideBack), nullptr);
  harness().advance(0.1);
  EXPECT_NEAR(button->getPositionX(), 1225, 0.01);
  EXPECT_NEAR(button->getPositionY(), 400, 0.01);

  GMItemMoveFrame* corner = place({20, 790});
  harness().tap(20, 790);
  harness().advance(0.1);
  // 55 is half the button's width, 40, plus a margin of 15. In a corner both axes are corrected in
  // the same slide.
  EXPECT_NEAR(corner->getPositionX(), 55, 0.01);
  EXPECT_NEAR(corner->getPositionY(), 745, 0.01);

  GMItemMoveFrame* inside = place({600, 400});
  harness().tap(600, 400);
  EXPECT_EQ(inside->getActionByTag(GMItemMoveFrame::kTagSlideBack), nullptr);
  EXPECT_EQ(inside->getPosition(), engine::Vec2(600, 400));
}

}  // namespace
