#pragma once

// The in-app purchase wrapper over the platform's purchase kit.
//
// Built so far: start-up's initKit; the products and purchases come with the rest of the UI kit.

#include "core/Singleton.h"

class GMSDKInapp : public Singleton<GMSDKInapp> {
 public:
  // Initialises the kit's purchase plugin with user-side receipt checks when the build switches
  // the kit on; otherwise nothing.
  void initKit();

 private:
  friend class Singleton<GMSDKInapp>;
  GMSDKInapp() = default;
};
