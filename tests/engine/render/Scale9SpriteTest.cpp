#include "engine/render/Scale9Sprite.h"

#include "engine/render/SpriteFrame.h"
#include "RenderFixture.h"

namespace engine::test {
namespace {

using Scale9SpriteTest = RenderFixture;

TEST_F(Scale9SpriteTest, CornersKeepTheirSizeWhileTheMiddleStretches) {
  // 30 x 30 picture: red corners of 10 x 10, a blue centre, green edges.
  writePng("panel.png", 30, 30,
           {{0, 0, 30, 30, 0, 255, 0, 255},
            {10, 10, 10, 10, 0, 0, 255, 255},
            {0, 0, 10, 10, 255, 0, 0, 255},
            {20, 0, 10, 10, 255, 0, 0, 255},
            {0, 20, 10, 10, 255, 0, 0, 255},
            {20, 20, 10, 10, 255, 0, 0, 255}});
  writeFile("panel.plist", sheet({{"panel.png", "{{0,0},{30,30}}"}}, "panel.png"));
  ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("panel.plist"));
  EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName("missing.png"), nullptr);
  Scale9Sprite* s = Scale9Sprite::createWithSpriteFrameName("panel.png");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->getContentSize(), Size(30, 30));
  s->setContentSize(Size(300, 100));
  s->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
  s->setPosition(100, 100);
  show(s);
  EXPECT_EQ(at(105, 105), (Pixel{255, 0, 0, 255}));  // corner, still 10 x 10
  EXPECT_EQ(at(395, 195), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(at(115, 105), (Pixel{0, 255, 0, 255}));  // bottom edge
  EXPECT_EQ(at(105, 150), (Pixel{0, 255, 0, 255}));  // left edge
  EXPECT_EQ(at(250, 150), (Pixel{0, 0, 255, 255}));  // centre
  EXPECT_EQ(at(401, 150), kBlack);

  // Smaller than two corners: the corners shrink to fit; opacity and colour apply.
  s->setContentSize(Size(10, 10));
  s->setOpacity(255);
  s->setColor(Color3B(128, 128, 128));
  Screenshot::drawNow();
  EXPECT_NEAR(at(102, 102).r, 128, 1);
  EXPECT_EQ(at(111, 105), kBlack);
}

}  // namespace
}  // namespace engine::test
