#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/sdk/MainThreadPoster.h"
#include "platform/sdk/SocialLoginKit.h"

namespace platform {

// A social login for tests, answering as scripted, on the main thread like the real one. Every
// call is recorded as a line ("login public_profile,email", "graph me GET fields=id,name,email me").
class FakeSocialLoginKit : public SocialLoginKit {
 public:
  void init() override { record("init"); }
  void setListener(SocialLoginListener* listener) override { listener_ = listener; }
  bool isLoggedIn() override { return loggedIn; }
  void login(const std::vector<std::string>& readPermissions) override;
  std::vector<std::string> getPermissionList() override { return permissions; }
  void requestReadPermissions(const std::vector<std::string>& requested) override;
  void graphRequest(const std::string& path, const std::string& method, const Parameters& parameters,
                    const std::string& tag) override;
  void logout() override;

  // The script.
  bool loggedIn = false;
  std::vector<std::string> permissions;  // granted so far
  bool loginSucceeds = true;             // a successful login grants what it asked for
  std::vector<std::string> refusedPermissions;  // never granted, at login or on request
  std::map<std::string, std::string> graphAnswers;  // by path; a path not here fails

  const std::vector<std::string>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }

 private:
  void record(std::string line) { calls_.push_back(std::move(line)); }
  std::vector<std::string> grant(const std::vector<std::string>& requested);

  SocialLoginListener* listener_ = nullptr;
  std::vector<std::string> calls_;
  MainThreadPoster poster_;
};

}  // namespace platform
