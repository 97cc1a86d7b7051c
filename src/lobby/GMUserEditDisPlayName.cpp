#include "lobby/GMUserEditDisPlayName.h"

#include <new>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMEngine.h"
#include "engine/action/ActionInstant.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "lobby/GMAccountKit.h"
#include "lobby/GMLoginScene.h"
#include "net/GMCommandID.h"
#include "net/GMSendData.h"
#include "ui/GMBaseScene.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMScreenShade.h"

namespace {

GMCommon* common() { return GMCommon::getInstance(); }
std::string text(const std::string& key) { return common()->getStringforKey(key); }

constexpr size_t kShortest = 6;

}  // namespace

std::string GMUserEditDisPlayName::nameError(const std::string& name, const std::string& userName) {
  if (name.empty()) return "register_fail_null";
  if (name.size() < kShortest) return "edit_info_error1";
  if (name == userName) return "edit_info_error2";
  if (checkSpecialChar(name)) return "edit_name_fail_special";
  if (checkUser(name)) return "edit_name_fail_baned";
  return "";
}

std::string GMUserEditDisPlayName::startingName(const std::string& displayName, const std::string& userName) {
  return GMCommon::cutString(displayName.size() < kShortest ? userName : displayName, 19);
}

// The registration's rules, one function for both.
bool GMUserEditDisPlayName::checkUser(const std::string& name) { return GMLoginScene::checkBannedRegister(name); }
bool GMUserEditDisPlayName::checkSpecialChar(const std::string& name) { return GMLoginScene::checkSpecialRegister(name); }

GMUserEditDisPlayName* GMUserEditDisPlayName::create(GMBaseScene* scene) {
  auto* dialog = new (std::nothrow) GMUserEditDisPlayName();
  return engine::autoreleaseOrDelete(dialog, dialog && dialog->init(scene));
}

bool GMUserEditDisPlayName::init(GMBaseScene* scene) {
  if (!engine::ui::Layout::init()) return false;
  scene_ = scene;
  shadeScreen(this);
  engine::Sprite* frame = account_kit::dialogFrame(this, kKeySysDialog, "sys_dialog2.png");
  const float half = frame->getContentSize().width / 2;
  account_kit::okButton(frame, {344.84f, 84.48f}, 0.95f, 0.9f, [this] { callBackYes(); });
  account_kit::title(frame, text("edit_displayname_title"), {342.47f, 378.15f});
  // No way out but a name the server accepts.
  if (GMButtonFrame* close = GMButtonFrame::create(kKeySysDialog_Extend, "sys_button_x2.png")) {
    close->setPosition({637.7f, 378.87f});
    close->setVisible(false);
    frame->addChild(close);
  }
  if (engine::Label* description = account_kit::label(text("edit_displayname_desc"), kFontSystem2Medium, 30)) {
    description->setPosition(half, 185.42f);
    description->setDimensions(615, 0);
    description->setAlignment(engine::TextHAlignment::CENTER);
    frame->addChild(description);
  }
  box_ = account_kit::inputBox(frame, {half, 284.27f}, this, false);
  if (!box_) return false;
  box_->setName("edit_display_name");
  const GM_ME_Data& me = common()->meData;
  setDisplayName(startingName(me.displayName, me.userName));
  common()->autoScaleNode(frame);
  if (scene_) scene_->addGMEvent(cmdChangeName, [this](GMJsonMessage m) { onGMEventChangeName(m); });
  return true;
}

void GMUserEditDisPlayName::setDisplayName(const std::string& name) {
  if (box_) box_->setText(name);
}

void GMUserEditDisPlayName::callBackYes() {
  const std::string name = box_ ? box_->getText() : "";
  const std::string error = nameError(name, common()->meData.userName);
  if (!error.empty()) {
    if (scene_) scene_->showGMToast(text(error));
    return;
  }
  GMSendData::getInstance()->editUserInfo("", name, "");
  if (scene_) scene_->showDialogWaiting();
}

void GMUserEditDisPlayName::notificationUpdateName() {
  GMJsonMessage event(evtUpdateMyName);
  event.writeUTF(box_ ? box_->getText() : "");
  event.pack();
  event.setSuccess(true);
  common()->notificationGMEvent(event);
}

void GMUserEditDisPlayName::onGMEventChangeName(GMJsonMessage message) {
  if (scene_) scene_->forceCloseAllDialog();
  if (!message.getSuccess()) {
    GMEngine::getInstance()->displayMessage(message.readDataReceiver());
    return;
  }
  common()->meData.displayName = box_ ? box_->getText() : "";
  notificationUpdateName();
  runAction(engine::CallFunc::create([this] {
    if (scene_) scene_->removeGMEvent(cmdChangeName);
    removeFromParent();
  }));
}
