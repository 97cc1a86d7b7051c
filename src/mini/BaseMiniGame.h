#pragma once

// The base of every mini-game window: a window over whatever scene is showing, whose handlers live
// in the hosting scene's registry.
//
// Built so far: what the window registry calls on a window; the draggable window itself comes
// with the mini-game work.

#include "engine/scene/Node.h"

class GMBaseScene;

class BaseMiniGame : public engine::Node {
 public:
  // Adds and removes the window's handlers in the hosting scene's registry.
  virtual void registerGMEvent(GMBaseScene*) {}
  virtual void removeAllGMEvent(GMBaseScene*) {}
  // Unsubscribes from the window's room and removes the window.
  virtual void Close() { removeFromParent(); }

  void setGMSceneTarget(GMBaseScene* scene) { sceneTarget_ = scene; }
  GMBaseScene* getGMSceneTarget() const { return sceneTarget_; }
  // The window's own z-order among the mini-game windows (991, or 992 at the front).
  int getMiniZoder() const { return miniZoder_; }
  void setMiniZoder(int z) { miniZoder_ = z; }

 protected:
  BaseMiniGame() = default;

 private:
  GMBaseScene* sceneTarget_ = nullptr;
  int miniZoder_ = 991;
};
