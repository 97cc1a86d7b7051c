#pragma once

// The Phom table's settings: the two table rules only the owner may change (a two-player table,
// tai gui u den) and the player's own options (ready by himself, sound, vibration). Confirming
// saves the player's options and tells the table about the rules and the auto-ready option when
// they changed; closing changes nothing.

#include <functional>
#include <vector>

#include "table/GMDialogSetting.h"

class GMDialogSettingPhom : public GMDialogSetting {
 public:
  // (rules changed, solo, tai gui u den, auto ready)
  using ConfirmSetting = std::function<void(bool, bool, bool, bool)>;

  static GMDialogSettingPhom* create(GMBaseScene* scene, bool isOwner, bool solo, bool taiGui, bool autoReady);
  using GMDialogSetting::init;  // the base's own forms stay callable beside this one
  bool init(GMBaseScene* scene, bool isOwner, bool solo, bool taiGui, bool autoReady);

  virtual bool getSoloMode() const { return soloMode_; }
  virtual void setSoloMode(bool on) { soloMode_ = on; }
  virtual bool getTaiGui() const { return taiGui_; }
  virtual void setTaiGui(bool on) { taiGui_ = on; }
  virtual bool getAutoReady() const { return autoReady_; }
  virtual void setAutoReady(bool on) { autoReady_ = on; }
  virtual bool getSound() const { return sound_; }
  virtual void setSound(bool on) { sound_ = on; }
  virtual bool getVibrate() const { return vibrate_; }
  virtual void setVibrate(bool on) { vibrate_ = on; }
  virtual ConfirmSetting getCallBackOnConfirmSetting() const { return onConfirmSetting_; }
  virtual void setCallBackOnConfirmSetting(ConfirmSetting callback) { onConfirmSetting_ = std::move(callback); }

 protected:
  GMDialogSettingPhom() = default;

 private:
  void confirm();

  bool soloMode_ = false;
  bool taiGui_ = false;
  bool autoReady_ = false;
  bool sound_ = true;
  bool vibrate_ = true;
  std::vector<bool> initial_;
  ConfirmSetting onConfirmSetting_;
};
