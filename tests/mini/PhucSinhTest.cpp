/*
 * Checks the slot's pure rules with fixed inputs, then plays its window against the local
 * mini-game server. The window tests open the game from the scene's mini-game menu, fix the next
 * grid on the slot host where the outcome matters, tap the buttons and step virtual time to the
 * moments at which something must appear or go. Money is compared on both sides: the client's own
 * figure and the account book the server writes to. The host works on the sessions, so the fixture
 * makes it after them and drops it before them.
 */
#include "mini/PhucSinh.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/GMConstants.h"
#include "engine/render/Label.h"
#include "engine/testing/Screenshot.h"
#include "tests/mini/MiniRoundsFixture.h"
#include "tests/support/LoadSheets.h"
#include "tools/testserver/rounds/SmallSlotHost.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMToast.h"

namespace {

namespace R = PhucSinhRules;

// Main bets of 100, 1000 and 10000 map to rooms 0 to 2 and free ones to rooms 3 to 5. A bet
// outside these falls to room 0 in either currency, as main 500 and free 7 show.
TEST(PhucSinhRules, RoomsLinesAndReplies) {
  const struct {
    bool main;
    int bet, room;
  } rooms[] = {{true, 100, 0}, {true, 1000, 1}, {true, 10000, 2}, {false, 100, 3}, {false, 1000, 4}, {false, 10000, 5},
               {true, 500, 0}, {false, 7, 0}};
  for (const auto& r : rooms) EXPECT_EQ(R::getRoomId(r.main, r.bet), r.room) << r.main << " " << r.bet;

  R::Selection some = R::noLines();
  for (int line : {1, 3, 5}) some[static_cast<size_t>(line - 1)] = true;
  EXPECT_EQ(R::getStrLines(some), "1,3,5");
  EXPECT_EQ(R::getStrLines(R::noLines()), "");
  EXPECT_EQ(R::count(R::evenLines()), 10);
  EXPECT_FALSE(R::evenLines()[0]);
  EXPECT_TRUE(R::oddLines()[0]);
  EXPECT_EQ(R::count(R::allLines()), 20);
  EXPECT_EQ(R::getStrLines(R::initVtLine()), "1");

  // A line list of "0" means no winning line, so it must not come out as a line numbered 0.
  EXPECT_TRUE(R::readResult("1,2,3,4,5,6,1,2,3", 0, "0", 0, 0).lines.empty());
  EXPECT_EQ(R::readResult("1,2,3,4,5,6,1,2,3", -2, "2,7", 5, 0).lines, (std::vector<int>{2, 7}));
  // The list is indexed by room id: main 1000 is room 1 and reads the second value, 2, while free
  // 10000 is room 5, past the four values given.
  const R::Jackpots j = R::readJackpots("1,2,3,4");
  EXPECT_EQ(j.of(true, 1000), 2);
  EXPECT_EQ(j.of(false, 100), 4);
  EXPECT_EQ(j.of(false, 10000), 0);  // missing reads 0
  // Cells 6+c, 3+c, c from the bottom up; a broken cell is left to chance.
  EXPECT_EQ(R::reelResult({1, 2, 3, 4, 5, 6, 1, 2, 3}, 1, [] { return 9; }), (std::vector<int>{2, 5, 2}));
  // For reel 0 the cells are 6, 3 and 0. A grid of two has just cell 0, so the first two come from
  // the chance function as 6 and the last is the grid's 1.
  EXPECT_EQ(R::reelResult({1, 2}, 0, [] { return 6; }), (std::vector<int>{6, 6, 1}));
}

// The window on the local mini-game server with the small slot's host; the test sets the grids.
class PhucSinhWindow : public MiniRoundsFixture {
 protected:
  void SetUp() override {
    MiniRoundsFixture::SetUp();
    ASSERT_TRUE(loadSheets(harness(), {{"phucsinh.plist", PhucSinh::kSheet},
                                       {"res.plist", kKeyRes},
                                       {"select_game.plist", kKeySelectGame},
                                       {"sysdialog.plist", kKeySysDialog},
                                       {"phom.plist", kKeyPhom},
                                       {"poker.plist", kKeyPoker},
                                       {"xocdia.plist", kKeyXocDia},
                                       {"mini_game.plist", kKeyMiniGame}}));
    signInTester();
    // The maker is held by the menu class, not by this scene, so it outlasts the test unless
    // TearDown clears it. It has to be set before the menu entry below is used.
    GMMenuMiniLayer::setWindowMaker(kNamePhucSinh, [] { return static_cast<BaseMiniGame*>(PhucSinh::make()); });
    scene_ = runHostingScene();
    startSessions();
    slot_ = std::make_unique<testserver::SmallSlotHost>(*sessions_, 3);
    scene_->getMiniGameMenu()->cbPhucSinh();
    // The window may be added some frames after the menu call and start hidden, so the lookup is
    // repeated until it is both there and visible.
    ASSERT_TRUE(frameUntil([&] {
      window_ = dynamic_cast<PhucSinh*>(scene_->getChildByName(kNamePhucSinh));
      return window_ && window_->isVisible();
    }));
  }
  // The host was built on *sessions_, so it has to go while the sessions still exist. The base
  // TearDown calls this just before it resets them.
  void beforeSessionsGo() override { slot_.reset(); }
  void TearDown() override {
    GMMenuMiniLayer::setWindowMaker(kNamePhucSinh, nullptr);
    MiniRoundsFixture::TearDown();
  }
  void spinAndWait() {
    tapNode(window_->getButton("spin"));
    // The stop target stays at the waiting value until the answer is in. Waiting for it to change
    // first lets the fixed advance below start from a known point, however long the link takes.
    ASSERT_TRUE(frameUntil([&] { return window_->getStopTarget() != SlotReel::kWaitingTarget; }));
    // Lift, 31 steps or so per reel and the bounce: about 3.7 s.
    harness().advance(4.5);
  }
  std::string toast() {
    auto* t = dynamic_cast<GMToast*>(window_->getBackground()->getChildByName("showGMToast_PhucSinh"));
    return t && t->getLabel() ? t->getLabel()->getString() : "";
  }
  // Empty when GM_SHOTS is unset. The tests call it with "" as a switch, since a set folder gives
  // at least "/".
  static std::string shots(const char* name) {
    const char* folder = std::getenv("GM_SHOTS");
    return folder ? std::string(folder) + "/" + name : "";
  }

  GMBaseScene* scene_ = nullptr;
  PhucSinh* window_ = nullptr;
  std::unique_ptr<testserver::SmallSlotHost> slot_;
};

TEST_F(PhucSinhWindow, ASpinOfTwentyLinesIsChargedPaidAndShowsItsLines) {
  EXPECT_EQ(cmdsOnLink(1), (std::vector<std::string>{cmdMiniLogin, cmdSlotJoin}));
  EXPECT_EQ(window_->getLabel("jackpot")->getString(), "500.000");
  tapNode(window_->getButton("bet_1K"));
  EXPECT_EQ(window_->getLabel("jackpot")->getString(), "5.000.000");
  window_->chonHet();
  EXPECT_EQ(window_->getLabel("lines")->getString(), "20");
  if (!shots("").empty()) {
    window_->chonDong();
    harness().advance(0.5);
    ASSERT_TRUE(engine::Screenshot::drawNow());
    engine::Screenshot::save(shots("phucsinh_lines.png"));
    window_->closeChonDong();
    harness().advance(0.5);
    tapNode(window_->getButton("paytable"));
    harness().advance(0.5);
    ASSERT_TRUE(engine::Screenshot::drawNow());
    engine::Screenshot::save(shots("phucsinh_paytable.png"));
    window_->getPanel("paytable")->setVisible(false);
  }

  // Middle row 2, 2, 2 (line 2); two 6s from the first reel on the bottom row (line 3) and on
  // line 15 (B B M).
  slot_->setNextGrid({3, 4, 5, 2, 2, 2, 6, 6, 3});
  // The grid must be set before the tap, because the server settles the spin when the bet reaches
  // it.
  spinAndWait();
  const auto bets = fieldsOf(cmdSlotBet);
  ASSERT_EQ(bets.size(), 1u);
  EXPECT_EQ(bets[0], (std::vector<std::string>{"1000", "1", "1000", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20",
                                               "1", "1"}));
  EXPECT_EQ(window_->getWinningLines(), (std::vector<int>{2, 3, 15}));
  // At 1000 a line, the three 2s pay 85 times the bet and each pair of 6s pays 0.4 times, 85800
  // together.
  EXPECT_DOUBLE_EQ(window_->getWin(), 85000 + 400 + 400);
  // Twenty lines at 1000 cost 20000. At this point the client shows the charge alone, 80000,
  // although the win is already known.
  EXPECT_EQ(GMCommon::getInstance()->meData.money, 100000 - 20000);
  // The visible cells hold the grid: top row sprites 4, middle 3, bottom 2 of each reel.
  for (int reel = 0; reel < 3; ++reel) {
    const auto& r = window_->getReel(reel);
    EXPECT_EQ(r.symbolOf(4), (std::vector<int>{3, 4, 5})[static_cast<size_t>(reel)]);
    EXPECT_EQ(r.symbolOf(3), 2);
    EXPECT_EQ(r.rowOf(2), 1);
  }
  harness().advance(0.1);
  EXPECT_TRUE(window_->getLineDrawing(2)->isVisible());
  EXPECT_FALSE(window_->getLineDrawing(1)->isVisible());
  // The win from 3 s after the stop, credited as the book already has it.
  harness().advance(3.2);
  EXPECT_TRUE(window_->getLight()->isVisible());
  // 80000 plus 85800 gives 165800, and the book must hold the same sum.
  EXPECT_EQ(GMCommon::getInstance()->meData.money, 100000 - 20000 + 85800);
  EXPECT_EQ(balance(testserver::Currency::Main), GMCommon::getInstance()->meData.money);
  if (!shots("").empty()) {
    ASSERT_TRUE(engine::Screenshot::drawNow());
    engine::Screenshot::save(shots("phucsinh_win.png"));
  }
  harness().advance(3.2);
  EXPECT_FALSE(window_->getLight()->isVisible());
  // Lines shown 1 s, then the 6 s hold of a win.
  EXPECT_FALSE(window_->getButton("spin")->isEnabled());
  harness().advance(0.8);
  EXPECT_TRUE(window_->getButton("spin")->isEnabled());
}

TEST_F(PhucSinhWindow, NoLinesContinueAfterASecondAndTheJackpotBannerShowsFromThreeToSix) {
  slot_->setNextGrid({3, 4, 5, 6, 1, 2, 4, 3, 5});
  spinAndWait();
  EXPECT_TRUE(window_->getWinningLines().empty());
  EXPECT_FALSE(window_->getButton("spin")->isEnabled());
  harness().advance(1.1);
  EXPECT_TRUE(window_->getButton("spin")->isEnabled());
  EXPECT_EQ(GMCommon::getInstance()->meData.money, 100000 - 100);

  slot_->setNextGrid({1, 1, 1, 2, 3, 4, 5, 6, 2});
  // Read before the spin, since the expected win is this pot plus 1% of the 100 staked, which is
  // 1.
  const double pot = slot_->jackpot(0);
  spinAndWait();
  EXPECT_EQ(window_->getResultType(), -2);
  EXPECT_DOUBLE_EQ(window_->getWin(), pot + 100 * 0.01);
  // The four checks fall at 2.8, 3.2, 6.0 and 6.4 s after spinAndWait returns, just either side of
  // the banner's start and end.
  harness().advance(2.8);
  EXPECT_FALSE(window_->getBanner()->isVisible());
  harness().advance(0.4);
  EXPECT_TRUE(window_->getBanner()->isVisible());
  harness().advance(2.8);
  EXPECT_TRUE(window_->getBanner()->isVisible());
  harness().advance(0.4);
  EXPECT_FALSE(window_->getBanner()->isVisible());
}

TEST_F(PhucSinhWindow, LinesChangedMidSpinDoNotChangeTheChargeAndAutoSpinStopsCleanly) {
  window_->chonDongLe();  // ten lines at 100
  window_->tuQuay();
  ASSERT_TRUE(frameUntil([&] { return window_->getStopTarget() != SlotReel::kWaitingTarget; }));
  EXPECT_TRUE(window_->getButton("stop_auto")->isVisible());
  // The selection grows from ten lines to twenty while the reels still turn. A charge worked out
  // from the current selection would be 2000 instead of 1000.
  window_->chonHet();
  tapNode(window_->getButton("stop_auto"));
  EXPECT_FALSE(window_->getAutoSpin());
  harness().advance(4.5);
  // Long enough for a winning round, with its second of lines and its 6 s hold. No grid was set,
  // so the test can't know whether this spin wins and takes the win from the window below.
  harness().advance(7);
  EXPECT_TRUE(window_->getButton("spin")->isEnabled());
  // Charged as sent: 10 lines, not the 20 chosen since; the book agrees.
  EXPECT_EQ(balance(testserver::Currency::Main), 100000 - 1000 + window_->getWin());
  EXPECT_EQ(GMCommon::getInstance()->meData.money, balance(testserver::Currency::Main));
  // A second bet here would mean that auto-spin had started another round after it was stopped.
  EXPECT_EQ(fieldsOf(cmdSlotBet).size(), 1u);
}

TEST_F(PhucSinhWindow, ShortMoneyAndAnAnswerThatNeverComes) {
  GMCommon::getInstance()->meData.moneyFree = 1500;
  window_->toggleCurrency();
  tapNode(window_->getButton("bet_1K"));
  // Ten lines at 1000 need 10000 against 1500 free money, so the window refuses by itself and no
  // bet goes out. At 100 a line the same ten cost 1000 and the spin further down is sent.
  window_->chonDongChan();
  tapNode(window_->getButton("spin"));
  EXPECT_EQ(toast(), GMCommon::getInstance()->getStringforKey("notEnoughMoney_content"));
  EXPECT_TRUE(window_->getButton("spin")->isEnabled());
  frameFor(50);
  EXPECT_TRUE(fieldsOf(cmdSlotBet).empty());

  // The server stops answering: after about 400 s the reels stop on chance, nothing won.
  server_->setSilent(true);
  tapNode(window_->getButton("bet_100"));
  tapNode(window_->getButton("spin"));
  // The request has to be at the server before virtual time is moved in whole seconds.
  ASSERT_TRUE(server_->waitForMessage(cmdSlotBet));
  bool told = false;
  // The first five passes run whatever the spinning state. The toast is sampled each second and
  // remembered in told, as it may be gone again by the end of the wait.
  for (int second = 0; second < 420 && (window_->getSpinning() || second < 5); ++second) {
    harness().advance(1);
    told = told || toast() == GMCommon::getInstance()->getStringforKey("gamemini_donotload");
  }
  EXPECT_TRUE(told);
  EXPECT_FALSE(window_->getSpinning());
  EXPECT_EQ(window_->getWin(), 0);
  EXPECT_TRUE(window_->getWinningLines().empty());
  // Without an answer nothing is charged, so the free money is still what the test set.
  EXPECT_EQ(GMCommon::getInstance()->meData.moneyFree, 1500);
}

}  // namespace
