/*
 * Opens the settings dialog through the table's own button and checks that ticks are provisional
 * until confirmed. The outcome is read in two places, the running GMAudio and the stored
 * UserDefault values, which have to agree.
 */
#include "table/GMDialogSetting.h"

#include <gtest/gtest.h>

#include "TableFixture.h"
#include "core/GMAudio.h"
#include "engine/storage/UserDefault.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMCheckBoxFrame.h"

namespace {

class GMDialogSettingTest : public TableFixture {
 protected:
  // GMAudio is a singleton that outlives a test, and one test here switches it off. Switching it
  // on at both ends keeps that state from leaking into other tests.
  void SetUp() override {
    TableFixture::SetUp();
    GMAudio::getInstance()->setEnableAudio(true);
  }
  void TearDown() override {
    GMAudio::getInstance()->setEnableAudio(true);
    TableFixture::TearDown();
  }
  // Opened from the table's settings button; its rows: sound, vibration, invitations.
  std::vector<GMCheckBoxFrame*> openRows() {
    tapAt(1215, 740);
    settle();
    dialog_ = only<GMDialogSetting>();
    // Without exactly one dialog the result is empty, so the size checks in the tests fail before
    // dialog_ is dereferenced.
    return dialog_ ? childrenOf<GMCheckBoxFrame>(dialog_) : std::vector<GMCheckBoxFrame*>{};
  }
  GMDialogSetting* dialog_ = nullptr;
};

TEST_F(GMDialogSettingTest, AFreshInstallShowsEverythingTicked) {
  const auto rows = openRows();
  ASSERT_EQ(rows.size(), 3u);
  for (GMCheckBoxFrame* row : rows) EXPECT_TRUE(row->isSelected());
}

TEST_F(GMDialogSettingTest, ClosingDropsTheChangesAndConfirmingSavesThem) {
  auto rows = openRows();
  ASSERT_EQ(rows.size(), 3u);
  tapOn(rows[0]);
  EXPECT_FALSE(rows[0]->isSelected());
  tapOn(dialog_->getCloseButton());
  settle();
  EXPECT_EQ(only<GMDialogSetting>(), nullptr);
  EXPECT_TRUE(GMAudio::getInstance()->getEnableAudio());
  EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey(kSoundOn, true));

  rows = openRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(rows[0]->isSelected());
  tapOn(rows[0]);
  tapOn(rows[2]);
  tapOn(dialog_->getConfirmButton());
  EXPECT_FALSE(GMAudio::getInstance()->getEnableAudio());
  engine::UserDefault::destroyInstance();  // read back what was flushed
  // Each default passed here is the opposite of the expected value, so a key that was never
  // written fails the check instead of passing by its default.
  EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey(kSoundOn, true));
  EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey(kVibrate, false));
  EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey(kInviteOn, true));
}

}  // namespace
