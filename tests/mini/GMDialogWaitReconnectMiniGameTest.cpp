/*
 * Times the reconnect dialog against a local server that accepts links but is given no login
 * reply. Show() tries at once and again every twelve seconds, three times in all, and twelve
 * seconds after the last try the dialog gives up and ends the open mini-game windows. The tests
 * count accepted links to see the attempts. Show() restarts the sequence and Close() stops it.
 */
#include "mini/GMDialogWaitReconnectMiniGame.h"

#include "mini/MiniFixture.h"
#include "ui/GMToast.h"

namespace {

class GMDialogWaitReconnectMiniGameTest : public MiniFixture {
 protected:
  void SetUp() override {
    MiniFixture::SetUp();
    scene_ = runHostingScene();
    dialog_ = GMDialogWaitReconnectMiniGame::create();
    dialog_->setVisible(false);
    scene_->addChild(dialog_, 1014);
  }
  // Links the server has accepted once the attempts of the frame went out.
  int acceptedAfter(int expected) {
    // Accepting happens outside the test's own steps, so this waits up to 1.5 s. It returns the
    // real count even when the expected one isn't reached.
    server_->waitFor([&] { return server_->accepted() >= expected; }, std::chrono::milliseconds(1500));
    return server_->accepted();
  }

  GMBaseScene* scene_ = nullptr;
  GMDialogWaitReconnectMiniGame* dialog_ = nullptr;
};

TEST_F(GMDialogWaitReconnectMiniGameTest, TriesThreeTimesTwelveSecondsApartThenEndsEveryWindow) {
  startMini();
  ProbeWindow* window = ProbeWindow::open(scene_, kNameTaiXiu);
  // Giving up takes the window out of the scene, so the test holds its own reference to read it
  // afterwards; release() at the end gives it back.
  window->retain();
  server_->clearReceived();
  dialog_->Show();
  EXPECT_TRUE(dialog_->isVisible());
  harness().step();
  EXPECT_EQ(acceptedAfter(1), 1);
  // Attempts fall at 0, 12 and 24 s. The checks stand at 11.9, 12.1 and 24.1 s, and the end is
  // seen at 36.1 s.
  harness().advance(11.9);
  EXPECT_EQ(server_->accepted(), 1);
  harness().advance(0.2);
  EXPECT_EQ(acceptedAfter(2), 2);
  harness().advance(12);
  EXPECT_EQ(acceptedAfter(3), 3);
  EXPECT_EQ(MiniGameManager::getInstance()->getNumberMiniGameActive(), 1);

  harness().advance(12);
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_EQ(dialog_->getNumberOfRunningActions(), 0u);
  EXPECT_FALSE(connected());
  EXPECT_EQ(MiniGameManager::getInstance()->getNumberMiniGameActive(), 0);
  EXPECT_EQ(window->getParent(), nullptr);
  EXPECT_EQ(window->closes, 0);  // ended, not closed: nothing to unsubscribe on a dead link
  auto toasts = childrenOf<GMToast>(scene_);
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0]->getLabel()->getString(), text("gamemini_donotload"));
  frameFor(50);
  EXPECT_TRUE(fieldsOf(cmdMiniUnsubscribe).empty());
  window->release();
}

TEST_F(GMDialogWaitReconnectMiniGameTest, ShowingAgainStartsOverFromTheFirstAttemptAndCloseStopsIt) {
  startMini();
  dialog_->Show();
  harness().step();
  EXPECT_EQ(acceptedAfter(1), 1);
  harness().advance(12.1);
  EXPECT_EQ(acceptedAfter(2), 2);
  harness().advance(8);
  // The first sequence is 20.1 s old. Starting over puts the next attempt at 32.1 s, and the check
  // below comes at 31.6 s.
  dialog_->Show();
  harness().step();
  EXPECT_EQ(acceptedAfter(3), 3);
  harness().advance(11.5);
  EXPECT_EQ(server_->accepted(), 3);  // not the old sequence's third attempt at 24 s
  dialog_->Close();
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_EQ(dialog_->getSpinner()->getNumberOfRunningActions(), 0u);
  harness().advance(40);
  frameFor(50);
  EXPECT_EQ(server_->accepted(), 3);
  // Close() stops the attempts but leaves the link that was made.
  EXPECT_TRUE(connected());
}

}  // namespace
