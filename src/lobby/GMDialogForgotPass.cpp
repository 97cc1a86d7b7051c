#include "lobby/GMDialogForgotPass.h"

#include <new>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "lobby/GMLoginScene.h"
#include "core/GMEngine.h"
#include "ui/GMBaseScene.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMDialog.h"
#include "ui/GMPressScale.h"
#include "ui/GMScreenShade.h"
#include "ui/GMTitleBand.h"

namespace {

const engine::Color4B kOutline(0, 0, 0, 255);
const engine::Color4B kTitleColor(0, 255, 239, 255);
const engine::Size kFrameSize(690, 460);   // when the frame picture is missing
const engine::Size kInputSize(420, 72);
constexpr size_t kShortest = 5;

GMCommon* common() { return GMCommon::getInstance(); }
std::string text(const std::string& key) { return common()->getStringforKey(key); }

}  // namespace

GMDialogForgotPass* GMDialogForgotPass::create(GMBaseScene* scene) {
  auto* dialog = new (std::nothrow) GMDialogForgotPass();
  return engine::autoreleaseOrDelete(dialog, dialog && dialog->init(scene));
}

bool GMDialogForgotPass::init(GMBaseScene* scene) {
  if (!engine::ui::Layout::init()) return false;
  scene_ = scene;
  shadeScreen(this);

  engine::Sprite* frame = GMImageManager::getInstance()->sprite(kKeySysDialog, "sys_dialog2.png");
  if (!frame) frame = engine::Sprite::create();
  if (!frame) return false;
  if (frame->getContentSize().width <= 0) frame->setContentSize(kFrameSize);
  frame->setPosition(640, 400);
  addChild(frame, 10);
  const float half = frame->getContentSize().width / 2;

  GMButtonFrame* confirm = GMButtonFrame::create(kKeyRes, "res_btn_yellow.png", kKeyRes, "res_btn_yellow.png");
  GMButtonFrame* close =
      GMButtonFrame::create(kKeySysDialog_Extend, "sys_button_x2.png", kKeySysDialog_Extend, "sys_button_x2.png");
  engine::Label* caption = engine::Label::createWithTTF(text("ok"), kFontSystem2BigBold, 34);
  engine::Label* title = engine::Label::createWithTTF(text("forgot_pass_title"), kFontSystem2BigBold, 36);
  engine::Label* description = engine::Label::createWithTTF(text("forgot_pass_desc"), kFontSystem2Medium, 30);
  if (!confirm || !close || !caption || !title || !description) return false;

  confirm->setPosition(344.84f, 84.48f);
  confirm->setScale(0.9f);
  confirm->setName("btn_confirm");
  caption->enableOutline(kOutline, 2);
  caption->setPosition(confirm->getContentSize().width / 2, confirm->getContentSize().height / 2);
  confirm->addChild(caption);
  GMPressScale::attach(confirm, 0.9f, 0.95f, [this] { callBackYes(); });
  frame->addChild(confirm);

  title->setPosition(342.47f, 378.15f);
  title->enableOutline(kOutline, 2);
  title->setTextColor(kTitleColor);
  frame->addChild(title);
  GMTitleBand::under(title);

  close->setPosition(637.7f, 378.87f);
  close->setName("btn_close");
  close->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::ENDED) callbackClose();
  });
  frame->addChild(close);

  description->setPosition(half, 175.42f);
  description->setDimensions(615, 0);
  description->setAlignment(engine::TextHAlignment::CENTER);
  frame->addChild(description);

  engine::Sprite* input = GMImageManager::getInstance()->sprite(kKeyRes, "res_bg_input.png");
  const engine::Size inputSize = input ? input->getContentSize() : kInputSize;
  if (input) {
    input->setPosition(half, 263.27f);
    frame->addChild(input);
  }
  nameBox_ = engine::ui::EditBox::create({inputSize.width - 40, inputSize.height},
                                         GMImageManager::getInstance()->spriteFrame(kKeyChat, "chat_inbox_content.png"));
  if (!nameBox_) return false;
  nameBox_->setPosition(half, 263.27f);
  nameBox_->setFont(kFontSystem2Medium, 32);
  nameBox_->setFontColor(engine::Color3B(255, 255, 255));
  nameBox_->setMaxLength(20);
  nameBox_->setInputMode(engine::ui::EditBox::InputMode::SINGLE_LINE);
  nameBox_->setInputFlag(engine::ui::EditBox::InputFlag::SENSITIVE);
  nameBox_->setReturnType(engine::ui::EditBox::KeyboardReturnType::DONE);
  nameBox_->setDelegate(this);
  nameBox_->setName("forgot_user");
  frame->addChild(nameBox_);

  common()->autoScaleNode(frame);
  return true;
}

bool GMDialogForgotPass::checkSpecialChar(const std::string& name) { return GMLoginScene::checkSpecialRegister(name); }

std::string GMDialogForgotPass::nameError(const std::string& name) {
  if (name.empty()) return "forgot_pass_err1";
  if (name.size() <= kShortest) return "forgot_pass_err2";
  if (checkSpecialChar(name)) return "forgot_pass_err3";
  return "";
}

std::string GMDialogForgotPass::recoveryNumber() {
  return GMCommon::getInstance()->hostConfig().passwordSmsNumber;
}

void GMDialogForgotPass::callBackYes() {
  const std::string name = nameBox_ ? nameBox_->getText() : "";
  const std::string error = nameError(name);
  if (!error.empty()) {
    if (scene_) scene_->showGMToast(text(error));
    return;
  }
  if (scene_) {
    if (GMDialog* dialog = GMDialog::create(scene_)) {
      scene_->addChild(dialog, kZoderShadow + 1);
      dialog->setName("dialog_forgot_sms");
      dialog->setPosition(640, 400);
      dialog->setGMTitle(text("server_mess_title"));
      std::string content = text("foget_pass_content");
      GMCommon::replaceString(content, "#", name);
      dialog->setGMContent(content);
      dialog->setGMConfirm(text("ok"));
      dialog->setEnableCloseButton(true);
      if (!common()->getEnablePayment()) {
        dialog->setEnableConfirmButton(false);
        dialog->setPositionLBContent({344.93f, 206}, 32);
      }
      dialog->setCallBackOnConfirm([name] {
        if (common()->getEnablePayment()) GMEngine::getInstance()->sendSMS(recoveryNumber(), "ZV MK " + name);
      });
      dialog->show();
    }
  }
  callbackClose();
}

void GMDialogForgotPass::callbackClose() {
  // Called from its own buttons' touch handling: it lives on until the end of the frame.
  retain();
  autorelease();
  removeFromParent();
}
