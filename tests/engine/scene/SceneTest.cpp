/*
 * Checks that scenes and layers take the full design size and are positioned by their lower-left
 * corner.
 */
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include "engine/scene/Layer.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

TEST(Scene, ScenesAndLayersAreFullScreenPlacedByTheirCorner) {
  Harness harness;
  auto* scene = Scene::create();
  EXPECT_EQ(scene->getContentSize(), (Size{1280, 800}));
  EXPECT_EQ(scene->getBoundingBox(), (Rect{0, 0, 1280, 800}));
  scene->setScale(0.5f);  // scales about its centre
  // Half of 1280 is 640, which leaves (1280 - 640) / 2 = 320 on the left.
  EXPECT_NEAR(scene->getBoundingBox().origin.x, 320, 1e-3);
  auto* layer = Layer::create();
  layer->setPosition(100, 0);
  EXPECT_EQ(layer->getBoundingBox(), (Rect{100, 0, 1280, 800}));
}

}  // namespace
}  // namespace engine
