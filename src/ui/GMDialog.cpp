/*
 * Builds the message box and handles its confirm and close buttons. init stores the scene and
 * leaves the rest to buildContent, which derived dialogs can call with another frame. The setters
 * then change the finished parts, and both buttons end in forceCloseWithCallBack, the confirm
 * button by way of callBackYes.
 */
#include "ui/GMDialog.h"

#include <new>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteFrame.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMPressScale.h"
#include "ui/GMTitleBand.h"

namespace {

const engine::Color4B kOutline(0, 0, 0, 255);
const engine::Color4B kTitleColor(0, 255, 239, 255);

}  // namespace

GMDialog* GMDialog::create(GMBaseScene* scene) {
  auto* dialog = new (std::nothrow) GMDialog();
  return engine::autoreleaseOrDelete(dialog, dialog && dialog->init(scene));
}

bool GMDialog::init(GMBaseScene* scene) {
  if (!engine::Sprite::init()) return false;
  setGMSceneTarget(scene);
  return buildContent(kKeySysDialog, "sys_dialog2.png");
}

bool GMDialog::buildContent(const std::string& sheetKey, const std::string& frameName) {
  if (engine::SpriteFrame* frame = GMImageManager::getInstance()->spriteFrame(sheetKey, frameName)) {
    setSpriteFrame(frame);
  } else {
    // A missing frame is only logged; the box is still built, so its text and buttons work without
    // the background.
    engine::log("GMDialog: frame %s::%s not loaded", sheetKey.c_str(), frameName.c_str());
  }

  confirm_ = GMButtonFrame::create(kKeyRes, "res_btn_yellow.png", kKeyRes, "res_btn_yellow.png");
  title_ = engine::Label::createWithTTF(GMCommon::getInstance()->getStringforKey("setting_title"),
                                        kFontSystem2BigBold, 36);
  close_ = GMButtonFrame::create(kKeySysDialog_Extend, "sys_button_x2.png", kKeySysDialog_Extend,
                                 "sys_button_x2.png");
  content_ = engine::Label::createWithTTF("Text", kFontSystem2Medium, 32);
  engine::Label* caption =
      engine::Label::createWithTTF(GMCommon::getInstance()->getStringforKey("ok"), kFontSystem2BigBold, 34);
  // The parts are checked together before the first one is used. The setters below rely on this
  // and use the pointers unchecked, so they may be called only after buildContent has succeeded.
  if (!confirm_ || !title_ || !close_ || !content_ || !caption) return false;

  confirm_->setPosition(344.84f, 84.48f);
  confirm_->setScale(0.9f);
  caption->enableOutline(kOutline, 2);
  // A child's position counts from its parent's lower left corner, so half the button's size
  // centres the caption on it.
  caption->setPosition(confirm_->getContentSize().width / 2, confirm_->getContentSize().height / 2);
  confirm_->addChild(caption, 0, kCaptionTag);
  // The resting scale given here repeats the 0.9 set above; change the two together.
  GMPressScale::attach(confirm_, 0.9f, 0.95f, [this] { callBackYes(); });
  addChild(confirm_);

  title_->enableOutline(kOutline, 2);
  title_->setTextColor(kTitleColor);
  title_->setPosition(342.47f, 378.15f);
  addChild(title_);
  GMTitleBand::under(title_);

  close_->setPosition(637.70f, 378.87f);
  GMPressScale::attach(close_, 1.0f, 1.05f, [this] { forceCloseWithCallBack(); });
  addChild(close_);

  content_->setWidth(565);
  content_->setAlignment(engine::TextHAlignment::CENTER);
  content_->setPosition(342.74f, 235.46f);
  addChild(content_);
  return true;
}

void GMDialog::setGMTitle(const std::string& text) { title_->setString(text); }

void GMDialog::setGMContent(const std::string& text) { content_->setString(text); }

void GMDialog::setGMConfirm(const std::string& text) {
  // The caption is looked up by its tag, as no member holds it. Its position is its centre, so a
  // longer or shorter text stays centred on the button.
  if (auto* caption = dynamic_cast<engine::Label*>(confirm_->getChildByTag(kCaptionTag))) caption->setString(text);
}

void GMDialog::setEnableCloseButton(bool enable) { close_->setVisible(enable); }

void GMDialog::setEnableConfirmButton(bool enable) { confirm_->setVisible(enable); }

void GMDialog::setPositionBtnYes(const engine::Vec2& position) { confirm_->setPosition(position); }

void GMDialog::setPositionBtnNo(const engine::Vec2& position) { close_->setPosition(position); }

void GMDialog::setLBTitle(const engine::Vec2& position, int fontSize) {
  // Taking the current configuration and changing only the size keeps the font file and the other
  // settings.
  engine::TTFConfig config = title_->getTTFConfig();
  config.fontSize = static_cast<float>(fontSize);
  title_->setTTFConfig(config);
  title_->setPosition(position);
}

void GMDialog::setPositionLBContent(const engine::Vec2& position, int fontSize) {
  content_->setPosition(position);
  engine::TTFConfig config = content_->getTTFConfig();
  config.fontSize = static_cast<float>(fontSize);
  content_->setTTFConfig(config);
}

void GMDialog::callBackYes() {
  // A second press while the dialog shrinks away must not confirm twice.
  if (closing_) return;
  // Nothing sets the flag back, so one dialog runs its confirm callback at most once, even if it
  // is shown again.
  closing_ = true;
  forceCloseWithCallBack();
  if (callBackOnConfirm_) {
    // The callback may call setCallBackOnConfirm on this dialog, which would destroy the function
    // while it runs; the local copy keeps it alive until it returns.
    std::function<void()> confirm = callBackOnConfirm_;
    confirm();
  }
}
