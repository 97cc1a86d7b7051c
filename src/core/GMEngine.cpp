/*
 * Passes device requests from the client to the platform bridge, through one free function for
 * each request. Some methods add a check first and drop the request silently when it fails. The
 * toast takes another way: it goes to the running scene through the hook in GMCoreHooks, so core
 * needs no knowledge of the ui code that draws it.
 */
#include "core/GMEngine.h"

#include "core/GMCoreHooks.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "platform/bridge/Bridge.h"

namespace {
platform::Bridge& bridge() { return platform::Bridge::getInstance(); }
}  // namespace

void moreGameJNI() { bridge().moreGame(); }
bool tryIsInternetConnectionJNI() { return bridge().tryIsInternetConnection(); }
bool isEnableFaceBookSDKJNI() { return bridge().isEnableFaceBookSDK(); }
void tryRateAppJNI() { bridge().tryRateApp(); }
void vibrateJNI(int milliseconds) { bridge().vibrate(milliseconds); }
std::string getDeviceIDJNI() { return bridge().getDeviceID(); }
void sendSMSJNI(const std::string& number, const std::string& text) { bridge().sendSMS(number, text); }
void callNumberJNI(const std::string& number) { bridge().callNumber(number); }
void displayMessageNativesJNI(const std::string& text) { bridge().displayMessageNatives(text); }
void logPurchaseJNI(int amount) { bridge().logPurchase(amount); }

void GMEngine::moreGame() { moreGameJNI(); }
bool GMEngine::tryIsInternetConnection() { return tryIsInternetConnectionJNI(); }
bool GMEngine::isEnableFaceBookSDK() { return isEnableFaceBookSDKJNI(); }

// The network is asked at the moment of the call; offline, the request is dropped and not kept for
// later.
void GMEngine::tryRateApp() {
  if (tryIsInternetConnection()) tryRateAppJNI();
}

void GMEngine::vibrate(int milliseconds) { vibrateJNI(milliseconds); }
std::string GMEngine::getDeviceID() { return getDeviceIDJNI(); }

void GMEngine::sendSMS(const std::string& number, const std::string& text) {
  if (number.empty() || text.empty()) return;
  sendSMSJNI(number, text);
}

void GMEngine::callNumber(const std::string& number) {
  if (!number.empty()) callNumberJNI(number);
}

void GMEngine::displayMessageNatives(const std::string& text) { displayMessageNativesJNI(text); }
void GMEngine::logPurchase(int amount) { logPurchaseJNI(amount); }

// Both a running scene and a filled hook are needed, so a text raised before start-up has
// installed the hooks is lost without an error.
void GMEngine::displayMessage(const std::string& text) {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene) return;
  if (GMCoreHooks::get().toast) GMCoreHooks::get().toast(scene, text);
}
