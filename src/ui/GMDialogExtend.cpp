#include "ui/GMDialogExtend.h"

#include <new>

#include "core/GMAudio.h"
#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "engine/render/Label.h"
#include "ui/GMBaseScene.h"
#include "ui/GMButtonFrame.h"

GMDialogExtend* GMDialogExtend::create(GMBaseScene* scene) {
  auto* dialog = new (std::nothrow) GMDialogExtend();
  return engine::autoreleaseOrDelete(dialog, dialog && dialog->init(scene));
}

bool GMDialogExtend::init(GMBaseScene* scene) {
  if (!engine::Sprite::init()) return false;
  setGMSceneTarget(scene);
  if (!buildContent(kKeySysDialog_Extend, "sys_dialog_extend2.png")) return false;
  setPositionBtnYes({435.95f, 88.13f});
  setPositionBtnNo({815.62f, 487.05f});
  setLBTitle({441.04f, 484.20f}, 36);
  setGMContent("");
  return true;
}

void GMDialogExtend::show() {
  if (GMBaseScene* scene = getGMSceneTarget()) scene->callBackDialogExtendOnOpen();
  GMCommon::getInstance()->createActionShowPopup(this, kDialogTimeShow);
  GMAudio::getInstance()->showPopUpExtend();
}

void GMDialogExtend::callBackOnClose() {
  if (GMBaseScene* scene = getGMSceneTarget()) scene->callBackDialogExtendOnClose();
  GMAudio::getInstance()->closePopUpExtend();
}
