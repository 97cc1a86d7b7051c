#pragma once

#include <string>

namespace platform {

// Events of the push service, delivered on the main thread.
class PushListener {
 public:
  virtual ~PushListener() = default;
  // The device's push ids; success false (and empty ids) where there is no push service.
  virtual void onIdsAvailable(bool success, const std::string& userId, const std::string& pushToken) = 0;
  virtual void onNotificationReceived(const std::string& json) = 0;
};

class PushKit {
 public:
  enum class LogLevel { None, Fatal, Error, Warn, Info, Debug, Verbose };
  virtual ~PushKit() = default;

  virtual void init() = 0;
  virtual void setLogLevel(LogLevel level) = 0;
  virtual void setSubscription(bool subscribed) = 0;
  virtual void idsAvailable() = 0;
  virtual void setInFocusDisplayNotification(bool inAppAlerts) = 0;
  virtual void setListener(PushListener* listener) = 0;  // not owned

  static PushKit& getInstance();
  static void setInstance(PushKit* kit);  // not owned; null restores the desktop kit
};

}  // namespace platform
