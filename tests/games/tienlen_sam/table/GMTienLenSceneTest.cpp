/*
 * Checks the Tien Len table scene in two ways: its static seating and banner decisions with plain
 * values, then the running scene fed with server messages. In the second part TienLenFixture
 * supplies the scene, the messages and a harness that advances time; the tests then read seats,
 * hand, buttons, toasts and the messages sent. Time matters: dealing, turn rings and the reset
 * after the results finish only when the harness is advanced, so checks made before and after an
 * advance test different states.
 */
#include "games/tienlen_sam/GMTienLenScene.h"

#include <gtest/gtest.h>

#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "games/tienlen_sam/GMDialogSettingTLMN.h"
#include "tests/games/tienlen_sam/table/TienLenFixture.h"
#include "ui/GMCheckBoxFrame.h"

namespace {

using Scene = GMTienLenScene;

// ---- decisions without sprites ---------------------------------------------------------------

TEST(GMTienLenScenePlaces, SeatsRotateToMeAndTwoPlayersFaceEachOther) {
  struct Row {
    const char* name;
    std::vector<Scene::SeatEntry> seated;
    bool meSeated;
    std::vector<int> places;
  };
  const double me = 1;
  const Row rows[] = {
      {"me alone", {{1, false}}, true, {0}},
      {"two face each other", {{2, true}, {1, true}}, true, {2, 0}},
      {"rotated to me", {{3, false}, {4, false}, {1, false}, {2, false}}, true, {2, 3, 0, 1}},
      // Two players of a hand at 0 and 2; the one watching between them at 1.
      {"watcher between the players", {{1, true}, {2, false}, {3, true}}, true, {0, 1, 2}},
      {"watcher first in order", {{2, false}, {1, true}, {3, true}}, true, {1, 0, 2}},
      // Not seated: the same rule seen from the first player.
      {"spectator view", {{2, true}, {3, false}, {4, true}}, false, {0, 1, 2}},
      {"three players", {{1, true}, {2, true}, {3, true}}, true, {0, 1, 2}},
  };
  for (const Row& row : rows) EXPECT_EQ(Scene::placeSeats(row.seated, me, row.meSeated), row.places) << row.name;
}

TEST(GMTienLenSceneBanners, ResultAndSpecialFrames) {
  // The arguments are whether the user won, the cards left and the size of the deal. A loser with
  // 5 of 13 left gets type 2; one still holding the full deal gets 3, so the limit follows the
  // deal size and is not fixed at 13.
  EXPECT_EQ(Scene::resultType(true, 0, 13), 1);
  EXPECT_EQ(Scene::resultType(false, 5, 13), 2);
  EXPECT_EQ(Scene::resultType(false, 13, 13), 3);
  EXPECT_EQ(Scene::resultType(false, 10, 10), 3);  // the Sam deal size
  const std::pair<int, const char*> results[] = {{0, ""},           {1, "sam_win.png"},  {2, "sam_lose.png"},
                                                 {3, "sam_cong.png"}, {4, "sam_draw.png"}, {5, ""}};
  // Types outside 1 to 4 give an empty frame name instead of falling back to some banner.
  for (const auto& [type, frame] : results) EXPECT_EQ(Scene::resultFrame(type), frame) << type;
  const std::pair<int, const char*> specials[] = {
      {61, "sam_3doithong.png"}, {62, "sam_4doithong.png"}, {4, "sam_tuquy.png"}, {6, ""}, {0, ""}};
  for (const auto& [type, frame] : specials) EXPECT_EQ(Scene::specialFrame(type), frame) << type;
}

// ---- the table through server messages -----------------------------------------------------

class GMTienLenSceneTest : public TienLenFixture {
 protected:
  // Me, the owner, with two others ready, between hands.
  void threeAtTable() {
    joinTable({{kMe, "tester_me"}, {2002, "player_two"}, {3003, "player_three"}});
  }
  // Second 3♠ to 2♠ with one card of each rank is the default, so it holds no pairs and plays from
  // it are singles or runs. The wait of 1.1 s carries the scene past the deal, after which the
  // hand takes taps.
  void dealToThree(const std::string& mine = "3♠ 4♦ 5♥ 6♣ 7♠ 8♦ 9♥ 10♣ J♠ Q♦ K♥ A♣ 2♠", double first = kMe) {
    threeAtTable();
    deal(first, mine, {kMe, 2002, 3003});
    harness_->advance(1.1);
  }
};

TEST_F(GMTienLenSceneTest, OpeningATableSeatsMeAsOwnerAndSetsTheHeader) {
  openTable(2000);
  GMTLUser* me = seatOf(kMe);
  ASSERT_NE(me, nullptr);
  EXPECT_EQ(me, scene_->GetmUserMe());
  EXPECT_EQ(me->getIndex(), 0);
  EXPECT_EQ(me->getPosition(), engine::Vec2(640, 120));
  EXPECT_TRUE(me->getOwnerMark()->isVisible());
  EXPECT_EQ(scene_->getOwnerId(), kMe);
  EXPECT_EQ(scene_->getTableId(), kTable);
  EXPECT_TRUE(scene_->getCardsShown());
  // The blocked money is 26 times the 2000 passed to openTable, so 52,000.
  EXPECT_DOUBLE_EQ(GMCommon::getInstance()->meData.moneyBlock, 2000.0 * 26);
  ASSERT_NE(scene_->getTableNameLabel(), nullptr);
  EXPECT_NE(scene_->getTableNameLabel()->getString().find("12"), std::string::npos);
  // The other seats offer invitations.
  for (GMTLUser* seat : scene_->getSeats()) EXPECT_TRUE(seat == me || seat->getInviteMode());
}

TEST_F(GMTienLenSceneTest, SitDownReadyAndAutoReadyStart) {
  // The setting is stored before a new scene is created and run, so this scene has auto ready on
  // from its start.
  engine::UserDefault::getInstance()->setBoolForKey(kAutoReady, true);
  scene_ = GMTienLenScene::create();
  harness_->runScene(scene_);
  harness_->step();
  openTable();
  receive("1106", {num(2002), "player_two", "", "90000", "0", "1"});
  receive("1106", {num(3003), "player_three", "", "70000", "0", "1"});
  ASSERT_NE(seatOf(2002), nullptr);
  EXPECT_EQ(scene_->getSeatedUsers().size(), 3u);
  // A second sit-down of a seated user only moves it to the end.
  receive("1106", {num(2002), "player_two", "", "90000", "0", "1"});
  EXPECT_EQ(scene_->getSeatedUsers().size(), 3u);
  EXPECT_EQ(scene_->getSeatedUsers().back()->getGMUserData().userId, 2002);
  receive("1110", {num(2002), "1"});
  EXPECT_TRUE(seatOf(2002)->getGMUserData().isReady);
  // Player three is still not ready, so nothing may be started yet.
  EXPECT_TRUE(sentNow("1108").empty());
  // The last one ready: the owner with auto ready starts.
  receive("1110", {num(3003), "1"});
  EXPECT_EQ(sent("1108").size(), 1u);
}

TEST_F(GMTienLenSceneTest, DealLaysOutMyHandAndStartsMyLongerFirstTurn) {
  threeAtTable();
  // The cards arrive out of order on purpose; the check further down expects them sorted by rank,
  // with the 2 last.
  deal(kMe, "2♠ K♥ 3♠ 9♥ 4♦ A♣ 5♥ 10♣ 6♣ J♠ 7♠ Q♦ 8♦", {kMe, 2002, 3003});
  GMCardInGameTLMN* hand = scene_->getHand();
  EXPECT_FALSE(hand->getMTouchEnabled());  // taps wait for the deal
  EXPECT_TRUE(scene_->isPlaying());
  harness_->advance(1.1);
  EXPECT_TRUE(hand->getMTouchEnabled());
  std::vector<int> shown;
  for (GMSamCard* c : hand->getHandCards()) {
    shown.push_back(c->value);
    EXPECT_FLOAT_EQ(c->getPositionY(), 100);
  }
  EXPECT_EQ(diagram::ofIds(shown, diagram::kSwappedOrder), "3♠ 4♦ 5♥ 6♣ 7♠ 8♦ 9♥ 10♣ J♠ Q♦ K♥ A♣ 2♠");
  GMTLUser* me = seatOf(kMe);
  EXPECT_EQ(me->getPosition(), Scene::kMeInHand);
  // The first turn runs 28 s less the deal: half of it 13.54 s in.
  harness_->advance(0.92 - 1.1 + 13.54);
  EXPECT_NEAR(me->getTimerRing()->getPercentage(), 50, 1);
  EXPECT_TRUE(scene_->getHitArrow()->isVisible());
  // The leader cannot pass.
  EXPECT_EQ(scene_->getPassButton()->getOpacity(), 150);
  EXPECT_EQ(scene_->getHitButton()->getOpacity(), 255);
  // The others show their counts.
  EXPECT_TRUE(seatOf(2002)->getCountBadge()->isVisible());
  EXPECT_EQ(seatOf(2002)->getCountLabel()->getString(), "13");
}

TEST_F(GMTienLenSceneTest, HitSendsTheSelectionOrRefusesWithAToast) {
  dealToThree();
  harness_->advance(0.2);
  tapAt(scene_->getHitButton()->getPositionX(), scene_->getHitButton()->getPositionY());
  EXPECT_EQ(toastText(), GMCommon::getInstance()->getStringforKey("thongBao_chua_chon_bai"));
  tapCard("3♠");  // a tap in design coordinates raises the card
  EXPECT_TRUE(card("3♠")->getClicked());
  // 3♠ is still raised from the tap, so the selection is 3 and 5, which is neither a set nor a
  // run. It is refused on the client, and no 1104 goes out.
  card("5♥")->setClicked(true);
  scene_->callbackBtnHitCard();
  EXPECT_EQ(toastText(), GMCommon::getInstance()->getStringforKey("thongBao_bai_khong_hop_le"));
  EXPECT_TRUE(sentNow("1104").empty());
  // Lowering 5♥ and raising it again after 4♦ makes the clicks run 3, 4, 5, the same order as the
  // ids expected in the message.
  card("5♥")->setClicked(false);
  card("4♦")->setClicked(true);
  card("5♥")->setClicked(true);
  scene_->callbackBtnHitCard();
  const auto plays = sent("1104");
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0], (std::vector<std::string>{"5", num(kTable), ids("3♠ 4♦ 5♥")}));
  // Both buttons dim as soon as the play is sent, which keeps a second play from following before
  // the server has answered.
  EXPECT_EQ(scene_->getHitButton()->getOpacity(), 150);
  EXPECT_EQ(scene_->getPassButton()->getOpacity(), 150);
  // A refusal gives the buttons back and shows the server's text, or a general one for "null".
  receive("1104", false, "null");
  EXPECT_EQ(toastText(), "Có lỗi xảy ra!");
  EXPECT_EQ(scene_->getHitButton()->getOpacity(), 255);
  // Only the text before the separator may reach the toast; the "x" after it is dropped.
  receive("1104", false, "Không được đánh" + SEPERATOR_DIFF_ARRAY + "x");
  EXPECT_EQ(toastText(), "Không được đánh");
}

TEST_F(GMTienLenSceneTest, TurnEventsMovePlaysPassesAndDimWhatCannotBeat) {
  // The hand has a second 4 in place of the 2, so it holds no 2, no four of a kind and no run of
  // pairs: nothing that could beat the 2 led next.
  dealToThree("3♠ 4♦ 5♥ 6♣ 7♠ 8♦ 9♥ 10♣ J♠ Q♦ K♥ A♣ 4♠", 2002);
  GMTLUser* two = seatOf(2002);
  // Player two leads a 2: nothing of mine beats it.
  turn(2002, kMe, "2♥", false, false);
  EXPECT_EQ(scene_->getTablePlays().size(), 1u);
  EXPECT_EQ(two->getCountLabel()->getString(), "12");
  EXPECT_EQ(two->getFireCards().size(), 1u);
  EXPECT_TRUE(scene_->getCannotFight());
  EXPECT_TRUE(scene_->getPassArrow()->isVisible());
  EXPECT_EQ(scene_->getHitButton()->getOpacity(), 150);
  EXPECT_EQ(scene_->getPassButton()->getOpacity(), 255);
  for (GMSamCard* c : scene_->getHand()->getHandCards()) EXPECT_TRUE(c->getIsDim());
  // I pass: the server shows my pass banner and names the next.
  scene_->callbackBtnBo();
  const auto passes = sent("1104");
  ASSERT_EQ(passes.size(), 1u);
  EXPECT_EQ(passes[0], (std::vector<std::string>{"5", num(kTable)}));  // a pass carries no ids
  // My cards brighten again once the turn has moved on, although the 2 is still on the table.
  turn(kMe, 3003, "", true, false);
  EXPECT_EQ(countNamed("sam_boluot.png"), 1);
  for (GMSamCard* c : scene_->getHand()->getHandCards()) EXPECT_FALSE(c->getIsDim());
  // A new round clears the table.
  turn(3003, 2002, "", true, true);
  EXPECT_TRUE(scene_->getTablePlays().empty());
  // The card objects stay in the list and are merely hidden, so front() is still valid after the
  // table is cleared.
  EXPECT_FALSE(scene_->getHand()->getTableCards().front()->isVisible());
  // A pair run chopping a 2 moves money between the two.
  turn(2002, 3003, "2♠", false, false);
  // The four extra values start with the loser, the winner and the amount. Three pairs in a row
  // bring the special banner, and the two money effects are one for the payer and one for the
  // receiver.
  turn(3003, kMe, "5♠ 5♦ 6♠ 6♦ 7♣ 7♦", false, false, {num(2002), num(3003), "5000", "0"});
  EXPECT_EQ(countNamed("sam_3doithong.png"), 1);
  EXPECT_EQ(countNamed("runEffectMoney"), 2);
}

TEST_F(GMTienLenSceneTest, EndOfGameShowsResultsThenResetsTheTable) {
  dealToThree();
  const double before = GMCommon::getInstance()->meData.money;
  // Four places exist: three are taken by the players, this user gets the last, and the next one
  // has to watch.
  receive("1106", {num(4004), "late_one", "", "5000", "0", "1"});  // sits in the free seat, waits
  receive("1106", {num(5005), "watcher", "", "5000", "0", "1"});   // no seat left: watches
  EXPECT_EQ(scene_->getObservers().size(), 1u);
  // Player two goes out with a last 2; three never played and leaves.
  const std::string head = join({num(2002), "0", "0", "0", ids("2♥"), num(2002)}, SEPERATOR_ELEMENT);
  const std::string items = join({join({num(kMe), "-3000", "", ids("4♦ 5♥ 6♣"), "0", "0"}, SEPERATOR_ELEMENT),
                                  join({num(2002), "16000", "", "", "0", "0"}, SEPERATOR_ELEMENT),
                                  join({num(3003), "-13000", "", ids("3♣ 4♣ 5♣ 6♣ 7♣ 8♣ 9♣ 10♣ J♣ Q♣ K♣ A♣ 2♣"),
                                        "1", "0"},
                                       SEPERATOR_ELEMENT)},
                                 SEPERATOR_ARRAY);
  receive("1114", true, join({head, items}, SEPERATOR_DIFF_ARRAY));
  EXPECT_TRUE(scene_->getResultsShowing());
  EXPECT_EQ(countNamed("sam_win.png"), 1);
  EXPECT_EQ(countNamed("sam_lose.png"), 1);
  EXPECT_EQ(countNamed("sam_cong.png"), 1);
  EXPECT_EQ(countNamed("runEffectMoney"), 3);
  // My global money and the money on my seat must agree after the result, and the next check makes
  // sure that they really changed.
  EXPECT_DOUBLE_EQ(GMCommon::getInstance()->meData.money, seatOf(kMe)->getGMUserData().money);
  EXPECT_NE(GMCommon::getInstance()->meData.money, before);
  EXPECT_EQ(seatOf(3003)->getHandCards().size(), 13u);  // cards left shown
  // Four seconds later: the leaver is gone and the watcher sits.
  harness_->advance(4.3);
  // The reset comes at four seconds, so 4.3 s lies just past it. Player three's record carried the
  // leave flag; his place is freed first and then goes to the watcher.
  EXPECT_FALSE(scene_->getResultsShowing());
  EXPECT_FALSE(scene_->isPlaying());
  EXPECT_EQ(seatOf(3003), nullptr);
  EXPECT_NE(seatOf(5005), nullptr);
  EXPECT_TRUE(scene_->getObservers().empty());
  EXPECT_EQ(seatOf(kMe)->getPosition(), engine::Vec2(640, 120));
  EXPECT_TRUE(scene_->getHand()->getHandCards().empty());
}

TEST_F(GMTienLenSceneTest, ADealDuringTheResultsResetsAtOnceAndOutOfMoneyGoesToTheLobby) {
  dealToThree();
  const std::string head = join({num(2002), "0", "0", "0", "", num(2002)}, SEPERATOR_ELEMENT);
  receive("1114", true, join({head, join({num(kMe), "-3000", "", "", "0", "0"}, SEPERATOR_ELEMENT)}, SEPERATOR_DIFF_ARRAY));
  // Two seconds is halfway to the reset, so its timer is still pending when the new deal arrives.
  harness_->advance(2);
  deal(2002, "3♠ 4♦ 5♥ 6♣ 7♠ 8♦ 9♥ 10♣ J♠ Q♦ K♥ A♣ 2♠", {kMe, 2002, 3003});
  EXPECT_FALSE(scene_->getResultsShowing());
  EXPECT_EQ(scene_->getHand()->getHandCards().size(), 13u);
  // That makes five seconds since the results, past the point where the first reset was due. Had
  // it survived, it would have emptied the new hand.
  harness_->advance(3);  // the old reset no longer runs
  EXPECT_EQ(scene_->getHand()->getHandCards().size(), 13u);
  // Out of money: the lobby with its notice at the reset.
  receive("1114", true, join({head, join({num(kMe), "-3000", "", "", "0", "1"}, SEPERATOR_ELEMENT)}, SEPERATOR_DIFF_ARRAY));
  // The first advance passes the reset at four seconds; the second gives the change to the lobby
  // time to finish.
  harness_->advance(4.1);
  harness_->advance(0.5);
  EXPECT_TRUE(onLobby());
}

TEST_F(GMTienLenSceneTest, LeaveCodesKicksAndTheBackground) {
  threeAtTable();
  // The third value is the code: 1 registers a leave for later, 2 cancels it, and 0, sent below
  // for player three, empties the seat.
  receive("1103", {num(kMe), num(kMe), "1"});
  EXPECT_EQ(toastText(), GMCommon::getInstance()->getStringforKey("register_leave_table"));
  EXPECT_EQ(scene_->getLeaveState(), 1);
  receive("1103", {num(kMe), num(kMe), "2"});
  EXPECT_EQ(toastText(), GMCommon::getInstance()->getStringforKey("cancel_leave_table"));
  receive("1103", {num(3003), num(kMe), "0"});
  EXPECT_EQ(seatOf(3003), nullptr);
  receive("1116", {num(2002), "player_two", "bị mời ra", "0", num(kMe), "0"});
  EXPECT_EQ(seatOf(2002), nullptr);
  // The toast is built from the name and a localized text, not from the reason that came with the
  // message.
  EXPECT_EQ(toastText(), "player_two " + GMCommon::getInstance()->getStringforKey("MeKickUser"));
  // Seated between hands, the background leaves the table.
  scene_->applicationDidEnterBackground();
  // The test feeds in no answer to this request, yet one step later the lobby is up.
  EXPECT_EQ(sent("1103").size(), 1u);
  harness_->step();
  EXPECT_TRUE(onLobby());
}

TEST_F(GMTienLenSceneTest, AGuestJoiningAHandInPlayWatchesWithCountsAndTheTable) {
  joinTable({{2002, "player_two", 90000, false, false, 7}, {3003, "player_three", 70000, false, false, 0}}, true, 3003,
            "9♠ 9♥");
  EXPECT_EQ(scene_->GetmUserMe(), nullptr);
  GMTLUser* two = seatOf(2002);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->getHandCards().size(), 7u);
  harness_->advance(1.1);
  EXPECT_TRUE(two->getCountBadge()->isVisible());
  EXPECT_EQ(two->getCountLabel()->getString(), "7");
  EXPECT_EQ(scene_->getHand()->getTableCards().size(), 2u);
  EXPECT_EQ(scene_->getCurrentTurnId(), 3003);
  // A play by the seat that holds none takes nothing from an empty hand.
  turn(3003, 2002, "J♠", false, false);
  EXPECT_TRUE(seatOf(3003)->getHandCards().empty());
  // Empty seats offer to sit down.
  int offers = 0;
  for (GMTLUser* seat : scene_->getSeats()) offers += !seat->isOccupied();
  EXPECT_EQ(offers, 2);
}

TEST_F(GMTienLenSceneTest, AFifthUserOfATableStateFindsNoSeat) {
  joinTable({{2002, "a_player"}, {3003, "b_player"}, {4004, "c_player"}, {5005, "d_player"}, {kMe, "tester_me"}});
  EXPECT_EQ(scene_->getSeatedUsers().size(), 4u);
  EXPECT_EQ(scene_->GetmUserMe(), nullptr);
}

TEST_F(GMTienLenSceneTest, ARejoinRebuildsMyHandAndTheTable) {
  // My five cards in the head match the count of 5 in my own user entry, while player two shows 6
  // cards.
  const std::string head = join({"1", "1000", "12", "1", "1", "0", num(kMe), ids("9♠"),
                                 ids("3♠ 4♦ 10♥ J♥ 2♣"), num(kTable), "0", "4"},
                                SEPERATOR_ELEMENT);
  receive("3", true,
          join({head, userItems({{2002, "player_two", 1000, false, false, 6}, {kMe, "tester_me", 1000, false, false, 5}})},
               SEPERATOR_DIFF_ARRAY));
  EXPECT_EQ(scene_->getTableId(), kTable);
  ASSERT_NE(scene_->GetmUserMe(), nullptr);
  EXPECT_EQ(scene_->getHand()->getHandCards().size(), 5u);
  EXPECT_EQ(scene_->getTablePlays().size(), 1u);
  EXPECT_TRUE(scene_->getHitArrow()->isVisible());  // the 10 beats the 9
  EXPECT_EQ(scene_->getCurrentTurnId(), kMe);
  // The play is known to the scene at once, but its card on the table is checked only after 1.6 s.
  harness_->advance(1.6);
  EXPECT_EQ(scene_->getHand()->getTableCards().size(), 1u);
  EXPECT_EQ(seatOf(2002)->getHandCards().size(), 6u);
  // Later plays carry the table id read from the rejoin.
  card("10♥")->setClicked(true);
  scene_->callbackBtnHitCard();
  const auto plays = sent("1104");
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0][1], num(kTable));
}

TEST_F(GMTienLenSceneTest, SettingsDimGuestRowsAndSendOnlyAChangedTableOption) {
  threeAtTable();  // me first: the owner
  // The second value is the number of places: 2 leaves the opposite places 0 and 2 visible, and 4
  // brings the others back.
  receive("1242", {"0", "2", "1"});
  // Solo hides the seats at places 1 and 3.
  for (GMTLUser* seat : scene_->getSeats())
    EXPECT_EQ(seat->isVisible(), seat->getIndex() == 0 || seat->getIndex() == 2) << seat->getIndex();
  receive("1242", {"0", "4", "1"});
  for (GMTLUser* seat : scene_->getSeats()) EXPECT_TRUE(seat->isVisible());

  scene_->onGameSetting();
  GMDialogSettingTLMN* dialog = nullptr;
  // The scene hands out no pointer to the dialog it opens, so it is looked up by type among the
  // children.
  for (engine::Node* child : scene_->getChildren())
    if (auto* found = dynamic_cast<GMDialogSettingTLMN*>(child)) dialog = found;
  ASSERT_NE(dialog, nullptr);
  dialog->setAutoReady(true);
  dialog->confirmSetting();
  // Auto ready is stored on the device instead, so changing it alone sends nothing to the table.
  EXPECT_TRUE(sentNow("1242").empty());  // auto ready is mine alone
  EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey(kAutoReady, false));
  dialog->setSoloMode(true);
  dialog->confirmSetting();
  const auto changes = sent("1242");
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0], (std::vector<std::string>{num(kTable), "2", "0", "1"}));
  // Nothing changes at the table before the server answers.
  EXPECT_FALSE(scene_->getTableFlags()[0]);
}

TEST_F(GMTienLenSceneTest, AGuestSeesTheTableOptionRowsDimmed) {
  joinTable({{2002, "player_two"}, {kMe, "tester_me"}});
  GMDialogSettingTLMN* dialog = GMDialogSettingTLMN::create(scene_, false, false, false, false);
  ASSERT_NE(dialog, nullptr);
  scene_->addChild(dialog);
  const std::vector<GMCheckBoxFrame*> boxes = checkBoxesOf(dialog);
  ASSERT_EQ(boxes.size(), 5u);
  // The first two boxes are the table's options, dimmed because player two, first in the list, is
  // the owner. The third stays bright for a guest.
  EXPECT_EQ(boxes[0]->getOpacity(), 150);
  EXPECT_EQ(boxes[1]->getOpacity(), 150);
  EXPECT_EQ(boxes[2]->getOpacity(), 255);
  // Toggling solo there and back reports no table change; auto ready alone reports false.
  std::vector<std::vector<bool>> calls;
  dialog->setCallBackOnConfirmSetting([&](bool changed, bool solo, bool hiden, bool autoReady) {
    calls.push_back({changed, solo, hiden, autoReady});
  });
  dialog->setSoloMode(true);
  dialog->setSoloMode(false);
  dialog->confirmSetting();
  // Going back to the starting value counts as no change, so the callback isn't run at all.
  EXPECT_TRUE(calls.empty());
  dialog->setAutoReady(true);
  dialog->confirmSetting();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], (std::vector<bool>{false, false, false, true}));
  dialog->setHidenPoker(true);
  dialog->confirmSetting();
  // The hidden option belongs to the table, so changed is now true, and auto ready keeps the true
  // from the previous confirm.
  EXPECT_EQ(calls.back(), (std::vector<bool>{true, false, true, true}));
}

}  // namespace
