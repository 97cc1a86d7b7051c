#pragma once

// An image view whose picture is a sprite frame addressed by sheet key and frame name; the base
// of list items and seats. A touch ending on it marks the player active.

#include <string>

#include "engine/ui/ImageView.h"

class GMImageViewFrame : public engine::ui::ImageView {
 public:
  static GMImageViewFrame* create();
  static GMImageViewFrame* create(const std::string& key, const std::string& frame);

  void loadFrameTexture(const std::string& key, const std::string& frame);
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

 protected:
  GMImageViewFrame() = default;
};
