// The Baccarat table scene on injected server messages and taps: joining, the round clock, the
// money checks, the banker seat, history for newcomers, leaving.
#include "casino/baccarat/GameScene.h"

#include <gtest/gtest.h>

#include "casino/baccarat/GameView.h"
#include "engine/render/ProgressTimer.h"
#include "lobby/GMSelectGame.h"
#include "tests/casino/baccarat/BaccaratFixture.h"

namespace {

using baccarat::GameView;
using Fields = std::vector<std::string>;

class BaccaratScene : public BaccaratFixture {};

TEST_F(BaccaratScene, OpeningATableSeatsMeSetsItsChipsAndRunsTheBettingPhase) {
  openTable();
  // Seat 2 is mine at every table these tests open, and other users fill seats from 0.
  EXPECT_EQ(view()->seatOf(kMe), 2);
  EXPECT_EQ(view()->seatMoney(2)->getString(), GMCommon::convertMoney(1500000));
  EXPECT_EQ(logic()->getChipValue(0), 1000);
  // Chips are multiples of the table bet: the first is 1 x 1,000 and the last 20 x 1,000.
  EXPECT_EQ(logic()->getChipValue(4), 20000);
  EXPECT_EQ(view()->captionLabel()->getString(), key("xocdia_table_vip") + " 12");
  EXPECT_EQ(view()->betLabel()->getString(), "1.000");
  // One door takes at most 100 table bets.
  EXPECT_EQ(scene_->getDoorLimit(), 100000);
  // The record the lobby and the mini-games read.
  EXPECT_EQ(GMCommon::getInstance()->meData.moneyBlock, 1000 * 100);
  EXPECT_EQ(GMCommon::getInstance()->meData.tableNumber, 12);
  EXPECT_EQ(scene_->getRoundState(), 1);
  EXPECT_EQ(view()->getState(), 1);
  EXPECT_TRUE(view()->timer()->isVisible());
  EXPECT_EQ(scene_->getOpenDialogCount(), 0u);  // the waiting spinner closed
  // Slightly more than the 20 s of betting, so that the closing step has surely run.
  wait(20.1);
  EXPECT_EQ(scene_->getRoundState(), 2);
  EXPECT_FALSE(view()->timer()->isVisible());
  // The lobby's Baccarat tables open this scene (a new one clears the model: last here).
  EXPECT_NE(dynamic_cast<baccarat::GameScene*>(GMSelectGame::GetGameByID(16)), nullptr);
}

TEST_F(BaccaratScene, AChipAndADoorSendTheBetAndItsEchoMovesTheMoney) {
  openTable();
  tapChip(2);
  EXPECT_EQ(view()->getSelectedChip(), 2);
  tapDoor(3);
  const auto bets = sent("4200");
  ASSERT_EQ(bets.size(), 1u);
  // The second field is the stake of chip 2, five table bets, followed by the door and the table
  // id.
  EXPECT_EQ(bets[0], (Fields{"1", "5000", "3", "77"}));
  // The flag is set when the bet is sent, before any echo; the money waits for the echo below.
  EXPECT_TRUE(scene_->getBetFlag());

  betEvent(kMe, 5000, 3);
  sitDown(2002, "nguoi_choi_hai");
  betEvent(2002, 2000, 3);
  EXPECT_EQ(moneyOf(kMe), 1495000);
  // My own echo also updates the shared record, which has to agree with the model.
  EXPECT_EQ(GMCommon::getInstance()->meData.money, 1495000);
  EXPECT_EQ(view()->myBetLabel(3)->getString(), "5.000");
  // My 5,000 and the other user's 2,000 add up in the door total, while the label above shows my
  // part alone.
  EXPECT_EQ(view()->totalLabel(3)->getString(), "7.000");
  // A door outside 0-4 is ignored.
  betEvent(2002, 2000, 7);
  // 500,000 - 2,000: only the bet on door 3 was taken.
  EXPECT_EQ(moneyOf(2002), 498000);
}

TEST_F(BaccaratScene, BetsAreCheckedAgainstMoneyTheDoorLimitAndTheRound) {
  openTable();
  for (int i = 0; i < 4; ++i) betEvent(kMe, 20000, 0);
  betEvent(kMe, 10000, 0);
  betEvent(kMe, 5000, 0);
  betEvent(kMe, 2000, 0);
  betEvent(kMe, 1000, 0);  // 98,000 on the banker
  // Forgets the earlier traffic, so the check below sees only what this tap sends.
  home_->clearReceived();
  tapChip(2);
  tapDoor(0);
  // 98,000 + 5,000 would be 103,000. The refusal is local, and no request leaves the client.
  EXPECT_EQ(notice(), "Mỗi cửa chỉ được đặt tối đa 100.000");
  EXPECT_TRUE(sentNow("4200").empty());
  tapChip(1);  // 2,000 fits: 100,000 exactly
  tapDoor(0);
  EXPECT_EQ(sent("4200").size(), 1u);

  // Outside betting nothing is sent.
  home_->clearReceived();
  wait(20.1);
  tapDoor(1);
  EXPECT_EQ(notice(), key("xocdia_bet_time_out"));
  EXPECT_TRUE(sentNow("4200").empty());
}

TEST_F(BaccaratScene, ARelayedBetThatIsNoPositiveNumberChangesNoMoney) {
  openTable();
  // NaN needs its own check, because every ordered comparison with it is false and a plain test
  // for amount <= 0 would let it pass. An infinite amount would empty the balance.
  for (const char* amount : {"nan", "-5000", "inf", "0"}) {
    receive("4200", true, fields({num(kMe), amount, "0"}));
    EXPECT_EQ(moneyOf(kMe), 1500000) << amount;
    EXPECT_EQ(logic()->getBetMoney(0), 0) << amount;
  }
}

TEST_F(BaccaratScene, BetAgainOverTheDoorLimitShowsTheLimit) {
  openTable();
  betEvent(kMe, 60000, 0);
  betEvent(kMe, 1000, 1);
  receive("1114", true, endBody({5, 3}, {-1, -1, 0}, {0, 1, -1, 2, 3, -1}, {{kMe, -1000, false}}));
  // The next round starts 12 s after the round end and its betting 3 s later, so 16 s lands inside
  // the betting phase.
  wait(16);
  ASSERT_EQ(scene_->getRoundState(), 1);
  home_->clearReceived();
  scene_->handleBetAgainX2();  // 120,000 on the banker is over its 100,000
  EXPECT_EQ(notice(), "Mỗi cửa chỉ được đặt tối đa 100.000");
  const auto bets = sent("4200");
  // Doors are judged one by one, so the refusal of door 0 does not stop door 1.
  ASSERT_EQ(bets.size(), 1u);  // the player's 2,000 still goes
  EXPECT_EQ(bets[0][2], "1");
}

TEST_F(BaccaratScene, AChipIDoNotAffordIsRefusedAndMyMoneyGreysIt) {
  GMCommon::getInstance()->meData.money = 6000;
  openTable();
  tapChip(3);  // 10,000
  EXPECT_EQ(notice(), key("xocdia_not_enough_money_to_pick_chip"));
  // A refused chip leaves the earlier choice in place, and the marker stays with it.
  EXPECT_EQ(view()->getSelectedChip(), 0);
  EXPECT_EQ(view()->chipMarker()->getPosition(), view()->chip(0)->getPosition());
  tapChip(2);
  EXPECT_EQ(view()->getSelectedChip(), 2);
  // A second tap on the chosen chip does not unselect it: the refusal further down still concerns
  // 5,000, as 1,000 would have been affordable.
  tapChip(2);
  tapDoor(0);
  ASSERT_EQ(sent("4200").size(), 1u);
  betEvent(kMe, 5000, 0);
  home_->clearReceived();
  tapDoor(0);  // 1,000 left, 5,000 asked
  EXPECT_EQ(notice(), key("xocdia_not_enough_money_to_bet"));
  EXPECT_TRUE(sentNow("4200").empty());
}

TEST_F(BaccaratScene, BackLeavesBeforeAStakeAndTogglesTheLeaveFlagAfterOne) {
  openTable();
  betEvent(kMe, 1000, 0);
  tapDoor(0);  // sets the bet flag
  ASSERT_TRUE(scene_->getBetFlag());
  // With a stake on the table the button only registers the wish to leave, and each press flips
  // it.
  scene_->handleBackToLobby();
  EXPECT_TRUE(scene_->getLeaveFlag());
  EXPECT_EQ(notice(), key("register_leave_table"));
  scene_->handleBackToLobby();
  EXPECT_FALSE(scene_->getLeaveFlag());
  EXPECT_EQ(notice(), key("cancel_leave_table"));
  // An odd number of presses ends with the flag set, which the next round start acts on.
  scene_->handleBackToLobby();
  EXPECT_TRUE(scene_->getLeaveFlag());
  EXPECT_FALSE(onLobby());

  // The round ends; its next start takes me back to the lobby.
  wait(20.1);
  receive("1114", true, endBody({7, 3}, {-1, -1, 0}, {0, 1, -1, 2, 3, -1}, {{kMe, 950}}));
  // Just past the round start at 12 s, the point where a registered leave is carried out.
  wait(12.1);
  EXPECT_TRUE(onLobby());
  // The leave request goes out once, despite three presses.
  EXPECT_EQ(sent("1103").size(), 1u);
}

// The bet flag is still clear, so nothing has to be waited for and the leave is not deferred.
TEST_F(BaccaratScene, BackBeforeAnyStakeLeavesAtOnce) {
  openTable();
  tapAt(50, 750);
  settle();
  EXPECT_TRUE(onLobby());
  EXPECT_EQ(sent("1103")[0], (Fields{"77"}));
  EXPECT_EQ(sent("110701").size(), 1u);
}

TEST_F(BaccaratScene, JoiningDuringBettingShowsTheStakesAndSeatsEveryone) {
  std::vector<BaccaratSeatUser> list = {{2002, "nguoi_choi_a", 100000, {5000, 0, 0, 0, 0}},
                                        {kMe, "Người chơi", 1500000},
                                        {3003, "ab", 50000, {0, 2000, 0, 0, 0}}};
  receive("1105", true, guestBody(list, 5));
  EXPECT_EQ(view()->seatOf(2002), 0);
  EXPECT_EQ(view()->seatOf(kMe), 2);
  EXPECT_EQ(view()->seatOf(3003), 1);
  EXPECT_EQ(view()->seatName(1)->getString(), "zv3003");  // a short name
  // The money sent still held the stakes.
  EXPECT_EQ(moneyOf(2002), 95000);
  EXPECT_EQ(logic()->getUser(2002).roundStake, 5000);
  EXPECT_EQ(logic()->getBetMoney(0), 5000);
  EXPECT_EQ(view()->totalLabel(0)->getString(), "5.000");
  EXPECT_EQ(view()->myBetLabel(0)->getString(), "");
  EXPECT_EQ(scene_->getRoundState(), 1);
  wait(15.1);  // 20 - 5 seconds of betting were left
  EXPECT_EQ(scene_->getRoundState(), 2);
}

TEST_F(BaccaratScene, JoiningDuringTheRevealLowersMoneyByTheNetThenRaisesIt) {
  // 24 s into a round of 20 + 15: 11 s of the reveal are left.
  receive("1105", true, guestBody({{kMe, "Người chơi", 1500000}, {2002, "nguoi_choi_a", 120000, {10000, 0, 0, 0, 0}}}, 24));
  EXPECT_EQ(scene_->getRoundState(), 0);  // no betting scheduled
  EXPECT_EQ(logic()->getBetMoney(0), 10000);
  EXPECT_EQ(moneyOf(2002), 110000);
  receive("1114", true, endBody({7, 3}, {-1, -1, 0}, {0, 1, -1, 2, 3, -1}, {{kMe, 0}, {2002, 9500}}));
  EXPECT_EQ(scene_->getRemainingResultTime(), 11);
  EXPECT_TRUE(logic()->getHistories().empty());  // the result is in the history a newcomer gets
  // The balance sent already held the win, so the label drops to 100,500 to keep the result hidden
  // until the reveal.
  EXPECT_EQ(view()->seatMoney(0)->getString(), GMCommon::convertMoney(110000 - 9500));
  // The model is settled at once: 100,500 + 10,000 stake + 9,500 net = 120,000.
  EXPECT_EQ(moneyOf(2002), 120000);
  wait(1.1);  // the wins show 1 s after the round end here
  EXPECT_EQ(view()->seatMoney(0)->getString(), GMCommon::convertMoney(120000));
}

TEST_F(BaccaratScene, AJoinLateInTheRevealShowsItAtOnceAndStartsTheNextRoundInTwoSeconds) {
  receive("1105", true, guestBody({{kMe, "Người chơi", 1500000}, {2002, "nguoi_choi_a", 120000, {10000, 0, 0, 0, 0}}}, 30));
  // The relayed list already includes the round being revealed, so its last code, 0, must not
  // reach the road yet.
  receive("3800", true, "1,2,0,-1");
  EXPECT_EQ(logic()->getHistories(), (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(view()->road().counters()[1], 1);  // the newest code waits for the reveal
  EXPECT_EQ(view()->road().counters()[0], 0);

  receive("1114", true, endBody({7, 3}, {-1, -1, 0}, {0, 1, -1, 2, 3, -1}, {{kMe, 0}, {2002, 9500}}));
  EXPECT_EQ(scene_->getRemainingResultTime(), 5);
  // Still three codes: adding the round end's result as well would record the same round twice.
  EXPECT_EQ(logic()->getHistories().size(), 3u);
  // T = 5: the cards, the box, the road and the wins at once.
  wait(0.05);
  EXPECT_TRUE(view()->card(true, 0)->isVisible());
  EXPECT_TRUE(view()->doorBox(0)->isVisible());
  EXPECT_EQ(view()->road().counters()[0], 1);
  EXPECT_EQ(view()->seatMoney(0)->getString(), GMCommon::convertMoney(120000));
  wait(1.75);
  // 1.8 s after the round end, just short of the new start at 2 s.
  EXPECT_EQ(scene_->getRoundState(), 2);
  wait(0.3);  // startRound 2 s after the round end
  EXPECT_EQ(scene_->getRoundState(), 0);
  wait(3);
  EXPECT_EQ(scene_->getRoundState(), 1);
}

TEST_F(BaccaratScene, ARejoinStopsTheOldClockAndKeepsMyStakes) {
  openTable();
  wait(5);
  // 18 of the 20 s have passed by the server's count, whereas the local clock had used only 5.
  receive("3", true, rejoinBody({{kMe, "Người chơi", 1500000, {0, 3000, 0, 0, 0}}}, 18));
  EXPECT_EQ(view()->myBetLabel(1)->getString(), "3.000");
  EXPECT_EQ(moneyOf(kMe), 1497000);
  wait(2.1);  // the new clock closes at 20 - 18 s; the old one would have run 15 s more
  EXPECT_EQ(scene_->getRoundState(), 2);
  // 16.1 s after the rejoin, beyond the point where the old clock would have ended, and the state
  // has not moved.
  wait(14);
  EXPECT_EQ(scene_->getRoundState(), 2);
  // The flag comes from the stakes in the rejoin message, as no bet was tapped in this test.
  EXPECT_TRUE(scene_->getBetFlag());
}

TEST_F(BaccaratScene, AUserLeavingWithAStakeStaysUntilTheNextRound) {
  openTable();
  sitDown(2002, "nguoi_choi_hai");
  sitDown(3003, "nguoi_choi_ba");
  betEvent(2002, 1000, 1);
  receive("1103", true, fields({"2002", "-1"}));
  receive("1103", true, fields({"3003", "-1"}));
  EXPECT_EQ(view()->seatOf(3003), -1);  // no stake: gone at once
  EXPECT_EQ(view()->seatOf(2002), 0);
  // A user with a stake is queued for removal, because the settlement and the reveal still need
  // the seat.
  EXPECT_EQ(scene_->getPendingRemovals(), (std::vector<double>{2002}));
  wait(20.1);
  receive("1114", true, endBody({7, 3}, {-1, -1, 0}, {0, 1, -1, 2, 3, -1}, {{kMe, 0}, {2002, -1000, true}}));
  // Even the leaving mark in the settlement does not empty the seat during the reveal.
  EXPECT_EQ(view()->seatOf(2002), 0);
  wait(12.1);
  EXPECT_EQ(view()->seatOf(2002), -1);
  // The round start clears both the seat and the model entry, so the two stay in step.
  EXPECT_FALSE(logic()->hasUser(2002));
}

TEST_F(BaccaratScene, TheRegisteredHostTakesTheBankerSeatAtTheNextRound) {
  openTable();
  sitDown(2002, "nguoi_choi_hai", 5000000);
  receive("4300", true, "2002");
  EXPECT_EQ(notice(), "nguoi_choi_hai " + key("xocdia_register_host"));
  EXPECT_FALSE(view()->registerButton()->isVisible());
  // A registration is only announced; the banker changes when a round end names the next host and
  // a new round begins.
  EXPECT_EQ(scene_->getHostId(), -1);
  wait(20.1);
  receive("1114", true, endBody({7, 3}, {-1, -1, 0}, {0, 1, -1, 2, 3, -1}, {{kMe, 0}, {2002, 0}}, 2002));
  wait(15.1);
  EXPECT_EQ(scene_->getHostId(), 2002);
  EXPECT_EQ(baccarat::Params::lHostId, 2002);
  EXPECT_TRUE(view()->bankerMarker()->isVisible());
  EXPECT_EQ(view()->bankerMarker()->getPosition(), GameView::kSeatPlaces[0] + engine::Vec2(45, 45));
  // The timer moves to the banker's seat as well.
  EXPECT_EQ(view()->timer()->getPosition(), GameView::kSeatPlaces[0]);
  // The banker resigns: the notice names him.
  receive("4300", true, "-1");
  // The message is only -1, so the name has to come from the host known so far.
  EXPECT_EQ(notice(), "nguoi_choi_hai " + key("xocdia_resign_host"));
  EXPECT_TRUE(view()->registerButton()->isVisible());

  // My own registration is counted: a third one in a round is refused here.
  tapAt(640, 600);
  EXPECT_EQ(sent("4300")[0], (Fields{"1001", "1", "77"}));
  receive("4300", true, "1001");
  receive("4300", true, "-1");
  // Only one registration was tapped, so the relayed ones with my id are what reach the limit.
  receive("4300", true, "1001");
  home_->clearReceived();
  scene_->handleRegisterHost();
  EXPECT_EQ(notice(), key("xocdia_no_more_action"));
  EXPECT_TRUE(sentNow("4300").empty());
}

TEST_F(BaccaratScene, AHistoryRequestIsAnsweredWithTheTablesCodes) {
  openTable();
  receive("3800", true, "340,1,-1");
  wait(20.1);
  // A tie without pairs has the code 2, which is appended to the two relayed codes.
  receive("1114", true, endBody({6, 6}, {-1, -1, 2}, {0, 1, -1, 2, 3, -1}, {{kMe, 0}}));
  receive("3700", true, "");
  // The table id goes first, then the codes from oldest to newest, closed by -1 as in the relayed
  // form.
  EXPECT_EQ(sent("3800")[0], (Fields{"77", "340,1,2,-1"}));
}

TEST_F(BaccaratScene, ARoundEndWithAThirdCardFollowsTheRevealPlan) {
  openTable();
  sitDown(2002, "nguoi_choi_hai");
  betEvent(kMe, 2000, 0);
  wait(20.1);
  // The banker's third slot holds card 12 and the player's is -1, so one side draws a third card.
  // All times below count from this message.
  receive("1114", true, endBody({3, 8}, {-1, -1, 1}, {0, 1, 12, 6, 7, -1}, {{kMe, -2000}, {2002, 0}}));
  EXPECT_EQ(scene_->getRemainingResultTime(), 15);
  EXPECT_EQ(logic()->getHistories(), (std::vector<int>{1}));
  // The money is settled at once in the model, shown with the wins.
  EXPECT_EQ(moneyOf(kMe), 1498000 - 2000 + 2000);
  wait(0.1);
  EXPECT_TRUE(view()->card(true, 0)->isVisible());  // cards at once
  // 3.9 s in total, just before the box.
  wait(3.8);
  EXPECT_FALSE(view()->doorBox(1)->isVisible());
  wait(0.2);  // the winning box after 4 s
  EXPECT_TRUE(view()->doorBox(1)->isVisible());
  EXPECT_TRUE(view()->roadSprites().empty());
  wait(1);  // the road 1 s later
  ASSERT_FALSE(view()->roadSprites().empty());
  EXPECT_TRUE(view()->roadSprites()[0]->isVisible());
  // 5.1 s in total: the road is out, but the wins are due only at 7 s.
  EXPECT_FALSE(view()->seatWinLabel(2)->isVisible());
  wait(2);  // the wins 2 s after that
  EXPECT_TRUE(view()->seatWinLabel(2)->isVisible());
  EXPECT_EQ(view()->seatWinLabel(2)->getString(), "-2.000");
  EXPECT_EQ(view()->seatMoney(2)->getString(), GMCommon::convertMoney(1498000));
  // 11.8 s in total, so the closed state still holds; the next step crosses 12 s.
  wait(4.7);  // startRound 12 s after the round end
  EXPECT_EQ(scene_->getRoundState(), 2);
  wait(0.4);
  EXPECT_EQ(scene_->getRoundState(), 0);
  // The round start saves my stakes before clearing the doors, which is what the repeat below
  // reads.
  EXPECT_EQ(logic()->getLastMyBets()[0], 2000);
  wait(3);  // startBet 3 s later
  EXPECT_EQ(scene_->getRoundState(), 1);
  // I staked last round: bet again is offered and sends last round's bets.
  EXPECT_TRUE(view()->betAgainButton()->isVisible());
  home_->clearReceived();
  scene_->handleBetAgainX2();
  // Last round's 2,000 on door 0, doubled.
  EXPECT_EQ(sent("4200")[0], (Fields{"1", "4000", "0", "77"}));
}

TEST_F(BaccaratScene, AnOffValueResultSettlesMoneyButDrawsNothing) {
  openTable();
  wait(20.1);
  // A banker pair of 5 and a winner of 9 match no door, so the result is rejected as a whole and
  // gets no code.
  receive("1114", true, endBody({7, 3}, {5, -1, 9}, {0, 1, -1, 2, 3, -1}, {{kMe, -1000}}));
  EXPECT_TRUE(logic()->getHistories().empty());
  // Long enough for the box at 4 s, the road at 5 s and the wins at 7 s, so none of them is merely
  // late.
  wait(8);
  EXPECT_TRUE(view()->roadSprites().empty());
  for (int d = 0; d < 5; ++d) EXPECT_FALSE(view()->doorBox(d)->isVisible());
  // The settlement does not depend on the result being valid: with no stake, the net of -1,000
  // applies alone.
  EXPECT_EQ(moneyOf(kMe), 1499000);
}

TEST_F(BaccaratScene, OnlyMyOwnCancelClearsMyBetFlagAndADoubleBetsAgain) {
  openTable();
  sitDown(2002, "nguoi_choi_hai");
  tapDoor(0);
  betEvent(kMe, 1000, 0);
  betEvent(2002, 2000, 1);
  // Kind 0 by another user gives back his 2,000 and empties door 1, and must leave my own flag
  // alone.
  receive("3900", true, fields({"2002", "0"}));
  EXPECT_TRUE(scene_->getBetFlag());
  EXPECT_EQ(moneyOf(2002), 500000);
  EXPECT_EQ(logic()->getBetMoney(1), 0);
  // Kind 1 doubles: another 1,000 goes onto door 0 and off my balance.
  receive("3900", true, fields({"1001", "1"}));
  EXPECT_EQ(logic()->getUser(kMe).doorBets[0], 2000);
  EXPECT_EQ(moneyOf(kMe), 1498000);
  receive("3900", true, fields({"1001", "0"}));
  EXPECT_FALSE(scene_->getBetFlag());
  // The whole doubled stake of 2,000 returns, not only the first 1,000.
  EXPECT_EQ(moneyOf(kMe), 1500000);
  EXPECT_EQ(view()->myBetLabel(0)->getString(), "");
}

TEST_F(BaccaratScene, AnUpdateOfMyMoneyTakesTheTablesCurrency) {
  openTable();
  GMJsonMessage m("UPDATE_MY_MONEY");
  m.setSuccess(true);
  m.writeDouble(777000);
  // A second balance in another currency; showing this 5 at the seat would mean that the wrong
  // field was read.
  m.writeDouble(5);
  m.pack();
  GMExtensionResponse::getInstance()->onExtensionResponse(m);
  harness_->step();
  harness_->step();
  EXPECT_EQ(moneyOf(kMe), 777000);
  EXPECT_EQ(view()->seatMoney(2)->getString(), GMCommon::convertMoney(777000));
}

TEST_F(BaccaratScene, RefusalsShowTheirTextAndAFailedRoundEndLeaves) {
  openTable();
  receive("4200", false, "Đã hết thời gian đặt cược");
  // A refused bet shows the server's text as it came and keeps me at the table.
  EXPECT_EQ(notice(), "Đã hết thời gian đặt cược");
  EXPECT_FALSE(onLobby());
  receive("1114", false, "Bàn đã đóng");
  // A failed round end closes the table for me, unlike a refused bet, and the leave request is
  // sent once.
  EXPECT_TRUE(onLobby());
  EXPECT_EQ(sent("1103").size(), 1u);
}

}  // namespace

namespace {

TEST_F(BaccaratScene, AbsurdTableValuesFromTheServerNeitherHangNorOverflow) {
  // The times are the int limits: a bet time of 2147483647 minus an elapsed time of -2147483648
  // does not fit an int, so the remaining time cannot be computed in plain int arithmetic.
  receive("1100", true, fields({num(kTable), "1e300", "0", "0", "12", "1", "2147483647", "-2147483648", "-2147483648"}));
  EXPECT_EQ(logic()->getChipValue(0), 0);  // no chip set
  betEvent(kMe, 1e300, 0);
  // Scores, cards and net are all out of range at once; the first three cards lie outside 0 to 51.
  receive("1114", true, endBody({99, -5}, {-1, -1, 0}, {60, -7, 100, 3, 4, 5}, {{kMe, 1e300}}));
  wait(1);
  // This also fails for NaN, since NaN >= 0 is false, so it covers more than a negative balance.
  EXPECT_GE(moneyOf(kMe), 0);
  EXPECT_EQ(view()->card(true, 0)->getName(), "0");  // a card off the deck shows its back
}

}  // namespace
