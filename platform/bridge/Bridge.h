#pragma once

#include <string>

namespace platform {

// What the phone's Java side did for the native core. On the desktop some calls have a real
// meaning (online check, device id, opening a URL) and the rest are logged and recorded. Tests
// install a RecordingBridge with the answers they need. Main thread.
class Bridge {
 public:
  virtual ~Bridge() = default;

  virtual void moreGame() = 0;
  virtual bool tryIsInternetConnection() = 0;
  // Whether the social-network kit (and with it social login, purchase and push) is switched on.
  virtual bool isEnableFaceBookSDK() = 0;
  virtual void tryRateApp() = 0;
  virtual void vibrate(int milliseconds) = 0;
  // A text naming this installation, the same on every start.
  virtual std::string getDeviceID() = 0;
  virtual void sendSMS(const std::string& number, const std::string& text) = 0;
  virtual void callNumber(const std::string& number) = 0;
  virtual void displayMessageNatives(const std::string& text) = 0;
  virtual void logPurchase(int amount) = 0;
  // Opens an http or https URL in the browser; false when refused or nothing could be started.
  virtual bool openURL(const std::string& url) = 0;

  // The program's bridge: the desktop one unless a test installed another.
  static Bridge& getInstance();
  // Installs `bridge` (not owned; null restores the desktop one).
  static void setInstance(Bridge* bridge);
};

}  // namespace platform
