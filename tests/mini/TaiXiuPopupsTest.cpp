/*
 * Tests the popups that belong to the Tai Xiu window: a single round, the own history, the
 * ranking, the road charts and the guide. Some tests open the window on the local server and wait
 * with frameUntil for pages to arrive; others create a popup, or an offline window, and feed it
 * page texts or messages directly. Popups are added to the hosting scene, so a test taps a button
 * and then looks for the popup's type among the scene's children.
 */
#include <gtest/gtest.h>

#include "engine/render/DrawNode.h"
#include "engine/render/Label.h"
#include "mini/TaiXiuPopupGuide.h"
#include "mini/TaiXiuPopupHistory.h"
#include "mini/TaiXiuPopupRank.h"
#include "mini/TaiXiuPopupRound.h"
#include "mini/TaiXiuPopupSoiCau.h"
#include "tests/mini/TaiXiuFixture.h"
#include "ui/BaseTable.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMCheckBoxFrame.h"

namespace {

using TaiXiuPopups = TaiXiuFixture;

// Gives the first direct child of the wanted type, or null when there is none, which is also how a
// test sees that a popup has closed. With two of one type open it would return the earlier child,
// so close the old one before opening another.
template <class Popup>
Popup* findPopup(engine::Node* scene) {
  for (engine::Node* child : scene->getChildren())
    if (auto* popup = dynamic_cast<Popup*>(child)) return popup;
  return nullptr;
}

// A missing label becomes a text that matches no expected value, so the check fails with a
// readable message and does not crash on a null pointer.
std::string labelText(engine::Label* label) { return label ? label->getString() : "<none>"; }

TEST_F(TaiXiuPopups, RoundPopupStepsThroughTheWindowsRoundsFromTheirPages) {
  testserver::RoundSettings settings;
  // Nineteen past rounds before round 300 are 281 to 299, so index 0 is round 281 and index 1 is
  // 282.
  settings.history = 19;
  settings.firstRound = 300;
  TaiXiu* window = openLive(settings);
  ASSERT_TRUE(window);
  tapNode(window->getMarks()[0]);  // the oldest
  auto* popup = findPopup<TaiXiuPopupRound>(scene_);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->getIndex(), 0);
  EXPECT_TRUE(popup->getSpinner()->isVisible());
  tapNode(popup->getStepButton(true));  // loading: ignored
  EXPECT_EQ(popup->getIndex(), 0);
  ASSERT_TRUE(frameUntil([&] { return !popup->getSpinner()->isVisible(); }));
  EXPECT_EQ(labelText(popup->getLabel("session")), "281");
  tapNode(popup->getStepButton(false));  // nothing before the oldest
  EXPECT_EQ(popup->getIndex(), 0);
  // The step was refused without asking for a page; a hidden spinner shows that no loading began.
  EXPECT_FALSE(popup->getSpinner()->isVisible());
  tapNode(popup->getStepButton(true));
  EXPECT_EQ(popup->getIndex(), 1);
  ASSERT_TRUE(frameUntil([&] { return !popup->getSpinner()->isVisible(); }));
  EXPECT_EQ(labelText(popup->getLabel("session")), "282");
}

TEST_F(TaiXiuPopups, RoundPageShowsRefundsDateAndDiceAndKeepsSpinningOnABadPage) {
  auto* popup = TaiXiuPopupRound::create(scene_);
  scene_->addChild(popup);
  popup->setVecRefID({9});
  popup->showHistoryRound(0);
  // REFUND is swapped for a number by with() below, so the same page can be read with and without
  // a refund of its own.
  const std::string page = R"({"phien":9,"date":"2016-04-15T10:20:30","result":1,"box1":6,"box2":5,"box3":1,)"
                           R"("tongtai":50000,"tongxuu":30000,"refund":REFUND,)"
                           R"("listTai":[{"time":"10:20:30","acc":"an","refund":0,"bet":5000}],"listXuu":[["10:21:00","binh",0,700]]})";
  auto with = [&](const char* refund) {
    std::string body = page;
    body.replace(body.find("REFUND"), 6, refund);
    return body;
  };
  // A page lacking the expected members is dropped, and the popup keeps waiting.
  popup->onLoadRoundSuccess("{\"phien\":9}");
  EXPECT_TRUE(popup->getSpinner()->isVisible());
  popup->onLoadRoundSuccess(with("0"));
  EXPECT_FALSE(popup->getSpinner()->isVisible());
  // With a refund of 0 in the page, the popup works it out from the totals: 50000 - 30000 = 20000,
  // shown on the larger side.
  EXPECT_EQ(labelText(popup->getLabel("taiRefund")), "20.000");
  EXPECT_EQ(labelText(popup->getLabel("xiuRefund")), "0");
  EXPECT_EQ(labelText(popup->getLabel("taiTotal")), "50.000");
  EXPECT_EQ(labelText(popup->getLabel("diceTotal")), "12");
  EXPECT_NE(labelText(popup->getLabel("time")).find("  2016-04-15"), std::string::npos);
  // The label takes the day from the page's date and leaves out its time of day.
  EXPECT_EQ(labelText(popup->getLabel("time")).find("10:20"), std::string::npos);
  popup->onLoadRoundSuccess(with("15000"));
  // A refund given by the page is used as it is, and the difference of 20000 no longer counts.
  EXPECT_EQ(labelText(popup->getLabel("taiRefund")), "15.000");
  // Bets as objects (as the page service sends them) and as arrays both fill their table.
  EXPECT_TRUE(engine::Texts::findLabel(popup->getTable(true), "an", false));
  EXPECT_TRUE(engine::Texts::findLabel(popup->getTable(true), "5K", false));
  EXPECT_TRUE(engine::Texts::findLabel(popup->getTable(false), "binh", false));
}

TEST_F(TaiXiuPopups, APopupClosedBeforeItsPageIsReleasedWhenThePageComes) {
  TaiXiu* window = openLive();
  ASSERT_TRUE(window);
  window->openHistory();
  auto* popup = findPopup<TaiXiuPopupHistory>(scene_);
  ASSERT_TRUE(popup);
  // The test's own reference keeps the popup alive after Close(), so that its count can still be
  // read. It must be given back at the end.
  popup->retain();
  popup->Close();
  EXPECT_GT(popup->getReferenceCount(), 1u);  // the two requests hold it
  // A count of 1 means that both requests have let go and just the test's reference is left.
  EXPECT_TRUE(frameUntil([&] { return popup->getReferenceCount() == 1; }));
  popup->release();

  // A round the service does not know: the request fails, the spinner keeps turning, the steps
  // stay locked, and the popup is let go all the same.
  auto* round = TaiXiuPopupRound::create(scene_);
  scene_->addChild(round);
  round->setVecRefID({424242, 424243});
  harness().step(0);  // the creation's autorelease let go
  // The count is taken before the request starts, so the extra reference seen below belongs to
  // that request alone.
  const unsigned held = round->getReferenceCount();
  round->showHistoryRound(0);
  EXPECT_EQ(round->getReferenceCount(), held + 1);
  ASSERT_TRUE(frameUntil([&] { return round->getReferenceCount() == held; }));
  EXPECT_TRUE(round->getSpinner()->isVisible());
  tapNode(round->getStepButton(true));
  // A second round is in the list, so the step is refused because the page never loaded and not
  // because the list has ended.
  EXPECT_EQ(round->getIndex(), 0);
}

TEST_F(TaiXiuPopups, HistoryAndRankTablesFillTheCurrencyTheirPageNames) {
  auto* history = TaiXiuPopupHistory::create(scene_);
  scene_->addChild(history);
  EXPECT_TRUE(history->getTable(true)->isVisible());
  EXPECT_FALSE(history->getTable(false)->isVisible());
  history->onLoadHistorySuccess("not json");
  // Text that is not JSON leaves both the table and the popup as they were.
  EXPECT_FALSE(history->getTable(true)->hasDrawed());
  history->onLoadHistorySuccess(
      R"([{"phien":12,"thoigian":"t","cuadat":1,"dat":5000,"ketqua":0,"prize":0,"refund":0,"timeInput":"t","moneyType":0}])");
  // A moneyType of 0 sends the rows to the free currency's table, though the main currency's table
  // is the one on show.
  EXPECT_TRUE(history->getTable(false)->hasDrawed());
  EXPECT_FALSE(history->getTable(true)->hasDrawed());
  EXPECT_EQ(history->getTable(false)->getCells().size(), 7u);

  auto* rank = TaiXiuPopupRank::create(scene_);
  scene_->addChild(rank);
  rank->onLoadRankSuccess(R"({"moneytype":5,"data":[{"acc":"an","money":1500}]})");
  // The ranking spells the member "moneytype", and here the value 5 leads to the free currency's
  // table.
  EXPECT_TRUE(rank->getTable(false)->hasDrawed());
  EXPECT_FALSE(rank->getTable(true)->hasDrawed());
  // Switching tabs shows the other table.
  auto tabs = harness().findAllIf([&](engine::Node* n) { return dynamic_cast<GMCheckBoxFrame*>(n) != nullptr; }, rank);
  ASSERT_EQ(tabs.size(), 2u);
  tapNode(tabs[0]);  // the free currency's
  EXPECT_TRUE(rank->getTable(false)->isVisible());
  EXPECT_FALSE(rank->getTable(true)->isVisible());
}

TEST_F(TaiXiuPopups, RoadChartsDrawTheirTwoPages) {
  TaiXiu* window = openOffline();
  std::vector<std::array<int, 3>> thrown;
  // Every third round totals 10, which is Xỉu, and the others 12, which is Tài: 50 against 100 of
  // the 150. The last one, i = 149, is 6-5-1.
  for (int i = 0; i < 150; ++i) thrown.push_back(i % 3 == 0 ? std::array<int, 3>{4, 3, 3} : std::array<int, 3>{6, 5, 1});
  info(30, historyText(thrown));
  tapNode(window->getButton("soicau"));
  auto* popup = findPopup<TaiXiuPopupSoiCau>(scene_);
  ASSERT_TRUE(popup);
  // The number 700 comes from the session field that info() sends, not from the ids in the
  // history, which end at 150.
  EXPECT_EQ(labelText(popup->getLabel("lastSession")), "Phiên gần nhất (#700)");
  EXPECT_EQ(labelText(popup->getLabel("lastResult")), "Tài (6-5-1)");
  // Every round the session info brought is counted; only the newest 120 are drawn.
  EXPECT_EQ(labelText(popup->getLabel("beadTai")), "Tài: 100");
  EXPECT_EQ(labelText(popup->getLabel("beadXiu")), "Xỉu: 50");
  for (engine::DrawNode* node : {popup->getRoadDots(), popup->getSumLine(), popup->getDiceLine(1), popup->getDiceLine(3)})
    EXPECT_EQ(node->getLineWidth(), 2);
  EXPECT_GT(popup->getSumLine()->triangleCount(), 0u);
  EXPECT_TRUE(popup->getPageCharts()->isVisible());
  tapNode(popup->getPageButton(true));
  EXPECT_TRUE(popup->getPageRoads()->isVisible());
  EXPECT_FALSE(popup->getPageCharts()->isVisible());
  // The button of the page on show is disabled and the other one enabled, so the two swap at each
  // change.
  EXPECT_FALSE(popup->getPageButton(true)->isEnabled());
  tapNode(popup->getPageButton(false));
  EXPECT_TRUE(popup->getPageCharts()->isVisible());
  EXPECT_TRUE(popup->getPageButton(true)->isEnabled());
  EXPECT_FALSE(popup->getPageButton(false)->isEnabled());
  tapNode(popup->getDiceCheck(2));
  // Each die has its own check box, and clearing one hides that die's line and leaves the others
  // drawn.
  EXPECT_FALSE(popup->getDiceLine(2)->isVisible());
  EXPECT_TRUE(popup->getDiceLine(1)->isVisible());

  // Few rounds: the session only, the placeholder result.
  popup->Close();
  info(30, rounds(5));
  tapNode(window->getButton("soicau"));
  auto* few = findPopup<TaiXiuPopupSoiCau>(scene_);
  ASSERT_TRUE(few);
  // All five rounds were thrown 6-5-1, so this text is not taken from them. The sum line stays
  // empty as well.
  EXPECT_EQ(labelText(few->getLabel("lastResult")), "Xỉu(5-3-2)");
  EXPECT_EQ(few->getSumLine()->triangleCount(), 0u);
}

TEST_F(TaiXiuPopups, GuideShowsTheHelpTextAndCloses) {
  TaiXiu* window = openOffline();
  info(30);
  tapNode(window->getButton("guide"));
  auto* guide = findPopup<TaiXiuPopupGuide>(scene_);
  ASSERT_TRUE(guide);
  // The open guide is included in this count, so closing it must lower the number by exactly one.
  const size_t windows = MiniGameManager::getInstance()->getNumberMiniGameActive();
  tapNode(harness().findByName("close", guide));
  EXPECT_FALSE(findPopup<TaiXiuPopupGuide>(scene_));
  EXPECT_EQ(MiniGameManager::getInstance()->getNumberMiniGameActive(), static_cast<int>(windows) - 1);
}

}  // namespace
