/*
 * Fills the dialog from the table and the device, lets the switches change the dialog's own
 * fields, and writes them out on confirmation.
 */
#include "games/phom_maubinh/GMDialogSettingBinh.h"

#include <new>

#include "core/GMAudio.h"
#include "core/GMConstants.h"
#include "engine/storage/UserDefault.h"

GMDialogSettingBinh* GMDialogSettingBinh::create(GMBaseScene* scene, bool isOwner, bool solo) {
  auto* dialog = new (std::nothrow) GMDialogSettingBinh();
  return engine::autoreleaseOrDelete(dialog, dialog && dialog->init(scene, isOwner, solo));
}

bool GMDialogSettingBinh::init(GMBaseScene* scene, bool isOwner, bool solo) {
  if (!initUI(scene)) return false;
  solo_ = solo;
  sound_ = GMAudio::getInstance()->getEnableAudio();
  // Vibration counts as on until the device has stored a choice.
  vibrate_ = engine::UserDefault::getInstance()->getBoolForKey(kVibrate, true);
  // Kept for save() to compare with, so switching solo on and back off tells the table nothing.
  initialFlags_ = {solo};
  addItem(isOwner, solo_, "setting_phom_solo", {295, 366}, [this](bool on) { setSoloMode(on); });
  addItem(true, sound_, "setting_phom_sound", {295, 283}, [this](bool on) { setSound(on); });
  addItem(true, vibrate_, "setting_phom_vibrate", {295, 200}, [this](bool on) { setVibrate(on); });
  setCallBackOnConfirm([this] { save(); });
  return true;
}

void GMDialogSettingBinh::save() {
  // Runs only for a real change, hence the fixed true as the first argument.
  if (solo_ != initialFlags_[0] && onConfirmSetting_) onConfirmSetting_(true, solo_);
  engine::UserDefault* store = engine::UserDefault::getInstance();
  store->setBoolForKey(kVibrate, vibrate_);
  store->setBoolForKey(kSoundOn, sound_);
  store->flush();
  GMAudio::getInstance()->setEnableAudio(sound_);
}
