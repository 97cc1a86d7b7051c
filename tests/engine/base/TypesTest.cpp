/*
 * Checks transform, rectangle and colour arithmetic against values worked by hand, with tolerances
 * where rotation brings in rounding.
 */
#include "engine/base/Types.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AffineTransform, ComposesAsFunctionsAndInverts) {
  AffineTransform move = AffineTransform::translation(10, 20);
  AffineTransform turn = AffineTransform::rotation(90);
  AffineTransform scale = AffineTransform::scaling(2, 3);
  // Clockwise with y up: (1, 0) turns to (0, -1).
  Vec2 turned = turn.apply(Vec2{1, 0});
  EXPECT_NEAR(turned.x, 0, 1e-6);
  EXPECT_NEAR(turned.y, -1, 1e-6);

  // The rightmost factor applies first: (1, 1) scales to (2, 3), turns to (3, -2) and moves to
  // (13, 18).
  AffineTransform all = move * turn * scale;
  Vec2 p{1, 1};
  Vec2 stepwise = move.apply(turn.apply(scale.apply(p)));
  Vec2 once = all.apply(p);
  EXPECT_NEAR(once.x, stepwise.x, 1e-5);
  EXPECT_NEAR(once.y, stepwise.y, 1e-5);

  Vec2 back = all.invert().apply(once);
  EXPECT_NEAR(back.x, 1, 1e-5);
  EXPECT_NEAR(back.y, 1, 1e-5);
  // A scale of zero cannot be undone, so the identity is the agreed answer.
  EXPECT_EQ(AffineTransform::scaling(0, 1).invert(), AffineTransform::IDENTITY);
}

TEST(AffineTransform, RectMapsToTheBoxAroundItsCorners) {
  // The corners land on (0, 0), (√2, -√2), (2√2, 0) and (√2, √2), so the box is 2√2 wide and
  // centred on y = 0.
  Rect box = AffineTransform::rotation(45).apply(Rect{0, 0, 2, 2});
  EXPECT_NEAR(box.size.width, 2 * std::sqrt(2.0f), 1e-5);
  EXPECT_NEAR(box.getMidX(), std::sqrt(2.0f), 1e-5);
  EXPECT_NEAR(box.getMidY(), 0, 1e-5);
}

TEST(Rect, EdgesCountAsInsideAndUnionCovers) {
  Rect r{10, 10, 20, 20};
  EXPECT_TRUE(r.containsPoint({10, 30}));
  EXPECT_FALSE(r.containsPoint({9.9f, 20}));
  EXPECT_TRUE(r.intersectsRect({30, 30, 5, 5}));
  EXPECT_EQ(r.unionWithRect({0, 25, 5, 10}), (Rect{0, 10, 30, 25}));
  // Half of 255 is 127.5, which rounds up to 128.
  EXPECT_EQ(Color4B(Color4F(1, 0.5f, 0, 1)), (Color4B{255, 128, 0, 255}));
}

}  // namespace
}  // namespace engine
