// A player on the local servers: the launcher opens Tai Xiu over the scene, a stake goes through
// the keypad, the round closes on the dice the test chose, the prize arrives and is credited,
// the bet shows in the own-history popup, and closing the window unsubscribes.
#include <gtest/gtest.h>

#include "mini/TaiXiuPopupHistory.h"
#include "tests/mini/TaiXiuFixture.h"
#include "ui/BaseTable.h"
#include "ui/GMItemMoveFrame.h"
#include "ui/GMRadianMenu.h"

namespace {

using TaiXiuEndToEnd = TaiXiuFixture;

TEST_F(TaiXiuEndToEnd, BetCloseOnChosenDicePrizeHistoryAndUnsubscribe) {
  testserver::RoundSettings settings;
  settings.history = 30;
  settings.bots = 3;
  settings.seed = 11;
  startStack(settings);

  // A real tap on the launcher's Tai Xiu item: connect, log in, open, subscribe, first info.
  GMMenuMiniLayer* launcher = scene_->getMiniGameMenu();
  harness().tap(launcher->convertToWorldSpace(launcher->getRootButton()->getPosition()));
  harness().advance(GMMenuMiniLayer::kMenuSeconds + 0.05);
  engine::Node* item = launcher->getRadianMenu()->getChildByTag(2);
  ASSERT_TRUE(item);
  harness().tap(item->getParent()->convertToWorldSpace(item->getPosition()));
  ASSERT_TRUE(frameUntil([&] {
    window_ = dynamic_cast<TaiXiu*>(scene_->getChildByName(kNameTaiXiu));
    return window_ && window_->isVisible();
  }));
  EXPECT_EQ(cmdsOnLink(1), (std::vector<std::string>{cmdMiniLogin, cmdMiniSubscribe}));
  EXPECT_EQ(window_->getHistory().size(), 30u);

  seconds(10);
  tapNode(window_->getInput(true));
  tapKeys({"10.000", "10.000"});
  tapNode(window_->getOkButton());
  ASSERT_TRUE(frameUntil([&] { return text("myTai") == "20.000"; }));
  EXPECT_EQ(GMCommon::getInstance()->meData.money, 80000);
  EXPECT_EQ(balance(testserver::Currency::Main), 80000);

  // Five seconds before the end the host throws what the test chose: the window holds the result
  // until its own countdown ends.
  seconds(35);
  const int round = rounds_->round();
  rounds_->close({6, 5, 1});
  ASSERT_TRUE(frameUntil([&] { return window_->getResultHeldBack(); }));
  second();  // the pay: twice the stake
  ASSERT_TRUE(frameUntil([&] { return window_->getUnpaid(true) == 40000; }));
  EXPECT_EQ(balance(testserver::Currency::Main), 120000);
  harness().advance(4.5);
  ASSERT_FALSE(window_->getResultHeldBack());
  EXPECT_EQ(window_->getHistory().ids.back(), round);
  EXPECT_EQ(window_->getHistory().totals.back(), 12);
  harness().advance(12);  // credited (countdown + 10) s after the prize
  EXPECT_EQ(GMCommon::getInstance()->meData.money, 120000);
  EXPECT_EQ(window_->getUnpaid(true), 0);

  // The bet in the own history, from the page service.
  tapNode(window_->getButton("history"));
  TaiXiuPopupHistory* history = nullptr;
  for (engine::Node* child : scene_->getChildren())
    if (auto* popup = dynamic_cast<TaiXiuPopupHistory*>(child)) history = popup;
  ASSERT_TRUE(history);
  ASSERT_TRUE(frameUntil([&] { return history->getTable(true)->hasDrawed(); }));
  const std::vector<std::string>& cells = history->getTable(true)->getCells();
  ASSERT_EQ(cells.size(), 7u);
  EXPECT_EQ(cells[0], std::to_string(round));
  EXPECT_EQ(cells[2], "Tài");
  EXPECT_EQ(cells[4], "Tài");
  history->Close();

  tapNode(window_->getButton("close"));
  ASSERT_TRUE(server_->waitForMessage(cmdMiniUnsubscribe));
  EXPECT_EQ(fieldsOf(cmdMiniUnsubscribe).back(), (std::vector<std::string>{"TAI_XUU", "0"}));
  EXPECT_FALSE(scene_->getChildByName(kNameTaiXiu));
  EXPECT_TRUE(server_->waitFor([&] { return rounds_->subscribers(0).empty(); }));
}

}  // namespace
