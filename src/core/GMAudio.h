#pragma once

// The one place that plays sounds: the player's sound switch and one operation per event, each
// bound to one short effect file, so that screens say what happened and never name files.
//
// Built so far: the switch, playing, pause and resume, the hooks, and the effects of dialogs,
// toasts and clicks; the game effects come with the rest of the UI kit.

#include <string>

#include "core/Singleton.h"

class GMAudio : public Singleton<GMAudio> {
 public:
  virtual bool getEnableAudio() const { return enableAudio_; }
  // Does not stop a sound that is playing and does not save the switch.
  virtual void setEnableAudio(bool enable) { enableAudio_ = enable; }

  void playSound(const std::string& file);
  void playMucsic(const std::string& file);
  void pauseAll();
  void resumeAll();
  void preLoadAll() {}
  void cbPreload(bool) {}

  // Hooks that play nothing.
  void repaceScene() {}
  void closePopUp() {}
  void closePopUpExtend() {}

  void clickUserInGame();
  void buttonClick();
  void showPopUp();
  void showPopUpExtend();
  void showToast();

 private:
  friend class Singleton<GMAudio>;
  GMAudio();

  bool enableAudio_ = true;
};
