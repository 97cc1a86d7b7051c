/*
 * Drives the Tai Xiu window with messages, taps and simulated time, then reads its labels, inputs
 * and balances. The first group opens the window offline and feeds it hand-made messages; the
 * later group runs against a stepped server and also checks the fields the window sends. The
 * countdown links most of the behaviour: it decides when stakes close, when a result may show and
 * when a room switch or an event bet is accepted. The tests therefore depend on the exact number
 * of seconds stepped before each check.
 */
#include "mini/TaiXiu.h"

#include <gtest/gtest.h>

#include "engine/render/Label.h"
#include "mini/TaiXiuPopupHistory.h"
#include "tests/mini/TaiXiuFixture.h"
#include "ui/BaseTable.h"
#include "ui/GMButtonFrame.h"

namespace {

using TaiXiuWindow = TaiXiuFixture;

TEST_F(TaiXiuWindow, TheFirstSessionInfoShowsTheWindowEvenWhenFailed) {
  scene_->showDialogWaitingMiniGame();
  TaiXiu* window = openOffline();
  EXPECT_FALSE(window->isVisible());
  // Even a failed message has to end the waiting dialog, or the player would stay stuck behind it.
  receive(cmdTaiXiuInfo, false, {"Lỗi"});
  harness().step(0);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(scene_->IsShowDialogWaitingMiniGame());
  EXPECT_EQ(window->getCountdown(), 0);  // nothing of a failed message is read
}

TEST_F(TaiXiuWindow, TheLastFiveSecondsTurnRedAndTakeTheStakesAway) {
  TaiXiu* window = openOffline();
  // Two ticks from 8 give 6, where stakes are still open; the third gives 5 and closes them. The
  // keypad is opened first to show that it is taken away in the middle of an entry.
  info(8);
  tapNode(window->getInput(true));
  EXPECT_TRUE(window->getKeypad()->isVisible());
  harness().advance(2);
  EXPECT_EQ(text("countdown"), "00:06");
  EXPECT_TRUE(window->getInput(true)->isTouchEnabled());
  harness().advance(1);
  EXPECT_EQ(text("countdown"), "00:05");
  const engine::Color4B red{255, 0, 0, 255};
  EXPECT_EQ(window->getLabel("countdown")->getTextColor(), red);
  EXPECT_FALSE(window->getInput(true)->isTouchEnabled());
  EXPECT_FALSE(window->getInput(false)->isTouchEnabled());
  EXPECT_FALSE(window->getKeypad()->isVisible());
  // Set back to 9 by the server, the ticks of 6 to 9 s leave the red as it is; from 10 up white.
  update(9, true);
  harness().advance(1);
  EXPECT_EQ(text("countdown"), "00:08");
  EXPECT_EQ(window->getLabel("countdown")->getTextColor(), red);
  // 12 is four away from the 8 on display, beyond the tolerance of two, so the window takes it
  // over and the next tick shows 11.
  update(12, true);
  harness().advance(1);
  EXPECT_EQ(text("countdown"), "00:11");
  EXPECT_EQ(window->getLabel("countdown")->getTextColor(), (engine::Color4B{255, 255, 255, 255}));
}

TEST_F(TaiXiuWindow, UpdatesResyncTheCountdownOnlyWhenMoreThanTwoApart) {
  TaiXiu* window = openOffline();
  // Each pair holds the countdown before and after an update that says 40. 43 and 37 are three
  // away and jump to 40; 42 and 38 are within two and stay, so small timing differences do not
  // make the display jump. Totals and player counts are taken over in every case.
  const std::pair<int, int> cases[] = {{43, 40}, {42, 42}, {38, 38}, {37, 40}};
  for (auto [countdown, after] : cases) {
    info(countdown + 40);  // a new round: countdown - 40 .. , then step it down
    info(countdown);
    update(40, true);
    EXPECT_EQ(window->getCountdown(), after) << countdown;
    EXPECT_EQ(text("taiTotal"), "1.500");
    EXPECT_EQ(text("xiuPlayers"), "(4)");
  }
}

TEST_F(TaiXiuWindow, AResultWaitsForTheCountdownToEnd) {
  TaiXiu* window = openOffline();
  info(3, rounds(5));
  // With 3 s left the result is held back, and the history must stay at five rounds too: a sixth
  // mark would give the outcome away early.
  result(6, "6,5,1");
  EXPECT_TRUE(window->getResultHeldBack());
  EXPECT_EQ(window->getHistory().size(), 5u);
  harness().advance(2);
  EXPECT_EQ(window->getHistory().size(), 5u);
  harness().advance(1);  // the third tick reaches 0
  EXPECT_FALSE(window->getResultHeldBack());
  ASSERT_EQ(window->getHistory().size(), 6u);
  EXPECT_TRUE(window->getShaker()->isVisible());
  // By now the shaker has given way to the dice and their total.
  harness().advance(1.9);
  EXPECT_FALSE(window->getShaker()->isVisible());
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(window->getDie(i)->isVisible());
  EXPECT_EQ(text("diceTotal"), "12");
  EXPECT_TRUE(window->getLabel("diceTotal")->isVisible());

  // At 0 a result shows at once; a missing die shows no picture.
  result(7, "4,3");
  // The missing die counts as 0 in the total: 4 + 3 + 0 = 7.
  EXPECT_EQ(window->getHistory().totals.back(), 7);
  harness().advance(1.9);
  EXPECT_TRUE(window->getDie(0)->isVisible());
  EXPECT_FALSE(window->getDie(2)->isVisible());
}

TEST_F(TaiXiuWindow, HistoryStripAndItsTrim) {
  TaiXiu* window = openOffline();
  std::vector<std::array<int, 3>> seven(7, {4, 3, 3});
  seven.back() = {6, 5, 1};
  info(30, historyText(seven));
  const auto& marks = window->getMarks();
  // Marks beyond the length of the history are hidden. A tag is an index into the history, so with
  // 25 rounds the 19 marks carry 6 to 24.
  for (int k = 0; k < 19; ++k) {
    EXPECT_EQ(marks[k]->isVisible(), k < 7) << k;
    if (k < 7) {
      EXPECT_EQ(marks[k]->getTag(), k);
    }
  }
  // The background moves with the number of marks shown: seven put it at 283.
  EXPECT_FLOAT_EQ(window->getStripBackground()->getPositionX(), 7 * 36 + 31);

  info(30, rounds(25));
  EXPECT_EQ(marks[0]->getTag(), 6);
  EXPECT_EQ(marks[18]->getTag(), 24);
  info(30, "");  // kept
  EXPECT_EQ(window->getHistory().size(), 25u);
  // Unlike the empty text above, a text that is no whole number of rounds clears the history, and
  // the strip's background goes with it.
  info(30, "1,2,3,4,5,6,7,8,9,10,11,12,13,14");
  EXPECT_EQ(window->getHistory().size(), 0u);
  EXPECT_FALSE(window->getStripBackground()->isVisible());

  info(0, rounds(130));  // nothing left to count down: the result shows at once
  result(131, "1,1,1");
  // The trim of a full history applies here as well: 130 - 20 + 1.
  EXPECT_EQ(window->getHistory().size(), 111u);
}

TEST_F(TaiXiuWindow, MyStakesOfTheRoomAndTheInputsThatStayOpen) {
  TaiXiu* window = openOffline();
  // The first pair of stakes belongs to room 0 and the second to room 1, Tai before Xiu; the last
  // argument says which room is shown. A stake on one side closes the other side's input but
  // leaves its own open for more. The amount in room 1 is expected without a thousands dot.
  info(30, "", "0,0,15000,0", 1);
  EXPECT_EQ(text("myTai"), "15000");
  EXPECT_TRUE(window->getInput(true)->isTouchEnabled());
  EXPECT_FALSE(window->getInput(false)->isTouchEnabled());
  info(30, "", "0,12500,0,0", 0);
  EXPECT_EQ(text("myXiu"), "12.500");
  EXPECT_FALSE(window->getInput(true)->isTouchEnabled());
}

TEST_F(TaiXiuWindow, KeypadBuildsAmountsAndChecksThemBeforeSending) {
  TaiXiu* window = openOffline();
  info(40);
  tapNode(window->getInput(true));
  tapNode(window->getModeButton());  // digits
  EXPECT_EQ(window->getModeButton()->getTitleText(), "Chọn nhanh");
  tapKeys({"1", "2", "000"});
  EXPECT_EQ(window->getInput(true)->getTitleText(), "12.000");
  tapKeys({"Xóa"});
  EXPECT_EQ(window->getAmount(), 1200);
  // 1200 has four digits, so six more reach the limit of ten. The next key must be refused with
  // the amount unchanged.
  tapKeys({"3", "4", "5", "6", "7", "8"});  // 10 digits
  EXPECT_EQ(window->getAmount(), 1200345678);
  tapKeys({"9"});
  EXPECT_EQ(toastText(), "Số tiền bạn đặt quá lớn !");
  EXPECT_EQ(window->getAmount(), 1200345678);

  // An amount belongs to the side it was typed for; changing sides clears it, so it cannot be
  // staked on the wrong one.
  tapNode(window->getInput(false));  // the other side starts again
  EXPECT_EQ(window->getAmount(), 0);
  EXPECT_EQ(window->getInput(true)->getTitleText(), "0");
  tapNode(window->getModeButton());  // quick keys
  tapKeys({"5.000", "10.000", "10.000"});
  EXPECT_EQ(window->getInput(false)->getTitleText(), "25.000");
  // Puts the balance below the 25.000 entered, so OK is refused with the balance as the maximum.
  GMCommon::getInstance()->meData.money = 15000;
  tapNode(window->getOkButton());
  EXPECT_EQ(toastText(), "Bạn chỉ đặt được tối đa 15.000 Au");
  EXPECT_FALSE(window->getKeypad()->isVisible());

  // The free currency, through a room switch.
  tapNode(window->getCurrencyButton());
  // The dimmed button marks a switch that has been asked for; the info for room 1 then completes
  // it.
  EXPECT_EQ(window->getCurrencyButton()->getOpacity(), 150);
  info(40, "", "0,0,0,0", 1);
  EXPECT_FALSE(window->getMainCurrency());
  tapNode(window->getInput(true));
  tapNode(window->getModeButton());
  tapKeys({"9", "9"});
  tapNode(window->getOkButton());
  EXPECT_EQ(toastText(), "Số tiền đặt cược phải lớn hơn 100 Xu");
  // This refusal keeps the keypad open, unlike the one for too large an amount.
  EXPECT_TRUE(window->getKeypad()->isVisible());
}

TEST_F(TaiXiuWindow, RoomSwitchOnlyBeforeTheLastSeconds) {
  TaiXiu* window = openOffline();
  info(5);
  tapNode(window->getCurrencyButton());
  EXPECT_EQ(toastText(), "Không thể chuyển room. Xin vui lòng đợi hết phiên");
  // The button must not dim, since a refused switch leaves nothing to wait for.
  EXPECT_EQ(window->getCurrencyButton()->getOpacity(), 255);
}

TEST_F(TaiXiuWindow, EachPrizeIsCreditedOnceEvenWithACloseBetween) {
  TaiXiu* window = openOffline();
  info(0, "", "0,0,0,0", 0, false);
  GM_ME_Data& me = GMCommon::getInstance()->meData;
  // The fields are the session, the currency (1 main, 0 free) and the amount. Credits come after a
  // delay, so a second prize can arrive while the first still waits.
  receive(evtTaiXiuPrize, true, {"700", "1", "8000"});
  harness().advance(5);
  receive(evtTaiXiuPrize, true, {"700", "0", "3000"});
  harness().step(0);
  EXPECT_EQ(window->getCurrentSession(), 700);
  // The first prize is now 10.5 s old and paid, the second 5.5 s old and still waiting.
  harness().advance(5.5);  // the first credit
  EXPECT_EQ(me.money, 108000);
  EXPECT_EQ(me.moneyFree, 50000);
  EXPECT_EQ(window->getUnpaid(true), 0);
  EXPECT_EQ(window->getUnpaid(false), 3000);
  // Closing pays what is still waiting, 50000 + 3000 in the free currency, and must not pay the
  // 8000 a second time.
  window->Close();  // the second one, not yet credited, is not lost
  EXPECT_EQ(me.money, 108000);
  EXPECT_EQ(me.moneyFree, 53000);
}

TEST_F(TaiXiuWindow, EventBetOnlyInItsWindowOfTime) {
  MiniGameManager::getInstance()->setTaiXiuEventID("tx0001");
  TaiXiu* window = openOffline();
  EXPECT_TRUE(window->getEventBanner()->isVisible());
  info(60);
  EXPECT_FALSE(window->getInput(true)->isTouchEnabled());  // the banner holds the stakes
  // At 60 s the event bet comes too early, and the refusal leaves the banner up for another try;
  // at 30 s the same tap is accepted.
  tapNode(window->getEventButton(true));
  EXPECT_EQ(toastText(), "Chưa đến thời gian đặt cửa. Xin vui lòng đợi phiên mới!");
  EXPECT_TRUE(window->getEventBanner()->isVisible());
  info(30);
  tapNode(window->getEventButton(true));
  EXPECT_FALSE(window->getEventBanner()->isVisible());
  // The accepted bet uses up the id, so it cannot be staked again. The inputs then follow the
  // chosen side.
  EXPECT_EQ(MiniGameManager::getInstance()->getTaiXiuEventID(), "");
  EXPECT_TRUE(window->getInput(true)->isTouchEnabled());
  EXPECT_FALSE(window->getInput(false)->isTouchEnabled());
}

// ---- on the stepped server -------------------------------------------------------------------

TEST_F(TaiXiuWindow, AKeypadBetTravelsAndItsReplyAddsToTheStake) {
  TaiXiu* window = openLive();
  ASSERT_TRUE(window);
  seconds(3);
  tapNode(window->getInput(true));
  tapKeys({"10.000"});
  tapNode(window->getOkButton());
  ASSERT_TRUE(server_->waitForMessage(cmdTaiXiuBet));
  // The amount comes first and the round last. 47 is the time left: the round began at 50 s and
  // three have passed.
  const std::vector<std::string> expected = {"10000", "1", "1", "47", "1001", std::to_string(rounds_->round())};
  EXPECT_EQ(fieldsOf(cmdTaiXiuBet).at(0), expected);
  // The stake changes when the reply arrives, not at the tap, so frames are run until it shows.
  // The balance goes from 100000 to 90000 with it.
  ASSERT_TRUE(frameUntil([&] { return text("myTai") == "10.000"; }));
  EXPECT_EQ(GMCommon::getInstance()->meData.money, 90000);
  EXPECT_FALSE(window->getInput(false)->isTouchEnabled());

  tapNode(window->getInput(true));
  tapKeys({"5.000"});
  tapNode(window->getOkButton());
  ASSERT_TRUE(frameUntil([&] { return text("myTai") == "15.000"; }));
  EXPECT_EQ(GMCommon::getInstance()->meData.money, 85000);
  // The server's balance must match the window's own after both bets: 100000 - 10000 - 5000.
  EXPECT_EQ(balance(testserver::Currency::Main), 85000);
}

TEST_F(TaiXiuWindow, TheRoomSwitchTravelsAndTheNextInfoAppliesIt) {
  TaiXiu* window = openLive();
  ASSERT_TRUE(window);
  seconds(30);  // 20 s left
  tapNode(window->getCurrencyButton());
  ASSERT_TRUE(server_->waitForMessage(cmdMiniChangeRoom));
  // The last two fields are the room being left and the room wanted. The window changes over with
  // the info that follows, hence the wait on its room.
  EXPECT_EQ(fieldsOf(cmdMiniChangeRoom).at(0), (std::vector<std::string>{"TAI_XUU", "0", "1"}));
  ASSERT_TRUE(frameUntil([&] { return window->getRoom() == 1; }));
  EXPECT_FALSE(window->getMainCurrency());
  EXPECT_EQ(window->getCurrencyButton()->getOpacity(), 255);
  EXPECT_EQ(text("session"), "#" + std::to_string(rounds_->round()));
}

TEST_F(TaiXiuWindow, TheEventBetIsSentOnceWithItsId) {
  testserver::RoundSettings settings;
  settings.event = "tx0001";
  // The server gets the event id through its settings and the window through the manager; both
  // must hold the same one.
  MiniGameManager::getInstance()->setTaiXiuEventID("tx0001");
  TaiXiu* window = openLive(settings);
  ASSERT_TRUE(window);
  seconds(20);  // 30 s left
  tapNode(window->getEventButton(false));
  ASSERT_TRUE(server_->waitForMessage(cmdTaiXiuBet));
  const auto sent = fieldsOf(cmdTaiXiuBet).at(0);
  // The event id is a seventh field after the six of a keypad bet. The size is asserted first
  // because indexing past the end of a vector is undefined.
  ASSERT_EQ(sent.size(), 7u);
  EXPECT_EQ(sent[0], "2000");
  EXPECT_EQ(sent[2], "0");
  EXPECT_EQ(sent[6], "tx0001");
  // The reply carries a text: the stake shows, no balance moves.
  ASSERT_TRUE(frameUntil([&] { return text("myXiu") == "2.000"; }));
  EXPECT_EQ(GMCommon::getInstance()->meData.money, 100000);
  EXPECT_EQ(balance(testserver::Currency::Main), 100000);
}

}  // namespace
