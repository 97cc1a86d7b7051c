#pragma once

// Buttons whose pictures are sprite frames addressed by sheet key and frame name. A touch on one
// marks the player active for the keep-alive and plays the click sound (switchable).

#include <new>
#include <string>
#include <tuple>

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

 protected:
  // create() of every button class: construct, set up, autorelease; then the normal and pressed
  // frames when given.
  template <class T, class... Frames>
  static T* createButton(const Frames&... frames) {
    T* button = new (std::nothrow) T();
    if (!engine::autoreleaseOrDelete(button, button && button->init())) return nullptr;
    if constexpr (sizeof...(Frames) >= 2) {
      auto pack = std::forward_as_tuple(frames...);
      button->loadFrameTextureNormal(std::get<0>(pack), std::get<1>(pack));
      if constexpr (sizeof...(Frames) == 4) button->loadFrameTexturePressed(std::get<2>(pack), std::get<3>(pack));
    }
    return button;
  }

 private:
  bool enableSound_ = true;
};

// The captioned button, long declared here: screens that include this header keep finding it.
#include "ui/GMButtonFrameWithLabel.h"
