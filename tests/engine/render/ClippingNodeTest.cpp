#include "engine/render/ClippingNode.h"

#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "RenderFixture.h"

namespace engine::test {
namespace {

class ClippingNodeTest : public RenderFixture {
 protected:
  // A 100 x 100 red square, its centre at (x, y).
  Node* redSquare(float x, float y) {
    LayerColor* layer = LayerColor::create(Color4B(255, 0, 0, 255), 100, 100);
    layer->setPosition(x - 50, y - 50);
    return layer;
  }
};

TEST_F(ClippingNodeTest, AStencilPictureKeepsOnlyItsOpaquePixels) {
  // The stencil: a 40 x 40 picture whose left half is opaque white, right half transparent.
  writePng("mask.png", 40, 40, {{0, 0, 20, 40, 255, 255, 255, 255}});
  Sprite* stencil = Sprite::create("mask.png");
  ASSERT_NE(stencil, nullptr);
  ClippingNode* clip = ClippingNode::create(stencil);
  clip->setAlphaThreshold(0.05f);
  clip->setPosition(300, 300);
  clip->addChild(redSquare(0, 0));
  show(clip);
  EXPECT_EQ(at(290, 300), (Pixel{255, 0, 0, 255}));  // under the opaque half
  EXPECT_EQ(at(310, 300), kBlack);                   // under the transparent half
  EXPECT_EQ(at(300, 330), kBlack);                   // outside the stencil
  EXPECT_EQ(at(260, 300), kBlack);

  // Threshold 1 keeps the stencil's whole rectangle.
  clip->setAlphaThreshold(1);
  Screenshot::drawNow();
  EXPECT_EQ(at(310, 300), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(at(300, 330), kBlack);

  // The stencil also shown as a child (a marquee background): drawn and clipping.
  clip->setAlphaThreshold(0.05f);
  clip->removeAllChildren();
  Sprite* background = Sprite::create("mask.png");
  clip->setStencil(background);
  clip->addChild(background, 1);
  Node* text = redSquare(40, 0);  // from x 290, a little left of the stencil's middle
  clip->addChild(text, 2);
  Screenshot::drawNow();
  EXPECT_EQ(at(285, 300), (Pixel{255, 255, 255, 255}));
  EXPECT_EQ(at(295, 300), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(at(305, 300), kBlack);
  EXPECT_EQ(at(340, 300), kBlack);
}

TEST_F(ClippingNodeTest, AClippedSpriteDrawsNothingOutsideItsClip) {
  // A round stencil of radius 30 drawn by a draw node, centred on the clipping node.
  DrawNode* circle = DrawNode::create();
  circle->drawDot(Vec2::ZERO, 30, Color4F::WHITE);
  ClippingNode* clip = ClippingNode::create(circle);
  clip->setPosition(640, 400);
  clip->addChild(redSquare(0, 0));
  Node* root = Node::create();
  root->addChild(clip);
  show(root);
  EXPECT_EQ(at(640, 400), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(at(660, 400), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(at(640 + 24, 400 + 24), kBlack);  // corner of the square, outside the circle
  for (int y = 340; y < 460; y += 3)
    for (int x = 580; x < 700; x += 3) {
      float dx = x + 0.5f - 640, dy = y + 0.5f - 400;
      if (dx * dx + dy * dy > 32 * 32) {
        ASSERT_EQ(at(x, y), kBlack) << x << "," << y;
      }
    }
  // A hidden clipping node draws nothing; an empty stencil lets nothing through.
  clip->setVisible(false);
  Screenshot::drawNow();
  EXPECT_EQ(at(640, 400), kBlack);
  clip->setVisible(true);
  circle->clear();
  Screenshot::drawNow();
  EXPECT_EQ(at(640, 400), kBlack);
}

TEST_F(ClippingNodeTest, RectangleClippingFollowsTheTransform) {
  ClippingRectangleNode* clip = ClippingRectangleNode::create(Rect(0, 0, 100, 40));
  clip->setPosition(200, 200);
  clip->addChild(redSquare(50, 20));  // covers 0..100 x -30..70 of the clip's space
  clip->getChildren().at(0)->setContentSize(Size(300, 300));
  clip->getChildren().at(0)->setPosition(-100, -100);
  show(clip);
  EXPECT_EQ(at(250, 220), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(at(250, 245), kBlack);
  EXPECT_EQ(at(305, 220), kBlack);

  // Scaled by 2 and turned 90 degrees clockwise: the rectangle becomes 80 wide, 200 high,
  // hanging below the origin.
  clip->setScale(2);
  clip->setRotation(90);
  Screenshot::drawNow();
  EXPECT_EQ(at(240, 100), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(at(240, 210), kBlack);
  EXPECT_EQ(at(290, 100), kBlack);
  clip->setRotation(30);  // not upright: clipped through a mask
  Screenshot::drawNow();
  Vec2 inside = clip->convertToWorldSpace(Vec2(50, 20));
  Vec2 outside = clip->convertToWorldSpace(Vec2(50, 60));
  EXPECT_EQ(at(static_cast<int>(inside.x), static_cast<int>(inside.y)), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(at(static_cast<int>(outside.x), static_cast<int>(outside.y)), kBlack);
  clip->setClippingEnabled(false);
  Screenshot::drawNow();
  EXPECT_EQ(at(static_cast<int>(outside.x), static_cast<int>(outside.y)), (Pixel{255, 0, 0, 255}));
}

TEST_F(ClippingNodeTest, NestedClipsKeepOnlyWhatBothLetThrough) {
  // A round clip (a mask) inside a turned rectangle clip (a mask too), as an avatar in a list
  // inside a turned frame: only the overlap shows, and drawing after both is unclipped.
  ClippingRectangleNode* outer = ClippingRectangleNode::create(Rect(-100, 0, 200, 100));
  outer->setPosition(640, 400);
  outer->setRotation(45);
  DrawNode* circle = DrawNode::create();
  circle->drawDot(Vec2::ZERO, 40, Color4F::WHITE);
  ClippingNode* inner = ClippingNode::create(circle);
  inner->addChild(redSquare(0, 0));
  outer->addChild(inner);
  Node* root = Node::create();
  root->addChild(outer);
  LayerColor* after = LayerColor::create(Color4B(0, 255, 0, 255), 20, 20);
  after->setPosition(0, 0);
  root->addChild(after);
  show(root);
  // The rectangle's lower edge runs through the centre along the 45-degree turn: points above
  // the line y - 400 = -(x - 640) are inside it.
  EXPECT_EQ(at(650, 420), (Pixel{255, 0, 0, 255}));  // in both
  EXPECT_EQ(at(630, 380), kBlack);                   // in the circle, outside the rectangle
  EXPECT_EQ(at(675, 435), kBlack);                   // in the rectangle, outside the circle
  EXPECT_EQ(at(10, 10), (Pixel{0, 255, 0, 255}));
}

}  // namespace
}  // namespace engine::test
