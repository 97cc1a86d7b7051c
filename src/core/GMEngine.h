#pragma once

// The service over the platform bridge (network check, vibration, device id, SMS, calls,
// purchases, native messages).
//
// Built so far: the kit switch start-up asks and the purchase report of the SMS top-up notice;
// the other bridge calls come with the rest of the UI kit.

#include "core/Singleton.h"

class GMEngine : public Singleton<GMEngine> {
 public:
  // Whether this build switches the social-network kit (and the other kits) on.
  bool isEnableFaceBookSDK();
  void logPurchase(int amount);

 private:
  friend class Singleton<GMEngine>;
  GMEngine() = default;
};
