#pragma once

#include "platform/sdk/MainThreadPoster.h"
#include "platform/sdk/PushKit.h"

namespace platform {

// No push service on the desktop: asking for the device's ids answers, on the main thread, that
// there are none; no notification ever arrives.
class DesktopPushKit : public PushKit {
 public:
  static constexpr const char* kNotAvailable = "push notifications are not available on the desktop";

  void init() override;
  void setLogLevel(LogLevel) override {}
  void setSubscription(bool) override {}
  void idsAvailable() override;
  void setInFocusDisplayNotification(bool) override {}
  void setListener(PushListener* listener) override { listener_ = listener; }

 private:
  PushListener* listener_ = nullptr;
  MainThreadPoster poster_;
};

}  // namespace platform
