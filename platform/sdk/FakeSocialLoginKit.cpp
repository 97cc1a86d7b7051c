/*
 * Plays a social login from scripted fields: each request is recorded at once, while its state
 * change and answer wait in a posted event that reads the script as it then stands. Logout takes
 * effect at once and posts nothing, so a login still queued can log in again after it.
 */
#include "platform/sdk/FakeSocialLoginKit.h"

#include <algorithm>

namespace platform {

namespace {

std::string joined(const std::vector<std::string>& items) {
  std::string out;
  for (const auto& item : items) out += (out.empty() ? "" : ",") + item;
  return out;
}

bool contains(const std::vector<std::string>& items, const std::string& item) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

}  // namespace

// Adds the requested permissions that are neither refused nor already held and returns the whole
// granted list: holding email, a request for email and a refused friends gives just email.
std::vector<std::string> FakeSocialLoginKit::grant(const std::vector<std::string>& requested) {
  for (const auto& permission : requested) {
    if (!contains(refusedPermissions, permission) && !contains(permissions, permission)) permissions.push_back(permission);
  }
  return permissions;
}

void FakeSocialLoginKit::login(const std::vector<std::string>& readPermissions) {
  record("login " + joined(readPermissions));
  poster_.post([this, readPermissions] {
    if (loginSucceeds) {
      loggedIn = true;
      grant(readPermissions);
    }
    if (listener_) listener_->onLoginResult(loginSucceeds, loginSucceeds ? "" : "login failed");
  });
}

void FakeSocialLoginKit::requestReadPermissions(const std::vector<std::string>& requested) {
  record("requestReadPermissions " + joined(requested));
  poster_.post([this, requested] {
    // One refused item makes the answer false, yet the others are still granted; an empty request
    // counts as granted.
    bool granted = std::none_of(requested.begin(), requested.end(),
                                [this](const std::string& p) { return contains(refusedPermissions, p); });
    std::vector<std::string> now = grant(requested);
    if (listener_) listener_->onPermissionResult(granted, now);
  });
}

void FakeSocialLoginKit::graphRequest(const std::string& path, const std::string& method, const Parameters& parameters,
                                      const std::string& tag) {
  std::string line = "graph " + path + " " + method;
  for (const auto& [name, value] : parameters) line += " " + name + "=" + value;
  record(line + " " + tag);
  poster_.post([this, path, tag] {
    // The path alone picks the answer; method and parameters only reach the record.
    auto answer = graphAnswers.find(path);
    bool found = answer != graphAnswers.end();
    if (listener_) listener_->onGraphResult(tag, found, found ? answer->second : "");
  });
}

void FakeSocialLoginKit::logout() {
  record("logout");
  loggedIn = false;
  permissions.clear();
}

}  // namespace platform
