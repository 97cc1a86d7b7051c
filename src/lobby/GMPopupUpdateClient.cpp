#include "lobby/GMPopupUpdateClient.h"

#include <new>

#include "core/GMAudio.h"
#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteFrame.h"
#include "ui/GMBaseScene.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMPressScale.h"
#include "ui/GMTitleBand.h"

namespace {

const engine::Color4B kOutline(0, 0, 0, 255);
const engine::Color4B kTitleColor(0, 255, 239, 255);

std::string text(const std::string& key) { return GMCommon::getInstance()->getStringforKey(key); }

}  // namespace

GMPopupUpdateClient* GMPopupUpdateClient::create(GMBaseScene* scene, bool canClose) {
  auto* popup = new (std::nothrow) GMPopupUpdateClient();
  return engine::autoreleaseOrDelete(popup, popup && popup->init(scene, canClose));
}

bool GMPopupUpdateClient::init(GMBaseScene* scene, bool canClose) {
  if (!engine::Sprite::init()) return false;
  if (engine::SpriteFrame* frame = GMImageManager::getInstance()->spriteFrame(kKeySysDialog, "sys_dialog2.png")) {
    setSpriteFrame(frame);
  } else {
    engine::log("GMPopupUpdateClient: frame sys_dialog2.png not loaded");
  }
  setGMSceneTarget(scene);

  confirm_ = GMButtonFrame::create(kKeyRes, "res_btn_yellow.png", kKeyRes, "res_btn_yellow.png");
  close_ = GMButtonFrame::create(kKeySysDialog_Extend, "sys_button_x2.png", kKeySysDialog_Extend, "sys_button_x2.png");
  engine::Label* caption = engine::Label::createWithTTF(text("ok"), kFontSystem2BigBold, 34);
  engine::Label* title = engine::Label::createWithTTF(text("update_client_title"), kFontSystem2BigBold, 36);
  engine::Label* content = engine::Label::createWithTTF(text("update_client_content"), kFontSystem2Medium, 32);
  if (!confirm_ || !close_ || !caption || !title || !content) return false;

  confirm_->setPosition(344.84f, 84.48f);
  confirm_->setScale(0.9f);
  confirm_->setName("btn_confirm");
  caption->enableOutline(kOutline, 2);
  caption->setPosition(confirm_->getContentSize().width / 2, confirm_->getContentSize().height / 2);
  confirm_->addChild(caption);
  GMPressScale::attach(confirm_, 0.9f, 0.95f, [this] {
    if (callBackOnConfirm_) callBackOnConfirm_();
  });
  addChild(confirm_);

  title->setPosition(342.47f, 378.15f);
  title->enableOutline(kOutline, 2);
  title->setTextColor(kTitleColor);
  addChild(title);
  GMTitleBand::under(title);

  close_->setPosition(637.7f, 378.87f);
  close_->setName("btn_close");
  close_->setVisible(canClose);
  close_->setTouchEnabled(canClose);
  GMPressScale::attach(close_, 1.0f, 1.05f, [this] {
    onClose();
    if (callBackOnClose_) callBackOnClose_();
  });
  addChild(close_);

  content->setPosition(342.74f, 235.46f);
  content->setDimensions(565, 0);
  content->setAlignment(engine::TextHAlignment::CENTER);
  addChild(content);
  return true;
}

void GMPopupUpdateClient::Show() {
  if (getGMSceneTarget()) getGMSceneTarget()->callBackDialogOnOpen(this);
  GMCommon::getInstance()->createActionShowPopup(this, kDialogTimeShow);
  GMAudio::getInstance()->showPopUp();
}

void GMPopupUpdateClient::onClose() {
  GMCommon::getInstance()->createActionHiddenPopup(this, kDialogTimeHiden);
  runAction(engine::Sequence::create(engine::DelayTime::create(kDialogTimeHiden),
                                     engine::CallFunc::create([this] { removeFromParent(); })));
  GMAudio::getInstance()->closePopUp();
  if (getGMSceneTarget()) getGMSceneTarget()->callBackDialogOnClose();
}
