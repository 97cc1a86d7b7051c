#pragma once

// The push-notification wrapper over the platform's push kit.
//
// Built so far: start-up's initKit; no push event is used by the client.

#include "core/Singleton.h"

class GMSDKOnesignal : public Singleton<GMSDKOnesignal> {
 public:
  // When the build switches the kit on: initialises the push plugin, silences its log,
  // subscribes the device, asks for its push ids and shows notifications received in the app.
  void initKit();

 private:
  friend class Singleton<GMSDKOnesignal>;
  GMSDKOnesignal() = default;
};
