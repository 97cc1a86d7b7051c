#include "games/tienlen_sam/GMSamScene.h"

#include <gtest/gtest.h>

#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "games/tienlen_sam/GMCardInGame.h"
#include "games/tienlen_sam/GMDialogSettingSam.h"
#include "games/tienlen_sam/GMSamHandPicker.h"
#include "games/tienlen_sam/GMSamUser.h"
#include "tests/games/tienlen_sam/table/TienLenFixture.h"
#include "ui/GMCheckBoxFrame.h"

namespace {

using Scene = GMSamScene;

// ---- decisions without sprites ---------------------------------------------------------------

TEST(GMSamSceneRules, ResultBannerOfEachPlayer) {
  struct Row {
    const char* name;
    Scene::EndRow row;
    int type;
  };
  // winner, is declarer, declarer exists, declared, win type, cards left, change
  const Row rows[] = {
      {"winner", {true, false, false, false, 0, 0, 9000}, 1},
      {"declarer made Sam", {true, true, true, true, 0, 0, 60000}, 5},
      {"winner beating the declarer", {true, false, true, true, 0, 8, 60000}, 1},
      {"declarer beaten", {false, true, true, true, 0, 9, -60000}, 6},
      {"others when a declarer fails", {false, false, true, true, 0, 10, 0}, 0},
      {"all ten held", {false, false, false, false, 0, 10, -15000}, 3},
      {"all ten held, nothing paid", {false, false, false, false, 0, 10, 0}, 0},
      {"all ten held under a declaration", {false, false, true, true, 0, 10, -20000}, 2},
      {"loser", {false, false, false, false, 0, 4, -4000}, 2},
      {"loser who gained", {false, false, false, false, 0, 4, 500}, 0},
      {"instant win, loser paying", {false, false, false, false, 3, 10, -20000}, 2},
      {"instant win, nothing paid", {false, false, false, false, 3, 10, 0}, 0},
  };
  for (const Row& r : rows) EXPECT_EQ(Scene::resultType(r.row), r.type) << r.name;
}

TEST(GMSamSceneRules, CountdownSecondsAndHitOrder) {
  EXPECT_EQ(Scene::countdownSeconds(9500), 9);
  EXPECT_EQ(Scene::countdownSeconds(12400), 12);
  EXPECT_EQ(Scene::countdownSeconds(0), 0);
  EXPECT_EQ(Scene::countdownSeconds(-300), 0);
  // Cards as the hand holds them (Sam high scale, sorted): the hit sends them as judged.
  const std::pair<const char*, const char*> rows[] = {
      {"3♠ A♣ 2♦", "A♣ 2♦ 3♠"}, {"3♠ 4♦ 2♥", "2♥ 3♠ 4♦"}, {"Q♠ K♦ A♥", "Q♠ K♦ A♥"},
      {"2♠ 2♥", "2♠ 2♥"},       {"A♦", "A♦"},
  };
  for (const auto& [held, sent] : rows)
    EXPECT_EQ(diagram::ofIds(Scene::hitOrder(diagram::sam(held)), diagram::kSwappedOrder), sent) << held;
}

TEST(GMSamSceneRules, ASingleTwoOnTheTableDoesNotSnap) {
  GMSamHandPicker picker;
  EXPECT_FALSE(picker.snapsAgainst(diagram::sam("2♥")));
  EXPECT_FALSE(picker.snapsAgainst(diagram::tl("2♥")));  // whatever scale the copy carries
  EXPECT_TRUE(picker.snapsAgainst(diagram::sam("A♥")));
  EXPECT_FALSE(picker.snapsAgainst(diagram::sam("9♥ 9♠")));
}

// ---- the table through server messages -----------------------------------------------------

class GMSamSceneTest : public ShedTableFixture<GMSamScene> {
 protected:
  int gameId() const override { return 37; }
  void SetUp() override {
    heldAlways_ = true;
    ShedTableFixture::SetUp();
  }
  void threeAtTable() { joinTable({{kMe, "tester_me"}, {2002, "player_two"}, {3003, "player_three"}}); }
  // The deal, then the window opening after the deal time.
  void dealToThree(int windowMs = 9500, const std::string& mine = "3♠ 4♦ 5♥ 6♣ 7♠ 8♦ 9♥ 10♣ J♠ Q♦") {
    threeAtTable();
    deal(2002, mine, {kMe, 2002, 3003}, windowMs);
    // The window opens with the deal time (1.18 s), its countdown at the whole seconds.
    harness_->advance(1.17);
    harness_->step();
    opening_ = scene_->getCountdownLabel()->getString();
    harness_->advance(0.03);
  }
  void windowEnds(bool declared, double first) { receive("1131", {declared ? "1" : "0", num(first)}); }
  void endOfHand(double winner, const std::string& lastPlay, const std::vector<std::vector<std::string>>& items) {
    const std::string head = join({num(winner), "0", "", ids(lastPlay), num(kMe)}, SEPERATOR_ELEMENT);
    std::vector<std::string> rows;
    for (const auto& item : items) rows.push_back(join(item, SEPERATOR_ELEMENT));
    receive("1114", true, join({head, join(rows, SEPERATOR_ARRAY)}, SEPERATOR_DIFF_ARRAY));
  }
  GMSamUser* samOf(double id) { return dynamic_cast<GMSamUser*>(seatOf(id)); }

  std::string opening_;  // the countdown as the window opened
};

TEST_F(GMSamSceneTest, TheDealOpensTheDeclarationWindowForAPlayer) {
  dealToThree();
  GMCardInGameTLMN* hand = scene_->getHand();
  ASSERT_NE(dynamic_cast<GMCardInGame*>(hand), nullptr);
  ASSERT_EQ(hand->getHandCards().size(), 10u);
  // Ten cards 95 apart from x 180; taps still blocked at 1.2 s (1.5 s after a Sam deal).
  EXPECT_EQ(hand->slot(0), engine::Vec2(240, 100));
  EXPECT_EQ(hand->slot(1).x - hand->slot(0).x, 95);
  EXPECT_FALSE(hand->getMTouchEnabled());
  harness_->advance(0.4);
  EXPECT_TRUE(hand->getMTouchEnabled());
  EXPECT_EQ(opening_, "9");
  EXPECT_EQ(scene_->getCountdownLabel()->getString(), "9");  // for its whole second
  EXPECT_TRUE(scene_->getCountdownLabel()->isVisible());
  EXPECT_TRUE(scene_->getDeclarationBanner()->isVisible());
  EXPECT_FALSE(scene_->getWaitLabel()->isVisible());
  EXPECT_EQ(scene_->getDeclareButton()->getPosition(), engine::Vec2(540, 300));
  EXPECT_EQ(scene_->getCancelButton()->getPosition(), engine::Vec2(740, 300));
  EXPECT_TRUE(scene_->getDeclareButton()->isVisible());
  EXPECT_TRUE(scene_->getCancelButton()->isVisible());
  // No turn before the window ends; the others show no counts.
  EXPECT_EQ(scene_->getCurrentTurnId(), -1);
  EXPECT_FALSE(seatOf(2002)->getCountBadge()->isVisible());
  // Taps select nothing while the window is open.
  tapCard("5♥");
  EXPECT_FALSE(card("5♥")->getClicked());
}

TEST_F(GMSamSceneTest, ASpectatorSeesTheWaitTextAndTheCountdownOnly) {
  joinTable({{2002, "player_two"}, {3003, "player_three"}});
  deal(2002, "", {2002, 3003}, 9500);
  harness_->advance(1.2);
  EXPECT_EQ(scene_->GetmUserMe(), nullptr);
  EXPECT_TRUE(scene_->getWaitLabel()->isVisible());
  const std::string text = GMCommon::getInstance()->getStringforKey("cho_bao_sam");
  EXPECT_EQ(scene_->getWaitLabel()->getString().substr(0, text.size()), text);
  harness_->advance(1.1);
  EXPECT_EQ(scene_->getWaitLabel()->getString(), text + "..");  // the dots cycle every 0.5 s
  EXPECT_TRUE(scene_->getCountdownLabel()->isVisible());
  EXPECT_FALSE(scene_->getDeclareButton()->isVisible());
  EXPECT_FALSE(scene_->getCancelButton()->isVisible());
  EXPECT_FALSE(scene_->getDeclarationBanner()->isVisible());
}

TEST_F(GMSamSceneTest, CancelAndDeclareAnswerTheWindow) {
  dealToThree();
  scene_->callbackBtnBaoSam();
  const auto declared = sent("1131");
  ASSERT_EQ(declared.size(), 1u);
  EXPECT_EQ(declared[0], (std::vector<std::string>{num(kTable), "1"}));
  EXPECT_TRUE(scene_->getDeclareButton()->isVisible());  // until the server answers
  EXPECT_TRUE(scene_->getHand()->getIsBaoSam());
  scene_->callbackBtnHuySam();
  const auto both = sent("1131", 2);
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[1], (std::vector<std::string>{num(kTable), "0"}));
  EXPECT_FALSE(scene_->getDeclareButton()->isVisible());
  EXPECT_FALSE(scene_->getCancelButton()->isVisible());
  EXPECT_FALSE(scene_->getHand()->getIsBaoSam());
  harness_->advance(0.4);
  tapCard("5♥");
  EXPECT_TRUE(card("5♥")->getClicked());
}

TEST_F(GMSamSceneTest, TheCountdownRunningOutHidesTheButtonsOnly) {
  dealToThree(3200);
  EXPECT_EQ(opening_, "3");
  harness_->advance(1);
  EXPECT_EQ(scene_->getCountdownLabel()->getString(), "2");
  harness_->advance(2);
  EXPECT_FALSE(scene_->getDeclareButton()->isVisible());
  EXPECT_FALSE(scene_->getCancelButton()->isVisible());
  EXPECT_FALSE(scene_->getCountdownLabel()->isVisible());
  EXPECT_TRUE(scene_->getDeclarationBanner()->isVisible());  // until "1131"
  windowEnds(false, 2002);
  EXPECT_FALSE(scene_->getDeclarationBanner()->isVisible());
  EXPECT_FALSE(scene_->getHand()->getIsBaoSam());
  EXPECT_FALSE(scene_->getDeclared());
  EXPECT_EQ(scene_->getDeclarerId(), 0);
}

TEST_F(GMSamSceneTest, ADeclarationMarksTheDeclarerWhoPlaysFirst) {
  dealToThree();
  windowEnds(true, 2002);
  EXPECT_TRUE(scene_->getDeclared());
  EXPECT_EQ(scene_->getDeclarerId(), 2002);
  EXPECT_TRUE(samOf(2002)->getSamMark()->isVisible());
  EXPECT_TRUE(samOf(2002)->getIsBaoSam());
  EXPECT_FALSE(samOf(3003)->getSamMark()->isVisible());
  EXPECT_EQ(scene_->getCurrentTurnId(), 2002);
  EXPECT_FALSE(scene_->getCountdownLabel()->isVisible());
  EXPECT_FALSE(scene_->getDeclareButton()->isVisible());
  harness_->advance(12.5);
  EXPECT_NEAR(seatOf(2002)->getTimerRing()->getPercentage(), 50, 1);
}

TEST_F(GMSamSceneTest, PlaysPassesAndRefusals) {
  dealToThree(9500, "3♠ 4♦ 5♥ 6♣ 7♠ 8♦ 9♥ 10♣ J♠ A♦");
  windowEnds(false, 2002);
  turn(2002, 3003, "4♠", false, false);
  EXPECT_EQ(seatOf(2002)->getFireCards().size(), 1u);
  EXPECT_EQ(seatOf(2002)->getCountLabel()->getString(), "9");
  EXPECT_FALSE(seatOf(2002)->getCountBadge()->isVisible());
  turn(3003, kMe, "", true, false);
  EXPECT_EQ(countNamed("sam_boluot.png"), 1);
  // My own pass shows no banner.
  turn(kMe, 2002, "", true, false);
  EXPECT_EQ(countNamed("sam_boluot.png"), 1);
  // My turn again: everything above a 6 may beat it; the hit sends the engine's order with game 37.
  turn(2002, kMe, "6♠", false, false);
  card("7♠")->setClicked(true);
  scene_->callbackBtnHitCard();
  const auto plays = sent("1104");
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0], (std::vector<std::string>{"37", num(kTable), ids("7♠")}));
  // A refusal shows the server's whole text.
  const std::string refusal = "Bài không hợp lệ" + SEPERATOR_DIFF_ARRAY + "x";
  receive("1104", false, refusal);
  EXPECT_EQ(toastText(), refusal);
  EXPECT_EQ(scene_->getHitButton()->getOpacity(), 255);
}

TEST_F(GMSamSceneTest, AnOpponentDownToOneCardShowsIt) {
  joinTable({{2002, "player_two", 90000, false, false, 2}, {3003, "player_three", 70000, false, false, 6},
             {kMe, "tester_me", 1000, false, true, 0}},
            true, 2002);
  harness_->advance(1.1);
  EXPECT_FALSE(seatOf(2002)->getCountBadge()->isVisible());  // Sam shows no counts
  EXPECT_EQ(seatOf(2002)->getHandCards().size(), 2u);
  turn(2002, 3003, "9♠", false, false);
  EXPECT_TRUE(seatOf(2002)->getCountBadge()->isVisible());
  EXPECT_EQ(seatOf(2002)->getCountLabel()->getString(), "1");
}

TEST_F(GMSamSceneTest, EndOfAHandWithADeclarer) {
  dealToThree();
  windowEnds(true, 2002);
  // I beat the declarer: he pays for the table.
  endOfHand(kMe, "A♦", {{num(kMe), "3000000000", "", ids("3♠ 4♦"), "0", "0"},
                        {num(2002), "-3000000000", "", ids("9♠ 9♣"), "0", "0"},
                        {num(3003), "0", "", ids("3♣ 4♣ 5♣ 6♣ 7♣ 8♣ 9♣ 10♣ J♣ Q♣"), "0", "0"}});
  EXPECT_EQ(countNamed("sam_win.png"), 1);
  EXPECT_EQ(countNamed("sam_denlang.png"), 1);
  EXPECT_EQ(countNamed("sam_cong.png"), 0);  // a declaration was accepted
  EXPECT_EQ(countNamed("sam_lose.png"), 0);  // nothing paid
  EXPECT_FALSE(samOf(2002)->getSamMark()->isVisible());
  // A change beyond the int limits is added whole.
  EXPECT_DOUBLE_EQ(seatOf(kMe)->getGMUserData().money, 100000 + 3000000000.0);
  EXPECT_DOUBLE_EQ(GMCommon::getInstance()->meData.money, 100000 + 3000000000.0);
  harness_->advance(4.3);
  EXPECT_EQ(scene_->getDeclarerId(), 0);
}

TEST_F(GMSamSceneTest, EndOfAHandWithSamMadeAndWithoutADeclaration) {
  dealToThree();
  windowEnds(true, kMe);
  EXPECT_TRUE(samOf(kMe)->getSamMark()->isVisible());
  endOfHand(kMe, "Q♦", {{num(kMe), "40000", "", "", "0", "0"},
                        {num(2002), "-20000", "", ids("9♠ 9♣"), "0", "0"},
                        {num(3003), "-20000", "", ids("3♣ 4♣ 5♣ 6♣ 7♣ 8♣ 9♣ 10♣ J♣ Q♣"), "0", "0"}});
  EXPECT_EQ(countNamed("sam_samthanhcong.png"), 1);
  EXPECT_EQ(countNamed("sam_lose.png"), 2);
  harness_->advance(4.3);

  deal(2002, "3♠ 4♦ 5♥ 6♣ 7♠ 8♦ 9♥ 10♣ J♠ Q♦", {kMe, 2002, 3003}, 5000);
  harness_->advance(1.2);
  windowEnds(false, 2002);
  turn(2002, 3003, "4♠", false, false);
  // The last play comes from the player of the current turn.
  endOfHand(3003, "5♠", {{num(kMe), "-15000", "", ids("3♠ 4♦ 5♥ 6♣ 7♠ 8♦ 9♥ 10♣ J♠ Q♦"), "0", "0"},
                         {num(2002), "0", "", ids("9♠ 9♣ 10♠ J♦ Q♣ K♠ A♠ 2♣ 3♦"), "0", "0"},
                         {num(3003), "15000", "", "", "0", "0"}});
  EXPECT_EQ(countNamed("sam_cong.png"), 1);
  EXPECT_EQ(countNamed("sam_win.png"), 1);
  EXPECT_EQ(countNamed("sam_lose.png"), 0);  // a change of 0 shows none
  EXPECT_EQ(seatOf(3003)->getFireCards().size(), 1u);
}

TEST_F(GMSamSceneTest, ARejoinRestartsTheTurnAndKeepsTheDeclarer) {
  const std::string head = join({"1", "1000", num(kTable), "12", "4", "1", ids("9♠"), num(2002),
                                 ids("3♠ 4♦ 10♥ J♥ 2♣"), "1", num(2002), "12400"},
                                SEPERATOR_ELEMENT);
  auto item = [&](double id, const std::string& name, int held) {
    return join({num(id), name, "100000", "0", "0", std::to_string(held)}, SEPERATOR_ELEMENT);
  };
  receive("3", true, join({head, join({item(2002, "player_two", 6), item(kMe, "tester_me", 5)}, SEPERATOR_ARRAY)},
                          SEPERATOR_DIFF_ARRAY));
  EXPECT_EQ(scene_->getTableId(), kTable);
  ASSERT_NE(scene_->GetmUserMe(), nullptr);
  EXPECT_EQ(scene_->getHand()->getHandCards().size(), 5u);
  EXPECT_TRUE(samOf(2002)->getSamMark()->isVisible());
  EXPECT_EQ(scene_->getDeclarerId(), 2002);
  EXPECT_EQ(scene_->getCurrentTurnId(), 2002);
  harness_->advance(6);
  EXPECT_NEAR(seatOf(2002)->getTimerRing()->getPercentage(), 50, 1);  // a 12 s ring
  EXPECT_EQ(scene_->getHand()->getTableCards().size(), 1u);
  endOfHand(kMe, "2♣", {{num(kMe), "20000", "", "", "0", "0"},
                        {num(2002), "-20000", "", ids("9♠ 9♣"), "0", "0"}});
  EXPECT_EQ(countNamed("sam_denlang.png"), 1);
}

TEST_F(GMSamSceneTest, NewTableMoneyBlockAndSettings) {
  openTable(2000);
  EXPECT_DOUBLE_EQ(GMCommon::getInstance()->meData.moneyBlock, 2000.0 * 45);
  EXPECT_FALSE(scene_->getCardsShown());
  receive("1106", {num(2002), "player_two", "", "90000", "0", "1"});
  scene_->onGameSetting();
  GMDialogSettingSam* dialog = nullptr;
  for (engine::Node* child : scene_->getChildren())
    if (auto* found = dynamic_cast<GMDialogSettingSam*>(child)) dialog = found;
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(checkBoxesOf(dialog).size(), 4u);  // no hidden-cards row
  dialog->setSoloMode(true);
  dialog->confirmSetting();
  const auto changes = sent("1242");
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0], (std::vector<std::string>{num(kTable), "2", "0", "0"}));
  // The answer: the cards-shown flag lands in the table flags as it is.
  receive("1242", {"0", "2", "1"});
  EXPECT_TRUE(scene_->getTableFlags()[0]);
  EXPECT_TRUE(scene_->getTableFlags()[1]);
}

TEST_F(GMSamSceneTest, TheGuestSettingsDimTheOwnerRowAndReportAutoReadyAlone) {
  joinTable({{2002, "player_two"}, {kMe, "tester_me"}});
  GMDialogSettingSam* dialog = GMDialogSettingSam::create(scene_, false, false, false);
  ASSERT_NE(dialog, nullptr);
  scene_->addChild(dialog);
  const std::vector<GMCheckBoxFrame*> boxes = checkBoxesOf(dialog);
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[0]->getOpacity(), 150);
  EXPECT_EQ(boxes[1]->getOpacity(), 255);
  std::vector<std::vector<bool>> calls;
  dialog->setCallBackOnConfirmSetting(GMDialogSettingSam::ConfirmSettingSam(
      [&](bool changed, bool solo, bool autoReady) { calls.push_back({changed, solo, autoReady}); }));
  dialog->setSoloMode(true);
  dialog->setSoloMode(false);
  dialog->confirmSetting();
  EXPECT_TRUE(calls.empty());
  dialog->setAutoReady(true);
  dialog->confirmSetting();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], (std::vector<bool>{false, false, true}));
}

}  // namespace
