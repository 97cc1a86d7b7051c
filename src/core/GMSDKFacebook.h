#pragma once

// The social-login wrapper over the platform's social kit.
//
// Built so far: start-up's initKit; the login exchange and its callback come with the rest of
// the UI kit.

#include "core/Singleton.h"

class GMSDKFacebook : public Singleton<GMSDKFacebook> {
 public:
  // Initialises the kit's social plugin when the build switches the kit on; otherwise nothing.
  void initKit();

 private:
  friend class Singleton<GMSDKFacebook>;
  GMSDKFacebook() = default;
};
