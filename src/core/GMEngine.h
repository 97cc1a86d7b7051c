#pragma once

// The service over the platform bridge: network check, vibration, device id, SMS, calls, rating,
// native messages, purchase reports and whether the SDK kit is switched on; plus the toast any
// screen can raise through it.
//
// The ...JNI functions are the one place that reaches the phone's side (on the desktop and in
// tests, platform::Bridge stands in for it); GMEngine wraps them for the rest of the client.

#include <string>

#include "core/Singleton.h"

void moreGameJNI();
bool tryIsInternetConnectionJNI();
bool isEnableFaceBookSDKJNI();
void tryRateAppJNI();
void vibrateJNI(int milliseconds);
std::string getDeviceIDJNI();
void sendSMSJNI(const std::string& number, const std::string& text);
void callNumberJNI(const std::string& number);
void displayMessageNativesJNI(const std::string& text);
void logPurchaseJNI(int amount);

class GMEngine : public Singleton<GMEngine> {
 public:
  void moreGame();
  bool tryIsInternetConnection();
  // Whether this build switches the social-network kit (and the other kits) on.
  bool isEnableFaceBookSDK();
  // Only when online.
  void tryRateApp();
  void vibrate(int milliseconds);
  std::string getDeviceID();
  // Nothing when the number or the text is empty.
  void sendSMS(const std::string& number, const std::string& text);
  // Nothing when the number is empty.
  void callNumber(const std::string& number);
  void displayMessageNatives(const std::string& text);
  // A server's amount, truncated to an int; one out of an int's range (or not a number) is
  // reported as 0.
  void logPurchase(double amount);

  // The device-type code sent with a registration.
  std::string getDeviceType() const { return "1"; }
  // A toast on the running scene at (640, 140) for 3.5 s; nothing when no scene runs.
  void displayMessage(const std::string& text);

 private:
  friend class Singleton<GMEngine>;
  GMEngine() = default;
};
