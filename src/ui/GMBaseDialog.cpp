/*
 * Runs a popup's opening and closing, pairing each animation with a sound and, where a scene is
 * set, a notice to it. An animated close stays in the node tree until its delay ends.
 */
#include "ui/GMBaseDialog.h"

#include "core/GMAudio.h"
#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "ui/GMBaseScene.h"

void GMBaseDialog::show() {
  if (scene_) scene_->callBackDialogOnOpen(this);
  GMCommon::getInstance()->createActionShowPopup(this, kDialogTimeShow);
  GMAudio::getInstance()->showPopUp();
}

void GMBaseDialog::forceClose() { removeFromParent(); }

void GMBaseDialog::forceCloseWithCallBack() {
  GMCommon::getInstance()->createActionHiddenPopup(this, kDialogTimeHiden);
  // Not stopped by the hide animation, which was started first; removal with cleanup (another
  // dialog opening) cancels it.
  runAction(engine::Sequence::create(engine::DelayTime::create(kDialogTimeHiden), engine::CallFunc::create([this] {
    // The scene is told first, because removal can destroy the dialog.
    callBackOnClose();
    removeFromParent();
  })));
  GMAudio::getInstance()->closePopUp();
}

void GMBaseDialog::callBackOnClose() {
  if (scene_) scene_->callBackDialogOnClose();
}
