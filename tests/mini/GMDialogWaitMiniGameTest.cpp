/*
 * Exercises the waiting dialog that a scene shows while the mini-game server is being reached. The
 * scene creates, replaces and hides the dialog, and the tests find it by name among the scene's
 * children. Whether it blocks touches depends on the connection at the time it is shown. Left
 * alone for twenty seconds, it removes itself, shows a toast and drops the connection.
 */
#include "mini/GMDialogWaitMiniGame.h"

#include "mini/MiniFixture.h"
#include "ui/GMToast.h"

namespace {

class GMDialogWaitMiniGameTest : public MiniFixture {
 protected:
  void SetUp() override {
    MiniFixture::SetUp();
    scene_ = runHostingScene();
  }
  // Looked up afresh on each call, because showing the dialog again replaces the old object and a
  // kept pointer would go stale.
  GMDialogWaitMiniGame* dialog() { return dynamic_cast<GMDialogWaitMiniGame*>(scene_->getChildByName("dialog_wait_mini")); }
  std::string toastText() {
    auto* toast = dynamic_cast<GMToast*>(scene_->getChildByName("gm_toast"));
    return toast && toast->getLabel() ? toast->getLabel()->getString() : "";
  }
  GMBaseScene* scene_ = nullptr;
};

TEST_F(GMDialogWaitMiniGameTest, DarkensAndTakesEveryTouchOnlyWhileTheConnectionIsDown) {
  scene_->showDialogWaitingMiniGame();
  ASSERT_NE(dialog(), nullptr);
  EXPECT_TRUE(dialog()->isVisible());
  EXPECT_EQ(dialog()->getLocalZOrder(), 993);
  EXPECT_NE(dialog()->getChildByName("wait_mini_block"), nullptr);

  testserver::FrameServer& server = startMini();
  SFSConnectionMiniGame::getInstance()->connectToServer("127.0.0.1", server.port());
  ASSERT_TRUE(frameUntil([] { return connected(); }));
  scene_->showDialogWaitingMiniGame();  // replaces the first one
  // The link is up now, so the new dialog comes without the blocking layer.
  EXPECT_EQ(dialog()->getChildByName("wait_mini_block"), nullptr);
  int spinners = 0;
  // Each comparison adds 0 or 1, which counts the dialogs and not the other children.
  for (engine::Node* child : scene_->getChildren()) spinners += child->getName() == "dialog_wait_mini";
  EXPECT_EQ(spinners, 1);
}

TEST_F(GMDialogWaitMiniGameTest, GivesUpAfterTwentySecondsWithItsToastAndDropsTheConnection) {
  testserver::FrameServer& server = startMini();
  SFSConnectionMiniGame::getInstance()->connectToServer("127.0.0.1", server.port());
  ASSERT_TRUE(frameUntil([] { return connected(); }));
  // Set by hand, so that the time-out has a login to clear along with the link.
  SFSConnectionMiniGame::getInstance()->setIsLogin(true);
  scene_->showDialogWaitingMiniGame();
  harness().advance(19.9);
  EXPECT_TRUE(scene_->IsShowDialogWaitingMiniGame());
  EXPECT_TRUE(connected());
  // 19.9 + 0.2 passes the limit of 20 s.
  harness().advance(0.2);
  EXPECT_FALSE(scene_->IsShowDialogWaitingMiniGame());
  EXPECT_EQ(toastText(), text("gamemini_donotload"));
  EXPECT_FALSE(connected());
  EXPECT_FALSE(loggedIn());
}

TEST_F(GMDialogWaitMiniGameTest, DialogRemovedBeforeItsTimeOutNeverDisconnects) {
  testserver::FrameServer& server = startMini();
  SFSConnectionMiniGame::getInstance()->connectToServer("127.0.0.1", server.port());
  ASSERT_TRUE(frameUntil([] { return connected(); }));
  scene_->showDialogWaitingMiniGame();
  harness().advance(5);
  scene_->hidenDialogWaitingMiniGame();
  // 35 s after the dialog appeared, well past its limit: hiding it must also cancel the time-out,
  // or the link would be dropped here.
  harness().advance(30);
  EXPECT_TRUE(connected());
  EXPECT_EQ(toastText(), "");
}

}  // namespace
