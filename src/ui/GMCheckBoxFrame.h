#pragma once

// A check box whose box and tick are sprite frames addressed by sheet key and frame name. A
// change by the player is reported, then marks the player active and plays the click sound;
// setSelected raises no event.

#include <string>

#include "engine/ui/CheckBox.h"

class GMCheckBoxFrame : public engine::ui::CheckBox {
 public:
  static GMCheckBoxFrame* create();
  static GMCheckBoxFrame* create(const std::string& boxKey, const std::string& boxFrame, const std::string& tickKey,
                                 const std::string& tickFrame);

  void loadFrameTextureBackground(const std::string& key, const std::string& frame);
  void loadFrameTextureFrontCross(const std::string& key, const std::string& frame);

  void dispatchSelectChangedEvent(bool selected) override;

 protected:
  GMCheckBoxFrame() = default;
};
