/*
 * Drives the five-reel machine's scene through whole rounds and through its popups, with the test
 * playing the game server. Requests the scene sends are recorded and compared field by field,
 * while answers are built by the fixture and handed to the client's response handler. A round goes
 * from the spin request through turning reels to an answer that sets the stop target, then to the
 * banner and the unlocked buttons. Time is virtual and moves only when a test steps or advances
 * the harness, so waits of hundreds of seconds are cheap and the order of steps and answers
 * matters.
 */
#include "mini/SlotsNew1.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/net/HttpClient.h"
#include "engine/render/Label.h"
#include "engine/storage/UserDefault.h"
#include "engine/testing/Screenshot.h"
#include "lobby/GMSelectGame.h"
#include "tests/support/TableClientFixture.h"
#include "ui/BaseTable.h"
#include "ui/GMButtonFrame.h"

namespace {

// Fifteen symbols, five to a row with the top row first. The first reel therefore shows 6, 5, 6
// from top to bottom and the last one 7, 5, 6.
constexpr const char* kGrid = "6,7,6,7,7,5,5,5,6,5,6,6,7,6,6";

// A signed-in player on the five-reel machine (slot 1), the game server recording requests and
// the test answering for it.
class SlotsNew1Scene : public TableClientFixture<SlotsNew1> {
 protected:
  Sheets sheets() const override {
    Sheets s = tableSheets();
    for (const char* sheet : {"slot1.plist", "slot2.plist"}) s.push_back({sheet, sheet});
    s.push_back({kPathXocDia, kKeyXocDia});
    s.push_back({kPathPoker, kKeyPoker});
    return s;
  }
  // Each test starts with the scene loaded and its join request (player 1001, slot 1) already
  // received, but not answered. Balance and jackpot labels stay unset until a test calls join().
  void SetUp() override {
    TableClientFixture::SetUp();
    ASSERT_TRUE(scene_->isLoaded());
    ASSERT_EQ(sent("2510").at(0), (std::vector<std::string>{"1001", "1"}));
  }
  void TearDown() override {
    // A page request still out (the page host may not answer) lets go of the scene it holds.
    engine::HttpClient::destroyInstance();
    TableClientFixture::TearDown();
  }

  // Builds the message as the server would and gives it to the response handler without going
  // through the connection, so its arrival is exact to the frame. The fields are positional: their
  // order must match what the scene reads. The two steps let the scene act on the message before
  // the caller checks anything.
  void reply(const std::string& cmd, bool success, const std::vector<std::string>& fields) {
    GMJsonMessage message(cmd);
    message.setSuccess(success);
    for (const std::string& f : fields) message.writeUTF(f);
    message.pack();
    GMExtensionResponse::getInstance()->onExtensionResponse(message);
    harness_->step();
    harness_->step();
  }
  // The fields are the jackpots as a comma-separated list, one for each bet level, then the slot
  // the reply is for and the player's balance.
  void join(const std::string& list, int slot = 1, const std::string& balance = "1500000") {
    reply("2510", true, {list, std::to_string(slot), balance});
  }
  // The fields are the symbols, the result type (-1 is a jackpot), the winning lines, the amount
  // won, a fifth field kept at "0" here, and the slot.
  void result(const std::string& ids, int type, const std::string& lines, int win, int slot = 1) {
    reply("2520", true, {ids, std::to_string(type), lines, std::to_string(win), "0", std::to_string(slot)});
  }
  // Presses spin and lets the first reel turn until its counter reaches `counter`.
  void spinUntilCounter(int counter) {
    scene_->quay();
    while (onMachine() && scene_->getReel(0).counter() < counter) harness_->step();
    // A fatal assertion inside a helper ends the helper and not the test. The loop checks
    // onMachine() first on each pass, so the reels are not read once another scene is running.
    ASSERT_TRUE(onMachine()) << "another scene took over";
  }
  bool onMachine() const { return harness_->runningScene() == scene_; }
  void tap(const std::string& button) { tapOn(scene_->getButton(button)); harness_->step(); }
  std::string title(const std::string& button) { return scene_->getButton(button)->getTitleText(); }
  // Reels stopped and the round over.
  void finish(double seconds = 12) { harness_->advance(seconds); }
};

TEST_F(SlotsNew1Scene, JoinRepliesSetTheJackpotAndOnlyTheFirstSetsTheBalance) {
  // The reply names slot 2 while this scene plays slot 1, so its balance of 999 is not shown and
  // the jackpot label takes no amount from its list.
  join("500000,5000000,50000000", 2, "999");
  EXPECT_EQ(scene_->getJackpotLabel()->getString(), "999.000.000");
  EXPECT_EQ(scene_->getBalanceLabel()->getString(), "0");
  join("500000,5000000,50000000");
  EXPECT_EQ(scene_->getJackpotLabel()->getString(), "500.000");
  EXPECT_EQ(scene_->getBalanceLabel()->getString(), GMCommon::convertMoney(1500000));
  scene_->mucCuoc();  // the label waits for the next message
  join("600000,6000000,60000000", 1, "7");
  // The bet went from 100 to 1.000, so the second amount of the list is shown. The balance of 7 is
  // ignored because an earlier reply for this slot has already set it.
  EXPECT_EQ(scene_->getJackpotLabel()->getString(), "6.000.000");
  EXPECT_EQ(scene_->getBalanceLabel()->getString(), GMCommon::convertMoney(1500000));
  join("");
  EXPECT_EQ(scene_->getJackpotLabel()->getString(), "0");
  reply("2510", false, {"Máy đang bảo trì"});
  EXPECT_EQ(toastText(), "Máy đang bảo trì");
}

TEST_F(SlotsNew1Scene, ARealSpinSendsTheBetAndChargesTheSpinItWasSent) {
  scene_->mucCuoc();  // 1.000
  scene_->chonHet();
  EXPECT_EQ(title("total"), "20.000");
  tap("spin");
  const auto bet = sent("2530").at(0);
  // The second field is the currency, "1" for real money and "0" for free money. The fourth lists
  // the selected lines, counted from 1.
  EXPECT_EQ(bet, (std::vector<std::string>{"1000", "1", "1000", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20", "1", "1"}));
  // Until an answer comes the reels hold the waiting target, which keeps them turning.
  EXPECT_EQ(scene_->getStopTarget(), SlotReel::kWaitingTarget);
  // Lines and bet changed while the reels turn change neither the stake nor the banner.
  scene_->chonLai();
  scene_->mucCuoc();
  scene_->tuQuay();  // nothing more starts while a spin runs
  scene_->dungTuQuay();
  while (scene_->getReel(0).counter() < 3) harness_->step();
  result(kGrid, 0, "1,3", 50000);
  EXPECT_EQ(scene_->getStopTarget(), 8);
  // The stake is taken when the answer arrives, from the values the spin was sent with: 20 lines *
  // 1000 = 20000. The win is added later, once the reels have stopped.
  EXPECT_EQ(GMCommon::getInstance()->meData.money, 1500000 - 20000);
  harness_->advance(6);
  // 50 times the spin's bet is a big win, though the bet button shows 10.000 now.
  EXPECT_TRUE(scene_->getBigWinBanner()->isVisible());
  EXPECT_EQ(scene_->getBannerAmount(0)->getString(), "50.000");
  EXPECT_EQ(title("lastWin"), GMCommon::convertMoney(50000));
  EXPECT_EQ(GMCommon::getInstance()->meData.money, 1500000 - 20000 + 50000);
  // The first reel rests on the result: 6 top, 5 middle, 6 bottom.
  EXPECT_EQ(scene_->shownSymbol(0, 0), 6);
  EXPECT_EQ(scene_->shownSymbol(0, 1), 5);
  EXPECT_EQ(scene_->shownSymbol(0, 2), 6);
  EXPECT_EQ(scene_->shownSymbol(4, 0), 7);
  EXPECT_EQ(scene_->shownSymbol(4, 2), 6);
  finish();
  EXPECT_FALSE(scene_->getWinBanner()->isVisible());
  EXPECT_FALSE(scene_->getSpinning());
  EXPECT_TRUE(scene_->getButton("spin")->isEnabled());
}

TEST_F(SlotsNew1Scene, AnswerRuleAndForeignOrRefusedResults) {
  // The count at which the answer comes decides the stop target. Here an answer at 7 gives 9, two
  // cycles on, whereas the test above answers at 3 and gets 8.
  spinUntilCounter(7);
  result(kGrid, 0, "", 0, 2);  // another machine's result
  EXPECT_EQ(scene_->getStopTarget(), SlotReel::kWaitingTarget);
  // Sending the request costs nothing yet, and a result for slot 2 neither charges the player nor
  // stops the reels.
  EXPECT_EQ(GMCommon::getInstance()->meData.money, 1500000);
  result(kGrid, 0, "", 0);
  EXPECT_EQ(scene_->getStopTarget(), 9);
  const std::string lastWin = title("lastWin");
  harness_->advance(3);
  EXPECT_TRUE(scene_->getSpinning());  // the reels stopped; one quiet second follows
  harness_->advance(0.7);
  EXPECT_FALSE(scene_->getSpinning());
  // A spin without a win leaves the last-win button as it was.
  EXPECT_EQ(title("lastWin"), lastWin);
  for (int n = 1; n <= 20; ++n) EXPECT_FALSE(scene_->getLine(n)->isVisible());

  spinUntilCounter(4);
  reply("2520", false, {"Không đủ tiền"});
  EXPECT_EQ(toastText(), "Không đủ tiền");
  EXPECT_EQ(scene_->getStopTarget(), 6);
  // Just the first spin, one line at 100, has been charged; the refused one costs nothing. The
  // refusal came at count 4 and stops the reels at 6.
  EXPECT_EQ(GMCommon::getInstance()->meData.money, 1500000 - 100);
  finish();
  EXPECT_FALSE(scene_->getSpinning());
}

// Each case is one spin on a single line at 100, so 5000 is exactly 50 times the bet and 4900
// falls just short. The rounds follow one another in the same scene, so each must end fully before
// the next can start.
TEST_F(SlotsNew1Scene, BannersByWinAndTheirHoldTimes) {
  struct Case {
    int type, amount;
    bool big, win, jackpot;
    float hold;
  } cases[] = {{0, 5000, true, false, false, 5}, {0, 4900, false, true, false, 3}, {-1, 700000, false, false, true, 5}};
  auto anyBanner = [this] {
    return scene_->getBigWinBanner()->isVisible() || scene_->getWinBanner()->isVisible() ||
           scene_->getJackpotOverlay()->isVisible();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    const std::string before = title("lastWin");
    spinUntilCounter(2);
    result(kGrid, c.type, "2", c.amount);
    while (!scene_->getLine(2)->isVisible()) harness_->step();  // the reels stopped
    // The banner comes about one second after the reels stop, and 1.1 s lands just past that.
    harness_->advance(1.1);
    EXPECT_EQ(scene_->getBigWinBanner()->isVisible(), c.big);
    EXPECT_EQ(scene_->getWinBanner()->isVisible(), c.win);
    EXPECT_EQ(scene_->getJackpotOverlay()->isVisible(), c.jackpot);
    EXPECT_EQ(scene_->getDimmer()->isVisible(), c.big || c.jackpot);
    // A jackpot leaves the last-win button as it was.
    EXPECT_EQ(title("lastWin"), c.jackpot ? before : GMCommon::convertMoney(c.amount));
    // Measured from the stop of the reels, a 5 s banner is still up at 1.1 + 4.6 = 5.7 s and gone
    // at 6.2 s; a 3 s banner is up at 3.7 s and gone at 4.2 s.
    harness_->advance(c.hold - 0.4);
    EXPECT_TRUE(anyBanner());
    harness_->advance(0.5);
    EXPECT_FALSE(anyBanner());
    EXPECT_FALSE(scene_->getDimmer()->isVisible());
    EXPECT_FALSE(scene_->getSpinning());
  }
}

TEST_F(SlotsNew1Scene, TrialSpinsPlayAllLinesLocallyAndTurnEightCycles) {
  // A real spin left waiting leaves the target 1000; the trial sets its own.
  scene_->quay();
  ASSERT_EQ(sent("2530").size(), 1u);  // arrived, so that it cannot land after the clear below
  harness_->advance(1);
  scene_->choiThu();
  EXPECT_TRUE(scene_->getRealMoney());  // modes wait for the reels
  // The refusal ends the waiting spin; without it the reels would go on turning and the mode could
  // not change.
  reply("2520", false, {"Lỗi"});
  finish();
  scene_->choiThu();
  ASSERT_FALSE(scene_->getRealMoney());
  // The real spin above has left a "2530" on record, so the list is cleared to prove that the
  // trial spin sends none.
  home_->clearReceived();
  const double money = GMCommon::getInstance()->meData.money;
  scene_->quay();
  EXPECT_EQ(scene_->getLineCount(), 20);
  // A trial spin plays all 20 lines whatever was selected: 20 * 100 = 2.000.
  EXPECT_EQ(title("total"), "2.000");
  // No answer is awaited, so the target is set as soon as the spin starts. Eight cycles of 0.4 s
  // take 3.2 s, which the 5 s below cover.
  EXPECT_EQ(scene_->getStopTarget(), 8);
  EXPECT_GT(scene_->getWin(), 0);
  harness_->advance(5);
  EXPECT_FALSE(scene_->getReel(0).counter() < 8);
  finish();
  EXPECT_FALSE(scene_->getSpinning());
  EXPECT_TRUE(sentNow("2530").empty());
  EXPECT_EQ(GMCommon::getInstance()->meData.money, money);
  scene_->choiThat();
  EXPECT_TRUE(scene_->getRealMoney());
}

TEST_F(SlotsNew1Scene, TheMoneyCheckUsesThePlayedCurrencyAndStopsAutoSpinCleanly) {
  GM_ME_Data& me = GMCommon::getInstance()->meData;
  me.moneyFree = 50;
  // Free money is played now. One line at 100 costs more than the 50 left, although the real
  // balance of 1500000 would cover it.
  scene_->setCurrency(false);
  scene_->toggleAutoSpin();
  // The auto-spin flag is on, yet no spin starts, and the spin button and the mode buttons stay
  // usable.
  EXPECT_TRUE(scene_->getAutoSpin());
  EXPECT_EQ(toastText(), GMCommon::getInstance()->getStringforKey("notEnoughMoney_content"));
  EXPECT_FALSE(scene_->getSpinning());
  EXPECT_TRUE(scene_->getButton("spin")->isEnabled());
  scene_->choiThu();  // the mode buttons work again
  EXPECT_FALSE(scene_->getRealMoney());
  scene_->toggleAutoSpin();
  scene_->choiThat();
  EXPECT_TRUE(sentNow("2530").empty());

  // A balance equal to the stake is enough: 100 - 100 leaves 0, and the real money is not touched.
  me.moneyFree = 100;
  tap("spin");
  EXPECT_EQ(sent("2530").at(0).at(1), "0");
  result(kGrid, 0, "", 0);
  EXPECT_EQ(me.moneyFree, 0);
  EXPECT_EQ(me.money, 1500000);
}

// A thousand cycles take 400 s, so one cycle lasts 0.4 s. At 399 s the spin still waits without a
// message; one second later the toast appears and the reels begin to stop.
TEST_F(SlotsNew1Scene, AnUnansweredSpinGivesUpAfterAThousandCycles) {
  scene_->quay();
  harness_->advance(399);
  EXPECT_TRUE(scene_->getSpinning());
  EXPECT_EQ(toastText(), "");
  harness_->advance(1);
  EXPECT_EQ(toastText(), GMCommon::getInstance()->getStringforKey("gamemini_donotload"));
  harness_->advance(3);
  EXPECT_FALSE(scene_->getSpinning());
  // The reels still come to rest on a full grid of fifteen symbols, each from 1 to 6, even though
  // no result was received.
  EXPECT_EQ(scene_->getResultIds().size(), 15u);
  for (int id : scene_->getResultIds()) EXPECT_TRUE(id >= 1 && id <= 6);
}

TEST_F(SlotsNew1Scene, TheLinePickerByTaps) {
  tap("lines");
  settle();
  ASSERT_TRUE(scene_->getPicker()->isVisible());
  struct Case {
    const char* button;
    int count;
    std::string lines;
  } cases[] = {{"Chẵn", 10, "2,4,6,8,10,12,14,16,18,20"},
               {"Lẻ", 10, "1,3,5,7,9,11,13,15,17,19"},
               {"Tất cả", 20, "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20"},
               {"Bỏ chọn", 0, ""}};
  // The cases run without a reset between them, so each button must replace the earlier selection
  // and not add to it.
  for (const Case& c : cases) {
    tap(c.button);
    EXPECT_EQ(scene_->getLineCount(), c.count) << c.button;
    EXPECT_EQ(SlotsNew1Rules::getStrLines(scene_->getSelectedLines()), c.lines);
    EXPECT_EQ(title("lines"), std::to_string(c.count));
  }
  EXPECT_EQ(title("total"), "0");
  tapOn(scene_->getLineButton(7));
  EXPECT_EQ(scene_->getLineCount(), 1);
  tapOn(scene_->getLineButton(7));
  EXPECT_EQ(scene_->getLineCount(), 0);
  tap("pickerClose");
  settle();
  EXPECT_FALSE(scene_->getPicker()->isVisible());
}

TEST_F(SlotsNew1Scene, PopupsComeToTheFrontDragAndLetTouchesThroughWhenHidden) {
  // The counter holds the order the next raised popup will get: the pay table takes 20, the
  // ranking 21, and a touch on a popup takes 22.
  EXPECT_EQ(scene_->getPopupZ(), 20);
  tap("payTable");
  settle();
  tap("ranking");
  settle();
  EXPECT_EQ(scene_->getPayTable()->getLocalZOrder(), 20);
  EXPECT_EQ(scene_->getRankPopup()->getLocalZOrder(), 21);
  // A touch on the background of the one behind brings it forward; dragging moves it.
  harness_->drag({640, 150}, {700, 120});
  EXPECT_EQ(scene_->getRankPopup()->getLocalZOrder(), 22);
  // The popup moves by the drag's own distance, +60 across and -30 down, from (640, 400) to (700,
  // 370).
  EXPECT_NEAR(scene_->getRankPopup()->getPosition().x, 700, 0.01);
  EXPECT_NEAR(scene_->getRankPopup()->getPosition().y, 370, 0.01);
  tap("rankClose");
  settle();
  tap("payClose");
  settle();
  EXPECT_FALSE(scene_->getPayTable()->isVisible());
  // Hidden popups take nothing: the spin button below answers.
  tap("spin");
  EXPECT_EQ(sent("2530").size(), 1u);
}

TEST_F(SlotsNew1Scene, RankingAndHistoryPagesFillTheirTables) {
  // This page names no currency, so it fills both tables. The boolean becomes an empty cell, and
  // the row number is added in front.
  scene_->onLoadRankSuccess(R"({"data":[{"acc":"an","zz":1500.0},{"acc":"binh","zz":true}]})");
  for (int tab = 0; tab < 2; ++tab) {
    const BaseTable* table = scene_->getRankTable(tab);
    EXPECT_EQ(table->getCells(), (std::vector<std::string>{"1", "an", "1500", "2", "binh", ""}));
  }
  std::vector<std::string> titles;
  for (engine::Label* label : scene_->getRankTable(0)->getCellLabels()) titles.push_back(label->getString());
  ASSERT_GE(titles.size(), 3u);
  EXPECT_EQ(titles[0], "STT");
  EXPECT_EQ(titles[1], "Tài khoản");
  EXPECT_EQ(titles[2], "zz");  // no text for the key: the member name
  scene_->onLoadRankSuccess(R"({"data":[]})");
  // An empty page is dropped and the earlier rows stay: 2 rows of 3 cells.
  EXPECT_EQ(scene_->getRankTable(1)->getCells().size(), 6u);
  scene_->onLoadHistorySuccess(R"({"data":[{"time":"10:00","acc":"an","refund":500,"bet":100}]})");
  EXPECT_TRUE(scene_->getHistoryTable()->hasDrawed());
  // The free-money tab shows its own table.
  tap("ranking");
  settle();
  tapOn(scene_->getButton("money_free"));
  EXPECT_TRUE(scene_->getRankTable(1)->isVisible());
  EXPECT_FALSE(scene_->getRankTable(0)->isVisible());
}

TEST_F(SlotsNew1Scene, ClosingTheSettingsPanelStoresTheThreeSwitches) {
  engine::UserDefault* store = engine::UserDefault::getInstance();
  store->setBoolForKey(kVibrate, true);
  store->setBoolForKey(kSoundOn, false);
  store->deleteValueForKey(kInviteOn);
  tap("setting");
  EXPECT_TRUE(scene_->getSettingPanel()->isVisible());
  // The key was deleted above, so reading the default shows that nothing has been written yet.
  EXPECT_FALSE(store->getBoolForKey(kInviteOn, false));  // opening stores nothing
  tap("vibrate");
  EXPECT_FALSE(scene_->getVibrateOn());
  tap("setting");
  EXPECT_FALSE(scene_->getSettingPanel()->isVisible());
  // Each read passes as default the opposite of the expected value, so a key that was not stored
  // fails the check too.
  EXPECT_FALSE(store->getBoolForKey(kVibrate, true));
  EXPECT_EQ(store->getBoolForKey(kSoundOn, !scene_->getSoundOn()), scene_->getSoundOn());
  EXPECT_TRUE(store->getBoolForKey(kInviteOn, false));
}

TEST_F(SlotsNew1Scene, BackLeavesTheMachineForTheGameSelection) {
  tap("back");
  // The leave names the player and the slot. The scene changes afterwards, so scene_ must not be
  // used past this point.
  EXPECT_EQ(sent("2550").at(0), (std::vector<std::string>{"1001", "1"}));
  harness_->advance(1);
  EXPECT_NE(dynamic_cast<GMSelectGame*>(harness_->runningScene()), nullptr);
}

// Drawn offscreen as a player sees it; GM_SHOTS=<folder> also writes the pictures there.
TEST_F(SlotsNew1Scene, ScreensIdleAndWithABanner) {
  // Pictures are written only when the variable is set, but each screen is drawn in either case,
  // so the drawing itself is tested on every run.
  auto shoot = [](const char* name) {
    if (const char* folder = std::getenv("GM_SHOTS")) engine::Screenshot::save(std::string(folder) + "/" + name);
  };
  join("500000,5000000,50000000");
  ASSERT_TRUE(engine::Screenshot::drawNow());
  shoot("slots_new1_idle.png");
  scene_->chonHet();
  spinUntilCounter(2);
  result(kGrid, 0, "1,3,4,5,7,8,11,13,14,15,20", 5400);
  while (!scene_->getLine(1)->isVisible()) harness_->step();
  harness_->advance(1.1);
  // 5400 is 54 times the bet of 100, hence a big win, although it is less than three times the
  // whole stake of 2.000.
  ASSERT_TRUE(scene_->getBigWinBanner()->isVisible());
  // Shows the winning lines together for the picture, whatever each one's state is at this moment.
  for (int n : scene_->getWinningLines()) scene_->getLine(n)->setVisible(true);
  ASSERT_TRUE(engine::Screenshot::drawNow());
  shoot("slots_new1_big_win.png");
  finish();
  tap("lines");
  settle();
  ASSERT_TRUE(engine::Screenshot::drawNow());
  shoot("slots_new1_picker.png");
  tap("pickerClose");
  tap("payTable");
  tap("setting");
  settle();
  ASSERT_TRUE(engine::Screenshot::drawNow());
  shoot("slots_new1_pay_table.png");
  tap("setting");
  tap("payClose");
  scene_->onLoadRankSuccess(R"({"data":[{"acc":"vuasongbac","money":152000000},{"acc":"thantai88","money":98500000}]})");
  tap("ranking");
  settle();
  ASSERT_TRUE(engine::Screenshot::drawNow());
  shoot("slots_new1_ranking.png");
}

}  // namespace
