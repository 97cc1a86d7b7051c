/*
 * Draws shapes through a DrawNode, then checks the pixels on the canvas and the bounds the node
 * reports. Shapes are given in node space, so a probe takes the node's scale and position into
 * account. A changed node shows on the canvas only once another frame is drawn, which is why
 * Screenshot::drawNow stands between a change and the pixel reads after it.
 */
#include "engine/render/DrawNode.h"

#include "RenderFixture.h"

namespace engine::test {
namespace {

using DrawNodeTest = RenderFixture;

TEST_F(DrawNodeTest, ShapesDrawInNodeSpaceWithTheirColours) {
  DrawNode* d = DrawNode::create();
  d->drawDot(Vec2(0, 0), 10, Color4F(1, 0, 0, 1));
  d->drawSegment(Vec2(20, 0), Vec2(120, 0), 1, Color4F(0, 1, 0, 1));  // 2 wide
  d->drawLine(Vec2(20, 40), Vec2(120, 40), Color4F(0, 0, 1, 1));
  d->drawSolidRect(Vec2(0, 60), Vec2(40, 90), Color4F(1, 1, 0, 1));
  // A concave "L": its notch stays empty.
  const Vec2 ell[6] = {{200, 0}, {260, 0}, {260, 20}, {220, 20}, {220, 60}, {200, 60}};
  d->drawPolygon(ell, 6, Color4F(0, 1, 1, 1), 0, Color4F::WHITE);
  // Border only: a fill alpha of 0 leaves the inside untouched.
  const Vec2 box[4] = {{300, 0}, {340, 0}, {340, 40}, {300, 40}};
  d->drawPolygon(box, 4, Color4F(1, 1, 1, 0), 2, Color4F(1, 0, 1, 1));
  d->setPosition(100, 100);
  show(d);
  EXPECT_EQ(at(100, 100), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(at(100, 112), kBlack);
  // The segment's width argument acts as a radius: 1 covers y 99 to 101 here, so y 103 is already
  // clear.
  EXPECT_EQ(at(170, 100), (Pixel{0, 255, 0, 255}));
  EXPECT_EQ(at(170, 103), kBlack);
  EXPECT_EQ(at(170, 140), (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(at(120, 175), (Pixel{255, 255, 0, 255}));
  EXPECT_EQ(at(305, 110), (Pixel{0, 255, 255, 255}));
  EXPECT_EQ(at(305, 150), (Pixel{0, 255, 255, 255}));
  EXPECT_EQ(at(340, 140), kBlack);  // the notch
  EXPECT_EQ(at(400, 120), (Pixel{255, 0, 255, 255}));
  EXPECT_EQ(at(420, 120), kBlack);
  // Bounds stay in node space: the dot of radius 10 at the origin gives -10, though the node sits
  // at x 100.
  EXPECT_EQ(d->getShapesBounds().getMinX(), -10);

  // The node's transform moves everything; its opacity fades it.
  d->setScale(2);
  d->setOpacity(128);
  Screenshot::drawNow();
  EXPECT_NEAR(at(100 + 2 * 20, 100 + 2 * 75).r, 128, 2);  // inside the solid rectangle
  d->clear();
  Screenshot::drawNow();
  EXPECT_EQ(at(100, 100), kBlack);
  EXPECT_EQ(d->triangleCount(), 0u);
}

TEST_F(DrawNodeTest, LinesTakeTheNodesLineWidth) {
  for (float width : {1.f, 2.f, 4.f}) {
    DrawNode* d = DrawNode::create(width);
    EXPECT_EQ(d->getLineWidth(), width);
    d->drawLine(Vec2(0, 10), Vec2(50, 10), Color4F::WHITE);
    d->drawLine(Vec2(100, 0), Vec2(100, 30), Color4F::WHITE);
    // The vertical line alone sets the height: it runs from y 0 to 30 with no caps beyond its
    // ends, while the horizontal one at y 10 reaches y 12 at most.
    const Rect box = d->getShapesBounds();
    EXPECT_FLOAT_EQ(box.getMinY(), 0) << width;
    EXPECT_FLOAT_EQ(box.getMaxX(), 100 + width / 2) << width;
    EXPECT_FLOAT_EQ(box.size.height, 30) << width;
  }
}

}  // namespace
}  // namespace engine::test
