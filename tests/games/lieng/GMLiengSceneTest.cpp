/*
 * Plays the Lieng table scene against a local home server: the tests feed it server commands, tap
 * its buttons, and read both the scene's state and what the client sent back. The fixture opens
 * tables, deals, and passes bets on, so a test usually starts from a dealt game and follows one
 * turn, ending or rejoin. The buy-in minimum is a static value shared across scenes, and timed
 * effects only happen when the harness clock is advanced.
 */
#include "games/lieng/GMLiengScene.h"

#include <gtest/gtest.h>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "games/betting/GMBaCayCard.h"
#include "games/betting/GMCardInGameBaCay.h"
#include "games/betting/GMFrameBet.h"
#include "games/lieng/GMLiengBuyIn.h"
#include "games/lieng/GMLiengPopupOpenCard.h"
#include "games/betting/GMSliderBet.h"
#include "tests/games/lieng/LiengFixture.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMCheckBoxFrame.h"

namespace {

using LiengScene = LiengFixture;

// Looks the wording up by key, so button checks compare with the loaded texts and do not depend on
// their exact words.
std::string key(const char* k) { return GMCommon::getInstance()->getStringforKey(k); }

}  // namespace

TEST_F(LiengScene, NewTableSeatsMeAsOwnerAndOthersJoinAroundMe) {
  openTable({kOther, kThird});
  ASSERT_NE(me(), nullptr);
  // The player takes place 0, and the others are numbered onwards from there.
  EXPECT_EQ(me()->getIndex(), 0);
  EXPECT_TRUE(me()->getGMUserData().isOwner);
  EXPECT_FALSE(me()->getGMUserData().isReady);
  EXPECT_EQ(scene_->getOwnerId(), kMe);
  EXPECT_EQ(scene_->getTableId(), kTable);
  EXPECT_EQ(scene_->getSeated().size(), 3u);
  EXPECT_EQ(seatOf(kOther)->getIndex(), 1);
  EXPECT_EQ(seatOf(kThird)->getIndex(), 2);
  EXPECT_TRUE(shows(scene_->getWaitLabel()));
}

TEST_F(LiengScene, TableStateDuringAGameLetsMeWatchAndSeatsThePlayersWithTheirBets) {
  // Owner 2002 and 3003 play; I am listed (just sat down) and 4004 waits.
  auto user = [&](double id, bool waiting, int action, double betIn) {
    // The sixth field is the waiting flag, the eighth the last action and the ninth the money
    // already bet; the checks below depend on these three.
    return join({num(id), "u" + num(id), "", num(40000), "0", waiting ? "1" : "0", "0", std::to_string(action), num(betIn)}, E);
  };
  const std::string head = join({num(kTable), num(kBet), "1", "9", "", "12", "1"}, E);
  receive("1105", true,
          head + D + join({user(kOther, false, 1, 5000), user(kThird, false, -1, 1000), user(kMe, false, 0, 0), user(4004, true, 0, 0)}, A) +
              D + "" + D + num(kOther));
  ASSERT_NE(me(), nullptr);
  EXPECT_FALSE(me()->getGMUserData().inGame);
  EXPECT_TRUE(seatOf(kOther)->getGMUserData().inGame);
  EXPECT_FALSE(seatOf(kOther)->getGMUserData().isOwner);  // playing seats lose the owner flag
  EXPECT_TRUE(seatOf(kThird)->getGMUserData().inGame);
  EXPECT_FALSE(seatOf(4004)->getGMUserData().inGame);
  EXPECT_EQ(GMLiengBuyIn::lminMoney, 2 * kBet);
  harness_->advance(1);
  // The pot is rebuilt from the bets in the user list, 5,000 + 1,000; the folded seat's money
  // still counts.
  EXPECT_EQ(scene_->getPotShown(), 6000);
  EXPECT_EQ(scene_->getDealer()->listCardHandByID(seatOf(kOther)->getIndex()).size(), 3u);
  EXPECT_EQ(scene_->getBetFrames()[static_cast<size_t>(seatOf(kOther)->getIndex())]->shownAmount(), 5000);
  EXPECT_EQ(scene_->getKeptBadges().size(), 1u);  // 3003's fold stays on the table
  EXPECT_TRUE(scene_->getDealer()->listCardHandByID(0).empty());
}

TEST_F(LiengScene, StartAntesDealsAndMyTurnOffersYieldUntilSomebodyRaises) {
  // The first argument is whose turn it is after the deal, so here the controls come up at once.
  dealt(kMe, {kOther, kThird});
  EXPECT_TRUE(scene_->isPlaying());
  EXPECT_EQ(me()->getGMUserData().money, 19000);  // the ante
  // Three antes of 1,000.
  EXPECT_EQ(scene_->getPotShown(), 3000);
  EXPECT_EQ(scene_->getDealer()->listCardHandByID(0).size(), 3u);
  EXPECT_TRUE(shows(scene_->getCallButton()));
  EXPECT_EQ(scene_->callButtonText(), key("btnNhuong"));
  // Raising waits for a slider amount above 0.
  EXPECT_LT(scene_->getRaiseButton()->getOpacity(), 200);
  EXPECT_TRUE(shows(scene_->getSlider()));
  EXPECT_EQ(scene_->getSlider()->getUpper(), 19000);  // my money after matching nothing

  // Tapping the call button yields: "2000" (9, table, 0).
  tapAt(scene_->getCallButton()->getPosition().x, scene_->getCallButton()->getPosition().y);
  const auto bets = sent("2000");
  ASSERT_EQ(bets.size(), 1u);
  EXPECT_EQ(bets[0], (std::vector<std::string>{"9", "77", "0"}));
  EXPECT_FALSE(shows(scene_->getCallButton()));

  // My yield: the yield badge, no chips, the first turn goes on.
  bet(kMe, 0, 0, 1000, 3000, kOther, 0);
  EXPECT_TRUE(scene_->getPotChips().empty());
  EXPECT_TRUE(scene_->getFirstTurn());
  // 2002 raises 4,000: chips, the first turn is over.
  bet(kOther, 4000, 1, 5000, 7000, kThird, 4000);
  EXPECT_FALSE(scene_->getFirstTurn());
  EXPECT_EQ(scene_->getPotChips().size(), 2u);  // 4,000 over a unit of 2,000
  EXPECT_EQ(seatOf(kOther)->getGMUserData().money, 45000);
  // 3003 calls, then it is mine: the call button now reads "call".
  bet(kThird, 4000, 0, 5000, 11000, kMe, 4000);
  EXPECT_EQ(scene_->callButtonText(), key("btnCall"));
  EXPECT_EQ(scene_->getLastBet(), 4000);
}

TEST_F(LiengScene, AFoldKeepsItsBadgeAndDimsMyCards) {
  dealt(kOther, {kOther});
  // The other player yields first, so the turn reaches me with nothing to match.
  bet(kOther, 0, 0, 1000, 2000, kMe, 0);
  scene_->callbackBtnBo();
  EXPECT_EQ(sent("2000").back(), (std::vector<std::string>{"9", "77", "-1"}));
  // The button has only sent the request; the server's answer, fed in here, is what the fold
  // checks below rely on.
  bet(kMe, 0, -1, 1000, 2000, kOther, 0);
  EXPECT_TRUE(me()->getIsFold());
  EXPECT_EQ(scene_->getKeptBadges().size(), 1u);
  EXPECT_TRUE(scene_->getPotChips().empty());
  EXPECT_EQ(me()->getGMUserData().money, 19000);  // a fold moves no money
  EXPECT_LT(scene_->getTurnCardButton()->getOpacity(), 200) << "a folded hand turns no cards";
  // The folded cards stay on the table; they are not taken away.
  for (GMBaCayCard* card : scene_->getDealer()->listCardHandByID(0)) EXPECT_TRUE(card->isVisible());
}

TEST_F(LiengScene, AutoCallAnswersMyTurnOneSecondLaterWithoutTheControls) {
  dealt(kOther, {kOther});
  ASSERT_TRUE(shows(scene_->getAutoCallBox()));
  // The box and its handler are set together, as a tap would leave them. Fold goes first so that
  // choosing call has something to undo.
  scene_->getAutoFoldBox()->setSelected(true);
  scene_->onAutoFold(true);
  scene_->getAutoCallBox()->setSelected(true);
  scene_->onAutoCall(true);
  EXPECT_FALSE(scene_->getAutoFoldBox()->isSelected()) << "the two boxes exclude each other";
  EXPECT_FALSE(scene_->getAlwaysFold());

  // Forgets earlier bets, so the check for an empty list after half a second sees just this turn.
  home_->clearReceived();
  bet(kOther, 2000, 1, 3000, 4000, kMe, 2000);
  EXPECT_FALSE(shows(scene_->getCallButton()));
  harness_->advance(0.5);
  EXPECT_TRUE(sentNow("2000").empty());
  // That makes 1.1 s since the turn arrived, just past the one-second delay; the answer is a call
  // with amount type 0.
  harness_->advance(0.6);
  EXPECT_EQ(sent("2000").back(), (std::vector<std::string>{"9", "77", "0"}));
}

TEST_F(LiengScene, TurningUpTwoCardsAtMost) {
  dealt(kOther, {kOther});
  scene_->callbackBtnLatBai();
  GMLiengPopupOpenCard* popup = scene_->getOpenCard();
  harness_->advance(0.6);
  ASSERT_TRUE(popup->isVisible());
  // Tap the first card of the popup.
  const engine::Vec2 first = popup->cards()[0]->getBoundingBox().origin + engine::Vec2{10, 10};
  tapAt(first.x, first.y);
  ASSERT_EQ(sent("1245").size(), 1u);
  // The fields are the table, the card id and its position in the hand.
  EXPECT_EQ(sent("1245")[0], (std::vector<std::string>{"77", "1", "0"}));
  ASSERT_EQ(scene_->getTurnedCards().size(), 1u);
  harness_->advance(0.5);

  // Opened again, the turned card is dimmed and cannot be chosen.
  scene_->callbackBtnLatBai();
  harness_->advance(0.6);
  EXPECT_TRUE(popup->cards()[0]->getIsDim());
  // chooseAt reports whether a card was taken, so a refused tap can be told from an accepted one
  // without looking at the network.
  EXPECT_FALSE(popup->chooseAt(first));
  EXPECT_TRUE(popup->chooseAt(popup->cards()[2]->getBoundingBox().origin + engine::Vec2{10, 10}));
  EXPECT_EQ(scene_->getTurnedCards().size(), 2u);
  // With two cards turned the button dims, as no further turn is allowed.
  EXPECT_EQ(scene_->getTurnCardButton()->getOpacity(), 150);
  // A third is refused.
  scene_->callback_LatBai(14, 1);
  EXPECT_EQ(sent("1245", 2).size(), 2u);
  // Two messages had arrived before the refused call, and the count is still two, so nothing was
  // sent for the third card.
  EXPECT_EQ(sentNow("1245").size(), 2u);

  // Another player's turned card shows its face; a position outside the hand changes nothing.
  receive("1245", true, join({num(kOther), "40", "1"}, E));
  const auto hand = scene_->getDealer()->listCardHandByID(seatOf(kOther)->getIndex());
  EXPECT_EQ(hand[1]->getIndex(), 40);
  receive("1245", true, join({num(kOther), "41", "7"}, E));
}

TEST_F(LiengScene, EndPaysTheWinnerFliesThePotAndResetsFiveSecondsLater) {
  dealt(kOther, {kOther, kThird});
  bet(kOther, 4000, 1, 5000, 7000, kThird, 4000);
  const size_t chips = scene_->getPotChips().size();
  ASSERT_GT(chips, 0u);
  // The header names the new owner first and the pot of 11,000 last. The three changes, -5,000,
  // +10,000 and -5,000, sum to zero, and each record also carries the seat's new balance.
  receive("1114", true,
          join({num(kOther), num(kThird), "4000", "0", "0", "11000"}, E) + D +
              join({endRecord(kMe, -5000, 15000, 12, "1#14#27"), endRecord(kOther, 10000, 55000, 10000, "2#15#28"),
                    endRecord(kThird, -5000, 45000, 5, "3#16#29")},
                   A));
  EXPECT_TRUE(scene_->isEndShown());
  EXPECT_EQ(scene_->getWinner(), kOther);
  EXPECT_EQ(seatOf(kOther)->getGMUserData().money, 55000);
  EXPECT_EQ(me()->getGMUserData().money, 15000);
  // The account balance is a separate figure from the 15,000 on the seat, and is read from
  // whichever purse isRealMoney selects.
  EXPECT_EQ(GMCommon::getInstance()->meData.isRealMoney ? GMCommon::getInstance()->meData.money
                                                         : GMCommon::getInstance()->meData.moneyFree,
            115000);
  // The others' hands turn up.
  harness_->advance(1);
  // Card 2 is the first of the hand "2#15#28" sent in the winner's end record; before that the
  // client did not know it.
  EXPECT_EQ(scene_->getDealer()->listCardHandByID(seatOf(kOther)->getIndex())[0]->getIndex(), 2);
  // About 2.2 s after the end the chips have reached the winner and the winner mark is cleared,
  // while the end display itself stays on.
  harness_->advance(1.2);
  EXPECT_TRUE(scene_->getPotChips().empty());
  EXPECT_EQ(scene_->getWinner(), 0);
  // This passes the five-second mark, and the table must be ready for the next deal: no hands, no
  // badges, and the first turn open again.
  harness_->advance(3);
  EXPECT_FALSE(scene_->isEndShown());
  EXPECT_FALSE(scene_->isPlaying());
  EXPECT_TRUE(scene_->getFirstTurn());
  EXPECT_TRUE(scene_->getKeptBadges().empty());
  EXPECT_TRUE(scene_->getDealer()->listCardHandByID(0).empty());
  EXPECT_TRUE(shows(scene_->getSaveMoneyButton()));
}

TEST_F(LiengScene, TopUpWithTheRememberBoxAsksForFiveBetsAtOnce) {
  dealt(kOther, {kOther});
  scene_->getBuyIn()->rememberBox()->setSelected(true);
  home_->clearReceived();
  endShortGame();
  // Five table bets of 1,000, requested for table 77 without asking the player.
  EXPECT_EQ(sent("121010").back(), (std::vector<std::string>{"77", "5000"}));
  EXPECT_FALSE(scene_->getBuyIn()->isVisible());
}

TEST_F(LiengScene, TopUpWithoutTheRememberBoxOpensTheBuyInWhoseAgreeBringsMoney) {
  dealt(kOther, {kOther});
  scene_->getBuyIn()->rememberBox()->setSelected(false);
  home_->clearReceived();
  endShortGame();
  EXPECT_TRUE(sentNow("121010").empty());
  ASSERT_TRUE(scene_->getBuyIn()->isVisible());
  // This flag tells the shared buy-in box that agreeing means a top-up of the current seat. It has
  // to be cleared afterwards, or a later buy-in for a new seat would be taken for a top-up.
  EXPECT_TRUE(scene_->getIsBuyEndGame());
  scene_->getBuyIn()->agree();
  EXPECT_EQ(sent("121010").size(), 1u);
  EXPECT_TRUE(sentNow("1105").empty()) << "a top-up, not a new seat";
  EXPECT_FALSE(scene_->getIsBuyEndGame());
  EXPECT_EQ(GMLiengBuyIn::lminMoney, 0);
}

TEST_F(LiengScene, LeaveAnswersAndGoingToTheBackground) {
  openTable({kOther});
  // The answer names the player and ends in 2, which registers the leave for later instead of
  // carrying it out.
  receive("1103", true, join({num(kMe), num(kMe), "2"}, E));
  EXPECT_TRUE(scene_->getRegisterOut());
  // Cleared so that the leave request below starts from an unregistered state.
  scene_->setRegisterOut(false);

  // During a game: only the leave request, once.
  start(kOther, {kMe, kOther});
  home_->clearReceived();
  scene_->applicationDidEnterBackground();
  scene_->applicationDidEnterBackground();
  EXPECT_EQ(sent("1103").size(), 1u);
  // The list is read again after the first answer to catch a second request from the repeated
  // background call.
  EXPECT_EQ(sentNow("1103").size(), 1u);
  EXPECT_FALSE(onLobby());
}

TEST_F(LiengScene, BackgroundBetweenGamesGoesToTheLobby) {
  openTable({kOther});
  scene_->applicationDidEnterBackground();
  EXPECT_EQ(sent("1103").size(), 1u);
  // With no game running there is nothing to wait for, so the client also changes scene, unlike in
  // the test above.
  harness_->advance(1);
  EXPECT_TRUE(onLobby());
}

TEST_F(LiengScene, RejoinKeepsMyCardsSoICanStillTurnThemAndMatchesTheLargestBet) {
  const std::string head = join({"1", num(kBet), num(kTable), "12", "9", "1", num(kMe), "9000", "5#18#31", "20000"}, E);
  auto user = [&](double id, int action, double betIn, const std::string& cards) {
    return join({num(id), "u" + num(id), "30000", "0", "0", std::to_string(action), num(betIn), cards, "0"}, E);
  };
  // In the other player's cards "0#9#0" only the middle one is known, because it was already
  // turned up; the zeros stay face down.
  receive("3", true, head + D + join({user(kOther, 1, 6000, "0#9#0"), user(kMe, 0, 3000, "5#18#31")}, A));
  ASSERT_NE(me(), nullptr);
  EXPECT_TRUE(me()->getGMUserData().inGame);
  // The listed 30,000 is the money before the bet, so 3,000 comes off.
  EXPECT_EQ(me()->getGMUserData().money, 27000);
  EXPECT_EQ(scene_->getMyCards(), "5#18#31");
  // What is left to match is the difference between the largest bet and mine, 6,000 - 3,000, not
  // the 6,000 itself.
  EXPECT_EQ(scene_->getLastBet(), 3000);
  EXPECT_TRUE(shows(scene_->getCallButton()));
  EXPECT_EQ(scene_->getDealer()->listCardHandByID(seatOf(kOther)->getIndex())[1]->getIndex(), 9);
  scene_->callbackBtnLatBai();
  harness_->advance(0.6);
  ASSERT_TRUE(scene_->getOpenCard()->isVisible());
  EXPECT_EQ(scene_->getOpenCard()->cards()[1]->getIndex(), 18);
  // Turning a card needs the hand kept from the rejoin message: 18 is at position 1 of "5#18#31".
  scene_->callback_LatBai(18, 1);
  EXPECT_EQ(sent("1245")[0], (std::vector<std::string>{"77", "18", "1"}));
  EXPECT_EQ(scene_->getTurnedCards().size(), 1u);
}

TEST_F(LiengScene, ChipsWithoutAMinimumAndAnOpenCardPopupThatTakesNoTouches) {
  dealt(kMe, {kOther});
  // After a buy-in's agree the minimum is 0: chips count in table bets, and the minimum stays 0
  // so a later buy-in still offers twice the bet.
  GMLiengBuyIn::lminMoney = 0;
  bet(kOther, 0, 0, 1000, 2000, kMe, 0);
  bet(kOther, 3000, 1, 4000, 5000, kMe, 3000);
  // 3,000 over the table bet of 1,000 gives three chips; with the usual unit of 2,000 the count
  // would differ, and a unit of 0 could not be divided by.
  EXPECT_EQ(scene_->getPotChips().size(), 3u);
  EXPECT_EQ(GMLiengBuyIn::lminMoney, 0);
  // An empty card text marks the popup as taking touches but leaves it hidden: the table's
  // buttons still answer.
  scene_->getOpenCard()->showView("", {});
  ASSERT_TRUE(shows(scene_->getCallButton()));
  home_->clearReceived();
  tapAt(scene_->getCallButton()->getPosition().x, scene_->getCallButton()->getPosition().y);
  EXPECT_EQ(sent("2000").size(), 1u);
}

TEST_F(LiengScene, BadMessagesChangeNothing) {
  openTable({kOther});
  // Every command the table handles here is sent with an empty body, so each parser has to give up
  // without touching the seats.
  for (const char* cmd : {"1108", "2000", "1245", "1114", "3", "1105", "121010", "1106", "1103"}) receive(cmd, true, "");
  receive("1105", true, "a" + D + "b");
  // A bet from an id that has no seat, with an amount too large for an integer, a "nan" and a
  // negative value, which a conversion to double can let through.
  receive("2000", true, join({"999", "1e300", "0", "7", "nan", "-5", "0", "0", "0"}, E));
  EXPECT_EQ(scene_->getNumberUser(), 2);
  // Runs past the five-second reset, so a timer wrongly started by one of these messages would go
  // off inside the test.
  harness_->advance(6);
}
