#include "core/GMSDKFacebook.h"

#include <rapidjson/document.h>

#include <utility>

#include "core/GMEngine.h"
#include "core/GMJson.h"

const std::vector<std::string>& GMSDKFacebook::readPermissions() {
  static const std::vector<std::string> permissions = {"public_profile", "email"};
  return permissions;
}

GMSDKFacebook::GMSDKFacebook() { platform::SocialLoginKit::getInstance().setListener(this); }

platform::SocialLoginKit& GMSDKFacebook::kit() {
  platform::SocialLoginKit& current = platform::SocialLoginKit::getInstance();
  current.setListener(this);
  return current;
}

void GMSDKFacebook::initKit() {
  if (!GMEngine::getInstance()->isEnableFaceBookSDK()) return;
  kit().init();
}

bool GMSDKFacebook::isLogin() { return kit().isLoggedIn(); }

void GMSDKFacebook::login() {
  loginRequested_ = true;
  if (isLogin()) {
    permissionStep();
  } else {
    kit().login(readPermissions());
  }
}

void GMSDKFacebook::permissionStep() {
  if (checkPermission()) {
    getMyInfo();
  } else {
    requestPermission();
  }
}

bool GMSDKFacebook::checkPermission() {
  int matches = 0;
  for (const std::string& granted : kit().getPermissionList()) {
    if (granted == "public_profile" || granted == "email") ++matches;
  }
  return matches > 1;
}

void GMSDKFacebook::requestPermission() { kit().requestReadPermissions(readPermissions()); }

void GMSDKFacebook::getMyInfo() { kit().graphRequest("me", "GET", {{"fields", "id,name,email"}}, "me"); }

void GMSDKFacebook::answer(const std::string& email, const std::string& id, const std::string& name) {
  if (callBackLogin_) callBackLogin_(email, id, name);
}

void GMSDKFacebook::onLoginResult(bool success, const std::string&) {
  if (!loginRequested_) return;
  if (success) {
    permissionStep();
  } else {
    answer("", "", "");
  }
}

void GMSDKFacebook::onPermissionResult(bool granted, const std::vector<std::string>&) {
  if (!loginRequested_) return;
  if (!granted) {
    // The attempt ends unanswered: the callback, and whatever it keeps alive, goes now.
    loginRequested_ = false;
    LoginCallback dropped = std::move(callBackLogin_);
    callBackLogin_ = nullptr;
    return;
  }
  permissionStep();  // an e-mail permission still refused is asked for again
}

void GMSDKFacebook::onGraphResult(const std::string& tag, bool, const std::string& json) {
  if (!loginRequested_ || tag != "me") return;
  rapidjson::Document doc;
  GMJson::parse(json, doc);
  // Read through a const view: its iterators compare without ambiguity under C++20.
  auto text = [&view = std::as_const(doc)](const char* member) -> const rapidjson::Value* {
    if (!view.IsObject()) return nullptr;
    auto it = view.FindMember(member);
    return it != view.MemberEnd() && it->value.IsString() ? &it->value : nullptr;
  };
  const rapidjson::Value* id = text("id");
  const rapidjson::Value* name = text("name");
  const rapidjson::Value* email = text("email");
  if (!id || !name) {
    answer("", "", "");
    return;
  }
  const std::string idText(id->GetString(), id->GetStringLength());
  const std::string nameText(name->GetString(), name->GetStringLength());
  if (email) {
    const std::string emailText(email->GetString(), email->GetStringLength());
    answer(emailText, idText, nameText);
    kit().logout();
  } else {
    answer(idText, idText, nameText);  // the social id stands in for the missing e-mail
  }
}
