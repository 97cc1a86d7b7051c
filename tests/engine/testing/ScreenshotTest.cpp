#include "engine/testing/Screenshot.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "engine/render/Image.h"
#include "engine/render/LayerColor.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

TEST(Screenshot, DrawsTheRunningSceneOnDemand) {
  Harness harness;
  Scene* scene = Scene::create();
  LayerColor* box = LayerColor::create(Color4B(0, 0, 255, 255), 50, 50);
  box->setPosition(100, 100);
  scene->addChild(box);
  harness.runScene(scene);
  ASSERT_NE(Screenshot::renderer(), nullptr);
  uint64_t before = Screenshot::renderer()->framesDrawn();
  harness.step();
  EXPECT_EQ(Screenshot::renderer()->framesDrawn(), before);  // stepping draws nothing
  box->setPosition(110, 100);  // the picture shows the state now
  EXPECT_EQ(Screenshot::pixelAt(120, 120), (Renderer::Pixel{0, 0, 255, 255}));
  EXPECT_EQ(Screenshot::pixelAt(165, 120), (Renderer::Pixel{0, 0, 0, 255}));
  EXPECT_EQ(Screenshot::pixelAt(105, 120), (Renderer::Pixel{0, 0, 0, 255}));

  // Attached, the director draws each frame through it.
  Screenshot::renderer()->attachTo(&harness.director());
  before = Screenshot::renderer()->framesDrawn();
  harness.step();
  EXPECT_EQ(Screenshot::renderer()->framesDrawn(), before + 1);

  std::string path = std::string(GM_BINARY_DIR) + "/screenshot_test.png";
  ASSERT_TRUE(Screenshot::save(path));
  Image image;
  ASSERT_TRUE(image.initWithImageFile(path));
  EXPECT_EQ(image.width(), 1280);
  EXPECT_EQ(image.height(), 800);
  std::remove(path.c_str());
  EXPECT_FALSE(Screenshot::save("/no/such/folder/shot.png"));
}

}  // namespace
}  // namespace engine
