#include "engine/ui/Layout.h"

#include "engine/testing/Screenshot.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui::test {
namespace {

using LayoutTest = UiFixture;

TEST_F(LayoutTest, ATouchEnabledLayoutSwallowsWhileVisible) {
  frame("btn.png", 100, 40);
  auto* button = Button::create("btn.png", "", "", TextureResType::PLIST);
  button->setPosition(640, 400);
  int clicks = 0;
  button->addClickEventListener([&](Ref*) { ++clicks; });
  scene->addChild(button);

  auto* dimmer = Layout::create();
  dimmer->setContentSize(Size(1280, 800));
  dimmer->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
  dimmer->setBackGroundColor(Color3B::BLACK);
  dimmer->setBackGroundColorOpacity(200);
  dimmer->setTouchEnabled(true);
  scene->addChild(dimmer, 999);

  harness.tap(640, 400);
  EXPECT_EQ(clicks, 0);  // swallowed by the dimmer above
  dimmer->setVisible(false);
  harness.tap(640, 400);
  EXPECT_EQ(clicks, 1);
  dimmer->setVisible(true);
  dimmer->setOpacity(0);  // see-through still blocks
  harness.tap(640, 400);
  EXPECT_EQ(clicks, 1);

  // Outside a smaller panel the touch goes through.
  dimmer->setContentSize(Size(200, 200));
  harness.tap(640, 400);
  EXPECT_EQ(clicks, 2);
  harness.tap(100, 100);
  EXPECT_EQ(clicks, 2);
}

TEST_F(LayoutTest, LayoutDrawsItsColourWithItsOwnOpacityAndClips) {
  ASSERT_NE(Screenshot::renderer(), nullptr);
  auto* panel = Layout::create();
  panel->setContentSize(Size(200, 100));
  panel->setPosition(100, 100);
  panel->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
  panel->setBackGroundColor(Color3B::RED);
  panel->setBackGroundColorOpacity(255);
  panel->setClippingEnabled(true);
  auto* inner = Layout::create();
  inner->setContentSize(Size(400, 400));
  inner->setPosition(-100, -100);
  inner->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
  inner->setBackGroundColor(Color3B::BLUE);
  panel->addChild(inner, -1);  // behind the panel's own colour
  scene->addChild(panel);

  auto inside = Screenshot::pixelAt(150, 150);
  EXPECT_EQ(inside.r, 255);
  EXPECT_EQ(inside.b, 0);
  auto outside = Screenshot::pixelAt(50, 50);  // the blue child, clipped away
  EXPECT_EQ(outside.b, 0);

  panel->setBackGroundColorOpacity(0);  // the child shows through; the panel stays
  inside = Screenshot::pixelAt(150, 150);
  EXPECT_EQ(inside.b, 255);
  EXPECT_EQ(inside.r, 0);
}

TEST_F(LayoutTest, BackgroundPictureCentresOrStretches) {
  frame("panel.png", 100, 60);
  auto* panel = Layout::create();
  panel->setContentSize(Size(300, 200));
  panel->setBackGroundImage("panel.png", TextureResType::PLIST);
  EXPECT_EQ(panel->getBackGroundImageTextureSize(), Size(100, 60));
  panel->setPosition(500, 300);
  scene->addChild(panel);
  // Plain, the picture keeps its size in the middle; as a nine-slice it covers the panel.
  EXPECT_NE(Screenshot::pixelAt(650, 400).a, 0);
  EXPECT_EQ(Screenshot::pixelAt(510, 310).r, 0);
  panel->setBackGroundImageScale9Enabled(true);
  EXPECT_EQ(Screenshot::pixelAt(510, 310).r, 200);
  panel->setBackGroundImage("missing.png", TextureResType::PLIST);  // removed, no crash
  EXPECT_EQ(panel->getBackGroundImageTextureSize(), Size::ZERO);
}

}  // namespace
}  // namespace engine::ui::test
