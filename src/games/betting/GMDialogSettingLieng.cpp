/*
 * Each switch row's handler stores its tap in a field of this dialog, and the confirm callback
 * copies both fields to UserDefault and the sound one to GMAudio as well.
 */
#include "games/betting/GMDialogSettingLieng.h"

#include <new>

#include "core/GMAudio.h"
#include "core/GMConstants.h"
#include "engine/storage/UserDefault.h"
#include "ui/GMBaseScene.h"

// Gives null when allocation or init fails, which showOver passes on before it touches the scene.
GMDialogSettingLieng* GMDialogSettingLieng::create(GMBaseScene* scene, bool owner) {
  auto* dialog = new (std::nothrow) GMDialogSettingLieng();
  return engine::autoreleaseOrDelete(dialog, dialog && dialog->init(scene, owner));
}

GMDialogSettingLieng* GMDialogSettingLieng::showOver(GMBaseScene* scene, bool owner) {
  GMDialogSettingLieng* dialog = create(scene, owner);
  if (!dialog) return nullptr;
  scene->addChild(dialog, kZoderShadowExtend + 1);
  dialog->setPosition(scene->getVisibleSize().width / 2, scene->getVisibleSize().height / 2);
  dialog->show();
  return dialog;
}

bool GMDialogSettingLieng::init(GMBaseScene* scene, bool) {
  if (!initUI(scene)) return false;
  sound_ = GMAudio::getInstance()->getEnableAudio();
  // A device with no stored choice starts with vibration on; the sound state comes from GMAudio
  // instead.
  vibrate_ = engine::UserDefault::getInstance()->getBoolForKey(kVibrate, true);
  addItem(true, sound_, "setting_phom_sound", {295, 366}, [this](bool on) { setSound(on); });
  addItem(true, vibrate_, "setting_phom_vibrate", {295, 283}, [this](bool on) { setVibrate(on); });
  setCallBackOnConfirm([this] {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setBoolForKey(kVibrate, vibrate_);
    store->setBoolForKey(kSoundOn, sound_);
    // Flushed once, after both keys are set, so one write covers the pair.
    store->flush();
    GMAudio::getInstance()->setEnableAudio(sound_);
  });
  return true;
}
