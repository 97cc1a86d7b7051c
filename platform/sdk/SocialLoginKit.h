#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

// Events of the social login, delivered on the main thread after the call that caused them.
class SocialLoginListener {
 public:
  virtual ~SocialLoginListener() = default;
  virtual void onLoginResult(bool success, const std::string& message) = 0;
  virtual void onPermissionResult(bool granted, const std::vector<std::string>& permissions) = 0;
  // The answer to a graph request: its tag, and the JSON text ("" with success false).
  virtual void onGraphResult(const std::string& tag, bool success, const std::string& json) = 0;
};

// The social network's login and graph API.
class SocialLoginKit {
 public:
  using Parameters = std::vector<std::pair<std::string, std::string>>;
  virtual ~SocialLoginKit() = default;

  virtual void init() = 0;
  virtual void setListener(SocialLoginListener* listener) = 0;  // not owned
  virtual bool isLoggedIn() = 0;
  virtual void login(const std::vector<std::string>& readPermissions) = 0;
  virtual std::vector<std::string> getPermissionList() = 0;
  virtual void requestReadPermissions(const std::vector<std::string>& permissions) = 0;
  virtual void graphRequest(const std::string& path, const std::string& method, const Parameters& parameters,
                            const std::string& tag) = 0;
  virtual void logout() = 0;

  // The program's kit: the desktop one ("not available") unless a test installed another.
  static SocialLoginKit& getInstance();
  static void setInstance(SocialLoginKit* kit);  // not owned; null restores the desktop kit
};

}  // namespace platform
