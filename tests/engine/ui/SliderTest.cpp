#include "engine/ui/Slider.h"

#include <vector>

#include "engine/testing/Screenshot.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui::test {
namespace {

class SliderTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    frame("bar.png", 200, 20, Color3B::BLUE);
    frame("ball.png", 30, 30, Color3B::WHITE);
    frame("ball_on.png", 30, 30, Color3B::YELLOW);
    frame("progress.png", 200, 20, Color3B::GREEN);
    slider = Slider::create();
    slider->loadBarTexture("bar.png", TextureResType::PLIST);
    slider->loadSlidBallTextures("ball.png", "ball_on.png", "", TextureResType::PLIST);
    slider->loadProgressBarTexture("progress.png", TextureResType::PLIST);
    slider->addEventListener([this](Ref*, Slider::EventType type) {
      if (type == Slider::EventType::ON_PERCENTAGE_CHANGED) changes.push_back(slider->getPercent());
    });
  }
  Slider* slider = nullptr;
  std::vector<int> changes;
};

TEST_F(SliderTest, DraggingRaisesPercentsAndSetPercentIsQuiet) {
  slider->setPosition(640, 400);  // bar from x 540 to 740
  scene->addChild(slider);
  EXPECT_EQ(slider->getContentSize(), Size(200, 20));
  slider->setPercent(30);
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(slider->getBallPosition(), Vec2(60, 10));

  harness.touchDown(590, 400);  // a quarter along
  harness.touchMove(640, 405);
  harness.touchMove(900, 400);  // past the end: 100, not more
  harness.touchUp(900, 400);
  EXPECT_EQ(changes, (std::vector<int>{25, 50, 100}));
  EXPECT_EQ(slider->getPercent(), 100);
  slider->setPercent(250);
  EXPECT_EQ(slider->getPercent(), 100);
  harness.step();  // draws the clipped progress without trouble
}

TEST_F(SliderTest, FollowsTheFingerInsideAParentTurnedMinus90Degrees) {
  auto* parent = Node::create();
  parent->setPosition(640, 400);
  parent->setRotation(-90);  // a quarter anticlockwise: the bar now runs upwards
  scene->addChild(parent);
  parent->addChild(slider);  // centred on the parent's origin
  harness.touchDown(640, 300);  // the bar's start, 100 below the centre
  EXPECT_EQ(slider->getPercent(), 0);
  harness.touchMove(640, 350);
  harness.touchMove(640, 400);
  harness.touchMove(645, 480);  // sideways drift along the bar's thickness does not matter
  harness.touchUp(645, 480);
  EXPECT_EQ(changes, (std::vector<int>{25, 50, 90}));

  // A touch beside the turned bar misses it.
  changes.clear();
  harness.tap(740, 400);
  EXPECT_TRUE(changes.empty());
}

TEST_F(SliderTest, DrawsTheProgressUpToTheBall) {
  ASSERT_NE(Screenshot::renderer(), nullptr);
  slider->setPosition(640, 400);
  scene->addChild(slider);
  slider->setPercent(50);
  auto progress = Screenshot::pixelAt(540 + 40, 400);
  auto bar = Screenshot::pixelAt(540 + 160, 400);
  auto ball = Screenshot::pixelAt(640, 400);
  EXPECT_EQ(progress.g, 255);
  EXPECT_EQ(progress.b, 0);
  EXPECT_EQ(bar.b, 255);
  EXPECT_EQ(bar.g, 0);
  EXPECT_EQ(ball.r, 255);  // the ball over both
  EXPECT_EQ(ball.b, 255);
}

}  // namespace
}  // namespace engine::ui::test
