#pragma once

// The band a dialog's title stands on. The frames carry no band of their own, so a dialog without
// a title shows none: the band is drawn behind the title label only while that label has text,
// whichever way the text was set, and stays centred on it.

#include "engine/render/Scale9Sprite.h"

namespace engine {
class Label;
}

class GMTitleBand : public engine::Scale9Sprite {
 public:
  // Adds a band to the title's parent (the frame), three fifths of its width, just below the
  // title; null when the title has no parent yet or the picture is not loaded.
  static GMTitleBand* under(engine::Label* title);

  void onEnter() override;
  void update(float dt) override;
  ~GMTitleBand() override;

 protected:
  GMTitleBand() = default;

 private:
  void follow();

  engine::Label* title_ = nullptr;  // retained: the band may outlive it in its parent
};
