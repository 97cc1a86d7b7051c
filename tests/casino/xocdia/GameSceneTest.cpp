// The Xoc Dia table scene headless: server pushes and taps in design coordinates.
#include "casino/xocdia/GameScene.h"

#include <gtest/gtest.h>

#include "casino/common/TableRules.h"
#include "casino/xocdia/RaiseBar.h"
#include "table/GMBaseChat.h"
#include "table/GMDialogInvite.h"
#include "table/GMListPlayer.h"
#include "table/GMUserInfoUI.h"
#include "ui/GMRankLayer.h"
#include "tests/casino/xocdia/XocDiaFixture.h"

namespace {

using xocdia::GameView;

// Adds nothing to the fixture; the subclass gives these tests a suite name of their own.
class XocDiaSceneTest : public XocDiaFixture {};

// The join message alone must bring logic, view and the shared meData to the same table state.
// open() puts me at table id 77, shown to players as table 5, with 1,500,000.
TEST_F(XocDiaSceneTest, OpeningATableSetsChipsLimitsAndStartsBetting) {
  open();
  EXPECT_EQ(scene_->getPhase(), 2);
  EXPECT_EQ(view()->getViewPhase(), 2);
  EXPECT_EQ(logic()->getChipValues(), (std::array<int, 5>{1000, 2000, 5000, 10000, 20000}));
  EXPECT_EQ(myMoney(), 1500000);
  EXPECT_EQ(view()->getSeatOf(kMe), 0);
  EXPECT_EQ(GMCommon::getInstance()->meData.tableNumber, 5);
  EXPECT_EQ(GMCommon::getInstance()->meData.moneyBlock, 1000 * GMSelectGame::GetkLockCurrentZone());
  EXPECT_EQ(view()->getTableCaption()->getString(), text("xocdia_table_vip") + " 5");
  // The second index of getDoorLabel picks one of a door's texts: 0 is my stake, 1 the door's
  // total, 2 my purchase and 4 the payout rate checked here.
  EXPECT_EQ(view()->getDoorLabel(2, 4)->getString(), "(1x15)");
  EXPECT_EQ(view()->getDoorLabel(4, 4)->getString(), "(1x3)");
  receive("1106", true, f({"9100", "Lan", "5", "30000"}));  // a short name shows by id
  EXPECT_EQ(view()->getSeatName(1)->getString(), "zv9100");

  // Even at the chip of 1,000: "3200" with currency, amount, door, my id, table.
  tapAt(353, 490);
  // sent() gives the fields of each message with this command, without the command itself. The
  // amount is the value of the selected chip, so one tap at the default chip stakes 1,000.
  const auto bets = sent("3200");
  ASSERT_EQ(bets.size(), 1u);
  EXPECT_EQ(bets[0], (std::vector<std::string>{"1", "1000", "0", "1001", "77"}));
  // Without a host the special doors are closed; that is the view's own notice.
  tapAt(275, 300);
  EXPECT_EQ(lastNotice(), text("xocdia_not_allowed_bet"));
  // The count is still the one bet from the tap on even, so the refused tap sent nothing.
  EXPECT_EQ(sentNow("3200").size(), 1u);
}

// The limit is tested against the stake already on the door plus the new chip: 16,000 + 5,000 =
// 21,000 passes 20,000, although 5,000 alone would fit. The check runs before sending, so no
// "3200" goes out.
TEST_F(XocDiaSceneTest, DoorLimitNoticeWritesTheLimitWithDots) {
  joinTable("9001", 0, -1, -1, {user(kMe, "Người chơi", 200000), user(9001, "Bot Hải", 5000000)});
  receive("3200", true, f({"1001", "16000", "2"}));
  EXPECT_EQ(logic()->getUserBetMoney(kMe, 2), 16000);
  tapAt(650 + 90 * 2, 50);  // the chip of 5,000
  EXPECT_EQ(view()->getSelectedChip(), 2);
  tapAt(275, 300);
  EXPECT_EQ(lastNotice(), casino::noMoreBetText(text("xocdia_no_more_bet"), "20.000"));
  EXPECT_TRUE(sentNow("3200").empty());
}

// Bet again replays the last round's stakes door by door. With no host the three-red door is
// closed, so its 5,000 is left out while even and odd are still sent.
TEST_F(XocDiaSceneTest, BetAgainRepeatsEvenAndOddOnlyWithoutAHostAndX2Doubles) {
  // A round with a host: even 2,000, odd 1,000, three red 5,000.
  joinTable("9001", 0, -1, -1, {user(kMe, "Người chơi", 200000), user(9001, "Bot Hải", 5000000)});
  receive("3200", true, f({"1001", "2000", "0"}));
  receive("3200", true, f({"1001", "1000", "1"}));
  receive("3200", true, f({"1001", "5000", "5"}));
  // The host leaves between rounds: the next round has none.
  endRound(-1, 4, "-1", {f({"0", "1001", "-8000", "0"}), f({"0", "9001", "8000", "1"})});
  // By 13 s the rest is over and the next round has reached betting, where the bet again buttons
  // show.
  harness_->advance(13);
  EXPECT_EQ(scene_->getPhase(), 2);
  EXPECT_EQ(scene_->getHostId(), -1);
  ASSERT_TRUE(view()->getBetAgainButton(0)->isVisible());
  tapAt(view()->getBetAgainButton(0)->getPosition().x, view()->getBetAgainButton(0)->getPosition().y);
  // The second argument is how many messages to expect. Sent messages add up over the test, so the
  // later call for four returns these two again, followed by the two doubled ones.
  auto bets = sent("3200", 2);
  ASSERT_EQ(bets.size(), 2u);
  EXPECT_EQ(bets[0][1], "2000");
  EXPECT_EQ(bets[0][2], "0");
  EXPECT_EQ(bets[1][1], "1000");
  EXPECT_EQ(bets[1][2], "1");
  // The test has passed in no server answer to these bets, yet the flag is already up.
  EXPECT_TRUE(scene_->getMyStakeFlag());

  scene_->handleBetAgainX2();
  bets = sent("3200", 4);
  ASSERT_EQ(bets.size(), 4u);
  // Doubling starts from the last round's 2,000 and 1,000, giving 4,000 and 2,000.
  EXPECT_EQ(bets[2][1], "4000");
  EXPECT_EQ(bets[3][1], "2000");
}

// Doubling goes out as a single "3900" for all my stakes, so every door has to be checked before
// it is sent: one door over its limit stops the whole request.
TEST_F(XocDiaSceneTest, DoubleChecksTheDoorsAndSendsOne3900) {
  open();
  receive("3200", true, f({"1001", "60000", "0"}));
  scene_->handleDoubleBet();  // 120,000 on even is over the 100,000 limit
  EXPECT_EQ(lastNotice(), casino::noMoreBetText(text("xocdia_no_more_bet"), "100.000"));
  EXPECT_TRUE(sentNow("3900").empty());
  // In "3900" the second field is 0 for a cancel and 1 for a double. The cancel also clears the
  // 60,000 on even, which would otherwise stop the next double.
  receive("3900", true, f({"1001", "0"}));  // my cancel
  EXPECT_EQ(myMoney(), 1500000);
  EXPECT_FALSE(scene_->getMyStakeFlag());
  receive("3200", true, f({"1001", "3000", "1"}));
  scene_->handleDoubleBet();
  const auto sentDouble = sent("3900");
  ASSERT_EQ(sentDouble.size(), 1u);
  EXPECT_EQ(sentDouble[0], (std::vector<std::string>{"77", "1"}));
  // The server relays the double with the user's id and no amounts, so the logic works out the new
  // stake from the one it holds: 3,000 becomes 6,000.
  receive("3900", true, f({"1001", "1"}));
  EXPECT_EQ(logic()->getUserBetMoney(kMe, 1), 6000);
}

TEST_F(XocDiaSceneTest, AnotherUsersCancelLeavesMyStakeFlag) {
  joinTable("-1", 0, -1, -1, {user(kMe, "Người chơi", 200000), user(9002, "Bot Lan", 30000)});
  receive("3200", true, f({"1001", "1000", "0"}));
  receive("3200", true, f({"9002", "5000", "1"}));
  // Betting through the scene raises the flag but moves no money: even still totals 1,000 at the
  // end, the amount relayed before this call. Stakes are counted when the server relays them.
  scene_->handleBet(0, 1000);
  ASSERT_TRUE(scene_->getMyStakeFlag());
  receive("3900", true, f({"9002", "0"}));
  EXPECT_TRUE(scene_->getMyStakeFlag());
  EXPECT_EQ(logic()->getUserMoney(9002), 30000);
  EXPECT_EQ(logic()->getBetMoney(1), 0);
  EXPECT_EQ(logic()->getBetMoney(0), 1000);
}

// Joining late has to rebuild what earlier pushes would have set up. After the host id and the
// elapsed seconds, joinTable takes the side on sale and then the refused side, with -1 for none.
TEST_F(XocDiaSceneTest, JoiningMidBettingWithARefusedAndASoldSide) {
  // Betting runs (elapsed 4 of 20); the host refused even and sold odd.
  joinTable("9001", 4, 1, 0,
            {user(9001, "Bot Hải", 5000000), user(9002, "Bot Lan", 300000, {2000, 7000, 1000, 0, 0, 3000}),
             user(kMe, "Người chơi", 200000)});
  EXPECT_EQ(scene_->getPhase(), 2);
  EXPECT_EQ(scene_->getHostId(), 9001);
  // The refusal gave back Lan's even and four-red stakes; odd's 7,000 is on sale.
  EXPECT_EQ(logic()->getBetMoney(0), 0);
  EXPECT_EQ(logic()->getBetMoney(2), 0);
  EXPECT_EQ(logic()->getBetMoney(1), 7000);
  EXPECT_EQ(logic()->getBetMoney(5), 3000);
  // The money in the join message is the amount before stakes. Lan staked 13,000 in all, the
  // refusal returned 2,000 + 1,000, and the remaining 10,000 is taken off here.
  EXPECT_EQ(logic()->getUserMoney(9002), 300000 - 10000);
  // Refusing even also closes four red and four white, the two special doors with an even count,
  // so three doors are listed for one refused side.
  EXPECT_EQ(view()->getRefusedDoors(), (std::vector<int>{0, 2, 3}));
  EXPECT_TRUE(view()->getDoorDim(0)->isVisible());
  EXPECT_EQ(view()->getSoldDoor(), 1);
  EXPECT_TRUE(view()->getBuyButton()->isVisible());
  EXPECT_EQ(view()->getDoorLabel(1, 1)->getString(), "7.000");
  // Even is refused and odd is on sale: both taps are turned down by the view.
  tapAt(353, 490);
  EXPECT_EQ(lastNotice(), text("xocdia_not_allowed_bet"));
  tapAt(927, 490);
  EXPECT_EQ(lastNotice(), text("xocdia_bet_is_selling"));
  EXPECT_TRUE(sentNow("3200").empty());

  // Buy: the first tap opens the slider, the second sends its value.
  tapAt(1200, 50);
  ASSERT_TRUE(view()->getBuySlider()->isVisible());
  // The slider runs up to the 7,000 on sale, so 50 percent offers 3,500.
  view()->getBuySlider()->onRaiseChangePercent(50);
  tapAt(1200, 50);
  const auto buys = sent("3600");
  ASSERT_EQ(buys.size(), 1u);
  EXPECT_EQ(buys[0], (std::vector<std::string>{"77", "3500"}));
  EXPECT_FALSE(view()->getBuySlider()->isVisible());
  receive("3600", true, f({"3500", "1001"}));
  EXPECT_EQ(logic()->getBoughtMoney(kMe), 3500);
  EXPECT_EQ(myMoney(), 200000 - 3500);
  EXPECT_EQ(view()->getDoorLabel(1, 2)->getString(), "3.500");
  // One purchase ends my buying: the button goes away although half of the 7,000 is still unsold.
  EXPECT_FALSE(view()->getBuyButton()->isVisible());
  // An amount of 0 means that nothing was bought, so it becomes a notice and not a purchase.
  receive("3600", true, f({"0", "1001"}));
  EXPECT_EQ(lastNotice(), text("xocdia_buy_no_bet"));
}

// The host may refuse one side a round. A second refusal has to be dropped whole, because applying
// it would return stakes that are still in play.
TEST_F(XocDiaSceneTest, ASecondRefusalInTheRoundDoesNothing) {
  joinTable("9001", 0, -1, -1, {user(9001, "Bot Hải", 5000000), user(kMe, "Người chơi", 200000)});
  receive("3200", true, f({"1001", "4000", "0"}));
  receive("3200", true, f({"1001", "1000", "3"}));
  // Two groups split by \x03: the refused doors, then one entry for each user with the id and the
  // amount returned for each door in the same order. Here 4,000 comes back from even and 1,000
  // from door 3, which restores the full 200,000.
  const std::string refusal = f({f({"0", "2", "3"}), f({"1001", "4000", "0", "1000"})}, "\x03");
  receive("3400", true, refusal);
  EXPECT_EQ(myMoney(), 200000);
  EXPECT_TRUE(logic()->hasRefusedBet());
  EXPECT_EQ(lastNotice(), text("xocdia_host_refuse"));
  receive("3200", true, f({"1001", "2000", "1"}));
  receive("3400", true, f({f({"1", "4", "5"}), f({"1001", "2000", "0", "0"})}, "\x03"));
  // Neither the stake nor the money moves: 2,000 stays on odd and 200,000 - 2,000 = 198,000 stays
  // with me.
  EXPECT_EQ(logic()->getUserBetMoney(kMe, 1), 2000);
  EXPECT_EQ(myMoney(), 198000);
  // Out-of-range doors change nothing either.
  receive("3400", true, f({f({"7", "-3", "9"}), ""}, "\x03"));
  EXPECT_EQ(logic()->getBetMoney(1), 2000);
}

// A rejoin carries my own stakes and purchase, and both come off the money it reports, just as
// they would have been taken off live.
TEST_F(XocDiaSceneTest, RejoinKeepsMyBetsAndShowsMyPurchase) {
  // The fields used here: 77 is the table id, 5 its number, 9001 the host, 20 and 12 the betting
  // and rest times, 6 the seconds elapsed, then the side on sale (0), the refused side (-1 for
  // none) and my purchase of 4,000.
  const std::string head = f({"1", "1000", "77", "0", "0", "", "5", "9001", "-1", "20", "12", "6", "0", "-1", "4000"});
  const std::string users = f({user(9001, "Bot Hải", 5000000), user(9002, "Bot Lan", 300000, {8000, 0, 0, 0, 0, 0}),
                               user(kMe, "Người chơi", 200000, {0, 3000, 0, 0, 0, 0})},
                              "\x02");
  receive("3", true, f({head, users}, "\x03"));
  EXPECT_EQ(scene_->getPhase(), 2);
  EXPECT_EQ(logic()->getUserBetMoney(kMe, 1), 3000);
  EXPECT_EQ(logic()->getBoughtMoney(kMe), 4000);
  EXPECT_EQ(myMoney(), 200000 - 3000 - 4000);
  EXPECT_EQ(view()->getDoorLabel(1, 0)->getString(), "3.000");
  EXPECT_EQ(view()->getDoorLabel(0, 2)->getString(), "4.000");
  EXPECT_EQ(view()->getSoldDoor(), 0);
  EXPECT_FALSE(view()->getBuyButton()->isVisible());
  EXPECT_EQ(lastNotice(), "");  // a rejoin shows no notices
}

// Settlement normally comes 5 s after the end of the round. When the rest is too short for that,
// it has to run before the new round clears the stakes, and it must not run again when the 5 s are
// up.
TEST_F(XocDiaSceneTest, SettlementRunsBeforeTheResetEvenWithAShortRest) {
  open(20, 5);
  receive("3200", true, f({"1001", "5000", "0"}));
  receive("3500", true, f({"9000", "1"}));
  receive("3600", true, f({"2000", "1001"}));
  EXPECT_EQ(myMoney(), 1500000 - 7000);
  endRound(-1, 2, "-1", {f({"0", "1001", "3000", "0"})});
  EXPECT_EQ(scene_->getPhase(), 3);
  // The rest is 5 s: the new round starts at 2 s, before the 5 s settlement.
  harness_->advance(2.2);
  EXPECT_EQ(scene_->getPhase(), 1);
  // Settling gives back the 7,000 laid out and adds the net result: 1,493,000 + 7,000 + 3,000 =
  // 1,503,000.
  EXPECT_EQ(myMoney(), 1500000 + 3000);
  EXPECT_EQ(GMCommon::getInstance()->meData.money, 1500000 + 3000);
  // This passes both the 5 s mark, where a second settlement would show, and the start of betting.
  harness_->advance(4);
  EXPECT_EQ(scene_->getPhase(), 2);
  EXPECT_EQ(myMoney(), 1500000 + 3000);  // settled once
  EXPECT_EQ(logic()->getHistories(), (std::vector<int>{0}));
}

TEST_F(XocDiaSceneTest, ARejoinInTheRestTakesTheServersMoneyAndDropsThePendingSettlement) {
  open();
  receive("3200", true, f({"1001", "5000", "0"}));
  endRound(-1, 2, "-1", {f({"0", "1001", "5000", "0"})});
  // Half a second is enough for the end of the round to be taken in, while its settlement is still
  // waiting.
  harness_->advance(0.5);
  // Back after a drop, 21 s into the round: the server's money already holds the result.
  const std::string head = f({"1", "1000", "77", "0", "0", "", "5", "-1", "-1", "20", "12", "21", "-1", "-1", "0"});
  receive("3", true, f({head, user(kMe, "Người chơi", 1505000)}, "\x03"));
  EXPECT_EQ(myMoney(), 1505000);
  // Goes past the moment the old settlement was due. Had it survived the rejoin, the 5,000 would
  // be added a second time.
  harness_->advance(6);
  EXPECT_EQ(myMoney(), 1505000);
}

// "nan" and "inf" are valid input for the standard number parsers, and every ordered comparison
// with NaN is false, so a test such as amount <= 0 would let it through. One bad amount taken off
// my money would spoil all later sums.
TEST_F(XocDiaSceneTest, ARelayedBetThatIsNoPositiveNumberChangesNoMoney) {
  open();
  for (const char* amount : {"-5000", "nan", "inf", "-inf", "0"}) {
    receive("3200", true, f({"1001", amount, "0"}));
    EXPECT_EQ(myMoney(), 1500000) << amount;
    EXPECT_EQ(logic()->getBetMoney(0), 0) << amount;
  }
}

// Here each door is judged by itself, unlike the double: even fails at 2 x 60,000 = 120,000 and
// shows the notice, and odd at 2 x 1,000 is still sent.
TEST_F(XocDiaSceneTest, BetAgainOverADoorLimitShowsTheLimit) {
  open();
  receive("3200", true, f({"1001", "60000", "0"}));
  receive("3200", true, f({"1001", "1000", "1"}));
  endRound(-1, 1, "-1", {f({"0", "1001", "-61000", "0"})});
  harness_->advance(13);
  ASSERT_EQ(scene_->getPhase(), 2);
  scene_->handleBetAgainX2();  // 120,000 on even is over its 100,000
  EXPECT_EQ(lastNotice(), casino::noMoreBetText(text("xocdia_no_more_bet"), "100.000"));
  const auto bets = sent("3200");
  ASSERT_EQ(bets.size(), 1u);  // odd's 2,000 still goes
  EXPECT_EQ(bets[0][2], "1");
}

// With the success flag false the body is plain text for the player and has none of the fields
// that these commands carry on success, so it must not be parsed as such.
TEST_F(XocDiaSceneTest, FailedEventsShowTheirTextAsANotice) {
  open();
  for (const char* cmd : {"1106", "1300", "1212", "3800"}) {
    receive(cmd, false, std::string("refused ") + cmd);
    EXPECT_EQ(lastNotice(), std::string("refused ") + cmd);
  }
}

// Counted in bytes, the first name would have six and pass as long enough, since its accented
// letter takes three bytes in UTF-8.
TEST_F(XocDiaSceneTest, AShortNameIsCountedInCharacters) {
  open();
  receive("1106", true, f({"9100", "Tuấn", "5", "30000"}));    // four characters, six bytes
  receive("1106", true, f({"9101", "Nguyễn", "5", "30000"}));  // six characters
  EXPECT_EQ(view()->getSeatName(1)->getString(), "zv9100");
  EXPECT_EQ(view()->getSeatName(2)->getString(), "Nguyễn");
}

// The part of a stake that found no taker is returned ahead of the settlement: 4,000 of my 10,000
// on odd comes back, and 6,000 stays in play.
TEST_F(XocDiaSceneTest, ReturnedStakesComeBackAfterASecond) {
  joinTable("9001", 0, -1, -1, {user(9001, "Bot Hải", 5000000), user(kMe, "Người chơi", 200000)});
  receive("3200", true, f({"1001", "10000", "1"}));
  endRound(1, 1, "9001", {f({"4000", "1001", "6000", "0"}), f({"0", "9001", "-6000", "0"})});
  harness_->advance(1.1);
  EXPECT_EQ(myMoney(), 200000 - 10000 + 4000);
  EXPECT_EQ(logic()->getUserBetMoney(kMe, 1), 6000);
  harness_->advance(4.2);
  // The settlement returns the 6,000 still in play and adds the 6,000 won: 194,000 + 12,000 =
  // 206,000.
  EXPECT_EQ(myMoney(), 200000 + 6000);
  harness_->advance(8);
  // The next round's bet again repeats the whole 10,000.
  EXPECT_EQ(logic()->getLastMyBets()[1], 10000);
}

// Users missing from the end message are marked for removal, so an empty list marks everyone, me
// included. The marks are kept as pending, which leaves time for a user to come back.
TEST_F(XocDiaSceneTest, AnEndWithoutUsersMarksEveryoneForRemoval) {
  joinTable("-1", 0, -1, -1, {user(kMe, "Người chơi", 200000), user(9002, "Bot Lan", 30000)});
  endRound(-1, 7, "-1", {});
  EXPECT_EQ(scene_->getPendingRemovals(), (std::vector<double>{1001, 9002}));
  EXPECT_EQ(logic()->getHistories(), (std::vector<int>{3}));  // 7 white reads as four white
  // One flag for each of the four discs, true for red, so four white discs are all false.
  const bool* discs = scene_->getDiscs();
  EXPECT_FALSE(discs[0] || discs[1] || discs[2] || discs[3]);
  // A user who sits down again is kept.
  receive("1106", true, f({"9002", "Bot Lan", "5", "30000"}));
  EXPECT_EQ(scene_->getPendingRemovals(), (std::vector<double>{1001}));
}

// With a stake in a running round, back does not leave: each tap switches the registered leave on
// or off and shows the matching notice.
TEST_F(XocDiaSceneTest, BackLeavesInPhaseOneAndRegistersTheLeaveWithAStake) {
  open();
  receive("3200", true, f({"1001", "1000", "0"}));
  scene_->handleBet(1, 1000);
  tapAt(50, 750);
  EXPECT_TRUE(scene_->getLeaveAfterRound());
  EXPECT_EQ(lastNotice(), text("register_leave_table"));
  tapAt(50, 750);
  EXPECT_FALSE(scene_->getLeaveAfterRound());
  EXPECT_EQ(lastNotice(), text("cancel_leave_table"));
  EXPECT_FALSE(onLobby());
  // In phase 1 back leaves at once.
  endRound(-1, 2, "-1", {f({"0", "1001", "0", "0"})});
  harness_->advance(9.1);
  ASSERT_EQ(scene_->getPhase(), 1);
  tapAt(50, 750);
  EXPECT_EQ(sent("1103").size(), 1u);
  EXPECT_TRUE(stepUntil([&] { return onLobby(); }));
}

TEST_F(XocDiaSceneTest, FourQuickEntriesMakeBackRegisterTheLeave) {
  // This scene's entry was the first; three more within 5 s each.
  for (int i = 0; i < 3; ++i) {
    harness_->setWallClock(harness_->wallClock() + 1000);
    logic()->init();
  }
  ASSERT_EQ(logic()->getNumOfSpamJoin(), 3);
  open();
  scene_->handleBackToLobby();
  EXPECT_TRUE(scene_->getLeaveAfterRound());
  EXPECT_TRUE(sentNow("1103").empty());
}

TEST_F(XocDiaSceneTest, HostRegistrationNoticesAndTheHostsChipsHide) {
  joinTable("-1", 0, -1, -1, {user(kMe, "Người chơi", 2000000), user(9001, "Bot Hải", 5000000)});
  tapAt(640, 390);  // register
  const auto reg = sent("3300");
  ASSERT_EQ(reg.size(), 1u);
  EXPECT_EQ(reg[0], (std::vector<std::string>{"1001", "1", "77"}));
  receive("3300", true, "1001");
  EXPECT_EQ(lastNotice(), "Người chơi " + text("xocdia_register_host"));
  EXPECT_TRUE(view()->getResignButton()->isVisible());
  // -1 means no next host and carries no id, so the name in the notice has to come from the
  // candidate known until now.
  receive("3300", true, "-1");
  EXPECT_EQ(lastNotice(), "Người chơi " + text("xocdia_resign_host"));
  // Registered again, because the resignation above would otherwise leave me without the claim.
  receive("3300", true, "1001");
  endRound(-1, 2, "1001", {f({"0", "1001", "0", "0"}), f({"0", "9001", "0", "0"})});
  harness_->advance(13);
  ASSERT_EQ(scene_->getHostId(), 1001);
  EXPECT_TRUE(view()->getHostMark()->isVisible());
  EXPECT_FALSE(view()->getChipButton(0)->isVisible());
  tapAt(353, 490);
  EXPECT_EQ(lastNotice(), text("xocdia_host_can_not_bet"));
  // A bet on even shows my refuse and sell buttons; refuse sends "3400" once.
  receive("3200", true, f({"9001", "2000", "0"}));
  ASSERT_TRUE(view()->getRefuseButton(0)->isVisible());
  ASSERT_TRUE(view()->getSellButton(0)->isVisible());
  tapAt(view()->getRefuseButton(0)->getPosition().x, view()->getRefuseButton(0)->getPosition().y);
  const auto refusals = sent("3400");
  ASSERT_EQ(refusals.size(), 1u);
  EXPECT_EQ(refusals[0], (std::vector<std::string>{"77", "0"}));
  // Both buttons go as soon as the refusal is sent, before any answer, so a second tap cannot send
  // it again.
  EXPECT_FALSE(view()->getRefuseButton(0)->isVisible());
  EXPECT_FALSE(view()->getSellButton(0)->isVisible());
}

// The client answers "3700" with its own history as a comma list closed by -1. Three white discs
// are code 4.
TEST_F(XocDiaSceneTest, HistoryIsAnsweredAndReceivedWithOnlyResultCodes) {
  open();
  endRound(-1, 3, "-1", {f({"0", "1001", "0", "0"})});
  receive("3700", true, "");
  const auto answer = sent("3800");
  ASSERT_EQ(answer.size(), 1u);
  EXPECT_EQ(answer[0], (std::vector<std::string>{"77", "4,-1"}));
  receive("3800", true, "3,0,9,5,-1");
  // The 9 is no result code and is dropped, and -1 ends the list. The received results are older,
  // so they go in front of my own 4.
  EXPECT_EQ(logic()->getHistories(), (std::vector<int>{3, 0, 5, 4}));
  EXPECT_EQ(view()->getVisibleCells().size(), 4u);
}

// There are nine seats, 0 to 8. Place 9 is the first waiting place: its user counts as seatless
// until a seat is freed.
TEST_F(XocDiaSceneTest, ATenthUserWaitsWithoutASeatAndTakesAFreedOne) {
  std::vector<std::string> users{user(kMe, "Người chơi", 200000)};
  for (int i = 1; i <= 9; ++i) users.push_back(user(9000 + i, "Khách số " + std::to_string(i), 100000));
  joinTable("-1", 30, -1, -1, users);
  EXPECT_EQ(view()->getSeatlessCount(), 1);
  EXPECT_EQ(view()->getSeatlessLabel()->getString(), "1");
  EXPECT_EQ(view()->getSeatOf(9009), 9);
  receive("1103", true, f({"9003", "-1"}));  // no stake: goes now
  // The waiting user moves into the very seat that 9003 held; the others keep theirs.
  EXPECT_EQ(view()->getSeatOf(9009), 3);
  EXPECT_EQ(view()->getSeatlessCount(), 0);
  EXPECT_FALSE(view()->getSeatlessLabel()->getParent()->isVisible());
}

// Each dialog is opened by an icon, a seat or a server answer, found by its type in the scene, and
// closed again before the next step, with settle() letting its movement finish.
TEST_F(XocDiaSceneTest, PlayerListProfileInviteAndChatOpenTheirDialogs) {
  joinTable("-1", 0, -1, -1, {user(kMe, "Người chơi", 200000), user(9002, "Bot Lan", 30000)});
  tapAt(1240, 670);  // the player list icon
  const auto asked = sent("3910");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], (std::vector<std::string>{"1001", "77"}));
  receive("3910", true, f({f({"Bot Lan", "30000"}), f({"Người chơi", "200000"})}, "\x02"));
  auto* list = dynamic_cast<GMListPlayer*>(
      harness_->findIf([](engine::Node* n) { return dynamic_cast<GMListPlayer*>(n) != nullptr; }));
  ASSERT_NE(list, nullptr);
  settle();
  list->forceCloseWithCallBack();
  settle();

  // A seat's avatar asks for the profile; the money shown is the table money.
  tapAt(GameView::kSeatPlaces[1][0], GameView::kSeatPlaces[1][1]);
  const auto info = sent("121001");
  ASSERT_EQ(info.size(), 1u);
  EXPECT_EQ(info[0], (std::vector<std::string>{"9002"}));
  receive("121001", true, f({"9002", "999999", "1", "Bot Lan", "a", "b", "c", "999999"}));
  auto* profile = dynamic_cast<GMUserInfoUI*>(
      harness_->findIf([](engine::Node* n) { return dynamic_cast<GMUserInfoUI*>(n) != nullptr; }));
  ASSERT_NE(profile, nullptr);
  EXPECT_NE(profile->getKickButton(), nullptr);  // as at Baccarat: another's profile offers the kick
  settle();
  profile->forceCloseWithCallBack();
  settle();

  // Only names longer than five characters are offered for invitations; none left is a notice.
  receive("1212", true, f({f({"5", "An", "100"})}, "\x02"));
  // "An" has two characters, so the filtered list is empty and no dialog opens.
  EXPECT_EQ(lastNotice(), text("list_free_user_null"));
  receive("1212", true, f({f({"5", "Khách mời", "100"})}, "\x02"));
  auto* invite = dynamic_cast<GMDialogInvite*>(
      harness_->findIf([](engine::Node* n) { return dynamic_cast<GMDialogInvite*>(n) != nullptr; }));
  ASSERT_NE(invite, nullptr);
  settle();
  invite->forceCloseWithCallBack();
  settle();

  tapAt(1140, 750);  // chat
  ASSERT_NE(scene_->getChatPopup(), nullptr);
  // Calls the popup's own callback in place of typing, the same way a written line reaches the
  // scene.
  scene_->getChatPopup()->getCallBackChat()("xin chào");
  const auto lines = sent("1300");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0][1], "xin chào");
  EXPECT_EQ(lastNotice(), "xin chào");  // my bubble, at my seat
}

}  // namespace
