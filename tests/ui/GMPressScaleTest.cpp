/*
 * Holds and releases a button with a press effect attached, and checks its scale at each step:
 * 0.95 while held, 0.9 at rest. The callback given to attach counts the releases that act.
 */
#include "ui/GMPressScale.h"

#include <gtest/gtest.h>

#include "tests/support/ClientFixture.h"
#include "tests/support/LoadSheets.h"
#include "engine/scene/Scene.h"
#include "ui/GMButtonFrame.h"

namespace {

class GMPressScaleTest : public ClientFixture {
 protected:
  void SetUp() override {
    ClientFixture::SetUp();
    ASSERT_TRUE(loadSheets(harness(), {{"res.plist", "res"}}));
    engine::Scene* scene = run(engine::Scene::create());
    button_ = GMButtonFrame::create("res", "res_btn_yellow.png", "res", "res_btn_yellow.png");
    button_->setPosition(400, 400);
    // The same value as the resting scale given to attach, so the first press starts from the
    // scale that a release returns to.
    button_->setScale(0.9f);
    scene->addChild(button_);
    GMPressScale::attach(button_, 0.9f, 0.95f, [this] { ++released_; });
  }
  void TearDown() override {
    GMImageManager::getInstance()->reset();
    ClientFixture::TearDown();
  }
  GMButtonFrame* button_ = nullptr;
  int released_ = 0;
};

TEST_F(GMPressScaleTest, PressedWhileHeldActsOnlyOnReleaseOverIt) {
  harness().touchDown(400, 400);
  EXPECT_FLOAT_EQ(button_->getScale(), 0.95f);
  // A finger that shifts by a point or two is still over the button and must not end the press.
  harness().touchMove(402, 401);
  EXPECT_FLOAT_EQ(button_->getScale(), 0.95f);  // still held
  EXPECT_EQ(released_, 0);
  harness().touchUp(402, 401);
  EXPECT_FLOAT_EQ(button_->getScale(), 0.9f);
  EXPECT_EQ(released_, 1);

  // Dragged off and let go elsewhere: back to normal, no action.
  harness().touchDown(400, 400);
  harness().touchMove(900, 100);
  harness().touchUp(900, 100);
  EXPECT_FLOAT_EQ(button_->getScale(), 0.9f);
  // Still the 1 from the first press: the release far away restored the scale without running the
  // callback.
  EXPECT_EQ(released_, 1);
}

}  // namespace
