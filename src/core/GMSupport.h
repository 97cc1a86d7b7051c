#pragma once

// Wires a scene's back key and touches to the scene's own handlers, and fetches the prize-shop
// configuration once.

#include "core/Singleton.h"

class GMBaseScene;

class GMSupport : public Singleton<GMSupport> {
 public:
  // The back key (code 6: Escape, Back) on release calls the scene's onBackButtonKey.
  void setKeyDispatcherBackButton(GMBaseScene* scene);
  // One touch at a time, not swallowed: began, moved and ended reach the scene's handlers.
  void setTouchOneByOne(GMBaseScene* scene);
  // Fetches "kakalot/kakalot_config.xml" into the writable folder unless it is there already.
  // The host is host_config's "kakalot_host" ("http://host:port"), else the sign-in HTTP host.
  void downloadKakalot();

 private:
  friend class Singleton<GMSupport>;
  GMSupport() = default;
};
