/*
 * Follows the mini-game launcher from a tap on its button to an open window on a local server. An
 * item tap connects, logs in with the player's name and token, credits what the login reply
 * carries, and then opens the window if a maker is registered for it. Later server events go
 * through the launcher too: a lost link brings up the reconnect dialog, and a Tai Xiu prize is
 * credited or handed on. Server work needs real frames, so the tests wait with frameUntil, while
 * menu movements and time-outs are passed with the harness clock.
 */
#include "mini/GMMenuMiniLayer.h"

#include <filesystem>

#include "core/GMImageManager.h"
#include "engine/ui/MenuItem.h"
#include "mini/GMDialogWaitReconnectMiniGame.h"
#include "mini/MiniFixture.h"
#include "ui/GMItemMoveFrame.h"
#include "ui/GMRadianMenu.h"
#include "ui/GMToast.h"

namespace {

// Each test starts with 1000 and 200 in the two balances and with a signed-in player, whose name
// and token the login message must repeat.
class GMMenuMiniLayerTest : public MiniFixture {
 protected:
  void SetUp() override {
    MiniFixture::SetUp();
    // The launcher's own sheet, so its button and items have their sizes.
    GMImageManager::getInstance()->reset();
    // Copied under root_, where the plist is then loaded from by its bare name.
    for (const char* name : {"mini_game.plist", "mini_game.png"})
      std::filesystem::copy_file(std::filesystem::path(GM_TEST_RESOURCES) / name, root_ / name);
    GMImageManager::getInstance()->load_plist("mini_game.plist", "mini_game", nullptr);
    // Loading takes some frames. The scene is built only afterwards, so the launcher finds the
    // sheet ready.
    ASSERT_TRUE(frameUntil([] { return GMImageManager::getInstance()->plistLoaded("mini_game.plist"); }));
    GM_ME_Data& me = GMCommon::getInstance()->meData;
    me.userName = "player";
    me.token = "tok-123";
    me.money = 1000;
    me.moneyFree = 200;
    scene_ = runHostingScene();
    launcher_ = scene_->getMiniGameMenu();
    ASSERT_NE(launcher_, nullptr);
  }
  void TearDown() override {
    MiniFixture::TearDown();
    // The image manager is shared, so without this the sheet would stay loaded for whatever test
    // runs next.
    GMImageManager::getInstance()->reset();
  }

  // The button's position is relative to the launcher, while taps need screen coordinates.
  engine::Vec2 rootOnScreen() { return launcher_->convertToWorldSpace(launcher_->getRootButton()->getPosition()); }
  // Opens the menu with a tap on the button and taps the item of the tag once it is out.
  void tapItem(int tag) {
    harness().tap(rootOnScreen());
    ASSERT_TRUE(launcher_->getRadianMenu()->getSwirlItemsRadially());
    // The items move while the menu unfolds, so their positions are read once that time has
    // passed.
    harness().advance(GMMenuMiniLayer::kMenuSeconds + 0.05);
    engine::Node* item = launcher_->getRadianMenu()->getChildByTag(tag);
    ASSERT_NE(item, nullptr);
    harness().tap(item->getParent()->convertToWorldSpace(item->getPosition()));
  }
  // Empty when there is no toast or it has no label, so a comparison fails instead of crashing.
  std::string toastText() {
    auto* toast = dynamic_cast<GMToast*>(scene_->getChildByName("gm_toast"));
    return toast && toast->getLabel() ? toast->getLabel()->getString() : "";
  }
  // The probe stands in for the Tai Xiu window.
  static void plugProbeWindow() {
    // The maker is stored under the window's name and replaces no launcher code: the launcher runs
    // its usual path and gets a probe that counts builds, subscribes and closes.
    GMMenuMiniLayer::setWindowMaker(kNameTaiXiu, [] { return ProbeWindow::make(); });
  }
  // Null until the launcher has opened the window, which lets tests wait on it.
  ProbeWindow* taiXiuWindow() { return dynamic_cast<ProbeWindow*>(scene_->getChildByName(kNameTaiXiu)); }

  GMBaseScene* scene_ = nullptr;
  GMMenuMiniLayer* launcher_ = nullptr;
};

// The reply's amounts are added to the balances, not put in their place: 1000 + 500 gives 1500,
// and 200 + 700 gives 900. The event id, in contrast, replaces the stored one.
TEST_F(GMMenuMiniLayerTest, FirstUseConnectsLogsInWithTheTokenAndCreditsTheBalances) {
  struct Case {
    std::vector<std::string> reply;  // main amount, free amount, Tai Xiu event id
    double money, moneyFree;
    std::string eventId;
  };
  const Case cases[] = {
      {{"500", "0", "tx0001"}, 1500, 200, "tx0001"},
      {{"0", "0", ""}, 1000, 200, ""},  // nothing credited; the empty id replaces the stored one
      {{"0", "700", ""}, 1000, 900, ""},
  };
  for (const Case& c : cases) {
    // Drops the link and login of the case before, so each case goes through a first use again.
    resetMini();
    MiniGameManager::getInstance()->setTaiXiuEventID("old");
    GM_ME_Data& me = GMCommon::getInstance()->meData;
    // The case before may have credited these, and the expected sums start from 1000 and 200.
    me.money = 1000;
    me.moneyFree = 200;
    startMini(loginReplies(c.reply));
    tapItem(2);
    EXPECT_FALSE(launcher_->getRadianMenu()->getSwirlItemsRadially());
    ASSERT_TRUE(scene_->IsShowDialogWaitingMiniGame());
    ASSERT_TRUE(frameUntil([] { return loggedIn(); })) << c.reply[0];
    // Exactly one login message, with name and token in that order.
    EXPECT_EQ(fieldsOf(cmdMiniLogin), (std::vector<std::vector<std::string>>{{"player", "tok-123"}}));
    EXPECT_DOUBLE_EQ(me.money, c.money);
    EXPECT_DOUBLE_EQ(me.moneyFree, c.moneyFree);
    EXPECT_EQ(MiniGameManager::getInstance()->getTaiXiuEventID(), c.eventId);
    // While the dialog is up, the launcher ignores a further request for the window, so it has to
    // go before the next case.
    scene_->hidenDialogWaitingMiniGame();
    harness().step();
  }
}

// The login succeeds but no maker is registered, so no window comes to take the dialog away. The
// dialog's own limit then ends the wait and also drops the link and the login.
TEST_F(GMMenuMiniLayerTest, TaiXiuItemWithoutItsWindowLeavesTheWaitingDialogToGiveUpAfterTwentySeconds) {
  startMini(loginReplies({"0", "0", ""}));
  tapItem(2);
  ASSERT_TRUE(frameUntil([] { return loggedIn(); }));
  EXPECT_EQ(scene_->getChildByName(kNameTaiXiu), nullptr);  // no Tai Xiu window in this build yet
  harness().advance(19.5);
  EXPECT_TRUE(scene_->IsShowDialogWaitingMiniGame());
  harness().advance(0.6);
  EXPECT_FALSE(scene_->IsShowDialogWaitingMiniGame());
  EXPECT_EQ(toastText(), text("gamemini_donotload"));
  EXPECT_FALSE(connected());
  EXPECT_FALSE(loggedIn());
}

TEST_F(GMMenuMiniLayerTest, SwitchedOffItemsShowTheComingSoonNoticeAndCloseTheMenu) {
  startMini();
  // Tag 2 is left out, since it is the one item here that leads to a connection.
  for (int tag : {1, 3, 4, 5, 6, 7}) {
    tapItem(tag);
    EXPECT_EQ(toastText(), text("game_comingsoon")) << tag;
    EXPECT_FALSE(launcher_->getRadianMenu()->getSwirlItemsRadially()) << tag;
    EXPECT_FALSE(scene_->IsShowDialogWaitingMiniGame()) << tag;
    harness().advance(GMMenuMiniLayer::kMenuSeconds + 0.05);
    // Removed so that the next tag is judged by its own toast and not by this one.
    scene_->removeChildByName("gm_toast");
  }
  frameFor(50);
  // Real frames have run by now, so an attempt to connect would have shown up as an accepted link.
  EXPECT_EQ(server_->accepted(), 0);
}

// The button tells a drag from a tap: a drag moves it and leaves the menu folded.
TEST_F(GMMenuMiniLayerTest, DraggingTheButtonMovesItWithoutOpeningTheMenu) {
  const engine::Vec2 start = rootOnScreen();
  harness().drag(start, {900, 300});
  EXPECT_FALSE(launcher_->getRadianMenu()->getSwirlItemsRadially());
  EXPECT_NEAR(rootOnScreen().x, 900, 1);
  EXPECT_NEAR(rootOnScreen().y, 300, 1);

  // A tap opens it; a second tap folds it back and returns the button where it was.
  harness().tap(rootOnScreen());
  EXPECT_TRUE(launcher_->getRadianMenu()->getSwirlItemsRadially());
  harness().advance(GMMenuMiniLayer::kMenuSeconds);
  // The open menu draws the button to 640, 400, away from where it was dragged.
  EXPECT_NEAR(rootOnScreen().x, 640, 1);
  EXPECT_NEAR(rootOnScreen().y, 400, 1);
  harness().tap(rootOnScreen());
  EXPECT_FALSE(launcher_->getRadianMenu()->getSwirlItemsRadially());
  harness().advance(GMMenuMiniLayer::kMenuSeconds);
  // Folding brings it back to the dragged place, not to where it stood at the start.
  EXPECT_NEAR(rootOnScreen().x, 900, 1);
  EXPECT_NEAR(rootOnScreen().y, 300, 1);
}

TEST_F(GMMenuMiniLayerTest, LoggedInTapOpensTheWindowAtOnceAndRepeatedTapsOpenNoSecond) {
  // Has to come before cbTaiXiu, which would otherwise find no maker and open nothing.
  plugProbeWindow();
  startMini();
  SFSConnectionMiniGame::getInstance()->connectToServer("127.0.0.1", server_->port());
  // The connection's own login goes out (this server never answers it); then it counts as done.
  ASSERT_TRUE(frameUntil([&] { return !fieldsOf(cmdMiniLogin).empty(); }));
  SFSConnectionMiniGame::getInstance()->setIsLogin(true);
  // Forgets the connection's own login, so the check at the end sees only what the launcher sends.
  server_->clearReceived();

  launcher_->cbTaiXiu();
  ProbeWindow* window = taiXiuWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->isVisible());  // until its first message
  EXPECT_FLOAT_EQ(window->getScale(), 1.2f);
  // The window is built but hidden, so the dialog stays up although the login was skipped.
  EXPECT_TRUE(scene_->IsShowDialogWaitingMiniGame());
  EXPECT_TRUE(MiniGameManager::getInstance()->IsVisibleTaiXiu());

  launcher_->cbTaiXiu();  // the dialog is up: ignored
  scene_->hidenDialogWaitingMiniGame();
  launcher_->cbTaiXiu();  // the window is open: only the dialog goes
  EXPECT_FALSE(scene_->IsShowDialogWaitingMiniGame());
  EXPECT_EQ(MiniGameManager::getInstance()->getNumberMiniGameActive(), 1);
  // Three calls and one build: the second call stops at the dialog and the third at the open
  // window.
  EXPECT_EQ(window->builds, 1);
  frameFor(30);
  EXPECT_TRUE(fieldsOf(cmdMiniLogin).empty());
}

TEST_F(GMMenuMiniLayerTest, AfterTheLinkDropsTheReconnectLogsInAndResubscribesFirstAndEndsTheDialog) {
  plugProbeWindow();
  startMini(loginReplies({"0", "0", ""}));
  tapItem(2);
  ASSERT_TRUE(frameUntil([&] { return taiXiuWindow() != nullptr; }));
  ProbeWindow* window = taiXiuWindow();
  window->setVisible(true);  // as its first message does
  scene_->hidenDialogWaitingMiniGame();
  ASSERT_TRUE(server_->waitForMessage(cmdMiniSubscribe));
  // The login must precede the subscription on the link, and the same holds for the second link
  // below.
  EXPECT_EQ(cmdsOnLink(1), (std::vector<std::string>{cmdMiniLogin, cmdMiniSubscribe}));

  // Cuts the link from the server's side, which the client sees as a loss and not as its own
  // leaving.
  server_->dropAll();
  ASSERT_TRUE(frameUntil([&] { return launcher_->getReconnectDialog() && launcher_->getReconnectDialog()->isVisible(); }));
  // The dialog belongs to the scene, not to the launcher that started it.
  EXPECT_EQ(launcher_->getReconnectDialog()->getParent(), scene_);
  EXPECT_EQ(launcher_->getReconnectDialog()->getLocalZOrder(), 1014);
  ASSERT_TRUE(frameUntil([] { return loggedIn(); }));
  ASSERT_TRUE(server_->waitForMessage(cmdMiniSubscribe, 2));
  EXPECT_EQ(cmdsOnLink(2), (std::vector<std::string>{cmdMiniLogin, cmdMiniSubscribe}));
  EXPECT_FALSE(launcher_->getReconnectDialog()->isVisible());
  // Once on opening and once after the reconnect. The window itself is kept, not built again.
  EXPECT_EQ(window->subscribes, 2);

  // The dialog's later attempts are off: the working session stays.
  harness().advance(40);
  frameFor(50);
  EXPECT_EQ(server_->accepted(), 2);
  EXPECT_TRUE(connected());
  EXPECT_TRUE(loggedIn());
  EXPECT_EQ(taiXiuWindow(), window);
  EXPECT_EQ(MiniGameManager::getInstance()->getNumberMiniGameActive(), 1);
}

// Two separate reasons are tried: first no window is open when the link drops, then a window is
// open but the scene is marked as expired. The dialog is created on demand, so a null pointer
// proves that no reconnect began.
TEST_F(GMMenuMiniLayerTest, LostLinkStartsNoReconnectWithoutWindowsOrAfterTheSessionExpired) {
  startMini(loginReplies({"0", "0", ""}));
  tapItem(2);
  ASSERT_TRUE(frameUntil([] { return loggedIn(); }));
  server_->dropAll();
  ASSERT_TRUE(frameUntil([] { return !connected(); }));
  frameFor(50);
  EXPECT_EQ(launcher_->getReconnectDialog(), nullptr);

  ProbeWindow::open(scene_, kNameTaiXiu);
  scene_->setSocketEXPIRE(true);
  // The loss is announced by hand, because the real link has already gone.
  receive(evtMiniConnectLost, false, {});
  harness().step();
  EXPECT_EQ(launcher_->getReconnectDialog(), nullptr);
}

// The 0 marks the reply as a refusal, and its text takes the place of the amounts. The launcher
// only clears the flag; the dialog stays until its own limit.
TEST_F(GMMenuMiniLayerTest, RefusedLoginTurnsOffConnectOnEnterAndLeavesTheDialogToItsTimeOut) {
  startMini(loginReplies({"Phiên đăng nhập không hợp lệ"}, 0));
  GMCommon::getInstance()->connectMiniOnEnter = true;
  launcher_->cbTaiXiu();
  ASSERT_TRUE(frameUntil([] { return !GMCommon::getInstance()->connectMiniOnEnter; }));
  EXPECT_FALSE(loggedIn());
  EXPECT_TRUE(scene_->IsShowDialogWaitingMiniGame());
}

// The second field picks the balance, 1 for money and 0 for moneyFree, and the third is the
// amount. With no window open the launcher credits it: 1000 + 5000, then 200 + 300.
TEST_F(GMMenuMiniLayerTest, TaiXiuPrizeIsCreditedAtOnceWithoutItsWindowAndHandedToItOtherwise) {
  GM_ME_Data& me = GMCommon::getInstance()->meData;
  receive(cmdTaiXiuPrize, true, {"12", "1", "5000"});
  harness().advance(0.1);
  EXPECT_DOUBLE_EQ(me.money, 6000);
  receive(cmdTaiXiuPrize, true, {"13", "0", "300"});
  harness().advance(0.1);
  EXPECT_DOUBLE_EQ(me.moneyFree, 500);

  std::vector<std::string> handed;
  // Listens where the window would, to catch what the launcher passes on.
  scene_->addGMEvent(evtTaiXiuPrize, [&](GMJsonMessage m) { handed.push_back(m.readDataReceiver()); });
  ProbeWindow::open(scene_, kNameTaiXiu, false);  // registered, still hidden
  receive(cmdTaiXiuPrize, true, {"14", "1", "800"});
  harness().advance(0.1);  // the queue hands one message a frame
  // Unchanged at 6000: a registered window, even a hidden one, gets the prize as raw text, and
  // crediting it here as well would pay it twice.
  EXPECT_DOUBLE_EQ(me.money, 6000);
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0], "14\x01" "1\x01" "800");
}

}  // namespace

namespace {

// The mini server's replies read without a scene; short bodies read as zeros and empty texts.
TEST(GMMenuMiniLayerParse, LoginReplyAndPrize) {
  // The literals are split after \x01 because a hex escape takes in all hex digits that follow:
  // "\x0120" would be one escape, not a separator and 20.
  const GMMenuMiniLayer::LoginReply login = GMMenuMiniLayer::parseLoginReply("1500\x01" "20\x01" "tx0042");
  EXPECT_EQ(login.mainMoney, 1500);
  EXPECT_EQ(login.freeMoney, 20);
  EXPECT_EQ(login.taiXiuEventId, "tx0042");
  const GMMenuMiniLayer::LoginReply shortLogin = GMMenuMiniLayer::parseLoginReply("1500");
  EXPECT_EQ(shortLogin.freeMoney, 0);
  EXPECT_EQ(shortLogin.taiXiuEventId, "");

  const GMMenuMiniLayer::Prize main = GMMenuMiniLayer::parsePrize("14\x01" "1\x01" "800");
  EXPECT_TRUE(main.mainCurrency);
  EXPECT_EQ(main.amount, 800);
  const GMMenuMiniLayer::Prize free = GMMenuMiniLayer::parsePrize("14\x01" "0\x01" "300");
  EXPECT_FALSE(free.mainCurrency);
  EXPECT_EQ(free.amount, 300);
  // An empty prize reads as an amount of 0, so there is nothing to credit.
  EXPECT_EQ(GMMenuMiniLayer::parsePrize("").amount, 0);
}

}  // namespace
