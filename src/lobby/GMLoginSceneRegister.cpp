// GMLoginScene: registration (the local checks, the reply and its dialogs).
#include <rapidjson/document.h>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "lobby/GMLoginScene.h"
#include "net/GMExtensionResponse.h"
#include "core/GMEngine.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMDialog.h"

namespace {

const char* const kRegisterConfig = "lang/register_config.plist";
// Social-login identities start with it, so no registered name may hold it.
const char* const kReservedPart = "zv_";
constexpr size_t kShortest = 5;  // a name or password this long or shorter is refused

GMCommon* common() { return GMCommon::getInstance(); }
std::string text(const std::string& key) { return common()->getStringforKey(key); }

}  // namespace

bool GMLoginScene::checkBannedRegister(const std::string& user) {
  const engine::ValueMap config = engine::FileUtils::getInstance()->getValueMapFromFile(kRegisterConfig);
  std::vector<std::string> pieces = GMCommon::splitString(config.at("listUserBanned").asString(), ",");
  pieces.push_back(kReservedPart);
  std::string name = user;
  GMCommon::toLower(name);
  for (std::string piece : pieces) {
    // An empty piece (an empty list, or a stray ",") would ban every name: it bans nothing.
    if (piece.empty()) continue;
    GMCommon::toLower(piece);
    if (name.find(piece) != std::string::npos) return true;
  }
  return false;
}

bool GMLoginScene::checkSpecialRegister(const std::string& user) {
  std::string name = user;
  GMCommon::toLower(name);
  return GMCommon::IsSpecialCharacter(name);
}

std::string GMLoginScene::registerError(const std::string& user, const std::string& password,
                                        const std::string& repeat) {
  if (user.empty() || password.empty() || repeat.empty()) return "register_fail_null";
  if (user.size() <= kShortest) return "register_fail_short_user";
  if (password.size() <= kShortest) return "register_fail_short_pass";
  if (password != repeat) return "register_fail_pass1_pass2";
  if (checkBannedRegister(user)) return "register_fail_baned";
  if (checkSpecialRegister(user)) return "register_fail_special";
  return "";
}

void GMLoginScene::cbRegister(const std::string& user, const std::string& password, const std::string& repeat) {
  const std::string error = registerError(user, password, repeat);
  if (error.empty()) {
    httpRegister(user, password);
    return;
  }
  showServerStyleDialog(text("register_fail_title"), text(error), nullptr);
}

void GMLoginScene::onRegisterReply(const engine::HttpResponse& response, uint32_t attempt, const std::string& user,
                                   const std::string& password) {
  if (attempt != attempt_) {
    engine::log("GMLoginScene: a registration reply after the wait ended, ignored");
    return;
  }
  // No usable reply: the 10-second guard shows the connect-failure dialog.
  if (!response.succeed) return;
  const std::string body = response.dataAsString();
  rapidjson::Document reply;
  if (!checkJson(body) || !GMExtensionResponse::parseJson(body, reply) || !reply.IsObject() || !reply.HasMember("result") ||
      !reply["result"].IsInt() || !reply.HasMember("message") || !reply["message"].IsString()) {
    stopAllActions();
    showDialogRegisterError();
    return;
  }
  if (reply.HasMember("apk") && reply["apk"].IsInt()) {
    const int newest = reply["apk"].GetInt();
    engine::UserDefault::getInstance()->setIntegerForKey("server_version", newest);
    engine::UserDefault::getInstance()->flush();
    common()->setEnablePayment(newest >= common()->clientVersionCode);
  }
  stopAllActions();
  const bool success = reply["result"].GetInt() == 1;
  showdialogRegisterSerVer(success, reply["message"].GetString());
  if (success) {
    if (getUserBox()) getUserBox()->setText(user);
    if (getPasswordBox()) getPasswordBox()->setText(password);
    showLoginPanel(true);
  }
}

void GMLoginScene::showDialogRegisterError() {
  forceCloseAllDialog();
  showServerStyleDialog(text("register_fail_title"), text("connect_fail_content"), nullptr);
}

void GMLoginScene::showdialogRegisterSerVer(bool success, const std::string& message) {
  const engine::ValueMap config = engine::FileUtils::getInstance()->getValueMapFromFile(kRegisterConfig);
  std::string content;
  std::string smsNumber;
  std::string smsText;
  if (success) {
    content = config.at("0").asString();
    const std::vector<std::string> parts = GMCommon::splitString(message, "&");
    if (parts.size() >= 4) {
      std::string amount = parts[1];
      GMCommon::addDot(amount);
      amount += " " + text("money_real");
      smsNumber = parts[2];
      smsText = parts[3];
      GMCommon::replaceString(content, "#1", smsText);
      GMCommon::replaceString(content, "#2", smsNumber);
      GMCommon::replaceString(content, "#3", amount);
    }
  } else {
    content = config.at(message).asString();
  }
  forceCloseAllDialog();
  GMDialog* dialog = GMDialog::create(this);
  if (!dialog) return;
  addChild(dialog, kZoderShadow + 1);
  dialog->setName(success ? "dialog_register_success" : "dialog_register_fail");
  dialog->setPosition(getVisibleSize().width / 2, getVisibleSize().height / 2);
  dialog->setGMTitle(text(success ? "register_success_title" : "register_fail_title"));
  dialog->setGMContent(content);
  dialog->setGMConfirm(text("ok"));
  dialog->setEnableCloseButton(success);
  if (success && !common()->getEnablePayment()) {
    dialog->setEnableConfirmButton(false);
    dialog->setPositionLBContent({344.93f, 206}, 32);
  }
  dialog->setCallBackOnConfirm([success, smsNumber, smsText] {
    // Without the four parts there is no activation SMS to send.
    if (success && common()->getEnablePayment() && !smsNumber.empty())
      GMEngine::getInstance()->sendSMS(smsNumber, smsText);
  });
  dialog->show();
}
