/*
 * Asks before a pending redemption is cancelled, in the dialog that kakalot_confirm::build lays
 * out. The opener sets the id after create. A yes sends the cancel request at once with no balance
 * check, puts up the spinner if a scene was given, and closes; the close button just closes.
 */
#include "lobby/KakalotConfirmCancel2.h"

#include <new>

#include "core/GMCommon.h"
#include "net/GMSendData.h"
#include "ui/GMBaseScene.h"

KakalotConfirmCancel2* KakalotConfirmCancel2::create(GMBaseScene* scene) {
  auto* confirm = new (std::nothrow) KakalotConfirmCancel2();
  return engine::autoreleaseOrDelete(confirm, confirm && confirm->init(scene));
}

bool KakalotConfirmCancel2::init(GMBaseScene* scene) {
  if (!engine::ui::Layout::init()) return false;
  scene_ = scene;
  GMCommon* common = GMCommon::getInstance();
  kakalot_confirm::build(this, common->getKakalotForKey("kakalot_006"), common->getKakalotForKey("kakalot_007"),
                         [this] { callBackYes(); }, [this] { callbackClose(); });
  return true;
}

void KakalotConfirmCancel2::callBackYes() {
  GMSendData::getInstance()->requestCancelKakalot(id_);
  if (scene_) scene_->showDialogWaiting();
  callbackClose();
}

void KakalotConfirmCancel2::callbackClose() { kakalot_confirm::close(this); }
