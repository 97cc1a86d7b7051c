#pragma once

// An image whose picture is a sprite frame addressed by sheet key and frame name; the base of
// list items and seats.
//
// Built so far: the picture operations the server notice uses, over the engine's sprite; the
// touch handling comes with the rest of the widget frames.

#include <string>

#include "engine/render/Sprite.h"

class GMImageViewFrame : public engine::Sprite {
 public:
  static GMImageViewFrame* create();
  static GMImageViewFrame* create(const std::string& key, const std::string& frame);
  bool init() override { return engine::Sprite::init(); }

  void loadFrameTexture(const std::string& key, const std::string& frame);

 protected:
  GMImageViewFrame() = default;
};
