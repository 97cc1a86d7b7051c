#pragma once

// The Mau Binh table's settings: solo (a table of two), sound and vibration. The switches are
// working copies until OK; sound and vibration are then stored on the device, and a changed solo
// switch (the owner's alone) is handed to the table, which asks the server.

#include <functional>
#include <string>
#include <vector>

#include "table/GMDialogSetting.h"

class GMDialogSettingBinh : public GMDialogSetting {
 public:
  static GMDialogSettingBinh* create(GMBaseScene* scene, bool isOwner, bool solo);
  using GMDialogSetting::init;
  bool init(GMBaseScene* scene, bool isOwner, bool solo);

  virtual bool getSoloMode() const { return solo_; }
  virtual void setSoloMode(bool solo) { solo_ = solo; }
  virtual bool getSound() const { return sound_; }
  virtual void setSound(bool sound) { sound_ = sound; }
  virtual bool getVibrate() const { return vibrate_; }
  virtual void setVibrate(bool vibrate) { vibrate_ = vibrate; }
  virtual std::function<void(bool, bool)> getCallBackOnConfirmSetting() const { return onConfirmSetting_; }
  virtual void setCallBackOnConfirmSetting(std::function<void(bool, bool)> callback) {
    onConfirmSetting_ = std::move(callback);
  }

 protected:
  GMDialogSettingBinh() = default;

 private:
  void save();

  bool solo_ = false;
  bool sound_ = true;
  bool vibrate_ = true;
  std::vector<bool> initialFlags_;
  std::function<void(bool, bool)> onConfirmSetting_;
};
