/*
 * Opens and closes the client's dialogs inside a base scene and checks their animations, the
 * shadow layers behind them, the waiting spinner and the system notice. After each step the clock
 * is advanced, and the result is read from the scene: its dialog children, its two shadow layers
 * and its count of open dialogs. Ordinary and large dialogs have a shadow layer each, so one kind
 * can close without uncovering the other.
 */
#include "ui/GMDialog.h"

#include <gtest/gtest.h>

#include "tests/support/ClientFixture.h"
#include "engine/ui/Layout.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMDialogExtend.h"
#include "ui/GMDialogSystem.h"
#include "ui/GMDialogWait.h"

namespace {

class GMDialogTest : public ClientFixture {
 protected:
  void SetUp() override {
    ClientFixture::SetUp();
    scene_ = run(GMBaseScene::create());
    ASSERT_NE(scene_, nullptr);
  }
  GMBaseScene* scene_ = nullptr;
};

TEST_F(GMDialogTest, PopsInToFullSizeAndShrinksAwayOnClose) {
  GMDialog* dialog = GMDialog::create(scene_);
  scene_->addChild(dialog, 1000);
  dialog->show();
  harness().advance(0.12);  // 60 % of the 0.2 s pop-in: at its largest
  EXPECT_NEAR(dialog->getScaleY(), 1.2f, 0.05f);
  // 0.22 s in total, just past the end of the pop-in.
  harness().advance(0.1);
  EXPECT_FLOAT_EQ(dialog->getScaleY(), 1.0f);
  EXPECT_EQ(dialog->getOpacity(), 255);

  dialog->forceCloseWithCallBack();
  harness().advance(0.1);
  EXPECT_EQ(dialog->getParent(), scene_);  // still shrinking
  harness().advance(0.1);
  EXPECT_TRUE(childrenOf<GMDialog>(scene_).empty());
}

TEST_F(GMDialogTest, ADialogWithoutASceneOpensAndClosesAlone) {
  GMDialog* dialog = GMDialog::create(nullptr);
  // A null scene is accepted. The dialog then works without a shadow, which is why the layer of
  // the scene it was added to must stay hidden throughout.
  ASSERT_NE(dialog, nullptr);
  scene_->addChild(dialog, 1000);
  dialog->show();
  harness().advance(0.3);
  EXPECT_FALSE(scene_->getShadowLayer()->isVisible());
  dialog->callBackYes();
  harness().advance(0.3);
  EXPECT_TRUE(childrenOf<GMDialog>(scene_).empty());
  EXPECT_FALSE(scene_->getShadowLayer()->isVisible());
}

TEST_F(GMDialogTest, AnOrdinaryDialogOverALargeOneLeavesItOpen) {
  GMDialogExtend* large = GMDialogExtend::create(scene_);
  ASSERT_NE(large, nullptr);
  scene_->addChild(large, 991);
  large->show();
  harness().advance(0.3);
  EXPECT_TRUE(scene_->getShadowLayerExtend()->isVisible());
  // A large dialog is left out of the count, even while its own shadow is showing.
  EXPECT_EQ(scene_->getOpenDialogCount(), 0u);

  GMDialog* small = GMDialog::create(scene_);
  scene_->addChild(small, 1000);
  small->show();
  harness().advance(0.3);
  EXPECT_EQ(large->getParent(), scene_);
  EXPECT_TRUE(scene_->getShadowLayer()->isVisible());

  large->forceCloseWithCallBack();
  // Closing the large dialog may hide only its own layer; the other belongs to the small dialog.
  harness().advance(0.5);
  EXPECT_FALSE(scene_->getShadowLayerExtend()->isVisible());
  EXPECT_TRUE(scene_->getShadowLayer()->isVisible());  // the small one is still open
}

TEST_F(GMDialogTest, WaitSpinnerGivesUpAfterTwentyFiveSeconds) {
  // Capturing starts before the spinner is shown, so the line logged at the timeout is in the list
  // counted below.
  engine::LogCapture log;
  scene_->showDialogWaiting();
  harness().advance(1.0);
  ASSERT_EQ(childrenOf<GMDialogWait>(scene_).size(), 1u);
  EXPECT_TRUE(scene_->getShadowLayer()->isVisible());

  // 1.0 + 24.1 = 25.1 s, just past the limit.
  harness().advance(24.1);
  EXPECT_TRUE(childrenOf<GMDialogWait>(scene_).empty());
  harness().advance(0.3);
  EXPECT_FALSE(scene_->getShadowLayer()->isVisible());
  EXPECT_EQ(scene_->getOpenDialogCount(), 0u);
  // The main connection is taken for dead: one reconnect attempt.
  size_t attempts = 0;
  for (const std::string& line : log.lines()) attempts += line.find("reconnectToServer:: request") != std::string::npos;
  EXPECT_EQ(attempts, 1u);
}

TEST_F(GMDialogTest, ForceCloseAllDialogAlsoEndsTheSpinner) {
  scene_->showDialogWaiting();
  harness().advance(0.5);
  scene_->forceCloseAllDialog();
  // The spinner is gone before any time passes, unlike a dialog closed by forceCloseWithCallBack,
  // which shrinks first.
  EXPECT_TRUE(childrenOf<GMDialogWait>(scene_).empty());
  harness().advance(0.3);
  EXPECT_FALSE(scene_->IsDisPlayingDialog());
}

TEST_F(GMDialogTest, SystemNoticeConfirmRunsItsCallbackOnceAndRemovesTheNotice) {
  GMDialogSystem* plain = GMDialogSystem::create(scene_, "Không có gì");
  ASSERT_NE(plain, nullptr);
  scene_->addChild(plain, 992);
  EXPECT_EQ(plain->getTitleLabel()->getString(), text("server_mess_title"));
  EXPECT_EQ(plain->getConfirmButton()->getTitleText(), text("ok"));
  // No confirm callback is set on this notice, and closing it still removes it at once.
  plain->callbackClose();
  EXPECT_TRUE(childrenOf<GMDialogSystem>(scene_).empty());

  int confirms = 0;
  GMDialogSystem* notice = GMDialogSystem::create(scene_, "Nạp thẻ x2 hôm nay");
  scene_->addChild(notice, 992);
  notice->setcbConfirm([&] { ++confirms; });
  // No sheet is loaded, so the button gets a size of its own to be tapped on.
  notice->getConfirmButton()->ignoreContentAdaptWithSize(false);
  notice->getConfirmButton()->setContentSize({100, 60});
  // (50, 30) is the middle of the 100 by 60 button, turned into scene coordinates for the tap.
  harness().tap(notice->getConfirmButton()->convertToWorldSpace({50, 30}));
  EXPECT_EQ(confirms, 1);
  EXPECT_TRUE(childrenOf<GMDialogSystem>(scene_).empty());
}

}  // namespace
