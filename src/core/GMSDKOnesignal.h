#pragma once

// The push-notification wrapper over the platform's push kit. The client uses no push event.

#include <string>

#include "core/Singleton.h"
#include "platform/sdk/PushKit.h"

class GMSDKOnesignal : public Singleton<GMSDKOnesignal>, public platform::PushListener {
 public:
  // When the build switches the kit on: initialises the push plugin, silences its log,
  // subscribes the device, asks for its push ids and shows notifications received in the app.
  void initKit();

  void onIdsAvailable(bool, const std::string&, const std::string&) override {}
  void onNotificationReceived(const std::string&) override {}

 private:
  friend class Singleton<GMSDKOnesignal>;
  GMSDKOnesignal() { platform::PushKit::getInstance().setListener(this); }
};
