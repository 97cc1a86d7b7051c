// The Xoc Dia view on its own calls: the bowl and the reveal, the road, the winners' chips, the
// purchase slider, and the pools over many rounds.
#include "casino/xocdia/GameView.h"

#include <gtest/gtest.h>

#include "casino/xocdia/RaiseBar.h"
#include "core/GMImageManager.h"
#include "engine/render/ProgressTimer.h"
#include "tests/casino/xocdia/XocDiaFixture.h"

namespace {

using xocdia::GameView;
using xocdia::RaiseBar;

class XocDiaViewTest : public XocDiaFixture {
 protected:
  void SetUp() override {
    XocDiaFixture::SetUp();
    open();
  }
  std::vector<std::pair<float, float>> cellPlaces() const {
    std::vector<std::pair<float, float>> places;
    for (engine::Sprite* cell : view()->getVisibleCells()) places.emplace_back(cell->getPosition().x, cell->getPosition().y);
    return places;
  }
};

TEST_F(XocDiaViewTest, TwoRedDiscsBlinkEvenAloneAndDrawAWhiteCellOfTwo) {
  const bool discs[4] = {true, false, true, false};
  EXPECT_EQ(GameView::getBetId(discs), 0);
  view()->updateHistories({});
  view()->showResult(discs);
  EXPECT_TRUE(view()->getDoorBorder(0)->isVisible());
  for (int door = 1; door < 6; ++door) EXPECT_FALSE(view()->getDoorBorder(door)->isVisible()) << door;
  ASSERT_EQ(view()->getVisibleCells().size(), 1u);
  EXPECT_EQ(cellPlaces()[0], (std::pair<float, float>{115, 110}));
  EXPECT_EQ(view()->getStatLabel(0)->getString(), "1");  // even results
  harness_->advance(1.2);
  EXPECT_EQ(view()->getBowl()->getPosition(), (engine::Vec2{720, 600}));
  // Three red: its door and the odd door blink.
  const bool three[4] = {true, true, true, false};
  view()->showResult(three);
  EXPECT_TRUE(view()->getDoorBorder(5)->isVisible());
  EXPECT_TRUE(view()->getDoorBorder(1)->isVisible());
  EXPECT_EQ(view()->getStatLabel(3)->getString(), "1");
  EXPECT_EQ(view()->getStatLabel(4)->getString(), "1");
  // Shaking covers the discs again and plays the shaker for about 2.8 s.
  view()->shuffleDice();
  harness_->advance(1.2);
  EXPECT_FALSE(view()->getBowl()->isVisible());
  harness_->advance(2);
  EXPECT_TRUE(view()->getBowl()->isVisible());
  EXPECT_EQ(view()->getBowl()->getPosition(), (engine::Vec2{640, 520}));
}

TEST_F(XocDiaViewTest, TheRoadStartsColumnsOnASideChangeAndAfterSixAndScrolls) {
  view()->updateHistories({});
  for (int i = 0; i < 7; ++i) view()->addResult(0);
  view()->addResult(4);
  auto places = cellPlaces();
  ASSERT_EQ(places.size(), 8u);
  EXPECT_EQ(places[5], (std::pair<float, float>{115, 10}));
  EXPECT_EQ(places[6], (std::pair<float, float>{135, 110}));  // the seventh even
  EXPECT_EQ(places[7], (std::pair<float, float>{155, 110}));  // a change of side
  // Fill to sixteen columns, then one more scrolls the road by a column.
  for (int i = 0; i < 13; ++i) view()->addResult(i % 2 ? 4 : 2);
  EXPECT_EQ(view()->getVisibleCells().size(), 21u);
  view()->addResult(5);
  places = cellPlaces();
  EXPECT_EQ(places.size(), 16u);  // the first column (six evens) left the grid
  EXPECT_EQ(view()->getStatLabel(0)->getString(), "8");  // the seventh two-red and seven four-red
  for (const auto& [x, y] : places) EXPECT_GE(x, 115);
}

TEST_F(XocDiaViewTest, ARedrawOfTwentyAlternatingResultsDrawsTheLastNine) {
  std::vector<int> codes;
  for (int i = 0; i < 20; ++i) codes.push_back(i % 2 ? 5 : 3);
  view()->updateHistories(codes);
  const auto places = cellPlaces();
  ASSERT_EQ(places.size(), 9u);
  for (std::size_t i = 0; i < places.size(); ++i)
    EXPECT_EQ(places[i], (std::pair<float, float>{115 + 20.0f * i, 110}));
  EXPECT_EQ(view()->getStatLabel(3)->getString(), "5");  // odd: the last of the twenty is odd
  EXPECT_EQ(view()->getStatLabel(0)->getString(), "4");
}

TEST_F(XocDiaViewTest, WinnersGetTheirChipsAndLosersGoToTheHostOrVanish) {
  xocdia::Params::lHostId = -1;
  logic()->addUser([] {
    xocdia::User u;
    u.id = 9002;
    u.name = "Bot Lan";
    u.money = 100000;
    return u;
  }());
  view()->addUser(9002, "5", "Bot Lan", 100000);
  view()->bet(0, 2000, kMe);
  view()->bet(1, 5000, 9002);
  harness_->advance(1);
  const int before = view()->countVisibleChips();
  ASSERT_GT(before, 0);
  view()->showWinner({{kMe, {0, 0}}, {9002, {-5000, 0}}});
  // No label for net 0; a loser's label reads minus with dots.
  EXPECT_FALSE(view()->getWinLabel(0)->isVisible());
  EXPECT_TRUE(view()->getWinLabel(1)->isVisible());
  EXPECT_EQ(view()->getWinLabel(1)->getString(), "-5.000");
  harness_->advance(2);
  EXPECT_EQ(view()->countVisibleChips(), 0);
  EXPECT_EQ(view()->getDoorLabel(0, 1)->getString(), "");

  // A loser's chips vanish at once without a host, and fly to the host's seat with one.
  view()->bet(1, 5000, 9002);
  harness_->advance(1);
  view()->showWinner({{9002, {-5000, 0}}});
  EXPECT_EQ(view()->countVisibleChips(), 0);
  view()->bet(1, 5000, 9002);
  harness_->advance(1);
  xocdia::Params::lHostId = kMe;
  view()->showWinner({{9002, {-5000, 0}}});
  EXPECT_GT(view()->countVisibleChips(), 0);
  harness_->advance(2);
  EXPECT_EQ(view()->countVisibleChips(), 0);
  xocdia::Params::lHostId = -1;
}

TEST_F(XocDiaViewTest, StakesAndChipsAreWrittenByTheirSize) {
  view()->updateBetMoney(0, 99000, 150000, false);
  EXPECT_EQ(view()->getDoorLabel(0, 0)->getString(), "99.000");
  EXPECT_EQ(view()->getDoorLabel(0, 1)->getString(), GMCommon::convertMoney(150000));
  view()->updateBetMoney(0, 0, -5, false);
  EXPECT_EQ(view()->getDoorLabel(0, 0)->getString(), "");
  EXPECT_EQ(view()->getDoorLabel(0, 1)->getString(), "");
  EXPECT_EQ(view()->moneyToChips(27000), (std::vector<int>{4, 2, 1}));
  const float rates[6] = {2, 2, 1.5f, 15, 3, 3};
  view()->setBetRates(rates);
  EXPECT_EQ(view()->getDoorLabel(2, 4)->getString(), "(1x1.5)");
  // A chip above my money cannot be picked.
  view()->updateUserMoney(kMe, 3000);
  tapAt(650 + 90 * 3, 50);
  EXPECT_EQ(lastNotice(), text("xocdia_not_enough_money_to_pick_chip"));
  EXPECT_EQ(view()->getSelectedChip(), 0);
}

TEST_F(XocDiaViewTest, PoolsStayBoundedOverTwoHundredRounds) {
  std::size_t chipsAfterTen = 0;
  for (int round = 0; round < 200; ++round) {
    view()->startNewRound();
    view()->startBet();
    for (int k = 0; k < 8; ++k) view()->bet(k % 2, 1000 + 1000 * (k % 3), kMe);
    view()->updateBetMoney(0, 0, 150000, true);
    harness_->advance(0.6);
    const bool discs[4] = {round % 2 == 0, true, false, round % 3 == 0};
    view()->showResult(discs);
    view()->showWinner({{kMe, {1000, 0}}});
    harness_->advance(1.6);
    if (round == 10) chipsAfterTen = view()->getChipPoolSize();
  }
  EXPECT_EQ(view()->getChipPoolSize(), chipsAfterTen);
  EXPECT_LE(view()->getCellPoolSize(), 96u);
  EXPECT_LE(view()->getVisibleCells().size(), 96u);
}

TEST_F(XocDiaViewTest, RaiseBarTruncatesStepsAndHitsTheMaximum) {
  RaiseBar* bar = view()->getBuySlider();
  bar->setRaiseMoney(0, 1550);
  bar->onRaiseChangePercent(33);
  EXPECT_EQ(bar->getValue(), 511);
  EXPECT_EQ(bar->getLabel()->getString(), GMCommon::convertMoney(511));
  bar->getLabel()->setString("marker");
  bar->onRaiseChangePercent(33);  // the same percent: nothing is rewritten
  EXPECT_EQ(bar->getLabel()->getString(), "marker");
  bar->onRaiseChangePercent(100);
  EXPECT_EQ(bar->getValue(), 1550);
  bar->setRaiseMoney(500, 100);
  for (float p : {0.0f, 37.0f, 100.0f}) {
    bar->onRaiseChangePercent(p);
    EXPECT_EQ(bar->getValue(), 100) << p;
  }
}

TEST_F(XocDiaViewTest, TheBetTimerIsARingNotTheCardTablesReadyBadge) {
  // The table has no ready step: a "ready" badge over my avatar would say what is not so.
  auto* timer = dynamic_cast<engine::ProgressTimer*>(view()->getTimer());
  ASSERT_NE(timer, nullptr);
  ASSERT_TRUE(timer->isVisible());
  EXPECT_EQ(timer->getSprite()->getSpriteFrame(), GMImageManager::getInstance()->spriteFrame(kKeyPhom, "phom_timer_1.png"));
}

}  // namespace
