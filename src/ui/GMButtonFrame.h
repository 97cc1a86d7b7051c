#pragma once

// Buttons whose pictures are sprite frames addressed by sheet key and frame name. A touch on one
// marks the player active for the keep-alive and plays the click sound (switchable).
//
// Built so far: what the dialogs use; the draggable button and the other frames come with the
// rest of the UI kit.

#include <string>

#include "engine/ui/Button.h"

class GMButtonFrame : public engine::ui::Button {
 public:
  static GMButtonFrame* create();
  static GMButtonFrame* create(const std::string& key, const std::string& frame);
  static GMButtonFrame* create(const std::string& key, const std::string& frame, const std::string& pressedKey,
                               const std::string& pressedFrame);

  void loadFrameTextureNormal(const std::string& key, const std::string& frame);
  void loadFrameTexturePressed(const std::string& key, const std::string& frame);
  void loadFrameTextureDisabled(const std::string& key, const std::string& frame);

  // The engine's handling first; an accepted touch marks the player active and clicks.
  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

  virtual bool getEnableSound() const { return enableSound_; }
  virtual void setEnableSound(bool enable) { enableSound_ = enable; }

  GMButtonFrame() = default;  // use create; public for the shared creation helper

 private:
  bool enableSound_ = true;
};

// A GMButtonFrame with a caption centred on it.
class GMButtonFrameWithLabel : public GMButtonFrame {
 public:
  static GMButtonFrameWithLabel* create();
  static GMButtonFrameWithLabel* create(const std::string& key, const std::string& frame);
  static GMButtonFrameWithLabel* create(const std::string& key, const std::string& frame,
                                        const std::string& pressedKey, const std::string& pressedFrame);

  void setTitleFontPath(const std::string& path) { setTitleFontName(path); }

  GMButtonFrameWithLabel() = default;
};
