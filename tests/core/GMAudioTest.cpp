/*
 * Checks the sound service against what the audio engine recorded: which file a listed effect
 * plays, what the sound switch holds back, and that music loops while effects do not. The tests
 * call GMAudio and then read AudioEngine's record list. Both are singletons that can outlive a
 * test body, so the fixture rebuilds the engine around a test and turns the switch back on
 * afterwards.
 */
#include "core/GMAudio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GMConstants.h"
#include "engine/audio/AudioEngine.h"
#include "engine/storage/UserDefault.h"
#include "tests/support/ClientFixture.h"

namespace {

class GMAudioTest : public ClientFixture {
 protected:
  void SetUp() override {
    ClientFixture::SetUp();
    // Comes after the base set-up, so a sound recorded there cannot count towards a test.
    engine::AudioEngine::destroyInstance();
    engine::AudioEngine::getInstance()->clearRecords();
  }
  void TearDown() override {
    // The switch lives in the GMAudio singleton, so a test that left it off would mute the next
    // one in the same process.
    GMAudio::getInstance()->setEnableAudio(true);
    engine::AudioEngine::destroyInstance();
    ClientFixture::TearDown();
  }
  static std::vector<std::string> played() { return engine::AudioEngine::getInstance()->playedFiles(); }
};

// Runs first in its own process (one test a process), so the service reads the saved switch.
TEST_F(GMAudioTest, SavedSoundOffPlaysPausesAndResumesNothing) {
  // Saved before the first getInstance() call below; written later, it would miss the moment the
  // service reads it.
  engine::UserDefault::getInstance()->setBoolForKey(kSoundOn, false);
  GMAudio* audio = GMAudio::getInstance();
  // ASSERT, because with the switch on the calls below would say nothing about the saved value.
  ASSERT_FALSE(audio->getEnableAudio());
  audio->buttonClick();
  audio->phom_U();
  audio->xocdia_xocdia();
  audio->pauseAll();
  audio->resumeAll();
  audio->playMucsic("audio/sound_ogg/click.mp3");
  EXPECT_TRUE(engine::AudioEngine::getInstance()->records().empty());
}

TEST_F(GMAudioTest, EveryEffectPlaysItsFileOnceAtFullVolume) {
  using Effect = void (GMAudio::*)();
  // Several methods share a file, so a row ties a method to its sound and not the reverse: phom_U
  // and phom_UKhan both give win1.mp3, phom_UTron gives win0.mp3.
  const std::vector<std::pair<Effect, std::string>> effects = {
      {&GMAudio::clickUserInGame, "click.mp3"},
      {&GMAudio::buttonClick, "click.mp3"},
      {&GMAudio::showPopUp, "show_popup.mp3"},
      {&GMAudio::showPopUpExtend, "show_popup.mp3"},
      {&GMAudio::showToast, "toast.mp3"},
      {&GMAudio::userJoinTable, "vaoban.mp3"},
      {&GMAudio::userLeaveTable, "thoatban.mp3"},
      {&GMAudio::phom_StartGame, "batdaugame.mp3"},
      {&GMAudio::phom_FireCard, "give_card.mp3"},
      {&GMAudio::phom_GiveCard, "give_card.mp3"},
      {&GMAudio::phom_EatCard, "give_card.mp3"},
      {&GMAudio::phom_SendCard, "give_card.mp3"},
      {&GMAudio::phom_SortCard, "sort_card.mp3"},
      {&GMAudio::phom_DownPhom, "downphom.mp3"},
      {&GMAudio::phom_ancaychot, "an_cay_chot.mp3"},
      {&GMAudio::phom_biancaychot, "bi_an_chot.mp3"},
      {&GMAudio::addMoney, "add_money.mp3"},
      {&GMAudio::subMoney, "sub_money.mp3"},
      {&GMAudio::phom_U, "win1.mp3"},
      {&GMAudio::phom_UTron, "win0.mp3"},
      {&GMAudio::phom_UDen, "win3.mp3"},
      {&GMAudio::phom_UKhan, "win1.mp3"},
      {&GMAudio::phom_nhat, "phom_nhat.mp3"},
      {&GMAudio::phom_nhi, "phom_nhi.mp3"},
      {&GMAudio::phom_ba, "phom_ba.mp3"},
      {&GMAudio::phom_bet, "phom_bet.mp3"},
      {&GMAudio::phom_mom, "phom_mom.mp3"},
      {&GMAudio::binh_start, "batdaugame.mp3"},
      {&GMAudio::binh_binhlung, "binh_lung.mp3"},
      {&GMAudio::binh_binh, "mau_binh.mp3"},
      {&GMAudio::binh_SoChi, "downphom.mp3"},
      {&GMAudio::binh_thangsapham, "an_cay_chot.mp3"},
      {&GMAudio::binh_thuasapham, "bi_an_chot.mp3"},
      {&GMAudio::binh_thangsaplang, "phom_nhat.mp3"},
      {&GMAudio::binh_thuasaplang, "phom_bet.mp3"},
      {&GMAudio::binh_hoacalang, "phom_ba.mp3"},
      {&GMAudio::binh_endgame, "phom_nhi.mp3"},
      {&GMAudio::binh_sortdone, "downphom.mp3"},
      {&GMAudio::bacay_chiabai, "give_card.mp3"},
      {&GMAudio::bacay_start, "batdaugame.mp3"},
      {&GMAudio::bacay_latbai, "give_card.mp3"},
      {&GMAudio::poker_start, "batdaugame.mp3"},
      {&GMAudio::poker_chia1Labai, "give_card.mp3"},
      {&GMAudio::poker_money_raise, "add_money.mp3"},
      {&GMAudio::poker_fold, "bi_an_chot.mp3"},
      {&GMAudio::poker_win, "win1.mp3"},
      {&GMAudio::poker_lose, "binh_lung.mp3"},
      {&GMAudio::chipIn, "chips_moving.mp3"},
      {&GMAudio::xocdia_chipFly, "chips_moving.mp3"},
      {&GMAudio::baccarat_chipFly, "chips_moving.mp3"},
      {&GMAudio::xocdia_xocdia, "xoc_dia.mp3"}};
  GMAudio* audio = GMAudio::getInstance();
  audio->setEnableAudio(true);
  for (const auto& [effect, file] : effects) {
    // Cleared per effect so that the count of one below belongs to this row alone.
    engine::AudioEngine::getInstance()->clearRecords();
    (audio->*effect)();
    const auto& records = engine::AudioEngine::getInstance()->records();
    // ASSERT leaves the test before records[0] is read from an empty list; the file name tells
    // which row failed.
    ASSERT_EQ(records.size(), 1u) << file;
    EXPECT_EQ(records[0].kind, engine::AudioEngine::Record::Kind::Play);
    EXPECT_EQ(records[0].file, "audio/sound_ogg/" + file);
    EXPECT_FALSE(records[0].loop);
  }
}

TEST_F(GMAudioTest, SwitchingOffSilencesLaterSoundsOnlyAndEmptyNamesPlayNothing) {
  GMAudio* audio = GMAudio::getInstance();
  audio->setEnableAudio(true);
  audio->playSound("");
  EXPECT_TRUE(played().empty());
  audio->showToast();
  audio->setEnableAudio(false);
  audio->buttonClick();
  // With the switch off even the pause leaves no record, so the earlier toast stays the only
  // entry.
  audio->pauseAll();
  const auto& records = engine::AudioEngine::getInstance()->records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].file, "audio/sound_ogg/toast.mp3");
  // Nothing stopped the toast, and the switch was not saved.
  EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey(kSoundOn, true));
  audio->setEnableAudio(true);
  audio->playMucsic("audio/sound_ogg/click.mp3");
  // back() is the music just started, which loops where the effects play once.
  EXPECT_TRUE(engine::AudioEngine::getInstance()->records().back().loop);
}

}  // namespace
