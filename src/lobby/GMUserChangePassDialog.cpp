#include "lobby/GMUserChangePassDialog.h"

#include <new>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "lobby/GMAccountKit.h"
#include "net/GMSendData.h"
#include "ui/GMBaseScene.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMPressScale.h"

namespace {

GMCommon* common() { return GMCommon::getInstance(); }
std::string text(const std::string& key) { return common()->getStringforKey(key); }

GMBaseScene* runningScene() {
  return dynamic_cast<GMBaseScene*>(engine::Director::getInstance()->getRunningScene());
}

constexpr size_t kShortest = 6;

}  // namespace

std::string GMUserChangePassDialog::passwordError(const std::string& oldPassword, const std::string& newPassword,
                                                  const std::string& repeat, const std::string& signInDigest) {
  if (oldPassword.empty() || newPassword.empty() || repeat.empty()) return "register_fail_null";
  if (newPassword.size() < kShortest) return "register_fail_short_pass";
  if (newPassword != repeat) return "register_fail_pass1_pass2";
  if (GMSendData::passwordDigest(oldPassword) != signInDigest) return "change_pass_error1";
  if (oldPassword == newPassword) return "change_pass_error2";
  return "";
}

GMUserChangePassDialog* GMUserChangePassDialog::create() {
  auto* dialog = new (std::nothrow) GMUserChangePassDialog();
  return engine::autoreleaseOrDelete(dialog, dialog && dialog->init());
}

bool GMUserChangePassDialog::init() {
  if (!engine::ui::Layout::init()) return false;
  setContentSize({1280, 800});
  setAnchorPoint({0, 0});
  setPosition({0, 0});
  setBackGroundColorType(BackGroundColorType::SOLID);
  setBackGroundColor(engine::Color3B(255, 255, 255));
  setBackGroundColorOpacity(0);
  // Nothing below reacts while it is up.
  setTouchEnabled(true);

  engine::Sprite* frame = account_kit::dialogFrame(this, kKeySysDialog_Extend, "sys_dialog_extend2.png");
  account_kit::okButton(frame, {437.95f, 97.29f}, 1.05f, 1.0f, [this] { callBackYes(); });
  account_kit::title(frame, text("change_pass_title"), {441.04f, 484.2f});
  if (GMButtonFrame* close = GMButtonFrame::create(kKeySysDialog_Extend, "sys_button_x2.png")) {
    close->setPosition({815.62f, 487.05f});
    close->setName("btn_close");
    GMPressScale::attach(close, 1.0f, 1.05f, [this] { callbackClose(); });
    frame->addChild(close);
  }
  const std::pair<const char*, float> rows[] = {{"change_pass_tf1", 379}, {"change_pass_tf2", 286}, {"change_pass_tf3", 194}};
  for (const auto& [key, y] : rows) {
    if (engine::Label* caption = engine::Label::createWithSystemFont(text(key), kFontSystem2Bold, 36)) {
      caption->setAnchorPoint({0, 0.5f});
      caption->setPosition(92, y);
      frame->addChild(caption);
    }
  }
  old_ = account_kit::inputBox(frame, {559, 379}, this, true);
  new_ = account_kit::inputBox(frame, {559, 286}, this, true);
  repeat_ = account_kit::inputBox(frame, {559, 195}, this, true);
  if (!old_ || !new_ || !repeat_) return false;
  old_->setName("pass_old");
  new_->setName("pass_new");
  repeat_->setName("pass_repeat");
  common()->autoScaleNode(frame);
  return true;
}

void GMUserChangePassDialog::callBackYes() {
  const std::string oldPassword = old_->getText();
  const std::string newPassword = new_->getText();
  const std::string repeat = repeat_->getText();
  const std::string error = passwordError(oldPassword, newPassword, repeat, common()->meData.password);
  GMBaseScene* scene = runningScene();
  if (!error.empty()) {
    if (scene) scene->showGMToast(text(error));
    return;
  }
  // Nothing of the passwords stays in the boxes once they are sent.
  old_->setText("");
  new_->setText("");
  repeat_->setText("");
  GMSendData::getInstance()->changePassword(oldPassword, newPassword, repeat);
  if (scene) scene->showDialogWaiting();
  callbackClose();
}

void GMUserChangePassDialog::callbackClose() { removeFromParent(); }
