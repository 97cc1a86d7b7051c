#pragma once

#include <string>
#include <vector>

#include "platform/sdk/MainThreadPoster.h"
#include "platform/sdk/PushKit.h"

namespace platform {

// A push service for tests: records the set-up calls ("init", "logLevel 0", "subscribe 1",
// "idsAvailable", "inFocus 1"), answers idsAvailable with the scripted ids and delivers
// notifications when told, on the main thread.
class FakePushKit : public PushKit {
 public:
  void init() override { record("init"); }
  void setLogLevel(LogLevel level) override { record("logLevel " + std::to_string(static_cast<int>(level))); }
  void setSubscription(bool subscribed) override { record(std::string("subscribe ") + (subscribed ? "1" : "0")); }
  void idsAvailable() override;
  void setInFocusDisplayNotification(bool on) override { record(std::string("inFocus ") + (on ? "1" : "0")); }
  void setListener(PushListener* listener) override { listener_ = listener; }

  void deliverNotification(const std::string& json);

  std::string userId = "fake-user";
  std::string pushToken = "fake-token";
  const std::vector<std::string>& calls() const { return calls_; }

 private:
  void record(std::string line) { calls_.push_back(std::move(line)); }
  PushListener* listener_ = nullptr;
  std::vector<std::string> calls_;
  MainThreadPoster poster_;
};

}  // namespace platform
