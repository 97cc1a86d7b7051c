#include "core/GMAudio.h"

#include "core/GMConstants.h"
#include "engine/audio/AudioEngine.h"
#include "engine/storage/UserDefault.h"

namespace {
const std::string kSoundFolder = "audio/sound_ogg/";
}

GMAudio::GMAudio() : enableAudio_(engine::UserDefault::getInstance()->getBoolForKey(kSoundOn, true)) {}

void GMAudio::playSound(const std::string& file) {
  if (!enableAudio_ || file.empty()) return;
  engine::AudioEngine::getInstance()->playEffect(file, false, 1.0f);
}

void GMAudio::playMucsic(const std::string& file) {
  if (!enableAudio_ || file.empty()) return;
  engine::AudioEngine::getInstance()->playEffect(file, true, 1.0f);
}

void GMAudio::pauseAll() {
  if (enableAudio_) engine::AudioEngine::getInstance()->pauseAll();
}

void GMAudio::resumeAll() {
  if (enableAudio_) engine::AudioEngine::getInstance()->resumeAll();
}

void GMAudio::clickUserInGame() { playSound(kSoundFolder + "click.mp3"); }
void GMAudio::buttonClick() { playSound(kSoundFolder + "click.mp3"); }
void GMAudio::showPopUp() { playSound(kSoundFolder + "show_popup.mp3"); }
void GMAudio::showPopUpExtend() { playSound(kSoundFolder + "show_popup.mp3"); }
void GMAudio::showToast() { playSound(kSoundFolder + "toast.mp3"); }
