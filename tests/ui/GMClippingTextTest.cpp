/*
 * Follows one marquee over a 400 wide strip through a full pass, the pause and the next start,
 * then checks its opacity and a change of text.
 */
#include "ui/GMClippingText.h"

#include <gtest/gtest.h>

#include "tests/support/ClientFixture.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"

namespace {

class GMClippingTextTest : public ClientFixture {};

TEST_F(GMClippingTextTest, ScrollsAtEightyPointsASecondThenPausesAndRestarts) {
  engine::FileUtils::getInstance()->addSearchPath(GM_TEST_RESOURCES);  // the fonts
  engine::Scene* scene = run(engine::Scene::create());
  engine::Sprite* strip = engine::Sprite::create();
  strip->setContentSize({400, 40});
  GMClippingText* marquee = GMClippingText::create();
  marquee->initWithSpriteBG(strip);
  scene->addChild(marquee);
  marquee->runWithText("Chào mừng bạn đến với bàn chơi");
  engine::Label* label = marquee->getLabel();
  const float width = label->getContentSize().width;
  ASSERT_GT(width, 0);
  EXPECT_EQ(label->getPosition(), engine::Vec2(200, 0));
  harness().advance(1);
  EXPECT_NEAR(label->getPositionX(), 200 - 80, 0.5);
  // A pass covers the text's own width plus the strip's 400 at 80 a second, so a text 240 wide
  // takes 8 s. One second is already spent, hence the - 1 below.
  const double pass = (width + 400) / 80;
  harness().advance(pass - 1 + 0.5);  // back at the start, waiting
  EXPECT_NEAR(label->getPositionX(), 200, 0.01);
  harness().advance(1);
  EXPECT_LT(label->getPositionX(), 200);

  marquee->setOpacity(100);
  EXPECT_EQ(strip->getOpacity(), 100);
  // The opacity reaches the strip alone; the text stays fully opaque.
  EXPECT_EQ(label->getOpacity(), 255);
  marquee->runWithText("mới");
  EXPECT_EQ(label->getPosition(), engine::Vec2(200, 0));
}

}  // namespace
