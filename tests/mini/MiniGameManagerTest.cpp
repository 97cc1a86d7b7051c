/*
 * Drives the manager singleton with probe windows on a running scene and checks which windows it
 * keeps, moves, closes or drops when the scene, the login or the application state changes.
 * Opening a probe registers it with the manager, brings it to the front and subscribes it. Tests
 * that count messages first bring up the link to a local server. Windows read after their removal
 * are retained first, because the scene holds the reference that keeps them alive.
 */
#include "mini/MiniGameManager.h"

#include "app/AppDelegate.h"
#include "app/NativeStart.h"
#include "engine/action/ActionInterval.h"
#include "mini/MiniFixture.h"

namespace {

class MiniGameManagerTest : public MiniFixture {
 protected:
  void SetUp() override {
    MiniFixture::SetUp();
    scene_ = runHostingScene();
  }
  // The mini-game link up, with the server holding it.
  void connectToServer() {
    testserver::FrameServer& server = startMini();
    SFSConnectionMiniGame::getInstance()->connectToServer("127.0.0.1", server.port());
    // Both ends must agree: the client's flag alone could be up before the server has counted the
    // link.
    ASSERT_TRUE(frameUntil([&] { return connected() && server.accepted() == 1; }));
    // The login flag is set by hand; no login message is exchanged.
    SFSConnectionMiniGame::getInstance()->setIsLogin(true);
  }
  // Returns the full count received, not one capped at atLeast, so a surplus unsubscribe that has
  // already arrived fails an exact comparison.
  size_t unsubscribesReceived(size_t atLeast) {
    server_->waitForMessage(cmdMiniUnsubscribe, atLeast);
    return fieldsOf(cmdMiniUnsubscribe).size();
  }

  MiniGameManager* manager() { return MiniGameManager::getInstance(); }
  GMBaseScene* scene_ = nullptr;
};

TEST_F(MiniGameManagerTest, FrontWindowIsAtNineNineTwoAndEveryOtherAtNineNineOne) {
  ProbeWindow* a = ProbeWindow::open(scene_, "a");
  ProbeWindow* b = ProbeWindow::open(scene_, "b");
  ProbeWindow* c = ProbeWindow::open(scene_, "c");
  // Each opening brought its own window to the front, so c stands at 992 until this call swaps it
  // with b.
  manager()->changeZOrderMiniGame(b);
  EXPECT_EQ(a->getLocalZOrder(), 991);
  EXPECT_EQ(b->getLocalZOrder(), 992);
  EXPECT_EQ(c->getLocalZOrder(), 991);
  EXPECT_EQ(b->getMiniZoder(), 992);

  // A window the registry does not hold changes nothing.
  c->retain();
  manager()->removeEventTouchMiniGame(c);
  manager()->changeZOrderMiniGame(c);
  EXPECT_EQ(b->getLocalZOrder(), 992);
  EXPECT_EQ(c->getLocalZOrder(), 991);
  c->release();
}

TEST_F(MiniGameManagerTest, RegistryCountsEveryWindowAndFindsATaiXiuWindowShownOrNot) {
  ProbeWindow::open(scene_, kNameTaiXiu, false);
  // The window was opened hidden, so being registered under this name is what counts, not being
  // shown.
  EXPECT_TRUE(manager()->IsVisibleTaiXiu());
  ProbeWindow::open(scene_, "PopupRanking");  // a popup counts too
  EXPECT_EQ(manager()->getNumberMiniGameActive(), 2);
  manager()->ClearAllMini();
  EXPECT_FALSE(manager()->IsVisibleTaiXiu());
  EXPECT_EQ(manager()->getNumberMiniGameActive(), 0);
}

TEST_F(MiniGameManagerTest, ResubscribingAfterANewLoginAsksOnlyForTheVisibleWindows) {
  ProbeWindow* shown = ProbeWindow::open(scene_, "shown");
  ProbeWindow* hidden = ProbeWindow::open(scene_, "hidden", false);
  // The counters rise in the window's own subscribeRequest, so this test needs no connection.
  manager()->subscribeReconnect();
  EXPECT_EQ(shown->subscribes, 2);  // its own first one, and this one
  EXPECT_EQ(hidden->subscribes, 1);
}

TEST_F(MiniGameManagerTest, SceneThatHostsMiniGamesTakesTheVisibleWindowsWithTheirHandlers) {
  connectToServer();
  ProbeWindow* shown = ProbeWindow::open(scene_, kNameTaiXiu);
  ProbeWindow* hidden = ProbeWindow::open(scene_, kNameMiniPoker, false);
  shown->retain();
  hidden->retain();
  shown->runAction(engine::DelayTime::create(5));  // a timer of the window

  GMBaseScene* next = GMBaseScene::create();
  // Carrying the launcher is what makes the next scene a host; without it the windows would be
  // closed, as in the following test.
  next->addMiniGame(engine::Vec2(0, 0));
  GMCommon::getInstance()->replaceScene(scene_, next);
  EXPECT_EQ(shown->getParent(), next);
  EXPECT_EQ(shown->getLocalZOrder(), shown->getMiniZoder());
  EXPECT_EQ(shown->getGMSceneTarget(), next);
  EXPECT_TRUE(next->hasGMEvent(cmdTaiXiuInfo));
  EXPECT_FALSE(scene_->hasGMEvent(cmdTaiXiuInfo));
  // The delay still runs, so the move did not clean up the window's actions as an ordinary removal
  // would.
  EXPECT_EQ(shown->getNumberOfRunningActions(), 1u);
  EXPECT_EQ(hidden->closes, 1);
  EXPECT_EQ(hidden->getParent(), nullptr);
  EXPECT_EQ(manager()->getNumberMiniGameActive(), 1);
  // The one message belongs to the hidden window; the moved one keeps its subscription.
  EXPECT_EQ(unsubscribesReceived(1), 1u);
  harness().step();

  // Its handlers answer in the new scene.
  receive(cmdTaiXiuInfo, true, {});
  harness().step();
  EXPECT_EQ(shown->infos, 1);
  shown->release();
  hidden->release();
}

TEST_F(MiniGameManagerTest, SceneWithoutMiniGamesClosesEveryWindowWithItsUnsubscribe) {
  connectToServer();
  ProbeWindow* shown = ProbeWindow::open(scene_, kNameTaiXiu);
  ProbeWindow::open(scene_, kNameMiniPoker, false);
  shown->retain();
  GMCommon::getInstance()->replaceScene(scene_, GMBaseScene::create());
  EXPECT_EQ(shown->closes, 1);
  EXPECT_EQ(shown->getParent(), nullptr);
  EXPECT_EQ(manager()->getNumberMiniGameActive(), 0);
  EXPECT_EQ(unsubscribesReceived(2), 2u);
  // A probe sends these same fields whatever its name, so the order in which the two windows close
  // does not matter.
  EXPECT_EQ(fieldsOf(cmdMiniUnsubscribe)[0], (std::vector<std::string>{"TAI_XUU", "1"}));
  shown->release();
}

// The scene changes by another path than GMCommon::replaceScene: the windows on it still close
// and let go of it, so none calls into the freed scene later.
TEST_F(MiniGameManagerTest, AWindowLetsGoOfItsSceneWhateverPathRemovesIt) {
  ProbeWindow* window = ProbeWindow::open(scene_, kNameTaiXiu);
  window->retain();
  // Runs the new scene directly, so closing has to be set off by the window's removal from the old
  // one.
  harness().runScene(GMBaseScene::create());
  harness().step();
  EXPECT_EQ(window->closes, 1);
  EXPECT_EQ(window->getGMSceneTarget(), nullptr);
  EXPECT_EQ(manager()->getNumberMiniGameActive(), 0);
  window->release();
}

TEST_F(MiniGameManagerTest, GoingToTheBackgroundClosesAndUnsubscribesEveryWindowAndLogsOut) {
  connectToServer();
  ProbeWindow::open(scene_, kNameTaiXiu);
  ProbeWindow::open(scene_, kNameMiniPoker, false);
  GMNativeStart()->applicationDidEnterBackground();
  EXPECT_EQ(manager()->getNumberMiniGameActive(), 0);
  EXPECT_EQ(scene_->getChildByName(kNameTaiXiu), nullptr);
  EXPECT_FALSE(loggedIn());
  // Both unsubscribes reach the server although the login flag is already down.
  EXPECT_EQ(unsubscribesReceived(2), 2u);
  // Brings the application back to the foreground, so the background state does not outlast the
  // test.
  GMNativeStart()->applicationWillEnterForeground();
}

TEST_F(MiniGameManagerTest, GivingUpTheConnectionEndsTheWindowsWithoutUnsubscribing) {
  connectToServer();
  ProbeWindow* window = ProbeWindow::open(scene_, kNameTaiXiu);
  window->retain();
  // Unlike the scene change, this ends windows without calling Close, where the probe would send
  // its unsubscribe.
  manager()->ClearAllMini();
  EXPECT_EQ(window->closes, 0);
  EXPECT_EQ(window->getParent(), nullptr);
  EXPECT_FALSE(scene_->hasGMEvent(cmdTaiXiuInfo));
  EXPECT_EQ(manager()->getNumberMiniGameActive(), 0);
  // A message that must not come cannot be waited for, so a stray one gets 100 ms to arrive.
  frameFor(100);
  EXPECT_TRUE(fieldsOf(cmdMiniUnsubscribe).empty());
  window->release();
}

}  // namespace
