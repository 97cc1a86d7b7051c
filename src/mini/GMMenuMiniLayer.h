#pragma once

// The mini-game launcher a scene carries at z 998: a draggable button whose radial menu opens
// the mini-game windows, with the mini-game session behind it.
//
// Built so far: the layer the scene base adds, and where its button sits. The button, the menu,
// the session and cbTaiXiu come with the mini-game work; until then the layer shows nothing.

#include "engine/base/Types.h"
#include "engine/scene/Layer.h"

class GMBaseScene;

class GMMenuMiniLayer : public engine::Layer {
 public:
  static GMMenuMiniLayer* create(GMBaseScene* scene);
  bool init(GMBaseScene* scene);

  // Where the launcher's button goes, in the scene's coordinates.
  void setDisplayPosition(const engine::Vec2& position) { displayPosition_ = position; }
  const engine::Vec2& getDisplayPosition() const { return displayPosition_; }

 protected:
  GMMenuMiniLayer() = default;

 private:
  GMBaseScene* scene_ = nullptr;
  engine::Vec2 displayPosition_;
};
