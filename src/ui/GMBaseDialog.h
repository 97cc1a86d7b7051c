#pragma once

// The base of every popup: it opens and closes with its scene's dialog bookkeeping (one ordinary
// dialog at a time, the screen dimmed behind it).

#include "engine/render/Sprite.h"

class GMBaseScene;

class GMBaseDialog : public engine::Sprite {
 public:
  // Tells the scene (closing any other ordinary dialog and dimming), pops in over 0.2 s and plays
  // the popup sound.
  virtual void show();
  // Removed at once, without animation or notification.
  virtual void forceClose();
  // Shrinks and fades out over 0.15 s, then tells the scene and removes itself.
  virtual void forceCloseWithCallBack();
  // Tells the scene the dialog closed (its dimming goes, its open list empties).
  virtual void callBackOnClose();

  void setGMSceneTarget(GMBaseScene* scene) { scene_ = scene; }
  GMBaseScene* getGMSceneTarget() const { return scene_; }

 protected:
  GMBaseDialog() = default;

 private:
  GMBaseScene* scene_ = nullptr;
};
