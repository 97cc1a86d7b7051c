/*
 * Runs the Bau Cua window on a hosting scene, with server messages fed in by the test and time
 * moved by the harness, so that countdowns and animations can be checked at exact moments. A test
 * opens the window, pushes an info message to show it and usually an update, then taps doors and
 * buttons or pushes a result. Outgoing messages are read back from the local server, while replies
 * are injected directly. The tests follow the balance, the room and the labels through staking,
 * results, closing and list popups.
 */
#include "mini/Baucua.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/GMConstants.h"
#include "engine/render/Label.h"
#include "engine/storage/UserDefault.h"
#include "engine/testing/Screenshot.h"
#include "engine/ui/ScrollView.h"
#include "tests/mini/MiniFixture.h"
#include "tests/support/LoadSheets.h"
#include "ui/GMButtonFrameWithLabel.h"

namespace {

// Doors, in the order of the stake lists on the wire.
constexpr int kGa = 2, kCa = 3, kCua = 4, kTom = 5;
const engine::Color4B kRed{255, 0, 0, 255};
const engine::Color4B kBlack{0, 0, 0, 255};

// A signed-in client with the Bau Cua sheets and a window on a hosting scene, fed by the test.
class BaucuaWindow : public MiniFixture {
 protected:
  // Saved rooms are deleted before any window opens, because a room stored by another test would
  // change where this one starts. The sheets load first, since the window draws from them.
  void SetUp() override {
    MiniFixture::SetUp();
    ASSERT_TRUE(loadSheets(harness(), {{"baucua.plist", "baucua.plist"},
                                       {"baucua_animations.plist", "baucua_animations.plist"},
                                       {"res.plist", kKeyRes},
                                       {"select_game.plist", kKeySelectGame},
                                       {"mini_game.plist", kKeyMiniGame}}));
    signInTester();
    engine::UserDefault::getInstance()->deleteValueForKey(Baucua::kKeyRoomXeng);
    engine::UserDefault::getInstance()->deleteValueForKey(Baucua::kKeyRoomXu);
    scene_ = runHostingScene();
    connectLoggedIn();
  }

  // Adds the window hidden, as it shows itself on the first info answer. The release comes after
  // addChild, when the scene already holds the window; window_ is a plain pointer and dangles once
  // the window is removed.
  Baucua* open() {
    Baucua* window = Baucua::make();
    window->init(scene_);
    window->setName(kNameBauCua);
    window->setVisible(false);
    scene_->addChild(window, window->getMiniZoder());
    window->release();
    window_ = window;
    return window;
  }
  // Pushes the room's state for session 700. An empty history is left out altogether rather than
  // sent as an empty field, so the window sees a message without history.
  void info(int seconds, bool open = true, const std::string& stakes = "0,0,0,0,0,0", int room = 0,
            const std::string& history = "") {
    std::vector<std::string> fields = {"700", std::to_string(seconds), open ? "true" : "false", stakes,
                                       std::to_string(room)};
    if (!history.empty()) fields.push_back(history);
    receive(cmdBauCuaInfo, true, fields);
    harness().step(0);
  }
  // The totals are fixed, so a test can expect 60K on tom whatever was staked.
  void update(int seconds, bool open) {
    receive(cmdBauCuaUpdate, true, {std::to_string(seconds), open ? "true" : "false", "1000,2000,3000,0,0,60000"});
    harness().step(0);
  }
  void result(const std::string& dice, const std::string& type = "") {
    receive(cmdBauCuaResult, true, {dice, type});
    harness().step(0);
  }
  // The node's position is relative to its parent, so it is converted through the parent to reach
  // the point to tap. The assertion leaves only this helper on a null node; the calling test runs
  // on.
  void tapNode(engine::Node* node) {
    ASSERT_TRUE(node);
    harness().tap(node->getParent()->convertToWorldSpace(node->getPosition()));
    harness().step(0);
  }
  std::string text(const std::string& label) { return window_->getLabel(label)->getString(); }
  std::string stake(int door) { return window_->getStakeLabel(door)->getString(); }

  GMBaseScene* scene_ = nullptr;
  Baucua* window_ = nullptr;
};

TEST_F(BaucuaWindow, FirstInfoShowsTheWindowAndTheCountdownRuns) {
  scene_->showDialogWaitingMiniGame();
  Baucua* window = open();
  EXPECT_FALSE(window->isVisible());
  // Even a refused info shows the window and takes the waiting dialog down, so the player is not
  // left behind it.
  receive(cmdBauCuaInfo, false, {"Lỗi"});
  harness().step(0);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(scene_->IsShowDialogWaitingMiniGame());

  info(11);
  update(11, true);
  EXPECT_EQ(text("session"), "#700");
  harness().advance(1);
  // From 11 the clock reads 10 after one second and 6 after four more. The next tick reaches 5,
  // where the label turns red and staking closes although no message came.
  EXPECT_EQ(text("countdown"), "00:10");
  harness().advance(4);
  EXPECT_EQ(text("countdown"), "00:06");
  EXPECT_TRUE(window->getBettingOpen());
  harness().advance(1);
  EXPECT_EQ(text("countdown"), "00:05");
  EXPECT_EQ(window->getLabel("countdown")->getTextColor(), kRed);
  EXPECT_FALSE(window->getBettingOpen());
  // The refusal is local: the tap changes the notice and leaves the door at 0K.
  tapNode(window->getDoor(kGa));
  EXPECT_EQ(text("notice"), "Hết thời gian đặt cửa");
  EXPECT_EQ(stake(kGa), "0K");
  // An open update re-opens staking; resync only when five or more apart.
  update(9, true);
  EXPECT_TRUE(window->getBettingOpen());
  // The clock stands at 5: an update with 9 is four away and is ignored, while 10 is five away and
  // is taken over.
  EXPECT_EQ(window->getRemainingSeconds(), 5);
  update(10, true);
  EXPECT_EQ(window->getRemainingSeconds(), 10);
  // A second open info does not restart the countdown.
  info(40);
  EXPECT_EQ(window->getRemainingSeconds(), 10);
  EXPECT_EQ(window->getTotalLabel(kTom)->getString(), "60K");
}

TEST_F(BaucuaWindow, StakingByTapsConfirmAndTheReply) {
  Baucua* window = open();
  info(40);
  update(40, true);
  tapNode(window->getChip(1));  // 5K
  EXPECT_EQ(window->getChipValue(), 5000);
  tapNode(window->getDoor(kGa));
  tapNode(window->getDoor(kTom));
  EXPECT_EQ(stake(kGa), "5K");
  tapNode(window->getButton("confirm"));
  frameUntil([&] { return fieldsOf(cmdBauCuaBet).size() == 1; });
  auto bets = fieldsOf(cmdBauCuaBet);
  ASSERT_EQ(bets.size(), 1u);
  // The fields are session, room, account and the six stakes by door, with 5000 on ga and on tom.
  EXPECT_EQ(bets[0], (std::vector<std::string>{"700", "0", "1001", "0,0,5000,0,0,5000"}));
  // A second confirm while the first waits sends nothing.
  tapNode(window->getButton("confirm"));
  frameFor(50);
  EXPECT_EQ(fieldsOf(cmdBauCuaBet).size(), 1u);
  // A switch to xu before the reply: the reply still debits xeng and flags room 0.
  tapNode(window->getButton("toggle"));
  // With no xu room saved, the toggle from xeng lands on room 3, the first of xu.
  EXPECT_EQ(window->getCurrentRoom(), 3);
  receive(cmdBauCuaBet, true, {"1", "", ""});
  harness().step(0);
  // The two stakes of 5000 come off 100000 in xeng. The 50000 in xu stays, though xu is the
  // currency on show when the reply arrives.
  EXPECT_EQ(GMCommon::getInstance()->meData.money, 90000);
  EXPECT_EQ(GMCommon::getInstance()->meData.moneyFree, 50000);
  EXPECT_TRUE(window->getStakes().room(0).betConfirmed);
  EXPECT_FALSE(window->getStakes().room(3).betConfirmed);
  EXPECT_EQ(text("notice"), "Đặt cửa thành công");
  // The toggle waits for a history redraw; back to xeng goes to the confirmed room, whose
  // tabs lock to "1K".
  tapNode(window->getButton("toggle"));
  // This second toggle is ignored; the info with history for room 3, pushed next, is what frees
  // it.
  EXPECT_EQ(window->getCurrentRoom(), 3);
  info(30, true, "0,0,0,0,0,0", 3, "1,2,3");
  tapNode(window->getButton("toggle"));
  EXPECT_EQ(window->getCurrentRoom(), 0);
  info(30, true, "0,0,0,0,0,0", 0, "1,2,3");
  EXPECT_TRUE(window->getTab(0)->isTouchEnabled());
  EXPECT_FALSE(window->getTab(1)->isTouchEnabled());
  EXPECT_FALSE(window->getTab(2)->isTouchEnabled());

  // A failed reply shows the server's text and takes the stakes off.
  update(30, true);
  tapNode(window->getDoor(kCa));
  tapNode(window->getButton("confirm"));
  // On failure the third field carries the text to show. It appears as a toast on the background,
  // and the 0K on ca shows that the stake was taken back.
  receive(cmdBauCuaBet, false, {"0", "", "Không đủ tiền"});
  harness().step(0);
  EXPECT_EQ(stake(kCa), "0K");
  auto* toast = window->getBackground()->getChildByName("showGMToast_Taixiu");
  EXPECT_TRUE(toast);
}

TEST_F(BaucuaWindow, ResultChainPulsesBadgeAndCreditsThePrize) {
  Baucua* window = open();
  // Two seconds are left, so results arriving now are held, and the prize that came before them
  // waits as well.
  info(2, true, "0,0,0,0,0,0", 0, std::string("1,2,3"));
  receive(cmdBauCuaPrize, true, {"25000", "xeng"});
  result("6,6,6", "");
  result("5,5,2", "5,2");  // replaces the held one
  EXPECT_TRUE(window->getResultPending());
  harness().advance(2);  // 2 -> 1 -> 0
  harness().advance(1);  // the tick at 0 shows it
  EXPECT_FALSE(window->getResultPending());
  EXPECT_EQ(window->getLastDice(), "5,5,2");
  // The history holds only the result that was shown: 1,2,3 made room for 5,5,2 stored in reverse,
  // and the replaced 6,6,6 left no trace.
  EXPECT_EQ(window->getHistory(), (std::vector<std::string>{"2", "5", "5"}));
  EXPECT_TRUE(window->getShaker()->isVisible());
  // The steps follow the animation: the dice are out 1.7 seconds after the shaker appears, and the
  // badge is up 1.5 seconds later.
  harness().advance(1.7);
  EXPECT_TRUE(window->getDie(0)->isVisible());
  harness().advance(1.5);  // past the running light
  EXPECT_TRUE(window->getBadge()->isVisible());
  EXPECT_EQ(window->getBadge()->getPosition(), window->getDoor(kGa)->getPosition());
  // Face 5 lights ga and face 2 lights cua; tom did not fall and is dimmed to half.
  EXPECT_EQ(window->getDoor(kGa)->getOpacity(), 255);
  EXPECT_EQ(window->getDoor(kCua)->getOpacity(), 255);
  EXPECT_EQ(window->getDoor(kTom)->getOpacity(), 128);
  auto* money = window->getBackground()->getChildByName("runEffectMoney");
  ASSERT_TRUE(money);
  EXPECT_EQ(money->getPosition().x, 600);
  EXPECT_GE(money->getPosition().y, 300);  // rising from (600, 300)
  // The prize is added when the money effect ends, not when its message arrives, so the balance is
  // still 100000 while the amount rises.
  EXPECT_EQ(GMCommon::getInstance()->meData.money, 100000);
  harness().advance(2.1);
  EXPECT_EQ(GMCommon::getInstance()->meData.money, 125000);
  // The round's end resets everything.
  update(1, false);
  // A closed update ends the round: the badge goes, the notice asks for stakes again and dimmed
  // doors return to full opacity.
  EXPECT_FALSE(window->getBadge()->isVisible());
  EXPECT_EQ(text("notice"), "Vui lòng đặt cửa!");
  EXPECT_EQ(window->getDoor(kTom)->getOpacity(), 255);
}

TEST_F(BaucuaWindow, ListToggleAndAResultBetween) {
  Baucua* window = open();
  // With the countdown at 0, the result below is shown at once instead of being held.
  info(0, false, "0,0,0,0,0,0", 0, "1,2,3,4,5,6");
  EXPECT_TRUE(window->getListMode());
  tapNode(window->getButton("doicau"));
  EXPECT_FALSE(window->getListMode());
  const size_t countsChildren = window->getHistoryPanel()->getInnerContainer()->getChildren().size();
  result("1,1,1");
  // The result redraws the panel, so its number of children changes, but the mode does not: the
  // next tap still leads back to the list.
  EXPECT_NE(window->getHistoryPanel()->getInnerContainer()->getChildren().size(), countsChildren);
  tapNode(window->getButton("doicau"));
  EXPECT_TRUE(window->getListMode());
}

TEST_F(BaucuaWindow, CloseSavesTheConfirmedRoomAndTheNextOpeningUsesIt) {
  Baucua* window = open();
  info(40);
  update(40, true);
  tapNode(window->getTab(2));
  EXPECT_EQ(window->getCurrentRoom(), 2);
  // Changing rooms also changes the chips, so the selected value becomes 100000 without a chip
  // being tapped.
  EXPECT_EQ(window->getChipValue(), 100000);
  tapNode(window->getDoor(kGa));
  window->xacNhan();
  receive(cmdBauCuaBet, true, {"1", "", ""});
  harness().step(0);
  EXPECT_EQ(stake(kGa), "100K");
  EXPECT_EQ(window->getStakeLabel(kGa)->getTextColor(), kRed);
  EXPECT_EQ(window->getStakeLabel(kTom)->getTextColor(), kBlack);
  window->Close();
  harness().step(0);
  // The default given here is 0, so reading 2 proves that closing wrote the room.
  EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(Baucua::kKeyRoomXeng, 0), 2);
  ASSERT_TRUE(frameUntil([&] { return !fieldsOf(cmdMiniUnsubscribe).empty(); }));
  // The room is the last field of the unsubscribe message, so this is the room being left.
  EXPECT_EQ(fieldsOf(cmdMiniUnsubscribe).back().back(), "2");

  Baucua* again = open();
  // No info has been pushed to the second window: the room and its chip come from the saved value
  // while it opens.
  EXPECT_EQ(again->getCurrentRoom(), 2);
  EXPECT_EQ(again->getChipValue(), 100000);
  ASSERT_TRUE(frameUntil([&] { return fieldsOf(cmdMiniSubscribe).size() >= 2; }));
  EXPECT_EQ(fieldsOf(cmdMiniSubscribe).back().back(), "2");
}

TEST_F(BaucuaWindow, ListPopupsFromPageBodies) {
  Baucua* window = open();
  // A fractional amount makes the page unusable: no rows are kept and no popup is built. The same
  // record with 15000 adds one child.
  window->onHttpRequestCompleted(R"({"data":[{"acc":"a","money":1.5}]})");
  EXPECT_TRUE(window->getWinnerRows().empty());
  const size_t before = window->getChildren().size();
  window->onHttpRequestCompleted(R"({"data":[{"acc":"a","money":15000}]})");
  EXPECT_EQ(window->getChildren().size(), before + 1);
  std::string records;
  for (int i = 0; i < 25; ++i)
    records += std::string(i ? "," : "") + R"({"phien":)" + std::to_string(i) +
               R"(,"thoigian":"2026-12-28T20:15:00","phong":1,"ketqua":"1,2,3","dat":1000,"prize":0})";
  window->onHttpRequestCompletedInfo(R"({"data":[)" + records + "]}");
  EXPECT_EQ(window->getSessionRows().size(), 25u);
  // The sessions popup joins the winners popup instead of replacing it, hence two more children
  // than at the start.
  EXPECT_EQ(window->getChildren().size(), before + 2);
}

// Drawn offscreen as a player sees it; GM_SHOTS=<folder> also writes the pictures there.
TEST_F(BaucuaWindow, ScreensOfStakingAndOfAResult) {
  // Writes a picture only when a folder is named; the drawing itself is asserted on every run.
  auto shoot = [](const char* name) {
    if (const char* folder = std::getenv("GM_SHOTS")) engine::Screenshot::save(std::string(folder) + "/" + name);
  };
  Baucua* window = open();
  std::string history;
  // Sixty dice running 1 to 6 make 20 rounds, as many as the history lists, so the picture shows a
  // full panel.
  for (int i = 0; i < 60; ++i) history += std::string(i ? "," : "") + std::to_string(i % 6 + 1);
  info(12, true, "0,0,0,0,0,0", 0, history);
  update(12, true);
  tapNode(window->getDoor(kGa));
  tapNode(window->getDoor(kGa));
  tapNode(window->getDoor(kTom));
  ASSERT_TRUE(engine::Screenshot::drawNow());
  shoot("baucua_staking.png");
  // Two taps with the starting chip of 1000 make 2K.
  EXPECT_EQ(stake(kGa), "2K");

  receive(cmdBauCuaPrize, true, {"25000", "xeng"});
  harness().advance(12);
  update(10, false);
  result("5,5,2", "5,2");
  // 3.5 seconds falls after the badge appears, at about 3.2, and before the money effect ends, so
  // both are in the picture.
  harness().advance(3.5);
  ASSERT_TRUE(engine::Screenshot::drawNow());
  shoot("baucua_result.png");
  EXPECT_TRUE(window->getBadge()->isVisible());
  EXPECT_TRUE(window->getBackground()->getChildByName("runEffectMoney"));
}

}  // namespace
