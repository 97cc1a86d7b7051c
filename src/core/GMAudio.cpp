/*
 * Turns game events into calls on the engine's audio player. The switch is read from the stored
 * preferences once, when the object is built; after that the copy in memory decides. Each event
 * method joins the shared folder to a fixed file name and goes through playSound, so a change
 * there reaches all of them. Several events share one file, so replacing a file changes the sound
 * of every event bound to it, even across games.
 */
#include "core/GMAudio.h"

#include "core/GMConstants.h"
#include "engine/audio/AudioEngine.h"
#include "engine/storage/UserDefault.h"

namespace {
// The names are appended directly, so the trailing slash is needed. This string is built during
// static initialisation, so the event methods must not be called from another file's static
// initialisers.
const std::string kSoundFolder = "audio/sound_ogg/";
}

// A player with no stored choice starts with sound on, because true is the default for a missing
// key.
GMAudio::GMAudio() : enableAudio_(engine::UserDefault::getInstance()->getBoolForKey(kSoundOn, true)) {}

void GMAudio::playSound(const std::string& file) {
  // The switch is tested at the moment of the call: a sound refused here is dropped, not queued
  // for later.
  if (!enableAudio_ || file.empty()) return;
  engine::AudioEngine::getInstance()->playEffect(file, false, 1.0f);
}

// Applies the same test as playSound but passes true as the second argument, which asks for
// repeated playback instead of a single run.
void GMAudio::playMucsic(const std::string& file) {
  if (!enableAudio_ || file.empty()) return;
  engine::AudioEngine::getInstance()->playEffect(file, true, 1.0f);
}

void GMAudio::pauseAll() {
  if (enableAudio_) engine::AudioEngine::getInstance()->pauseAll();
}

// The switch is tested again here, so a pause made while it was on is undone only if it is still
// on now.
void GMAudio::resumeAll() {
  if (enableAudio_) engine::AudioEngine::getInstance()->resumeAll();
}

void GMAudio::clickUserInGame() { playSound(kSoundFolder + "click.mp3"); }
void GMAudio::buttonClick() { playSound(kSoundFolder + "click.mp3"); }
void GMAudio::showPopUp() { playSound(kSoundFolder + "show_popup.mp3"); }
void GMAudio::showPopUpExtend() { playSound(kSoundFolder + "show_popup.mp3"); }
void GMAudio::showToast() { playSound(kSoundFolder + "toast.mp3"); }
void GMAudio::userJoinTable() { playSound(kSoundFolder + "vaoban.mp3"); }
void GMAudio::userLeaveTable() { playSound(kSoundFolder + "thoatban.mp3"); }
void GMAudio::phom_StartGame() { playSound(kSoundFolder + "batdaugame.mp3"); }
// give_card.mp3 also serves the next three events and the dealing events of bacay_ and poker_
// below.
void GMAudio::phom_FireCard() { playSound(kSoundFolder + "give_card.mp3"); }
void GMAudio::phom_GiveCard() { playSound(kSoundFolder + "give_card.mp3"); }
void GMAudio::phom_EatCard() { playSound(kSoundFolder + "give_card.mp3"); }
void GMAudio::phom_SendCard() { playSound(kSoundFolder + "give_card.mp3"); }
void GMAudio::phom_SortCard() { playSound(kSoundFolder + "sort_card.mp3"); }
void GMAudio::phom_DownPhom() { playSound(kSoundFolder + "downphom.mp3"); }
void GMAudio::phom_ancaychot() { playSound(kSoundFolder + "an_cay_chot.mp3"); }
void GMAudio::phom_biancaychot() { playSound(kSoundFolder + "bi_an_chot.mp3"); }
void GMAudio::addMoney() { playSound(kSoundFolder + "add_money.mp3"); }
void GMAudio::subMoney() { playSound(kSoundFolder + "sub_money.mp3"); }
void GMAudio::phom_U() { playSound(kSoundFolder + "win1.mp3"); }
void GMAudio::phom_UTron() { playSound(kSoundFolder + "win0.mp3"); }
void GMAudio::phom_UDen() { playSound(kSoundFolder + "win3.mp3"); }
void GMAudio::phom_UKhan() { playSound(kSoundFolder + "win1.mp3"); }
void GMAudio::phom_nhat() { playSound(kSoundFolder + "phom_nhat.mp3"); }
void GMAudio::phom_nhi() { playSound(kSoundFolder + "phom_nhi.mp3"); }
void GMAudio::phom_ba() { playSound(kSoundFolder + "phom_ba.mp3"); }
void GMAudio::phom_bet() { playSound(kSoundFolder + "phom_bet.mp3"); }
void GMAudio::phom_mom() { playSound(kSoundFolder + "phom_mom.mp3"); }
void GMAudio::binh_start() { playSound(kSoundFolder + "batdaugame.mp3"); }
void GMAudio::binh_binhlung() { playSound(kSoundFolder + "binh_lung.mp3"); }
void GMAudio::binh_binh() { playSound(kSoundFolder + "mau_binh.mp3"); }
void GMAudio::binh_SoChi() { playSound(kSoundFolder + "downphom.mp3"); }
// From here the binh_ results mostly borrow phom_ files: this one sounds the same as
// phom_ancaychot, and binh_thangsaplang the same as phom_nhat.
void GMAudio::binh_thangsapham() { playSound(kSoundFolder + "an_cay_chot.mp3"); }
void GMAudio::binh_thuasapham() { playSound(kSoundFolder + "bi_an_chot.mp3"); }
void GMAudio::binh_thangsaplang() { playSound(kSoundFolder + "phom_nhat.mp3"); }
void GMAudio::binh_thuasaplang() { playSound(kSoundFolder + "phom_bet.mp3"); }
void GMAudio::binh_hoacalang() { playSound(kSoundFolder + "phom_ba.mp3"); }
void GMAudio::binh_endgame() { playSound(kSoundFolder + "phom_nhi.mp3"); }
void GMAudio::binh_sortdone() { playSound(kSoundFolder + "downphom.mp3"); }
void GMAudio::bacay_chiabai() { playSound(kSoundFolder + "give_card.mp3"); }
void GMAudio::bacay_start() { playSound(kSoundFolder + "batdaugame.mp3"); }
void GMAudio::bacay_latbai() { playSound(kSoundFolder + "give_card.mp3"); }
void GMAudio::poker_start() { playSound(kSoundFolder + "batdaugame.mp3"); }
void GMAudio::poker_chia1Labai() { playSound(kSoundFolder + "give_card.mp3"); }
void GMAudio::poker_money_raise() { playSound(kSoundFolder + "add_money.mp3"); }
void GMAudio::poker_fold() { playSound(kSoundFolder + "bi_an_chot.mp3"); }
void GMAudio::poker_win() { playSound(kSoundFolder + "win1.mp3"); }
void GMAudio::poker_lose() { playSound(kSoundFolder + "binh_lung.mp3"); }
void GMAudio::chipIn() { playSound(kSoundFolder + "chips_moving.mp3"); }
void GMAudio::xocdia_chipFly() { playSound(kSoundFolder + "chips_moving.mp3"); }
void GMAudio::baccarat_chipFly() { playSound(kSoundFolder + "chips_moving.mp3"); }
void GMAudio::xocdia_xocdia() { playSound(kSoundFolder + "xoc_dia.mp3"); }
