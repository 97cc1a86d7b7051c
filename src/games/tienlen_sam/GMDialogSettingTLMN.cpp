/*
 * Builds one switch row per setting and acts on the values when the dialog is confirmed. The row
 * callbacks write the members through the setters, while opened_ keeps the starting values that
 * report compares with. Sound and vibration are loaded in initRows and saved on confirm, and they
 * never reach the scene's callback.
 */
#include "games/tienlen_sam/GMDialogSettingTLMN.h"

#include <new>

#include "core/GMAudio.h"
#include "core/GMConstants.h"
#include "engine/storage/UserDefault.h"

GMDialogSettingTLMN* GMDialogSettingTLMN::create(GMBaseScene* scene, bool owner, bool solo, bool hidenPoker,
                                                 bool autoReady) {
  auto* dialog = new (std::nothrow) GMDialogSettingTLMN();
  return engine::autoreleaseOrDelete(dialog, dialog && dialog->init(scene, owner, solo, hidenPoker, autoReady));
}

bool GMDialogSettingTLMN::init(GMBaseScene* scene, bool owner, bool solo, bool hidenPoker, bool autoReady) {
  soloMode_ = solo;
  hidenPoker_ = hidenPoker;
  autoReady_ = autoReady;
  opened_ = {solo, hidenPoker, autoReady};
  return initRows(scene, owner, {278, 410, 351, 292, 233, 174});
}

bool GMDialogSettingTLMN::initRows(GMBaseScene* scene, bool owner, const Rows& rows) {
  if (!initUI(scene)) return false;
  sound_ = GMAudio::getInstance()->getEnableAudio();
  vibrate_ = engine::UserDefault::getInstance()->getBoolForKey(kVibrate, true);
  // The table options pass the owner flag, while the player's own options below pass true for
  // everybody.
  addItem(owner, soloMode_, "setting_phom_solo", {rows.x, rows.solo}, [this](bool on) { setSoloMode(on); });
  if (rows.hiden >= 0)
    addItem(owner, hidenPoker_, "setting_TLMN_HidenPoker", {rows.x, rows.hiden}, [this](bool on) { setHidenPoker(on); });
  addItem(true, autoReady_, "setting_phom_autoready", {rows.x, rows.autoReady}, [this](bool on) { setAutoReady(on); });
  addItem(true, sound_, "setting_phom_sound", {rows.x, rows.sound}, [this](bool on) { setSound(on); });
  addItem(true, vibrate_, "setting_phom_vibrate", {rows.x, rows.vibrate}, [this](bool on) { setVibrate(on); });
  setCallBackOnConfirm([this] { confirmSetting(); });
  return true;
}

void GMDialogSettingTLMN::report() {
  const bool changed = tableOptionsChanged(opened_[0], soloMode_, opened_[1], hidenPoker_);
  // Toggling an option back to its opened value counts as no change. Changing auto ready alone
  // still calls the scene, with changed false.
  if ((changed || autoReady_ != opened_[2]) && callBackOnConfirmSetting_)
    callBackOnConfirmSetting_(changed, soloMode_, hidenPoker_, autoReady_);
}

void GMDialogSettingTLMN::saveOwnOptions() const {
  engine::UserDefault* store = engine::UserDefault::getInstance();
  store->setBoolForKey(kVibrate, vibrate_);
  store->setBoolForKey(kSoundOn, sound_);
  store->flush();
  GMAudio::getInstance()->setEnableAudio(sound_);
}

void GMDialogSettingTLMN::confirmSetting() {
  // report is virtual, so a derived dialog reaches its own callback here; the save follows whether
  // or not a callback ran.
  report();
  saveOwnOptions();
}
