#pragma once

// A slider whose bar, ball and filled part are sprite frames addressed by sheet key and frame
// name. A touch ending on it marks the player active.

#include <string>

#include "engine/ui/Slider.h"

class GMSliderFrame : public engine::ui::Slider {
 public:
  static GMSliderFrame* create();

  void GMloadBarTexture(const std::string& key, const std::string& frame);
  // Both ball pictures from the same sheet.
  void GMloadSlidBallTextures(const std::string& key, const std::string& normalFrame, const std::string& pressedFrame);
  void GMloadProgressBarTexture(const std::string& key, const std::string& frame);

  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

 protected:
  GMSliderFrame() = default;
};
