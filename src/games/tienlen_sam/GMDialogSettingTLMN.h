#pragma once

// The Tien Len table settings: the owner's table options (two-player table, hidden card counts)
// beside the player's own (auto ready, sound, vibration). On confirm it saves sound and vibration
// and reports the options to the scene when a table option or auto ready changed; the scene saves
// auto ready and sends the table options.
//
// The Sam dialog is the same without the hidden-cards row: it derives and gives its own rows.

#include <functional>
#include <vector>

#include "table/GMDialogSetting.h"

class GMDialogSettingTLMN : public GMDialogSetting {
 public:
  // (table options changed, solo, hidden cards, auto ready)
  using ConfirmSetting = std::function<void(bool, bool, bool, bool)>;

  static GMDialogSettingTLMN* create(GMBaseScene* scene, bool owner, bool solo, bool hidenPoker, bool autoReady);
  using GMDialogSetting::init;
  bool init(GMBaseScene* scene, bool owner, bool solo, bool hidenPoker, bool autoReady);

  virtual bool getSoloMode() const { return soloMode_; }
  virtual void setSoloMode(bool solo) { soloMode_ = solo; }
  virtual bool getHidenPoker() const { return hidenPoker_; }
  virtual void setHidenPoker(bool hiden) { hidenPoker_ = hiden; }
  virtual bool getAutoReady() const { return autoReady_; }
  virtual void setAutoReady(bool on) { autoReady_ = on; }
  virtual bool getSound() const { return sound_; }
  virtual void setSound(bool on) { sound_ = on; }
  virtual bool getVibrate() const { return vibrate_; }
  virtual void setVibrate(bool on) { vibrate_ = on; }
  virtual ConfirmSetting getCallBackOnConfirmSetting() const { return callBackOnConfirmSetting_; }
  virtual void setCallBackOnConfirmSetting(ConfirmSetting callback) { callBackOnConfirmSetting_ = std::move(callback); }

  // The table options differ from those the dialog opened with.
  static bool tableOptionsChanged(bool soloOpened, bool soloNow, bool hidenOpened, bool hidenNow) {
    return soloOpened != soloNow || hidenOpened != hidenNow;
  }

  // The confirm action (also run by the confirm button).
  void confirmSetting();

 protected:
  GMDialogSettingTLMN() = default;

  struct Rows {
    float x;
    float solo, hiden, autoReady, sound, vibrate;  // y of each row; hiden < 0: no such row
  };
  bool initRows(GMBaseScene* scene, bool owner, const Rows& rows);
  // Stores sound and vibration and switches the sound.
  void saveOwnOptions() const;
  // Runs the scene's callback when a table option or auto ready changed.
  virtual void report();

  bool soloMode_ = false;
  bool hidenPoker_ = false;
  bool autoReady_ = false;
  bool sound_ = true;
  bool vibrate_ = true;
  std::vector<bool> opened_;  // solo, hidden cards, auto ready as opened
  ConfirmSetting callBackOnConfirmSetting_;
};
