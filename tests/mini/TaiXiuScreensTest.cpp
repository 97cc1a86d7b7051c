// The Tai Xiu window and its road charts drawn offscreen as a player sees them. GM_SHOTS=<folder>
// also writes the pictures there, to look at.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/testing/Screenshot.h"
#include "mini/TaiXiuPopupSoiCau.h"
#include "tests/mini/TaiXiuFixture.h"
#include "ui/GMButtonFrame.h"

namespace {

using TaiXiuScreens = TaiXiuFixture;

void shoot(const char* name) {
  if (const char* folder = std::getenv("GM_SHOTS")) engine::Screenshot::save(std::string(folder) + "/" + name);
}

bool greenAt(const engine::Vec2& p) {
  const auto pixel = engine::Screenshot::pixelAt(p.x, p.y);
  return pixel.g > 100 && pixel.g > pixel.r + 30 && pixel.g > pixel.b + 30;
}
bool redAt(const engine::Vec2& p) {
  const auto pixel = engine::Screenshot::pixelAt(p.x, p.y);
  return pixel.r > 180 && pixel.r > pixel.g + 80 && pixel.r > pixel.b + 80;
}

TEST_F(TaiXiuScreens, WindowShowsCountdownTotalsStripAndThenTheDice) {
  std::vector<std::array<int, 3>> thrown;
  for (int i = 0; i < 25; ++i) thrown.push_back(i % 4 == 0 ? std::array<int, 3>{2, 3, 1} : std::array<int, 3>{6, 4, 3});
  TaiXiu* window = openOffline();
  info(33, historyText(thrown), "12000,0,0,0");
  update(33, true);
  harness().advance(2);
  ASSERT_TRUE(engine::Screenshot::drawNow());
  shoot("taixiu_betting.png");
  EXPECT_EQ(text("countdown"), "00:31");
  EXPECT_EQ(text("myTai"), "12.000");
  // The newest mark (round 24, Xiu) at the strip's right end, a Tai before it.
  auto markAt = [&](int k) {
    GMButtonFrame* mark = window->getMarks()[static_cast<size_t>(k)];
    return mark->getParent()->convertToWorldSpace(mark->getPosition());
  };
  EXPECT_TRUE(redAt(markAt(18)));
  EXPECT_TRUE(greenAt(markAt(17)));

  harness().advance(31);
  update(14, false);
  result(26, "6,5,1");
  harness().advance(2);
  ASSERT_TRUE(engine::Screenshot::drawNow());
  shoot("taixiu_result.png");
  EXPECT_EQ(text("diceTotal"), "12");
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(window->getDie(i)->isVisible());
}

TEST_F(TaiXiuScreens, RoadChartsDrawBothPages) {
  std::vector<std::array<int, 3>> thrown;
  for (int i = 0; i < 120; ++i)
    thrown.push_back((i / 3) % 2 == 0 ? std::array<int, 3>{5, 5, 4} : std::array<int, 3>{1, 3, 2});
  TaiXiu* window = openOffline();
  info(30, historyText(thrown));
  tapNode(window->getButton("soicau"));
  TaiXiuPopupSoiCau* popup = nullptr;
  for (engine::Node* child : scene_->getChildren())
    if (auto* p = dynamic_cast<TaiXiuPopupSoiCau*>(child)) popup = p;
  ASSERT_TRUE(popup);
  harness().step();
  ASSERT_TRUE(engine::Screenshot::drawNow());
  shoot("taixiu_road_charts.png");
  tapNode(popup->getPageButton(true));
  ASSERT_TRUE(engine::Screenshot::drawNow());
  shoot("taixiu_road_beads.png");
  // Bead 0 (oldest, Tai) top left of the plate, bead 3 (Xiu) below... the plate fills 20 x 6.
  engine::Node* page = popup->getPageRoads();
  EXPECT_TRUE(greenAt(page->convertToWorldSpace({215, 230})));
  EXPECT_TRUE(redAt(page->convertToWorldSpace({215, 140})));
  EXPECT_TRUE(greenAt(page->convertToWorldSpace({215 + 30 * 19, 230})));
  EXPECT_EQ(popup->getLabel("beadTai")->getString(), "Tài: 60");
}

TEST_F(TaiXiuScreens, TheKeypadOfTheOpenedWindowStaysOnTheScreen) {
  TaiXiu* window = openLive();  // scaled as the launcher opens it
  ASSERT_TRUE(window);
  tapNode(window->getInput(true));
  tapKeys({"50.000"});
  harness().advance(0.2);  // the window moves up to show the keypad whole
  ASSERT_TRUE(engine::Screenshot::drawNow());
  shoot("taixiu_keypad.png");
  for (engine::Node* button : {static_cast<engine::Node*>(window->getOkButton()), static_cast<engine::Node*>(window->getCancelButton())}) {
    const engine::Vec2 at = button->getParent()->convertToWorldSpace(button->getPosition());
    EXPECT_GT(at.y, 35);
    EXPECT_LT(at.x, 1260);
  }
}

}  // namespace
