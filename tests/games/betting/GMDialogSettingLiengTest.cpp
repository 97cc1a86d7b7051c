/*
 * Opens the settings dialog over a bare scene, taps its controls and checks when a change reaches
 * the audio singleton and the stored settings. Toggles alter the dialog's own state first; the
 * close button drops that state, and the confirm button applies and stores it. Audio and storage
 * outlive a dialog, which is why the tests can reopen it and see what was kept.
 */
#include "games/betting/GMDialogSettingLieng.h"

#include <gtest/gtest.h>

#include "core/GMAudio.h"
#include "core/GMConstants.h"
#include "engine/storage/UserDefault.h"
#include "tests/support/ClientFixture.h"
#include "tests/support/LoadSheets.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMCheckBoxFrame.h"

namespace {

class GMDialogSettingLiengTest : public ClientFixture {
 protected:
  void SetUp() override {
    ClientFixture::SetUp();
    ASSERT_TRUE(loadSheets(harness(), {{kPathSysDialog_Extend, kKeySysDialog_Extend}, {kPathRes, kKeyRes}}));
    scene_ = run(GMBaseScene::create());
    harness().step();
    GMAudio::getInstance()->setEnableAudio(true);
  }
  void TearDown() override {
    // Sound is a process-wide setting that one test leaves switched off, so it is turned on again
    // for whatever runs next.
    GMAudio::getInstance()->setEnableAudio(true);
    GMImageManager::getInstance()->reset();
    ClientFixture::TearDown();
  }
  // Returns the check boxes in child order, sound first and vibration second. A failed create
  // gives an empty list, which the callers' size check turns into a test failure before they index
  // it.
  std::vector<GMCheckBoxFrame*> open() {
    dialog_ = GMDialogSettingLieng::create(scene_, false);
    EXPECT_NE(dialog_, nullptr);
    if (!dialog_) return {};
    dialog_->setPosition(engine::Vec2(640, 400));
    scene_->addChild(dialog_, kZoderShadowExtend + 1);
    harness().step();
    return childrenOf<GMCheckBoxFrame>(dialog_);
  }
  void tapOn(engine::Node* node) {
    harness().tap(node->convertToWorldSpaceAR(engine::Vec2(0, 0)));
    // One more frame lets the tap's effects settle before the caller looks at them.
    harness().step();
  }
  GMBaseScene* scene_ = nullptr;
  GMDialogSettingLieng* dialog_ = nullptr;
};

TEST_F(GMDialogSettingLiengTest, OpensWithSoundAndVibrationTickedWhenNothingIsStored) {
  auto rows = open();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(rows[0]->isSelected());
  EXPECT_TRUE(rows[1]->isSelected());
  EXPECT_TRUE(dialog_->getVibrate());
}

TEST_F(GMDialogSettingLiengTest, CloseDropsTheTogglesAndOkWritesBothKeys) {
  auto rows = open();
  ASSERT_EQ(rows.size(), 2u);
  tapOn(rows[0]);
  EXPECT_FALSE(dialog_->getSound());
  tapOn(dialog_->getCloseButton());
  harness().advance(0.5);
  EXPECT_TRUE(GMAudio::getInstance()->getEnableAudio());
  EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey(kSoundOn, true));

  // dialog_ and rows are replaced here; the pointers from the closed dialog must not be used past
  // this point.
  rows = open();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(rows[0]->isSelected());
  tapOn(rows[0]);
  tapOn(dialog_->getConfirmButton());
  harness().advance(0.5);
  EXPECT_FALSE(GMAudio::getInstance()->getEnableAudio());
  engine::UserDefault::destroyInstance();  // read back what was flushed
  // Each default is the opposite of the expected value, so the checks pass only if the keys were
  // really written.
  EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey(kSoundOn, true));
  EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey(kVibrate, false));
  rows = open();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_FALSE(rows[0]->isSelected());
}

}  // namespace
