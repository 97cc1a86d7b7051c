/*
 * Drives the table scene with server messages and taps, then checks what it shows, how it counts
 * money and which requests reach the local server. Tests seat the players before starting a hand,
 * and the controls they expect depend on whether stakes are open, the cards are dealt or the hand
 * has ended. Timed steps are often checked by advancing the clock to just before and just after
 * they are due. Later tests rebuild a table from a rejoin message, call effects directly and feed
 * in malformed bodies.
 */
#include "games/bacay/GMBaCayScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "games/betting/GMBaCayCard.h"
#include "games/bacay/GMBaCayLayout.h"
#include "games/betting/GMCardInGameBaCay.h"
#include "games/bacay/GMLayerDanhBien.h"
#include "games/bacay/GMSliderBetBacay.h"
#include "table/GMInviteOwner.h"
#include "tests/games/bacay/BaCayFixture.h"
#include "ui/GMButtonFrame.h"

namespace {

using BaCayTable = BaCayFixture;

const engine::Vec2& placeSeat(int place) { return GMBaCayLayout::places()[static_cast<size_t>(place)].seat; }

// Looks at the scene's direct children and returns the first dialog, or null when none is open, so
// a test can also check that it has not come up yet.
GMInviteOwner* bankDialog(engine::Node* scene) {
  for (engine::Node* child : scene->getChildren())
    if (auto* dialog = dynamic_cast<GMInviteOwner*>(child)) return dialog;
  return nullptr;
}

// Several children may carry the same name, one for each player's result for instance, so they are
// counted instead of looked up by name.
int countNamed(engine::Node* scene, const std::string& name) {
  int n = 0;
  for (engine::Node* child : scene->getChildren()) n += child->getName() == name ? 1 : 0;
  return n;
}

}  // namespace

// ---- seats ------------------------------------------------------------------------------------

TEST_F(BaCayTable, AHandOfTwoSeatsAnOnlookerBetweenThePlayers) {
  threeAtTable();
  ASSERT_NE(me(), nullptr);
  EXPECT_EQ(me()->getIndex(), 0);
  EXPECT_EQ(me()->getPosition(), placeSeat(0));
  EXPECT_TRUE(scene_->getWaitLabel()->isVisible()) << "two or more seated: the hand will start";

  // The banker is left out of the start. Rotated to me, the list runs me, other, banker; with two
  // in the hand the onlooker goes between them, so the banker takes place 1 and the other player
  // place 2.
  start({kMe, kOther});
  EXPECT_EQ(me()->getIndex(), 0);
  EXPECT_EQ(seatOf(kBanker)->getIndex(), 1) << "the onlooker sits between the two players";
  EXPECT_EQ(seatOf(kOther)->getIndex(), 2);
  EXPECT_EQ(seatOf(kOther)->getPosition(), placeSeat(2));
  EXPECT_EQ(seatOf(kOther)->getDefaulPosCardHand(), GMBaCayLayout::places()[2].hand);
  EXPECT_FALSE(seatOf(kBanker)->getGMUserData().inGame);
  EXPECT_TRUE(seatOf(kBanker)->getGMUserData().isWaiting);
}

TEST_F(BaCayTable, ASitterDuringAHandWaitsAndAFullTableQueuesHimUntilTheReset) {
  // Eight users are seated here. The first late sitter makes nine and fills the table, so the
  // second one has to queue.
  guestTable({{kBanker, 2000000}, {kMe, kMyMoney}, {3003, 1e5}, {3004, 1e5}, {3005, 1e5}, {3006, 1e5}, {3007, 1e5},
              {3008, 1e5}});
  start({kBanker, kMe});
  receive("1106", true, join({"4001", "late", "1", "90000", "0", "1"}, E));
  ASSERT_NE(seatOf(4001), nullptr);
  EXPECT_TRUE(seatOf(4001)->getGMUserData().isWaiting);
  EXPECT_FALSE(seatOf(4001)->getGMUserData().inGame);
  receive("1106", true, join({"4002", "later", "1", "90000", "0", "1"}, E));
  EXPECT_EQ(seatOf(4002), nullptr);
  EXPECT_EQ(scene_->getQueued().size(), 1u);
  scene_->onReset();
  EXPECT_EQ(seatOf(4002), nullptr);
  EXPECT_EQ(scene_->getQueued().size(), 1u) << "no seat came free: he keeps waiting";
  // This departure frees a seat, and the reset after it gives that seat to the queued user.
  receive("1103", true, join({"3003", num(kBanker), "0"}, E));
  scene_->onReset();
  ASSERT_NE(seatOf(4002), nullptr);
  EXPECT_TRUE(scene_->getQueued().empty());
}

TEST_F(BaCayTable, LeavingRegistrationsAndLeaversAfterTheHand) {
  threeAtTable();
  receive("1103", true, join({num(kMe), num(kBanker), "1"}, E));
  EXPECT_EQ(toastText(), "Bạn đã đăng ký rời bàn khi hết ván");
  EXPECT_TRUE(scene_->getRegisterOut());
  EXPECT_EQ(scene_->getLeaveState(), 1);
  scene_->applicationDidEnterBackground();
  EXPECT_TRUE(sentNow("1103").empty()) << "a registered leave sends nothing more";
  EXPECT_FALSE(onLobby());
  // The leave state and the registered flag are separate: this message moves the state from 1 to
  // -1 and leaves the flag set.
  receive("1103", true, join({num(kMe), num(kBanker), "2"}, E));
  EXPECT_TRUE(scene_->getRegisterOut());
  EXPECT_EQ(scene_->getLeaveState(), -1);

  startThree();
  endHand(kBanker, 0, {{kOther, -10000, 290000, 3, "1#2#3", true}});
  EXPECT_NE(seatOf(kOther), nullptr) << "stays on screen until the reset";
  harness_->advance(4.1);
  EXPECT_EQ(seatOf(kOther), nullptr);
  EXPECT_FALSE(onLobby());
  startThree();
  // The same flag on my own record takes me off the table, so the reset ends in the lobby and not
  // with an empty seat.
  endHand(kBanker, 0, {{kMe, -10000, 490000, 3, "1#2#3", true}});
  harness_->advance(4.1);
  EXPECT_TRUE(onLobby()) << "the player who leaves after the hand goes to the lobby at the reset";
}

// ---- the hand -----------------------------------------------------------------------------------

TEST_F(BaCayTable, TheStakeRangeFollowsTheBankerAndThePlayersMoney) {
  struct Case {
    double bankerMoney;
    double myMoney;
    double cap;
  } cases[] = {{60000, kMyMoney, 30000}, {1000000, kMyMoney, 50000}, {1000000, 25000, 25000}};
  for (const Case& c : cases) {
    // Each pass enters the table again in the same scene, so the range must be worked out anew and
    // not carried over from the case before.
    threeAtTable(c.bankerMoney, c.myMoney);
    startThree();
    EXPECT_TRUE(scene_->getSlider()->isVisible());
    EXPECT_EQ(scene_->getSlider()->getLower(), kBet) << c.bankerMoney;
    EXPECT_EQ(scene_->getSlider()->getUpper(), c.cap) << c.bankerMoney << " / " << c.myMoney;
    EXPECT_EQ(scene_->getSlider()->getValue(), kBet);
  }
}

TEST_F(BaCayTable, OneIdStartsNothingAndTheBankerGetsNoSlider) {
  threeAtTable();
  // A hand needs at least two players, so a start with a single id must leave the countdown and
  // the slider hidden.
  start({kMe});
  EXPECT_FALSE(scene_->getCountdown()->isVisible());
  EXPECT_FALSE(scene_->getSlider()->isVisible());
  // Listing me first makes me the banker, who takes stakes and places none.
  guestTable({{kMe, kMyMoney}, {kOther, 300000}});
  start({kMe, kOther});
  EXPECT_TRUE(scene_->getCountdown()->isVisible());
  EXPECT_FALSE(scene_->getSlider()->isVisible());
  EXPECT_FALSE(scene_->getBetButton()->isVisible());
  EXPECT_TRUE(scene_->getChickenButton()->isEnabled()) << "the banker may pay into the pot without a stake";
}

TEST_F(BaCayTable, AWholeHandStakesDealsPeelsEndsAndResets) {
  threeAtTable();
  startThree();
  ASSERT_TRUE(scene_->getBetButton()->isVisible());
  tapOn(scene_->getBetButton());
  const auto bets = sent("2000");
  ASSERT_EQ(bets.size(), 1u);
  // The fields are the game, the table and the amount.
  EXPECT_EQ(bets[0], (std::vector<std::string>{"11", "77", "10000"})) << "untouched slider: the table bet";
  EXPECT_FALSE(scene_->getSlider()->isVisible());

  stake(kMe, 10000);
  stake(kOther, 20000);
  harness_->advance(0.6);
  // The stake was tapped and then confirmed by the server's message, yet it is taken once: 500000
  // becomes 490000.
  EXPECT_EQ(moneyOf(kMe), kMyMoney - 10000);
  EXPECT_TRUE(scene_->getIsDatCuoc());
  EXPECT_TRUE(scene_->getDanhBienButton()->isVisible()) << "three play: side bets between players";
  EXPECT_TRUE(seatOf(kOther)->keCuaButton()->isVisible()) << "another player's stake may be backed";
  EXPECT_FALSE(seatOf(kBanker)->keCuaButton()->isVisible());
  EXPECT_EQ(frameOf(kOther)->shownAmount(), 20000);
  EXPECT_EQ(frameOf(kOther)->amountLabel()->getString(), GMCommon::convertMoney(20000));

  // The deal goes round in the server's order, one card every 0.15 s.
  deal("1#14#27", {{kMe, 10000}, {kOther, 20000}});
  GMCardInGameBaCay* dealer = scene_->getDealer();
  // Opacity 150 is the dimmed state and 255 the ready one. The button is visible in both, so
  // visibility alone does not tell whether it can be used.
  EXPECT_EQ(scene_->getTurnButton()->getOpacity(), 150);
  EXPECT_FALSE(seatOf(kOther)->keCuaButton()->isVisible());
  EXPECT_FALSE(scene_->getDanhBienButton()->isVisible());
  const int bankerPlace = seatOf(kBanker)->getIndex();
  const int otherPlace = seatOf(kOther)->getIndex();
  // The start listed banker, me, other. The banker's first card is out at once, mine follows at
  // 0.15 s and the third player's is not due before 0.30 s.
  EXPECT_EQ(dealer->listCardHandByID(bankerPlace).size(), 1u);
  EXPECT_EQ(dealer->listCardHandByID(0).size(), 0u);
  harness_->advance(0.16);
  EXPECT_EQ(dealer->listCardHandByID(0).size(), 1u);
  EXPECT_EQ(dealer->listCardHandByID(otherPlace).size(), 0u);
  // Three players get nine cards. Two are out, and the other seven need little more than a second,
  // so 2.5 s leaves room for the last to land.
  harness_->advance(2.5);
  ASSERT_EQ(dealer->listCardHandByID(0).size(), 3u);
  const engine::Vec2 myHand = GMBaCayLayout::places()[0].hand;
  const engine::Vec2 theirHand = GMBaCayLayout::places()[static_cast<size_t>(otherPlace)].hand;
  // My cards stand 50 apart and the others' 30, so the third card lies 100 or 60 to the right of
  // the hand's place.
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(dealer->listCardHandByID(0)[k]->getPosition(), myHand + engine::Vec2(50.f * k, 0)) << k;
    EXPECT_EQ(dealer->listCardHandByID(otherPlace)[k]->getPosition(), theirHand + engine::Vec2(30.f * k, 0)) << k;
  }
  EXPECT_TRUE(scene_->getTurnButton()->isVisible());
  EXPECT_EQ(scene_->getTurnButton()->getOpacity(), 255);
  // rfind with position 0 matches only at the start, so this is a prefix test and the rest of the
  // label may vary.
  EXPECT_EQ(scene_->getWaitLabel()->getString().rfind("Mời lật bài", 0), 0u) << scene_->getWaitLabel()->getString();

  // Three peels dim the turn button; it then ignores presses.
  std::vector<GMBaCayCard*> mine = dealer->listCardHandByID(0);
  for (int k = 2; k >= 0; --k) {
    // A grip 10 inside the left edge stays clear of the next card, which begins 50 further right.
    // The drag covers nine tenths of the card's height, far enough to count as peeled.
    const engine::Rect box = mine[k]->getBoundingBox();
    const engine::Vec2 from(box.getMinX() + 10, box.getMaxY() - 5);
    harness_->drag(from, from - engine::Vec2(0, 0.9f * box.size.height), 10, true);
    EXPECT_TRUE(mine[k]->getIsNanBai()) << k;
  }
  EXPECT_EQ(scene_->getTurnButton()->getOpacity(), 150);
  // The count reads 0 after the third peel, so it cannot be taken as the number of cards peeled.
  EXPECT_EQ(scene_->getPeelCount(), 0);
  tapOn(scene_->getTurnButton());
  EXPECT_TRUE(scene_->getTurnButton()->isVisible());

  endHand(kBanker, 0, {{kBanker, 20000, 2020000, 12, "2#15#28"}, {kMe, 10000, 510000, 10, "1#14#27"},
                       {kOther, -30000, 270000, 11, "27#11#12"}});
  EXPECT_TRUE(scene_->getEndShown());
  EXPECT_FALSE(scene_->getTurnButton()->isVisible());
  // The balance in the message replaces the client's own count: 490000 after the stake becomes
  // 510000, both at the seat and in the shared user data.
  EXPECT_EQ(moneyOf(kMe), 510000);
  EXPECT_EQ(GMCommon::getInstance()->meData.money, 510000);
  // Each of the three results gives one floating amount and one point node; 12, 10 and 11 are all
  // points that show something.
  EXPECT_EQ(countNamed(scene_, "runEffectMoney"), 3);
  EXPECT_EQ(countNamed(scene_, "bacay_point"), 3);
  EXPECT_EQ(dealer->listCardHandByID(otherPlace)[0]->getIndex(), 27) << "the others' faces come up";
  // The reset is due 4 s after the end. Checking at 3.9 s and 4.1 s catches a reset that comes too
  // early as well as one that is late.
  harness_->advance(3.9);
  EXPECT_TRUE(scene_->getEndShown());
  harness_->advance(0.2);
  EXPECT_FALSE(scene_->getEndShown());
  EXPECT_FALSE(frameOf(kOther)->isVisible());
  EXPECT_TRUE(dealer->listCardHandByID(0).empty());
  EXPECT_EQ(countNamed(scene_, "runEffectMoney"), 0);
}

TEST_F(BaCayTable, PointsShowALabelAPictureOrNothing) {
  threeAtTable();
  struct Case {
    int points;
    int shown;
  } cases[] = {{0, 0}, {10, 1}, {11, 1}, {12, 1}, {13, 1}, {14, 0}};
  for (const Case& c : cases) {
    scene_->showPoint(seatOf(kOther), c.points);
    EXPECT_EQ(countNamed(scene_, "bacay_point"), c.shown) << c.points;
    // The point node must be gone before the next case, or the counts would add up.
    harness_->advance(3.3);
  }
  scene_->showPoint(me(), 10);
  auto* label = dynamic_cast<engine::Label*>(scene_->getChildByName("bacay_point"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getString(), "10 điểm");
  EXPECT_EQ(label->getPosition(), GMBaCayLayout::pointPosition(0));
}

TEST_F(BaCayTable, ARefusedStakeBringsTheControlsBackWhileTheHandTakesStakes) {
  threeAtTable();
  startThree();
  tapOn(scene_->getBetButton());
  ASSERT_EQ(sent("2000").size(), 1u);
  EXPECT_FALSE(scene_->getBetButton()->isVisible());
  // The text is followed by an empty section. The toast must show the text without the separator.
  receive("2000", false, "Mức cược không hợp lệ" + D);
  EXPECT_EQ(toastText(), "Mức cược không hợp lệ");
  EXPECT_TRUE(scene_->getBetButton()->isVisible());
  EXPECT_TRUE(scene_->getSlider()->isVisible());
  // Once dealt, a late refusal gives nothing back.
  deal("1#2#3");
  receive("2000", false, "Hết giờ đặt cược");
  EXPECT_FALSE(scene_->getBetButton()->isVisible());
}

TEST_F(BaCayTable, OneSittingTheHandOutSeesTheOthersBacks) {
  guestTable({{kBanker, 2000000}, {kMe, kMyMoney}, {kOther, 300000}});
  start({kBanker, kOther});
  EXPECT_EQ(scene_->getWaitLabel()->getString().rfind("Trận đấu đang diễn ra", 0), 0u);
  // My card list is empty, which must not stop the others' cards from being dealt face down.
  deal("", {{kOther, 10000}});
  harness_->advance(2.0);
  GMCardInGameBaCay* dealer = scene_->getDealer();
  EXPECT_EQ(dealer->listCardHandByID(seatOf(kOther)->getIndex()).size(), 3u);
  EXPECT_EQ(dealer->listCardHandByID(seatOf(kBanker)->getIndex()).size(), 3u);
  EXPECT_TRUE(dealer->listCardHandByID(0).empty());
  EXPECT_FALSE(scene_->getTurnButton()->isVisible());
  // The reveal finds their hands.
  endHand(kBanker, 0, {{kOther, 10000, 310000, 5, "5#6#7"}});
  EXPECT_EQ(dealer->listCardHandByID(seatOf(kOther)->getIndex())[2]->getIndex(), 7);
}

// ---- side bets ----------------------------------------------------------------------------------

TEST_F(BaCayTable, BackingAnotherPlayersHand) {
  threeAtTable();
  startThree();
  stake(kMe, 10000);
  stake(kOther, 20000);
  tapOn(seatOf(kOther)->keCuaButton());
  const auto backs = sent("50000");
  ASSERT_EQ(backs.size(), 1u);
  // Backing stakes the table bet of 10000, not the 20000 the backed player has staked.
  EXPECT_EQ(backs[0], (std::vector<std::string>{"77", num(kOther), "10000"}));

  receive("50000", true, join({"0", num(kOther), "10000"}, E));
  EXPECT_EQ(scene_->getKeCuaMarkers().size(), 1u);
  EXPECT_FALSE(seatOf(kOther)->keCuaButton()->isVisible());
  EXPECT_EQ(toastText(), "Bạn đã kê cửa user_3003 với " + GMCommon::convertMoney(10000));
  // My own stake and the backing are both taken: 500000 - 10000 - 10000 = 480000.
  EXPECT_EQ(moneyOf(kMe), kMyMoney - 20000);
  // The backing is added to the stake of the backed seat, 20000 + 10000, and the frame shows the
  // sum.
  EXPECT_EQ(seatOf(kOther)->getGMUserData().number2, 30000);
  EXPECT_EQ(frameOf(kOther)->shownAmount(), 30000);
  // No results are needed to clear the markers; the end of the hand is enough.
  endHand(kBanker, 0, {});
  EXPECT_TRUE(scene_->getKeCuaMarkers().empty());
}

TEST_F(BaCayTable, SideBetsBetweenPlayersOfferAcceptAndRefuse) {
  guestTable({{kBanker, 2000000}, {kMe, kMyMoney}, {kOther, 300000}, {4004, 300000}});
  start({kBanker, kMe, kOther, 4004});
  tapOn(scene_->getBetButton());
  stake(kMe, 10000);
  tapOn(scene_->getDanhBienButton());
  harness_->advance(0.2);
  EXPECT_TRUE(scene_->getDanhBienLayer()->isVisible());
  EXPECT_TRUE(seatOf(kOther)->danhBienButton()->isVisible());
  EXPECT_TRUE(seatOf(kOther)->danhBienDoubleButton()->isVisible());
  EXPECT_FALSE(seatOf(kBanker)->danhBienButton()->isVisible()) << "never against the banker";

  // My own offer on a seat that had not offered.
  tapOn(seatOf(kOther)->danhBienDoubleButton());
  auto offers = sent("50001");
  ASSERT_EQ(offers.size(), 1u);
  // The fields are the table, the one who offers, the one asked and the amount. The double button
  // offers twice the table bet.
  EXPECT_EQ(offers[0], (std::vector<std::string>{"77", num(kMe), num(kOther), "20000"}));
  EXPECT_FALSE(seatOf(kOther)->danhBienButton()->isEnabled());

  // Their offer to me: the seat blinks; the double button accepts.
  receive("50001", true, join({"0", num(4004), num(kMe), "0", "20000"}, E));
  EXPECT_TRUE(seatOf(4004)->getWaitingAccept());
  ASSERT_TRUE(seatOf(4004)->danhBienDoubleButton()->isVisible());
  tapOn(seatOf(4004)->danhBienDoubleButton());
  offers = sent("50001", 2);
  ASSERT_EQ(offers.size(), 2u);
  // In an acceptance the one who made the offer stays first, so the order is 4004 and then me, the
  // reverse of my own offer above.
  EXPECT_EQ(offers[1], (std::vector<std::string>{"77", num(4004), num(kMe), "20000"}));

  receive("50001", true, join({"0", num(4004), num(kMe), "1", "20000"}, E));
  EXPECT_TRUE(seatOf(4004)->sideBetBadge()->isVisible());
  harness_->advance(0.6);
  // The 10000 stake and the agreed 20000 are gone, leaving 470000. My unanswered offer to the
  // other player takes nothing.
  EXPECT_EQ(moneyOf(kMe), kMyMoney - 30000);
  EXPECT_FALSE(scene_->getDanhBienLayer()->isVisible());

  receive("50001", true, join({"0", num(kOther), num(kMe), "2", "10000"}, E));
  EXPECT_EQ(toastText(), "Không thể đánh biên");
}

TEST_F(BaCayTable, AnOfferThePlayerCannotCoverShowsNothing) {
  guestTable({{kBanker, 2000000}, {kMe, 15000}, {kOther, 300000}, {4004, 300000}});
  start({kBanker, kMe, kOther, 4004});
  // The stake leaves 5000 of the 15000. That covers neither the 10000 offered next nor the table
  // bet, so the offer opens no layer and marks no seat.
  stake(kMe, 10000);
  receive("50001", true, join({"0", num(kOther), num(kMe), "0", "10000"}, E));
  EXPECT_FALSE(scene_->getDanhBienLayer()->isVisible());
  EXPECT_FALSE(seatOf(kOther)->getWaitingAccept());
  EXPECT_EQ(scene_->getDanhBienButton()->getOpacity(), 150) << "below the table bet: side bets are off";
}

TEST_F(BaCayTable, TheChickenPotTakesStakesAndGoesToItsWinner) {
  guestTable({{kBanker, 2000000}, {kMe, kMyMoney}, {kOther, 300000}}, false, 5000);
  startThree();
  // Paying into the pot needs a stake first. The press gives a message and must send nothing.
  tapOn(scene_->getChickenButton());
  EXPECT_EQ(toastText(), "Bạn cần đặt cược trước khi góp gà");
  EXPECT_TRUE(sentNow("50002").empty());

  stake(kMe, 5000);
  tapOn(scene_->getChickenButton());
  const auto paid = sent("50002");
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_EQ(paid[0], (std::vector<std::string>{"77", num(kMe)}));
  receive("50002", true, join({"0", num(kMe)}, E));
  receive("50002", true, join({"0", num(kOther)}, E));
  receive("50002", true, join({"0", "777777"}, E));  // nobody seated: skipped
  harness_->advance(0.6);
  // Two players paid one table bet of 5000 each. The unknown id adds neither money nor chips.
  EXPECT_EQ(scene_->getChickenPot(), 10000);
  EXPECT_EQ(scene_->getPotLabel()->getString(), GMCommon::convertMoney(10000));
  // Three chips for each of the two payments.
  EXPECT_EQ(scene_->getChips().size(), 6u);
  EXPECT_TRUE(me()->chickenMark()->isVisible());
  // One table bet went to the stake and one to the pot: 500000 - 5000 - 5000 = 490000.
  EXPECT_EQ(moneyOf(kMe), kMyMoney - 10000);
  EXPECT_FALSE(scene_->getChickenButton()->isEnabled());

  deal("1#2#3");
  endHand(kBanker, kOther, {});
  EXPECT_EQ(countNamed(scene_, "bacay_anga"), 1);
  // The chips leave the list as soon as the hand ends, while the winner's picture stays for a
  // while and is gone after 2.6 s.
  EXPECT_TRUE(scene_->getChips().empty());
  harness_->advance(2.6);
  EXPECT_EQ(countNamed(scene_, "bacay_anga"), 0);
  EXPECT_EQ(scene_->getPotLabel()->getString(), "0");
}

TEST_F(BaCayTable, TheBankOfferAndTheBankSale) {
  threeAtTable();
  startThree();
  endHand(kMe, 0, {});
  // The offer is due before the reset at 4 s, so the dialog comes up while the end of the hand is
  // still on screen.
  harness_->advance(2.9);
  EXPECT_EQ(bankDialog(scene_), nullptr);
  harness_->advance(0.2);
  GMInviteOwner* offer = bankDialog(scene_);
  ASSERT_NE(offer, nullptr) << "3 s after the player became the banker";
  settle();
  tapOn(offer->getSecondButton());
  const auto declined = sent("50003");
  ASSERT_EQ(declined.size(), 1u);
  EXPECT_EQ(declined[0], (std::vector<std::string>{"77", num(kMe)}));

  // The declined dialog must be gone by the time the sale arrives, because bankDialog returns the
  // first one it finds.
  harness_->advance(1.0);
  receive("50003", true, join({"0", num(kBanker)}, E));
  GMInviteOwner* sale = bankDialog(scene_);
  ASSERT_NE(sale, nullptr);
  settle();
  tapOn(sale->getConfirmButton());
  const auto bought = sent("50004");
  ASSERT_EQ(bought.size(), 1u);
  // The seller comes before the buyer, and the answer below keeps that order.
  EXPECT_EQ(bought[0], (std::vector<std::string>{"77", num(kBanker), num(kMe)}));

  // The two amounts are new balances, not changes, in the order of the ids: 1900000 for the seller
  // and 600000 for me.
  receive("50004", true, join({"0", num(kBanker), num(kMe), "1900000", "600000"}, E));
  EXPECT_EQ(scene_->getOwnerId(), kMe);
  EXPECT_TRUE(me()->getGMUserData().isOwner);
  EXPECT_FALSE(seatOf(kBanker)->getGMUserData().isOwner);
  EXPECT_EQ(moneyOf(kMe), 600000);
  EXPECT_EQ(moneyOf(kBanker), 1900000);
}

// The end message has already named me as the new banker, so only declining needs a request.
TEST_F(BaCayTable, AcceptingTheBankSendsNothing) {
  threeAtTable();
  startThree();
  endHand(kMe, 0, {});
  harness_->advance(3.1);
  GMInviteOwner* offer = bankDialog(scene_);
  ASSERT_NE(offer, nullptr);
  settle();
  tapOn(offer->getConfirmButton());
  EXPECT_TRUE(sentNow("50003").empty());
}

// ---- rejoining ----------------------------------------------------------------------------------

namespace {

// Six sections: the table, a "0", three empty ones and the users. In the table record dealt is the
// seventh field, the remaining time the eighth, then come the banker and a pot of 5000. Among the
// users only my stake and cards vary; the other player has always staked 20000.
std::string rejoinBody(bool dealt, int remainingMs, double myStake, const std::string& myCards) {
  using F = BaCayFixture;
  const std::string E = F::E, A = F::A, D = F::D;
  const std::string table = F::join({"1", "10000", "77", "12", "0", "1", dealt ? "1" : "0", std::to_string(remainingMs),
                                     F::num(2002), "5000"},
                                    E);
  const std::string users =
      F::join({F::join({"2002", "banker", "2000000", "0", "0", ""}, E),
               F::join({"1001", "me", "500000", "0", F::num(myStake), myCards}, E),
               F::join({"3003", "other", "300000", "0", "20000", ""}, E)},
              A);
  return F::join({table, "0", "", "", "", users}, D);
}

}  // namespace

TEST_F(BaCayTable, ARejoinWhileBettingStakesTheTableBetASecondBeforeTheEnd) {
  // With 6 s left and no stake placed, the table bet goes out by itself after 5 s.
  receive("3", true, rejoinBody(false, 6000, 0, ""));
  ASSERT_NE(me(), nullptr);
  EXPECT_TRUE(scene_->getSlider()->isVisible());
  EXPECT_EQ(scene_->getSlider()->getUpper(), 50000);
  EXPECT_EQ(scene_->getBetButton()->getOpacity(), 150);
  EXPECT_TRUE(scene_->getDanhBienButton()->isVisible());
  EXPECT_TRUE(seatOf(kOther)->keCuaButton()->isVisible());
  // Moves the slider to its top of 50000, so a request for 10000 can only come from the table bet.
  scene_->getSlider()->onRaiseChangePercent(100);
  harness_->advance(4.9);
  EXPECT_TRUE(fieldsOf(*home_, "2000").empty());
  harness_->advance(0.2);
  const auto bets = sent("2000");
  ASSERT_EQ(bets.size(), 1u);
  EXPECT_EQ(bets[0][2], "10000") << "the table bet, whatever the slider shows";
  EXPECT_FALSE(scene_->getSlider()->isVisible());
  EXPECT_FALSE(scene_->getChickenButton()->isEnabled());
}

TEST_F(BaCayTable, ARejoinAfterTheDealRebuildsTheHands) {
  // With the cards already dealt, all hands stand at once, without the card-by-card timing of a
  // live deal.
  receive("3", true, rejoinBody(true, 0, 10000, "1#14#27"));
  GMCardInGameBaCay* dealer = scene_->getDealer();
  ASSERT_EQ(dealer->listCardHandByID(0).size(), 3u);
  EXPECT_EQ(dealer->listCardHandByID(0)[1]->getIndex(), 14);
  EXPECT_EQ(dealer->listCardHandByID(seatOf(kOther)->getIndex()).size(), 3u);
  EXPECT_EQ(scene_->getTurnButton()->getOpacity(), 150);
  EXPECT_FALSE(scene_->getSlider()->isVisible());
  // The pot counts up in steps of 0.1 s and reaches its amount after five, so 0.6 s is past the
  // last one.
  harness_->advance(0.6);
  EXPECT_EQ(frameOf(kOther)->shownAmount(), 20000);
  EXPECT_EQ(scene_->getPotShown(), 5000);
}

// ---- table effects ------------------------------------------------------------------------------

TEST_F(BaCayTable, ThePotCountsInFiveStepsAndHoldsAmountsPastThirtyTwoBits) {
  threeAtTable();
  engine::Label* pot = scene_->getPotLabel();
  scene_->runUpdateMoneyCenterPot(10000);
  EXPECT_TRUE(scene_->getPotBackground()->isVisible());
  std::vector<std::string> shown;
  for (int i = 0; i < 5; ++i) {
    // Each step adds a fifth, 10000 / 5 = 2000, and the fifth must land exactly on the full
    // amount.
    harness_->advance(0.1);
    shown.push_back(pot->getString());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{GMCommon::convertMoney(2000), GMCommon::convertMoney(4000),
                                             GMCommon::convertMoney(6000), GMCommon::convertMoney(8000),
                                             GMCommon::convertMoney(10000)}));
  // 5e9 is above 4294967295, the largest unsigned 32-bit value, so an amount squeezed into such an
  // integer on the way would show up wrong.
  scene_->runUpdateMoneyCenterPot(5e9);
  harness_->advance(0.6);
  EXPECT_EQ(pot->getString(), GMCommon::convertMoney(5e9));
  EXPECT_EQ(scene_->getPotShown(), 5e9);
}

TEST_F(BaCayTable, TheWaitTextKeepsWhatItShowsAndMoneyFloatsUpInItsColour) {
  threeAtTable();
  engine::Label* wait = scene_->getWaitLabel();
  ASSERT_TRUE(wait->isVisible());
  // A text is already showing, so this one must not replace it.
  scene_->showTextWait(true, "other");
  harness_->advance(0.6);
  EXPECT_EQ(wait->getString().rfind(GMCommon::getInstance()->getStringforKey("binh_will_start"), 0), 0u);

  const engine::Vec2 at(400, 300);
  // The label starts 30 below the given point and rises by 90: from 300 it is set at 270 and has
  // reached 360 after 2.1 s.
  scene_->runEffectMoney(-5000, at);
  auto* money = dynamic_cast<engine::Label*>(scene_->getChildByName("runEffectMoney"));
  ASSERT_NE(money, nullptr);
  EXPECT_EQ(money->getString().substr(0, 1), "-");
  EXPECT_EQ(money->getTextColor(), kColorMoneyLoss);
  EXPECT_EQ(money->getPosition(), engine::Vec2(400, 270));
  harness_->advance(2.1);
  EXPECT_NEAR(money->getPositionY(), 360, 0.5);
}

TEST_F(BaCayTable, GarbledMessagesNeverCrashTheTable) {
  threeAtTable();
  startThree();
  // The bodies cover nothing at all, a lone word, separators with empty fields, negative ids,
  // numbers that are not finite (1e309 is beyond the range of a double) and a long run of '#',
  // which splits into empty list entries.
  const std::vector<std::string> bodies = {"", "x", E + E + E, A + A + D + D + D + D + D, "-1" + E + "-1" + E + "99",
                                           "1e309" + E + "nan" + D + "1e309" + E + "1" + A + "nan" + E + "nan",
                                           std::string(300, '#')};
  // The commands share one scene, so each body meets whatever state the earlier ones left behind,
  // and changing the order changes what is tested.
  for (const char* cmd : {"1106", "1112", "1108", "2000", "1245", "50000", "50001", "50002", "50004", "50003", "1300",
                          "1105", "3", "1114", "1103", "1116"})
    for (const std::string& body : bodies) {
      // Names the command and body in a failure report, which the loops would otherwise hide.
      SCOPED_TRACE(std::string(cmd) + " [" + body + "]");
      receive(cmd, true, body);
      harness_->advance(0.1);
      if (onLobby()) return;  // a garbled "leave" of the player's own id is a leave
    }
  for (const char* cmd : {"2000", "50000", "50001", "50002", "50003", "50004"}) receive(cmd, false, "từ chối");
  // Long enough for delayed steps set off by the messages, such as the bank offer at 3 s and the
  // reset at 4 s, to run as well.
  harness_->advance(5);
  EXPECT_NE(scene_, nullptr);
}
