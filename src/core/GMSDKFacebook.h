#pragma once

// The social-login wrapper over the platform's social kit: one login callback with the player's
// e-mail, social id and name (three empty texts when the login failed).

#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/sdk/SocialLoginKit.h"

class GMSDKFacebook : public Singleton<GMSDKFacebook>, public platform::SocialLoginListener {
 public:
  using LoginCallback = std::function<void(const std::string& email, const std::string& id, const std::string& name)>;

  // Initialises the kit's social plugin when the build switches the kit on; otherwise nothing.
  void initKit();
  bool isLogin();
  // Logged in: the player's data when both permissions are granted, else asks for them;
  // otherwise the kit's login with both permissions.
  void login();
  // Both "public_profile" and "email" granted.
  bool checkPermission();
  void requestPermission();
  void getMyInfo();

  void onLoginResult(bool success, const std::string& message) override;
  void onPermissionResult(bool granted, const std::vector<std::string>& permissions) override;
  void onGraphResult(const std::string& tag, bool success, const std::string& json) override;

  virtual LoginCallback getCallBackLogin() const { return callBackLogin_; }
  virtual void setCallBackLogin(LoginCallback callback) { callBackLogin_ = std::move(callback); }

  static const std::vector<std::string>& readPermissions();

 private:
  friend class Singleton<GMSDKFacebook>;
  GMSDKFacebook();

  // The kit in use, with this wrapper as its listener (a test may have swapped the kit).
  platform::SocialLoginKit& kit();
  void permissionStep();
  void answer(const std::string& email, const std::string& id, const std::string& name);

  LoginCallback callBackLogin_;
  bool loginRequested_ = false;
};
