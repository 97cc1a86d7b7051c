/*
 * Checks easing in two layers: the bare curve functions, sampled over their range, and the eased
 * actions that bend an inner action's progress. A table drives the curve test, so a new curve
 * needs one more entry. The action test runs eased moves on a node in a scene and reads the
 * position partway, where the curve shows, and for the first move also at the end, where it must
 * not.
 */
#include "engine/action/ActionEase.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

TEST(Easing, CurvesStartAtZeroEndAtOneAndKeepTheirShape) {
  struct Curve {
    const char* name;
    std::function<float(float)> f;
    // Whether some sample must leave the range 0 to 1. The check is for equality, so a curve that
    // stops overshooting fails too.
    bool overshoots;
  };
  const Curve curves[] = {
      {"exponential in", easing::exponentialIn, false},
      {"exponential out", easing::exponentialOut, false},
      {"exponential in out", easing::exponentialInOut, false},
      {"sine in", easing::sineIn, false},
      {"sine out", easing::sineOut, false},
      {"sine in out", easing::sineInOut, false},
      {"back in", easing::backIn, true},
      {"back out", easing::backOut, true},
      {"back in out", easing::backInOut, true},
      {"bounce in", easing::bounceIn, false},
      {"bounce out", easing::bounceOut, false},
      {"bounce in out", easing::bounceInOut, false},
      {"elastic out", [](float t) { return easing::elasticOut(t, 0.3f); }, true},
      {"rate in", [](float t) { return easing::rateIn(t, 2); }, false},
  };
  for (const auto& c : curves) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.f(0), 0, 1e-3);
    EXPECT_NEAR(c.f(1), 1, 1e-3);
    bool outside = false;
    for (int i = 0; i <= 100; ++i) {
      float v = c.f(i / 100.0f);
      outside = outside || v < -1e-3f || v > 1 + 1e-3f;
    }
    EXPECT_EQ(outside, c.overshoots);
  }
  EXPECT_GT(easing::exponentialOut(0.2f), 0.7f);  // fast start
  EXPECT_LT(easing::exponentialIn(0.5f), 0.1f);   // slow start
}

TEST(ActionEase, WrapsTheInnerActionsProgressAndDuration) {
  Harness harness;
  auto* scene = Scene::create();
  harness.runScene(scene);
  auto* node = Node::create();
  scene->addChild(node);
  auto* eased = EaseBackOut::create(MoveTo::create(0.6f, {100, 0}));
  EXPECT_FLOAT_EQ(eased->getDuration(), 0.6f);
  node->runAction(eased);
  // 0.45 of 0.6 s is progress 0.75, by which this curve is already past its end value.
  harness.advance(0.45);
  EXPECT_GT(node->getPositionX(), 100);  // back-out overshoots before settling
  harness.advance(0.15);
  EXPECT_NEAR(node->getPositionX(), 100, 1e-3);

  node->runAction(EaseExponentialOut::create(MoveBy::create(1, {0, 100})));
  harness.advance(0.2);
  EXPECT_GT(node->getPositionY(), 70);
  auto* bounce = EaseBounceOut::create(ScaleTo::create(1, 2));
  // Cloning must copy the inner action as well, or two eased actions would share one running
  // state.
  EXPECT_NE(bounce->clone()->getInnerAction(), bounce->getInnerAction());
  // Reversing swaps the in curve for the out curve.
  EXPECT_NE(dynamic_cast<EaseExponentialOut*>(EaseExponentialIn::create(MoveBy::create(1, {1, 1}))->reverse()), nullptr);
}

}  // namespace
}  // namespace engine
