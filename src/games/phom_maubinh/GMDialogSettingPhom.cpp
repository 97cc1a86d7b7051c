/*
 * Collects five switches in the dialog's own fields and acts on them in confirm(). Rules and
 * auto-ready go to the table through one callback, sound and vibration to the device.
 */
#include "games/phom_maubinh/GMDialogSettingPhom.h"

#include <new>

#include "core/GMAudio.h"
#include "core/GMConstants.h"
#include "engine/storage/UserDefault.h"

GMDialogSettingPhom* GMDialogSettingPhom::create(GMBaseScene* scene, bool isOwner, bool solo, bool taiGui,
                                                 bool autoReady) {
  auto* dialog = new (std::nothrow) GMDialogSettingPhom();
  // The allocation may give null, so init is called only on a real dialog.
  return engine::autoreleaseOrDelete(dialog, dialog && dialog->init(scene, isOwner, solo, taiGui, autoReady));
}

bool GMDialogSettingPhom::init(GMBaseScene* scene, bool isOwner, bool solo, bool taiGui, bool autoReady) {
  if (!initUI(scene)) return false;
  soloMode_ = solo;
  taiGui_ = taiGui;
  autoReady_ = autoReady;
  sound_ = GMAudio::getInstance()->getEnableAudio();
  vibrate_ = engine::UserDefault::getInstance()->getBoolForKey(kVibrate, true);
  // The order matters: confirm() reads solo at 0, tai gui at 1 and auto-ready at 2.
  initial_ = {solo, taiGui, autoReady};
  addItem(isOwner, solo, "setting_phom_solo", {278, 410}, [this](bool on) { setSoloMode(on); });
  addItem(isOwner, taiGui, "setting_phom_taiguiuden", {278, 351}, [this](bool on) { setTaiGui(on); });
  addItem(true, autoReady, "setting_phom_autoready", {278, 292}, [this](bool on) { setAutoReady(on); });
  addItem(true, sound_, "setting_phom_sound", {278, 233}, [this](bool on) { setSound(on); });
  addItem(true, vibrate_, "setting_phom_vibrate", {278, 174}, [this](bool on) { setVibrate(on); });
  setCallBackOnConfirm([this] { confirm(); });
  return true;
}

void GMDialogSettingPhom::confirm() {
  // Auto-ready is left out because it is no table rule. If it alone is switched on, the callback
  // runs with false first and true last, so the table can tell that the rules stayed the same.
  const bool rulesChanged = soloMode_ != initial_[0] || taiGui_ != initial_[1];
  if ((rulesChanged || autoReady_ != initial_[2]) && onConfirmSetting_)
    onConfirmSetting_(rulesChanged, soloMode_, taiGui_, autoReady_);
  // Stored on each confirmation, even when nothing changed.
  engine::UserDefault* store = engine::UserDefault::getInstance();
  store->setBoolForKey(kVibrate, vibrate_);
  store->setBoolForKey(kSoundOn, sound_);
  store->flush();
  GMAudio::getInstance()->setEnableAudio(sound_);
}
