#include "mini/Poker.h"

#include <gtest/gtest.h>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "mini/PopupHelpMiniGame.h"
#include "mini/PopupHistoryMini.h"
#include "mini/PopupInfoMini.h"
#include "tests/mini/MiniWindowFixture.h"
#include "ui/GMButtonFrame.h"

namespace {

// One pot for each room id, all different, so the label tells which room was read: room 3 shows
// 4.000 and room 5 shows 6.000.
constexpr char kPots[] = "1000,2000,3000,4000,5000,6000";

class PokerWindow : public MiniWindowFixture {
 protected:
  // The window is opened hidden and shows itself on the first pot list, so the list is delivered
  // here to make it ready for taps. This also sets window_, which toast() needs; a test that calls
  // open itself leaves it null.
  Poker* openShown() {
    window_ = open<Poker>(kNameMiniPoker);
    deliver(cmdMiniPokerPots, true, {kPots});
    return window_;
  }
  // Code 8 is an ordinary result in these tests: with both middle fields at "0" the money just
  // drops by the bet. Code 12 stands for a refusal over the balance.
  void spinReply(const std::string& ids, int code = 8, bool real = true) {
    deliver(cmdMiniPokerSpin, true, {ids, "0", "0", std::to_string(code), real ? "1" : "0"});
  }
  std::string toast() {
    auto* t = dynamic_cast<GMToast*>(window_->getBackground()->getChildByName("showGMToast_miniPoker"));
    return t && t->getLabel() ? t->getLabel()->getString() : "";
  }
  // A reference into the client's shared data, so a test can set the balance as well as read it.
  double& money() { return GMCommon::getInstance()->meData.money; }

  Poker* window_ = nullptr;
};

TEST_F(PokerWindow, HiddenUntilThePotsAndThePotOfTheRoom) {
  scene_->showDialogWaitingMiniGame();
  Poker* window = open<Poker>(kNameMiniPoker);
  EXPECT_EQ(sent(cmdMiniSubscribe, 1).back(), (std::vector<std::string>{"MINI_POKER", "0"}));
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->getPotLabel()->getString(), "100");
  // Even a failed pot list ends the wait: the window appears and the waiting dialog goes, while
  // the pot label has nothing new to show.
  deliver(cmdMiniPokerPots, false, {""});
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(scene_->IsShowDialogWaitingMiniGame());
  deliver(cmdMiniPokerPots, true, {kPots});
  EXPECT_EQ(window->getPotLabel()->getString(), "1.000");
  tapNode(window->getCurrencyButton());
  // Free money adds 3 to the room of the chosen button, so button 0 becomes room 3, and button 2
  // below becomes room 5.
  EXPECT_EQ(window->getRoomId(), 3);
  deliver(cmdMiniPokerPots, true, {kPots});
  EXPECT_EQ(window->getPotLabel()->getString(), "4.000");
  tapNode(window->getRoomButton(2));
  EXPECT_EQ(window->getRoomId(), 5);
  deliver(cmdMiniPokerPots, true, {kPots});
  EXPECT_EQ(window->getPotLabel()->getString(), "6.000");
  // A list that does not reach the room keeps the pot shown.
  deliver(cmdMiniPokerPots, true, {"1,2"});
  EXPECT_EQ(window->getPotLabel()->getString(), "6.000");
  // This message carries a single pot without a room id, and the window takes it for the room it
  // is in.
  deliver(cmdMiniPokerPot, true, {"7500"});
  EXPECT_EQ(window->getPotLabel()->getString(), "7.500");
  window->Close();
  // The room given up is the current one, 5, not room 0 that was subscribed at the start.
  EXPECT_EQ(sent(cmdMiniUnsubscribe, 1).back(), (std::vector<std::string>{"MINI_POKER", "5"}));
}

TEST_F(PokerWindow, RoomsAndCurrencyKeepTheButton) {
  Poker* window = openShown();
  tapNode(window->getRoomButton(1));
  EXPECT_EQ(window->getBetAmount(), 1000);
  // The fields after the game name are the room left and the room entered.
  EXPECT_EQ(sent(cmdMiniChangeRoom, 1).back(), (std::vector<std::string>{"MINI_POKER", "0", "1"}));
  EXPECT_EQ(sent(cmdMiniPokerPot, 1).back(), (std::vector<std::string>{"1"}));
  tapNode(window->getCurrencyButton());
  EXPECT_EQ(window->getRoomId(), 4);
  // Free bets are ten times the real ones, so button 1 goes from 1000 to 10000 and the labels run
  // from 1K to 100K.
  EXPECT_EQ(window->getBetAmount(), 10000);
  EXPECT_EQ(window->getRoomLabel(0)->getString(), "1K");
  EXPECT_EQ(window->getRoomLabel(2)->getString(), "100K");
  EXPECT_EQ(window->getRoomLabel(1)->getTextColor(), (engine::Color4B{0, 0, 0, 255}));
  tapNode(window->getCurrencyButton());
  EXPECT_EQ(window->getRoomId(), 1);
  EXPECT_EQ(window->getBetAmount(), 1000);
  const auto changes = sent(cmdMiniChangeRoom, 3);
  ASSERT_EQ(changes.size(), 3u);
  EXPECT_EQ(changes[1], (std::vector<std::string>{"MINI_POKER", "1", "4"}));
  EXPECT_EQ(changes[2], (std::vector<std::string>{"MINI_POKER", "4", "1"}));
  // The two currency switches sent room changes but no request for the pot, so the count stays at
  // the one from the first button tap.
  EXPECT_EQ(sentAfterAWhile(cmdMiniPokerPot), 1u);
  // The chosen button again: a change to the same room, and the pot asked for.
  tapNode(window->getRoomButton(1));
  EXPECT_EQ(sent(cmdMiniChangeRoom, 4).back(), (std::vector<std::string>{"MINI_POKER", "1", "1"}));
  EXPECT_EQ(sent(cmdMiniPokerPot, 2).size(), 2u);
}

TEST_F(PokerWindow, ASpinNeedsTheBetAndTheCardsComeToRest) {
  Poker* window = openShown();
  // One below the bet of 100, the nearest balance that must be refused. The client decides this
  // itself, so nothing reaches the server.
  money() = 99;
  tapNode(window->getSpinButton());
  EXPECT_EQ(toast(), text("minipoker_hettien"));
  EXPECT_EQ(sentAfterAWhile(cmdMiniPokerSpin), 0u);
  money() = 100;
  tapNode(window->getSpinButton());
  EXPECT_EQ(sent(cmdMiniPokerSpin, 1)[0], (std::vector<std::string>{"100", "0", "1001", "1"}));
  // A second press before the answer sends nothing.
  tapNode(window->getSpinButton());
  EXPECT_EQ(sentAfterAWhile(cmdMiniPokerSpin), 1u);

  // Ids run through the four suits of a rank before the next rank, while frames run through the 13
  // ranks of a suit, ace first. With rank (id - 1) / 4 and suit (id - 1) % 4 the frame is 13 *
  // suit + rank + 2, and rank 12, the ace, wraps to 13 * suit + 1. Id 5 gives poker3, id 49 gives
  // poker1 and id 52 gives 39 + 1, poker40.
  spinReply("1,5,9,49,52");
  // The bet comes off when the reply arrives, not at the press and not when the cards stop.
  EXPECT_EQ(money(), 0);
  EXPECT_TRUE(window->getIsSpinning());
  // The two advances bracket the end of the spin: still turning at 1.9 s after the reply, at rest
  // at 2.0 s.
  harness().advance(1.9);
  EXPECT_TRUE(window->getIsSpinning());
  harness().advance(0.1);
  EXPECT_FALSE(window->getIsSpinning());
  const char* faces[5] = {"poker2.png", "poker3.png", "poker4.png", "poker1.png", "poker40.png"};
  for (int c = 0; c < 5; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(frameOf(window->getShownCard(c), kKeyCards), faces[c]);
    EXPECT_FLOAT_EQ(window->getShownCard(c)->getPositionY(), window->getRestY());
  }
  EXPECT_FLOAT_EQ(window->getRestY(), 66);
}

TEST_F(PokerWindow, TheReplyTakesTheBetOfTheRequestAndARefusalNothing) {
  Poker* window = openShown();
  tapNode(window->getRoomButton(1));
  tapNode(window->getSpinButton());
  sent(cmdMiniPokerSpin, 1);
  tapNode(window->getRoomButton(2));  // 10000 now, the spin was for 1000
  // Ids 0 and 53 lie just outside 1 to 52 and must show poker0 instead of failing. Id 2 is the
  // second suit of the lowest rank, 13 + 2, so poker15.
  spinReply("2,3,4,0,53");
  // 100000 less the 1000 of the request. Charging the bet now chosen would leave 90000.
  EXPECT_EQ(money(), 99000);
  harness().advance(2);
  EXPECT_EQ(frameOf(window->getShownCard(0), kKeyCards), "poker15.png");
  EXPECT_EQ(frameOf(window->getShownCard(3), kKeyCards), "poker0.png");
  EXPECT_EQ(frameOf(window->getShownCard(4), kKeyCards), "poker0.png");

  // Code 12: the server refused for the balance.
  tapNode(window->getSpinButton());
  // The room is still the one with the 10000 bet, which 99000 covers, so the client lets the spin
  // go and the refusal comes from the reply alone.
  sent(cmdMiniPokerSpin, 2);
  spinReply("1,2,3,4,5", 12);
  EXPECT_EQ(toast(), text("minipoker_hettien"));
  EXPECT_EQ(window->getPrizeMessage(), "Khong du so du");
  EXPECT_FALSE(window->getIsSpinning());
  EXPECT_EQ(money(), 99000);
  // A request left pending would block the next press, and the failure case below could not send
  // its spin.
  EXPECT_FALSE(window->getRequestPending());

  // A failure shows the server's text.
  tapNode(window->getSpinButton());
  sent(cmdMiniPokerSpin, 3);
  deliver(cmdMiniPokerSpin, false, {"Lỗi máy chủ"});
  EXPECT_EQ(toast(), "Lỗi máy chủ");
  EXPECT_FALSE(window->getIsSpinning());
}

TEST_F(PokerWindow, AutoSpinRunsUntilSwitchedOffOrRefused) {
  Poker* window = openShown();
  tapNode(window->getAutoButton());
  EXPECT_TRUE(window->getIsAutoSpin());
  EXPECT_EQ(window->getAutoLabel()->getString(), text("minipoker_dungquay"));
  // Switching auto-spin on sends the first spin at once, without a press of the spin button.
  EXPECT_EQ(sent(cmdMiniPokerSpin, 1).size(), 1u);
  // The spin button rests while auto-spin is on.
  tapNode(window->getSpinButton());
  spinReply("1,2,3,4,5");
  harness().advance(2);
  EXPECT_FALSE(window->getIsSpinning());
  // The cards are at rest, but the next automatic spin waits a while longer. It comes within the 2
  // s that follow.
  EXPECT_EQ(sentAfterAWhile(cmdMiniPokerSpin), 1u);
  harness().advance(2);
  EXPECT_EQ(sent(cmdMiniPokerSpin, 2).size(), 2u);
  spinReply("6,7,8,9,10");
  // The cards need 2 s, so this stops about half a second into the pause before the next spin,
  // where switching off has to cancel it.
  harness().advance(2.5);
  // Off during the wait: no automatic spin follows.
  tapNode(window->getAutoButton());
  EXPECT_FALSE(window->getIsAutoSpin());
  EXPECT_EQ(window->getAutoLabel()->getString(), text("minipoker_tuquay"));
  // Longer than the rest of that pause, so a spin that was still scheduled would have been sent by
  // the count below.
  harness().advance(3);
  EXPECT_EQ(sentAfterAWhile(cmdMiniPokerSpin), 2u);

  // On again spins at once; a failed reply ends the run, and the spin button rests until off.
  tapNode(window->getAutoButton());
  EXPECT_EQ(sent(cmdMiniPokerSpin, 3).size(), 3u);
  deliver(cmdMiniPokerSpin, false, {"Lỗi"});
  harness().advance(5);
  tapNode(window->getSpinButton());
  // Still three: the failed reply started no new automatic spin, and the press sent nothing
  // because auto-spin is still on.
  EXPECT_EQ(sentAfterAWhile(cmdMiniPokerSpin), 3u);
  EXPECT_TRUE(window->getIsAutoSpin());
}

TEST_F(PokerWindow, TheGuideIsMadeOnceDraggedAndLetsOtherTouchesThrough) {
  Poker* window = openShown();
  tapNode(window->getGuideButton());
  tapNode(window->getGuideButton());
  ASSERT_EQ(childrenOf<PopupHelpMiniGame>(scene_).size(), 1u);
  auto* help = childrenOf<PopupHelpMiniGame>(scene_)[0];
  EXPECT_EQ(help->getName(), "PopupHelpMiniGame");
  EXPECT_EQ(help->getPosition(), (engine::Vec2{640, 300}));
  // The popup moves by the distance dragged, 60 to the right and 50 down, from its place at 640,
  // 300.
  harness().drag({640, 300}, {700, 250});
  harness().step(0);
  EXPECT_EQ(help->getPosition(), (engine::Vec2{700, 250}));
  harness().drag({700, 250}, {1250, 250});  // no bounds: it may leave the screen
  harness().step(0);
  EXPECT_EQ(help->getPosition(), (engine::Vec2{1250, 250}));
  // A touch that starts outside it reaches the window below.
  const engine::Vec2 button = window->getBackground()->convertToWorldSpace(window->getRoomButton(2)->getPosition());
  // The tap proves something only if the popup does not cover the button, so this is checked
  // first.
  ASSERT_FALSE(help->getBoundingBox().containsPoint(button));
  harness().tap(button);
  harness().step(0);
  EXPECT_EQ(window->getRoomId(), 2);
}

TEST_F(PokerWindow, ThePayTableOfEachTab) {
  useShippedTexts();
  PopupHelpMiniGame* help = PopupHelpMiniGame::create(scene_);
  scene_->addChild(help, kZoderShadowExtend + 1);
  harness().step(0);
  // Row 1 pays 1000 times the bet and row 8 pays 2.5 times. With columns for 100, 1000 and 10000
  // that gives 100.000 at the top left and 25.000 at the bottom right.
  EXPECT_EQ(help->getPrizeLabel(0, 1)->getString(), "100.000");
  EXPECT_EQ(help->getPrizeLabel(1, 1)->getString(), "1.000.000");
  EXPECT_EQ(help->getPrizeLabel(2, 1)->getString(), "10.000.000");
  EXPECT_EQ(help->getPrizeLabel(0, 8)->getString(), "250");
  EXPECT_EQ(help->getPrizeLabel(2, 8)->getString(), "25.000");
  EXPECT_EQ(help->getHandLabel(9)->getString(), text("minipoker_nohu"));
  // One jackpot label is expected in each of the three bet columns. The colour is part of the
  // match because the hand name in row 9 has the same text.
  int jackpots = 0;
  for (engine::Node* child : help->getChildren())
    if (auto* label = dynamic_cast<engine::Label*>(child))
      if (label->getString() == text("minipoker_nohu") && label->getTextColor() == engine::Color4B{255, 0, 0, 255}) ++jackpots;
  EXPECT_EQ(jackpots, 3);
  // On the free tab the bets are ten times as high, and so are the prizes: 2.5 times 100000 gives
  // the 250.000 of the last column.
  tapNode(help->getChildByTag(PopupHelpMiniGame::kTagFree));
  EXPECT_EQ(help->getPrizeLabel(0, 1)->getString(), "1.000.000");
  EXPECT_EQ(help->getPrizeLabel(2, 1)->getString(), "100.000.000");
  EXPECT_EQ(help->getPrizeLabel(0, 8)->getString(), "2.500");
  EXPECT_EQ(help->getPrizeLabel(2, 8)->getString(), "250.000");
  tapNode(help->getChildByTag(PopupHelpMiniGame::kTagReal));
  EXPECT_EQ(help->getPrizeLabel(1, 8)->getString(), "2.500");
  ASSERT_TRUE(engine::Screenshot::drawNow());
  shoot("minipoker_help.png");
}

// Builds a page of n records numbered from 100, alike in everything else. The date is written
// without leading zeros, so the popup has to pad it, and as all records share it, counting it
// gives the number of rows shown.
std::string sessions(int n) {
  std::string rows;
  for (int i = 0; i < n; ++i)
    rows += std::string(i ? "," : "") + R"({"phien":)" + std::to_string(100 + i) +
            R"(,"thoigian":"2016-5-7T9:4:8","phong":1,"ketqua":"Doi","dat":1000,"prize":0})";
  return R"({"data":[)" + rows + "]}";
}

// Looks at direct children only; a label nested deeper in the popup is not seen.
std::vector<std::string> textsOf(engine::Node* popup) {
  std::vector<std::string> texts;
  for (engine::Node* child : popup->getChildren())
    if (auto* label = dynamic_cast<engine::Label*>(child)) texts.push_back(label->getString());
  return texts;
}
// Matches whole texts, so "100" does not count "1.000" or a longer number that contains it.
int count(const std::vector<std::string>& texts, const std::string& text) {
  return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

TEST_F(PokerWindow, TheListPopupsOpenOnceAndReadTheirPages) {
  Poker* window = openShown();
  window->showHistoryPopup();
  window->showHistoryPopup();
  window->showInfoPopup();
  ASSERT_EQ(childrenOf<PopupHistoryMini>(scene_).size(), 1u);
  ASSERT_EQ(childrenOf<PopupInfoMini>(scene_).size(), 1u);
  PopupHistoryMini* winners = childrenOf<PopupHistoryMini>(scene_)[0];
  PopupInfoMini* info = childrenOf<PopupInfoMini>(scene_)[0];

  // Money must be a whole number that fits: a fraction, a quoted number and 2 to the power of 32
  // are each turned down, leaving the popup with its single child and no rows.
  for (const char* bad : {R"({"data":[{"acc":"a","money":1.5}]})", R"({"data":[{"acc":"a","money":"5"}]})",
                          R"({"data":[{"acc":"a","money":4294967296}]})"}) {
    winners->onLoadHistorySuccess(bad);
    EXPECT_EQ(winners->getChildrenCount(), 1u) << bad;
  }
  winners->onLoadHistorySuccess(R"({"data":[{"acc":"thantai88","money":5000000},{"acc":"b","money":20}]})");
  auto texts = textsOf(winners);
  EXPECT_EQ(count(texts, "thantai88"), 1);
  // One record has this amount, yet two labels show it. The text counted next appears once for
  // each of the two records.
  EXPECT_EQ(count(texts, "5.000.000"), 2);
  EXPECT_EQ(count(texts, "No quy thuong"), 2);

  // Ten records fill a page and a remainder takes one more: 20 give exactly 2 pages, 25 and 29
  // give 3. Loading again must replace the rows of the load before, or the date count would add
  // up.
  for (auto [records, pages] : {std::pair{9, 1}, {20, 2}, {25, 3}, {29, 3}}) {
    SCOPED_TRACE(records);
    info->onLoadInfoSuccess(sessions(records));
    EXPECT_EQ(info->getPageCount(), pages);
    texts = textsOf(info);
    EXPECT_EQ(count(texts, "07/05/2016 09:04:08"), std::min(records, 10));
  }
  // Pages count from 0, so with 29 records this is the last one, holding 120 to 128. Session 100
  // must be gone with the first page.
  info->showPage(2);
  texts = textsOf(info);
  EXPECT_EQ(count(texts, "128"), 1);
  EXPECT_EQ(count(texts, "07/05/2016 09:04:08"), 9);
  EXPECT_EQ(count(texts, "100"), 0);
}

TEST_F(PokerWindow, ScreenAfterASpin) {
  useShippedTexts();
  Poker* window = openShown();
  tapNode(window->getSpinButton());
  sent(cmdMiniPokerSpin, 1);
  // By the id rule these are the ace, king, queen, jack and ten of one suit, frames 1, 13, 12, 11
  // and 10.
  spinReply("49,45,41,37,33", 1);
  harness().advance(2);
  ASSERT_TRUE(engine::Screenshot::drawNow());
  // The scene is drawn in any case, but the picture is saved only when GM_SHOTS names a folder.
  shoot("minipoker_spin.png");
  EXPECT_FALSE(window->getIsSpinning());
}

}  // namespace

namespace {

TEST_F(PokerWindow, ServerMessagesOfAnyShapeAreSurvived) {
  Poker* window = openShown();
  // No fields, an empty one, too few values, nothing but separators, and a number too large for 32
  // bits. With three message ids, as success and as failure, that makes 30 messages, none of them
  // asked for by a spin.
  const std::vector<std::vector<std::string>> bodies = {{}, {""}, {"1,2"}, {",,,,,,,", "x", "y", "z"}, {"99999999999"}};
  for (const char* cmd : {cmdMiniPokerSpin, cmdMiniPokerPots, cmdMiniPokerPot})
    for (const auto& body : bodies)
      for (bool ok : {true, false}) deliver(cmd, ok, body);
  // Longer than the 2 s a spin takes to come to rest, so a spin started by one of these replies
  // must have ended too.
  harness().advance(3);
  EXPECT_FALSE(window->getIsSpinning());
}

}  // namespace
