#pragma once

// The settings of the betting tables (Ba Cay, Lieng, Poker, Xi To): sound and vibration only.
// The switches are working copies until OK; closing drops them.

#include "table/GMDialogSetting.h"

class GMDialogSettingLieng : public GMDialogSetting {
 public:
  // `owner`: whether the player owns the table. The rows are the same either way.
  static GMDialogSettingLieng* create(GMBaseScene* scene, bool owner);
  // The dialog opened over a table, centred, above its shadow.
  static GMDialogSettingLieng* showOver(GMBaseScene* scene, bool owner);
  using GMDialogSetting::init;  // the engine's own init stays callable beside this one
  bool init(GMBaseScene* scene, bool owner);

  virtual bool getSound() const { return sound_; }
  virtual void setSound(bool on) { sound_ = on; }
  virtual bool getVibrate() const { return vibrate_; }
  virtual void setVibrate(bool on) { vibrate_ = on; }

 protected:
  GMDialogSettingLieng() = default;

 private:
  bool sound_ = true;
  bool vibrate_ = true;
};
