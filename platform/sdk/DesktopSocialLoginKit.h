#pragma once

#include "platform/sdk/MainThreadPoster.h"
#include "platform/sdk/SocialLoginKit.h"

namespace platform {

// No social network on the desktop: never logged in, and every request is answered on the main
// thread with a failure saying so.
class DesktopSocialLoginKit : public SocialLoginKit {
 public:
  static constexpr const char* kNotAvailable = "social login is not available on the desktop";

  void init() override;
  void setListener(SocialLoginListener* listener) override { listener_ = listener; }
  bool isLoggedIn() override { return false; }
  void login(const std::vector<std::string>& readPermissions) override;
  std::vector<std::string> getPermissionList() override { return {}; }
  void requestReadPermissions(const std::vector<std::string>& permissions) override;
  void graphRequest(const std::string& path, const std::string& method, const Parameters& parameters,
                    const std::string& tag) override;
  void logout() override {}

 private:
  SocialLoginListener* listener_ = nullptr;
  MainThreadPoster poster_;
};

}  // namespace platform
