/*
 * Checks that a 400 x 20 loading bar fills from either edge and keeps its percentage within
 * 0..100.
 */
#include "engine/ui/LoadingBar.h"

#include "tests/engine/ui/UiFixture.h"

namespace engine::ui::test {
namespace {

using LoadingBarTest = UiFixture;

TEST_F(LoadingBarTest, LoadingBarFillsFromEitherSide) {
  frame("loading.png", 400, 20);
  auto* bar = LoadingBar::create("loading.png", TextureResType::PLIST, 25);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->getContentSize(), Size(400, 20));
  EXPECT_EQ(bar->getFilledRect(), Rect(0, 0, 100, 20));
  bar->setDirection(LoadingBar::Direction::RIGHT);
  // A quarter of 400 is 100, so the right-hand fill starts at 400 - 100 = 300.
  EXPECT_EQ(bar->getFilledRect(), Rect(300, 0, 100, 20));
  bar->setPercent(140);
  EXPECT_EQ(bar->getPercent(), 100);
  bar->setPercent(-5);
  EXPECT_EQ(bar->getPercent(), 0);
  scene->addChild(bar);
  harness.step();
}

}  // namespace
}  // namespace engine::ui::test
