#pragma once

// A button whose pictures are sprite frames addressed by sheet key and frame name. A touch on it
// marks the player active for the keep-alive and plays the click sound. It claims and swallows
// touches inside it while it and its parents are visible; ended comes only when the touch is
// released over it, otherwise cancelled.
//
// Built so far: what the dialogs use (normal, pressed and disabled pictures, the touch events,
// the sound switch), over the engine's sprite; the rest of the widget frames come with the UI kit.

#include <functional>
#include <string>

#include "engine/render/Sprite.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Label;
class SpriteFrame;
}  // namespace engine

class GMButtonFrame : public engine::Sprite {
 public:
  enum class TouchEventType { BEGAN = 0, MOVED = 1, ENDED = 2, CANCELED = 3 };
  using TouchListener = std::function<void(engine::Ref* sender, TouchEventType type)>;

  static GMButtonFrame* create();
  static GMButtonFrame* create(const std::string& key, const std::string& frame);
  static GMButtonFrame* create(const std::string& key, const std::string& frame, const std::string& pressedKey,
                               const std::string& pressedFrame);
  bool init() override;

  void loadFrameTextureNormal(const std::string& key, const std::string& frame);
  void loadFrameTexturePressed(const std::string& key, const std::string& frame);
  void loadFrameTextureDisabled(const std::string& key, const std::string& frame);

  void addTouchEventListener(TouchListener listener) { touchListener_ = std::move(listener); }
  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }

  virtual bool getEnableSound() const { return enableSound_; }
  virtual void setEnableSound(bool enable) { enableSound_ = enable; }

  // Whether a point in world space falls on the button.
  bool hitTest(const engine::Vec2& worldPoint) const;

 public:
  // Use create; public for the shared creation helper.
  GMButtonFrame() = default;

 protected:
  virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
  virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
  virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);

 private:
  void showFrame(engine::SpriteFrame* frame);
  void dispatch(TouchEventType type);

  engine::SpriteFrame* normal_ = nullptr;
  engine::SpriteFrame* pressed_ = nullptr;
  engine::SpriteFrame* disabled_ = nullptr;
  engine::EventListenerTouchOneByOne* listener_ = nullptr;
  TouchListener touchListener_;
  bool touchEnabled_ = true;
  bool enabled_ = true;
  bool enableSound_ = true;
};

// A GMButtonFrame with a caption label centred on it.
class GMButtonFrameWithLabel : public GMButtonFrame {
 public:
  static GMButtonFrameWithLabel* create();
  static GMButtonFrameWithLabel* create(const std::string& key, const std::string& frame);
  static GMButtonFrameWithLabel* create(const std::string& key, const std::string& frame,
                                        const std::string& pressedKey, const std::string& pressedFrame);
  bool init() override;

  void setTitleText(const std::string& text);
  std::string getTitleText() const;
  void setTitleColor(const engine::Color3B& color);
  void setTitleFontSize(float size);
  void setTitleFontPath(const std::string& path);
  void setTitleFontName(const std::string& path) { setTitleFontPath(path); }
  void setTitleOutline(const engine::Color4B& color, int width);
  engine::Label* getTitleLabel() const { return title_; }

 public:
  GMButtonFrameWithLabel() = default;

 private:
  engine::Label* title_ = nullptr;
};
