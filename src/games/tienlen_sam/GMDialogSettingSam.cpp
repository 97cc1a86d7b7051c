/*
 * Fills in the Sam version of the settings dialog and reports its confirmed options through a
 * three-argument callback.
 */
#include "games/tienlen_sam/GMDialogSettingSam.h"

#include <new>

GMDialogSettingSam* GMDialogSettingSam::create(GMBaseScene* scene, bool owner, bool solo, bool autoReady) {
  auto* dialog = new (std::nothrow) GMDialogSettingSam();
  return engine::autoreleaseOrDelete(dialog, dialog && dialog->init(scene, owner, solo, autoReady));
}

bool GMDialogSettingSam::init(GMBaseScene* scene, bool owner, bool solo, bool autoReady) {
  soloMode_ = solo;
  hidenPoker_ = false;
  autoReady_ = autoReady;
  opened_ = {solo, false, autoReady};
  // The -1 is the hidden-cards row: initRows skips a row whose y is negative.
  return initRows(scene, owner, {295, 391, -1, 321, 253, 185});
}

void GMDialogSettingSam::report() {
  const bool changed = soloMode_ != opened_[0];
  if ((changed || autoReady_ != opened_[2]) && callBackSam_) callBackSam_(changed, soloMode_, autoReady_);
}
