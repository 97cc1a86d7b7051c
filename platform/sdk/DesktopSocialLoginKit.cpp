#include "platform/sdk/DesktopSocialLoginKit.h"

#include "engine/base/Log.h"

namespace platform {

void DesktopSocialLoginKit::init() { engine::log("SocialLogin: %s", kNotAvailable); }

// The listener is read when the event runs, so one replaced meanwhile gets it.
void DesktopSocialLoginKit::login(const std::vector<std::string>&) {
  poster_.post([this] {
    if (listener_) listener_->onLoginResult(false, kNotAvailable);
  });
}

void DesktopSocialLoginKit::requestReadPermissions(const std::vector<std::string>&) {
  poster_.post([this] {
    if (listener_) listener_->onPermissionResult(false, {});
  });
}

void DesktopSocialLoginKit::graphRequest(const std::string&, const std::string&, const Parameters&,
                                         const std::string& tag) {
  poster_.post([this, tag] {
    if (listener_) listener_->onGraphResult(tag, false, "");
  });
}

}  // namespace platform
