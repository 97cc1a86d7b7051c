#pragma once

// Wires a scene's back key and touches to the scene's own handlers.
//
// Built so far: the two listener operations every scene installs; the prize-shop download comes
// with the rest of the UI kit.

#include "core/Singleton.h"

class GMBaseScene;

class GMSupport : public Singleton<GMSupport> {
 public:
  // The back key (code 6: Escape, Back) on release calls the scene's onBackButtonKey.
  void setKeyDispatcherBackButton(GMBaseScene* scene);
  // One touch at a time, not swallowed: began, moved and ended reach the scene's handlers.
  void setTouchOneByOne(GMBaseScene* scene);

 private:
  friend class Singleton<GMSupport>;
  GMSupport() = default;
};
