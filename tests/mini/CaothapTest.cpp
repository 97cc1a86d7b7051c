/*
 * Drives the Caothap window by tapping its nodes, feeding it server replies and moving the clock
 * by hand, then reads its labels, buttons, cards and the balance back. The window stays hidden
 * until a pots message arrives. From there a round runs as tap, request, reply, then a second of
 * flicker before the drawn card and the guess buttons count. The balance lives in the shared
 * GMCommon record, so its expected values follow the order of start, take and expiry. Stake and
 * currency together pick one of ten rooms, and the pot label shows that room's entry.
 */
#include "mini/Caothap.h"

#include <gtest/gtest.h>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "mini/TaiXiuPopupGuide.h"
#include "tests/mini/MiniWindowFixture.h"
#include "ui/BaseTable.h"
#include "ui/GMButtonFrame.h"

namespace {

// Ten rooms, ten different pots, so the label tells which room is shown: 300 means room 2 and 800
// means room 7.
constexpr char kPots[] = "100,200,300,400,500,600,700,800,900,1000";

// start, next and shownNotes work on window_, which only openShown sets, so a test that opens the
// window by itself can't use them.
class CaothapWindow : public MiniWindowFixture {
 protected:
  // A pots message is what makes the window visible, so one is delivered before the window is
  // handed to the test.
  Caothap* openShown() {
    window_ = open<Caothap>(kNameCaoThap);
    deliver(cmdCaoThapPots, true, {kPots});
    return window_;
  }
  // Plays a start up to the point where guesses are open. After a leading field the reply carries
  // the card id, the prize held, and the prizes for guessing lower and higher. The 1.05 s then
  // passes the one-second flicker, during which the window still counts as waiting.
  void start(int card, const char* prize = "1000", const char* lower = "0", const char* higher = "1100") {
    tapNode(window_->getStartButton());
    deliver(cmdCaoThapStart, true, {"0", std::to_string(card), prize, lower, higher});
    harness().advance(1.05);
  }
  // Taps up when it is open and down otherwise, just to get a guess sent. The outcome comes from
  // the code in the reply, not from the button or the card: the tests use 1 for a right guess, 2
  // for one that wins the pot and -1 for a wrong one.
  void next(int code, int card, const char* prize = "2000") {
    tapNode(window_->getUpButton()->isEnabled() ? window_->getUpButton() : window_->getDownButton());
    deliver(cmdCaoThapNext, true, {"0", std::to_string(code), std::to_string(card), prize, "500", "2500"});
    harness().advance(1.05);
  }
  // A note without this label gives an empty text, so the comparison fails instead of the test
  // crashing.
  std::string cardName(engine::Sprite* note) {
    auto* label = dynamic_cast<engine::Label*>(note->getChildByName("cardName"));
    return label ? label->getString() : "";
  }
  std::vector<engine::Sprite*> shownNotes() {
    std::vector<engine::Sprite*> shown;
    for (engine::Sprite* note : window_->getNotes())
      if (note->isVisible()) shown.push_back(note);
    return shown;
  }
  // A reference into the shared record: assigning to it sets the balance that the window checks
  // before a start.
  double& money() { return GMCommon::getInstance()->meData.money; }

  Caothap* window_ = nullptr;
};

TEST_F(CaothapWindow, HiddenUntilThePotsAndThePotFollowsStakeAndCurrency) {
  // Put up first, so that the pots message can be seen to take it away.
  scene_->showDialogWaitingMiniGame();
  Caothap* window = open<Caothap>(kNameCaoThap);
  EXPECT_EQ(sent(cmdMiniSubscribe, 1).back(), (std::vector<std::string>{"CAO_THAP", "0"}));
  harness().advance(1);
  EXPECT_FALSE(window->isVisible());
  deliver(cmdCaoThapPots, true, {kPots});
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(scene_->IsShowDialogWaitingMiniGame());
  EXPECT_EQ(window->getPotLabel()->getString(), "100");

  tapNode(window->getCoin(2));
  EXPECT_EQ(window->getStake(), 50000);
  EXPECT_EQ(window->getRoom(), 2);
  EXPECT_EQ(window->getPotLabel()->getString(), "300");
  // The chosen coin's text is black, an unchosen one's gold.
  EXPECT_EQ(window->getCoinLabel(2)->getTextColor(), (engine::Color4B{0, 0, 0, 255}));
  EXPECT_EQ(window->getCoinLabel(0)->getTextColor(), (engine::Color4B{255, 215, 0, 255}));
  tapNode(window->getToggle());
  // The second currency's rooms follow the first five: stake index 2 plus 5 gives room 7.
  EXPECT_EQ(window->getRoom(), 7);
  EXPECT_EQ(window->getPotLabel()->getString(), "800");
  // A shorter list changes only the pots it names.
  deliver(cmdCaoThapPots, true, {"1000,2000,3000"});
  EXPECT_EQ(window->getPotLabel()->getString(), "800");
  tapNode(window->getToggle());
  // Back in room 2, where the third entry of the short list has replaced 300.
  EXPECT_EQ(window->getPotLabel()->getString(), "3.000");
  // No stake change reached the server: leaving names the room subscribed, not the one shown.
  tapNode(window->getToggle());
  window->Close();
  EXPECT_EQ(sent(cmdMiniUnsubscribe, 1).back(), (std::vector<std::string>{"CAO_THAP", "0"}));
}

TEST_F(CaothapWindow, AResubscriptionNamesTheCurrentRoomAndLeavingNamesIt) {
  Caothap* window = openShown();
  tapNode(window->getCoin(4));
  // Subscribing again tells the server about room 4, so the leave below names 4 and not the room
  // the window opened with.
  window->subscribeRequest();
  EXPECT_EQ(sent(cmdMiniSubscribe, 2).back(), (std::vector<std::string>{"CAO_THAP", "4"}));
  window->Close();
  EXPECT_EQ(sent(cmdMiniUnsubscribe, 1).back(), (std::vector<std::string>{"CAO_THAP", "4"}));
}

TEST_F(CaothapWindow, AStartNeedsTheStakeThenFlickersUntilASecondAfterTheReply) {
  Caothap* window = openShown();
  // One less than the lowest stake, 1000.
  money() = 999;
  tapNode(window->getStartButton());
  auto* toast = dynamic_cast<GMToast*>(window->getBackground()->getChildByName("showGMToast_PhucSinh"));
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->getLabel()->getString(), text(kTextNotEnoughMoney));
  EXPECT_EQ(sentAfterAWhile(cmdCaoThapStart), 0u);

  money() = 100000;
  // Read before the tap, because the label shows one more after the reply.
  const int round = window->getRoundNumber();
  tapNode(window->getStartButton());
  EXPECT_EQ(sent(cmdCaoThapStart, 1)[0], (std::vector<std::string>{"1001", "1", "1000", "0"}));
  EXPECT_FALSE(window->getStartButton()->isVisible());
  EXPECT_TRUE(window->getBigCard()->isVisible());
  deliver(cmdCaoThapStart, true, {"0", "0", "1000", "0", "1100"});
  EXPECT_EQ(window->getTimerLabel()->getString(), "02:00");
  EXPECT_EQ(window->getRoundLabel()->getString(), "#" + std::to_string(round + 1));
  EXPECT_EQ(window->getPrizeLabel()->getString(), GMCommon::convertMoney(1000));
  EXPECT_EQ(window->getHigherLabel()->getString(), GMCommon::convertMoney(1100));
  // The stake has gone off, 100000 - 1000. The prize of 1000 is shown by now but not yet paid.
  EXPECT_EQ(money(), 99000);
  EXPECT_FALSE(window->getHint()->isVisible());
  // 0.85 s is still inside the flicker and the further 0.2 s ends it. The card is known from the
  // reply on, yet no note joins the strip before the flicker is over.
  harness().advance(0.85);
  EXPECT_TRUE(window->getWaiting());
  EXPECT_TRUE(window->getNotes().empty());
  harness().advance(0.2);
  EXPECT_FALSE(window->getWaiting());
  // The first card is a 2: only higher and take stay open.
  EXPECT_EQ(frameOf(window->getBigCard(), kKeyCards), "poker2.png");
  EXPECT_TRUE(window->getUpButton()->isEnabled());
  EXPECT_FALSE(window->getDownButton()->isEnabled());
  EXPECT_TRUE(window->getTakeButton()->isEnabled());
  ASSERT_EQ(shownNotes().size(), 1u);
  EXPECT_EQ(shownNotes()[0]->getPosition(), (engine::Vec2{90, -2}));
  EXPECT_EQ(cardName(shownNotes()[0]), "2");
  // The clock runs through the flicker too: 120 - 1.05 leaves 118.95 s, cut to 118, which reads
  // 01:58.
  EXPECT_EQ(window->getTimerLabel()->getString(), "01:58");
}

// Card 48 is an ace, the top rank, so up is off and next() falls back to down. The slots fill in
// the order the aces arrive, not by suit: 48, 51 and 49 give poker1, poker40 and poker14.
TEST_F(CaothapWindow, AcesLightThreeSlotsAndTheThirdWinsThePot) {
  Caothap* window = openShown();
  start(48);
  EXPECT_FALSE(window->getUpButton()->isEnabled());
  EXPECT_TRUE(window->getDownButton()->isEnabled());
  EXPECT_EQ(frameOf(window->getAceSlot(0), kKeyCards), "poker1.png");
  EXPECT_EQ(frameOf(window->getAceSlot(1), kKeyCards), "");
  next(1, 51);
  EXPECT_EQ(frameOf(window->getAceSlot(1), kKeyCards), "poker40.png");
  next(2, 49);
  EXPECT_EQ(frameOf(window->getAceSlot(2), kKeyCards), "poker14.png");
  EXPECT_TRUE(window->getPotBadge()->isVisible());
  next(1, 50);
  // A fourth ace finds the three slots taken and replaces none of them, though it still joins the
  // strip.
  EXPECT_EQ(frameOf(window->getAceSlot(2), kKeyCards), "poker14.png");
  EXPECT_EQ(cardName(shownNotes().back()), "A");
  harness().advance(2);
  EXPECT_FALSE(window->getPotBadge()->isVisible());
}

// The start card and ten guesses make eleven cards for a strip with ten places.
TEST_F(CaothapWindow, TheEleventhCardShiftsTheStrip) {
  Caothap* window = openShown();
  start(5);
  EXPECT_TRUE(window->getDownButton()->isEnabled());
  for (int i = 1; i <= 10; ++i) next(1, 20 + i);
  const auto notes = shownNotes();
  ASSERT_EQ(notes.size(), 10u);
  std::vector<float> xs;
  for (engine::Sprite* note : notes) xs.push_back(note->getPositionX());
  // Sorted so that the check of the places doesn't depend on the order in which getNotes() lists
  // the notes.
  std::sort(xs.begin(), xs.end());
  // The places are 65 apart starting at 90, which puts the tenth at 90 + 65 * 9 = 675.
  for (size_t i = 0; i < xs.size(); ++i) EXPECT_EQ(xs[i], 90.f + 65.f * static_cast<float>(i));
  // The newest is on the right, the first card gone.
  bool newestAtRight = false;
  for (engine::Sprite* note : notes) {
    // A note's tag is its card id: 5 was the start card, 30 the last one dealt.
    EXPECT_NE(note->getTag(), 5);
    if (note->getTag() == 30) newestAtRight = note->getPositionX() == 675;
  }
  EXPECT_TRUE(newestAtRight);
}

// A loss comes in two steps. next() already runs past the reveal, when the buttons are off but the
// round still counts as active; another 1.05 s clears the strip and brings the start button and
// the hint back.
TEST_F(CaothapWindow, AWrongGuessEndsTheRoundASecondAfterTheReveal) {
  Caothap* window = openShown();
  start(20);
  next(-1, 12);
  EXPECT_FALSE(window->getTakeButton()->isEnabled());
  EXPECT_FALSE(window->getUpButton()->isEnabled());
  EXPECT_TRUE(window->getActive());
  harness().advance(1.05);
  EXPECT_FALSE(window->getActive());
  EXPECT_TRUE(window->getStartButton()->isVisible());
  EXPECT_TRUE(shownNotes().empty());
  EXPECT_TRUE(window->getHint()->isVisible());
}

TEST_F(CaothapWindow, TakingThePrizeCreditsItOnceAndEveryPrizeIsCredited) {
  Caothap* window = openShown();
  start(20, "1000");
  EXPECT_EQ(money(), 99000);
  tapNode(window->getTakeButton());
  // 99000 + 1000, paid by the tap itself before the server has answered the finish request.
  EXPECT_EQ(money(), 100000);
  EXPECT_EQ(window->getWinFlash()->getString(), "+" + GMCommon::convertMoney(1000));
  EXPECT_EQ(sent(cmdCaoThapFinish, 1)[0], (std::vector<std::string>{"1001", "1"}));
  EXPECT_TRUE(window->getStartButton()->isVisible());
  // A new round starts before the answer comes: the answer neither ends it nor pays again.
  tapNode(window->getStartButton());
  deliver(cmdCaoThapFinish, true, {"0", "0"});
  EXPECT_TRUE(window->getWaiting());
  // Still 100000 while the new start waits: the stake goes off with the start reply, not with the
  // tap.
  EXPECT_EQ(money(), 100000);
  deliver(cmdCaoThapStart, true, {"0", "20", "3000", "0", "4000"});
  harness().advance(1.05);
  EXPECT_EQ(money(), 99000);
  // A second prize while the first flash shows is still paid; only its flash waits.
  tapNode(window->getTakeButton());
  // 99000 plus the second prize of 3000.
  EXPECT_EQ(money(), 102000);
  EXPECT_EQ(window->getWinFlash()->getString(), "+" + GMCommon::convertMoney(1000));
}

TEST_F(CaothapWindow, TheClockReadsMinutesAndSecondsAndExpiryPaysLocally) {
  Caothap* window = openShown();
  start(20, "5000");
  // With the 1.05 s spent in start() the round is now 54.5 s old, so 65.5 s remain and read 01:05.
  // The half second keeps the check clear of the moment the digits change.
  harness().advance(120 - 1.05 - 65 - 0.5);
  EXPECT_EQ(window->getTimerLabel()->getString(), "01:05");
  // 110.5 s have passed and 9.5 s are left.
  harness().advance(56);
  EXPECT_EQ(window->getTimerLabel()->getString(), "00:09");
  EXPECT_EQ(money(), 99000);
  // At 120.5 s the two minutes are over. The window pays the held 5000 by itself, 99000 + 5000,
  // and sends no finish request.
  harness().advance(10);
  EXPECT_FALSE(window->getActive());
  EXPECT_EQ(window->getTimerLabel()->getString(), "");
  EXPECT_EQ(money(), 104000);
  EXPECT_EQ(sentAfterAWhile(cmdCaoThapFinish), 0u);
}

// Two states are tried in turn, a start without its reply and then a running round. In both a
// changed stake would no longer match the one already sent.
TEST_F(CaothapWindow, CoinsAndTheToggleRestWhileARoundRunsOrARequestWaits) {
  Caothap* window = openShown();
  tapNode(window->getStartButton());
  tapNode(window->getCoin(3));
  tapNode(window->getToggle());
  EXPECT_EQ(window->getStake(), 1000);
  EXPECT_TRUE(window->getMainCurrency());
  deliver(cmdCaoThapStart, true, {"0", "20", "1000", "0", "1100"});
  harness().advance(1.05);
  tapNode(window->getCoin(3));
  EXPECT_EQ(window->getStake(), 1000);
}

TEST_F(CaothapWindow, RefusalsToastOnTheSceneAndAStartWithNoReplyGivesUp) {
  Caothap* window = openShown();
  tapNode(window->getStartButton());
  deliver(cmdCaoThapStart, false, {"Không đủ tiền"});
  EXPECT_EQ(sceneToast(), "Không đủ tiền");
  EXPECT_TRUE(window->getStartButton()->isVisible());
  EXPECT_FALSE(window->getWaiting());

  start(20);
  tapNode(window->getUpButton());
  // A refused guess ends the whole round, not just that guess.
  deliver(cmdCaoThapNext, false, {"Hết lượt"});
  EXPECT_EQ(sceneToast(), "Hết lượt");
  EXPECT_FALSE(window->getActive());

  tapNode(window->getStartButton());
  // The wait for a start reply lasts 1000 s: still on at 999.9, over at 1000.1. Its toast hangs on
  // the window's background, while the refusals above show on the scene.
  harness().advance(999.9);
  EXPECT_TRUE(window->getWaiting());
  harness().advance(0.2);
  EXPECT_FALSE(window->getWaiting());
  auto* toast = dynamic_cast<GMToast*>(window->getBackground()->getChildByName("showGMToast_PhucSinh"));
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->getLabel()->getString(), text("gamemini_donotload"));
}

TEST_F(CaothapWindow, TheRulesButtonOpensTheGuideAndThePanelsStayHiddenUntilShown) {
  Caothap* window = openShown();
  tapNode(window->getRulesButton());
  EXPECT_EQ(childrenOf<TaiXiuPopupGuide>(scene_).size(), 1u);
  EXPECT_FALSE(window->getGuidePanel()->isVisible());
  EXPECT_FALSE(window->getRankPanel()->isVisible());
  EXPECT_FALSE(window->getHistoryPanel()->isVisible());

  window->onLoadRankSuccess(R"({"data":[{"acc":"vuasongbac","money":152000000},{"acc":"b","money":2.7}]})");
  ASSERT_TRUE(window->getRankTable(0)->hasDrawed());
  const auto& cells = window->getRankTable(1)->getCells();
  // The cells run row after row, three to a row: place number, acc and money, with 2.7 rounded to
  // 3.
  EXPECT_EQ(cells, (std::vector<std::string>{"1", "vuasongbac", "152000000", "2", "b", "3"}));
  window->onLoadHistorySuccess(R"({"data":[{"time":"2026-12-28T20:15:00","acc":"tester","refund":0,"bet":10000}]})");
  EXPECT_TRUE(window->getHistoryTable()->hasDrawed());
  window->showPopup(window->getRankPanel(), 0.3f);
  // Longer than the 0.3 s of the opening, so the scale has reached 1.
  harness().advance(0.4);
  EXPECT_TRUE(window->getRankPanel()->isVisible());
  EXPECT_FLOAT_EQ(window->getRankPanel()->getScale(), 1);
}

// Cards 28, 40 and 49 are a 9, a queen and an ace, so the cards rise and next() taps up both
// times.
TEST_F(CaothapWindow, ScreenMidRound) {
  useShippedTexts();
  openShown();
  start(28, "1000", "600", "1500");
  next(1, 40, "1800");
  next(1, 49, "2600");
  ASSERT_TRUE(engine::Screenshot::drawNow());
  shoot("caothap_round.png");
  EXPECT_EQ(shownNotes().size(), 3u);
}

}  // namespace

namespace {

// Five commands with five bodies each, as success and as refusal, make fifty messages to one
// window: no fields, an empty field, words for numbers, a card outside the deck, and a body cut
// short.
TEST_F(CaothapWindow, ServerMessagesOfAnyShapeAreSurvived) {
  Caothap* window = openShown();
  const std::vector<std::vector<std::string>> bodies = {{}, {""}, {"x", "y"}, {"0", "99", "-5", "nan"}, {"0", "-7"}};
  for (const char* cmd : {cmdCaoThapStart, cmdCaoThapNext, cmdCaoThapFinish, cmdCaoThapPots, cmdCaoThapInfo})
    for (const auto& body : bodies)
      for (bool ok : {true, false}) deliver(cmd, ok, body);
  harness().advance(3);
  // A card id that names no card shows the back.
  start(60);
  // Ids run from 0 to 51, so 60 gets the back. Seeing it also shows that a round can still be
  // started after the odd messages.
  EXPECT_EQ(frameOf(window->getBigCard(), kKeyCards), "poker0.png");
}

}  // namespace
