#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/bridge/Bridge.h"
#include "platform/bridge/BridgeCall.h"

namespace platform {

// The desktop's bridge. Online: a network interface other than loopback is up with an address.
// Device id: made once from the system's random source and kept in the settings store. URLs open
// with xdg-open, the URL passed as its one argument (no shell), and only http and https URLs, so
// a link from a server can never open a local file or run a program. The other calls are logged
// and recorded.
class DesktopBridge : public Bridge {
 public:
  // Starts a program with these arguments (argv[0] found on PATH); true when it started.
  using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

  DesktopBridge();

  void moreGame() override;
  bool tryIsInternetConnection() override;
  bool isEnableFaceBookSDK() override { return false; }  // no kit on the desktop
  void tryRateApp() override;
  void vibrate(int milliseconds) override;
  std::string getDeviceID() override;
  void sendSMS(const std::string& number, const std::string& text) override;
  void callNumber(const std::string& number) override;
  void displayMessageNatives(const std::string& text) override;
  void logPurchase(int amount) override;
  bool openURL(const std::string& url) override;

  // Where a native message goes on the desktop (the client shows it as a toast); unset: the log.
  void setMessageHandler(std::function<void(const std::string&)> handler) { messageHandler_ = std::move(handler); }
  void setLauncher(Launcher launcher) { launcher_ = std::move(launcher); }

  const std::vector<BridgeCall>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }

  // The settings key holding the device id.
  static constexpr const char* kDeviceIdKey = "gm_device_id";

 private:
  void record(std::string method, std::vector<std::string> args = {});
  std::vector<BridgeCall> calls_;
  std::function<void(const std::string&)> messageHandler_;
  Launcher launcher_;
};

}  // namespace platform
