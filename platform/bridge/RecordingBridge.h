#pragma once

#include <string>
#include <vector>

#include "platform/bridge/Bridge.h"
#include "platform/bridge/BridgeCall.h"

namespace platform {

// A bridge for tests: records every call and answers what the test set (offline, kit off and an
// empty device id by default, as a Java side lacking those methods would).
class RecordingBridge : public Bridge {
 public:
  void moreGame() override { record("moreGame"); }
  bool tryIsInternetConnection() override {
    record("tryIsInternetConnection");
    return online;
  }
  bool isEnableFaceBookSDK() override {
    record("isEnableFaceBookSDK");
    return kitEnabled;
  }
  void tryRateApp() override { record("tryRateApp"); }
  void vibrate(int milliseconds) override { record("vibrate", {std::to_string(milliseconds)}); }
  std::string getDeviceID() override {
    record("getDeviceID");
    return deviceId;
  }
  void sendSMS(const std::string& number, const std::string& text) override { record("sendSMS", {number, text}); }
  void callNumber(const std::string& number) override { record("callNumber", {number}); }
  void displayMessageNatives(const std::string& text) override { record("displayMessageNatives", {text}); }
  void logPurchase(int amount) override { record("logPurchase", {std::to_string(amount)}); }
  bool openURL(const std::string& url) override {
    record("openURL", {url});
    return openURLResult;
  }

  bool online = false;
  bool kitEnabled = false;
  std::string deviceId;
  bool openURLResult = true;

  const std::vector<BridgeCall>& calls() const { return calls_; }
  // How many calls of `method` arrived.
  size_t count(const std::string& method) const {
    size_t n = 0;
    for (const auto& call : calls_) n += call.method == method;
    return n;
  }
  void clear() { calls_.clear(); }

 private:
  void record(std::string method, std::vector<std::string> args = {}) {
    calls_.push_back(BridgeCall{std::move(method), std::move(args)});
  }
  std::vector<BridgeCall> calls_;
};

}  // namespace platform
