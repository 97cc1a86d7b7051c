/*
 * Tests the help screen opened from the header bar: four tabs, a page for each, and a hotline row
 * that dials through the platform bridge. The flow test unfolds rules, switches tabs, dials, then
 * closes and reopens the screen. It relies on state carried along the way, since the row left open
 * and the tab last chosen are what the later checks look for.
 */
#include "lobby/GMHelpUI.h"

#include <gtest/gtest.h>

#include "lobby/GMInboxLayer.h"
#include "tests/lobby/AccountFixture.h"
#include "ui/GMImageViewFrame.h"

namespace {

// Blanks go from the ends as well as from between the digits, and an empty number stays empty.
TEST(GMHelpUIRules, TheHotlineIsDialledWithoutBlanks) {
  EXPECT_EQ(GMHelpUI::hotline("1900 0000"), "19000000");
  EXPECT_EQ(GMHelpUI::hotline(" 0912 345 678 "), "0912345678");
  EXPECT_EQ(GMHelpUI::hotline(""), "");
}

class GMHelpUITest : public AccountFixture {};

TEST_F(GMHelpUITest, TabsKeepTheirUnfoldedRowsAndOnlyTheHotlineRowActs) {
  signInAs("tester");
  GMSelectGame* scene = runSelection();
  GMHeaderBarLayer* bar = barOf(scene);
  ASSERT_NE(bar, nullptr);
  bar->cbOpenHelpDialog();
  GMHelpUI* help = bar->getHelpUI();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->getLocalZOrder(), 991);
  stepFor(0.3);
  ASSERT_EQ(help->getTabs().size(), 4u);
  ASSERT_EQ(help->getPages().size(), 4u);
  // Index of the first visible page, or -1 when none is shown.
  auto visiblePage = [&] {
    for (size_t i = 0; i < help->getPages().size(); ++i)
      if (help->getPages().at(i)->isVisible()) return static_cast<int>(i);
    return -1;
  };
  EXPECT_EQ(visiblePage(), 0);

  // Rules: one title open at a time; touching the open one closes it.
  auto* rules = dynamic_cast<GMInboxLayer*>(help->getPages().at(0));
  ASSERT_NE(rules, nullptr);
  ASSERT_EQ(rules->getTitleRows().size(), 8u);
  tapOn(rules->getTitleRows().at(0));
  EXPECT_TRUE(GMInboxLayer::isRowOpen(rules->getTitleRows().at(0)));
  // Eight titles and one unfolded body make nine items.
  EXPECT_EQ(rules->getItems().size(), 9u);
  // The unfolding gets time to finish, so that the next tap meets the row at its final place.
  stepFor(0.8);
  tapOn(rules->getTitleRows().at(1));
  EXPECT_FALSE(GMInboxLayer::isRowOpen(rules->getTitleRows().at(0)));
  EXPECT_TRUE(GMInboxLayer::isRowOpen(rules->getTitleRows().at(1)));
  // Still nine: the first title's body went as the second one's came.
  EXPECT_EQ(rules->getItems().size(), 9u);
  EXPECT_EQ(rules->getIndex(rules->getItems().at(2)), 2);
  stepFor(0.8);
  ASSERT_TRUE(saveScreen("help.png"));

  // Another tab and back: the open row stays open.
  help->cbTab(help->getTabs().at(3));
  EXPECT_EQ(visiblePage(), 3);
  help->cbTab(help->getTabs().at(0));
  EXPECT_TRUE(GMInboxLayer::isRowOpen(rules->getTitleRows().at(1)));
  tapOn(rules->getTitleRows().at(1));
  EXPECT_EQ(rules->getItems().size(), 8u);

  // Information: the hotline row dials, the others do nothing.
  tapOn(help->getTabs().at(3));
  EXPECT_EQ(visiblePage(), 3);
  stepFor(0.1);
  ASSERT_TRUE(saveScreen("help_info.png"));
  tapOn(harness_->findByName("info_2", help));
  EXPECT_EQ(bridge_.count("callNumber"), 0);
  tapOn(harness_->findByName("info_6", help));
  ASSERT_EQ(bridge_.count("callNumber"), 1);
  EXPECT_EQ(bridge_.calls().back().args,
            (std::vector<std::string>{GMHelpUI::hotline(GMCommon::getInstance()->GetStringHelpByKey("thongtin_6_2"))}));
  // The expected number above comes from hotline() itself, so the absence of blanks is checked
  // separately here.
  EXPECT_EQ(bridge_.calls().back().args.at(0).find(' '), std::string::npos);

  // Closed and opened again: the same screen on the tab it was left on.
  help->forceCloseWithCallBack();
  stepFor(0.3);
  EXPECT_FALSE(help->isVisible());
  bar->cbOpenHelpDialog();
  EXPECT_EQ(bar->getHelpUI(), help);
  // The screen was hidden rather than rebuilt, so the information tab is still chosen.
  EXPECT_EQ(visiblePage(), 3);
}

}  // namespace
