/*
 * Checks a LayerColor's default size, its fade and its resizing by reading pixels inside and just
 * outside the rectangle.
 */
#include "engine/render/LayerColor.h"

#include "engine/action/ActionInterval.h"
#include "RenderFixture.h"

namespace engine::test {
namespace {

using LayerColorTest = RenderFixture;

TEST_F(LayerColorTest, ASolidRectangleThatFades) {
  LayerColor* full = LayerColor::create(Color4B(0, 0, 0, 200));
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(full->getContentSize(), Size(1280, 800));
  EXPECT_EQ(full->getOpacity(), 200);

  LayerColor* panel = LayerColor::create(Color4B(255, 255, 255, 0), 100, 50);
  panel->setPosition(10, 10);
  show(panel);
  EXPECT_EQ(at(50, 30), kBlack);  // opacity 0 draws nothing
  // A dimmer's fade: 0 to 200 in 0.2 s.
  panel->runAction(FadeTo::create(0.2f, 200));
  // Twelve frames of 1/60 s make up the fade's 0.2 s.
  for (int i = 0; i < 12; ++i) Director::getInstance()->mainLoop(1.0f / 60);
  EXPECT_EQ(panel->getOpacity(), 200);
  Screenshot::drawNow();
  EXPECT_NEAR(at(50, 30).r, 200, 1);
  EXPECT_EQ(at(111, 30), kBlack);
  panel->changeWidthAndHeight(200, 20);
  Screenshot::drawNow();
  // The layer now spans x 10 to 210 and y 10 to 30, so x 150 is newly covered and y 35 no longer
  // is.
  EXPECT_NEAR(at(150, 25).r, 200, 1);
  EXPECT_EQ(at(150, 35), kBlack);
}

}  // namespace
}  // namespace engine::test
