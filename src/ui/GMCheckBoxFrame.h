#pragma once

// A check box whose box and tick are sprite frames. A tap toggles it and reports selected or
// unselected, marks the player active and plays the click sound; setSelected raises no event.
//
// Built so far: what the invitation and settings dialogs use, over the engine's sprite; the rest
// of the widget frames come with the UI kit.

#include <functional>
#include <string>

#include "engine/render/Sprite.h"

namespace engine {
class EventListenerTouchOneByOne;
}

class GMCheckBoxFrame : public engine::Sprite {
 public:
  enum class EventType { SELECTED = 0, UNSELECTED = 1 };
  using Listener = std::function<void(engine::Ref* sender, EventType type)>;

  static GMCheckBoxFrame* create();
  static GMCheckBoxFrame* create(const std::string& boxKey, const std::string& boxFrame, const std::string& tickKey,
                                 const std::string& tickFrame);
  bool init() override;

  void loadFrameTextureBackground(const std::string& key, const std::string& frame);
  void loadFrameTextureFrontCross(const std::string& key, const std::string& frame);

  void setSelected(bool selected);
  bool isSelected() const { return selected_; }
  void setTouchEnabled(bool enabled);
  void addEventListener(Listener listener) { listener_ = std::move(listener); }

  // The engine's dispatch to the listener, then activity and the click sound.
  virtual void dispatchSelectChangedEvent(bool selected);

 protected:
  GMCheckBoxFrame() = default;

 private:
  engine::Sprite* tick_ = nullptr;
  engine::EventListenerTouchOneByOne* touch_ = nullptr;
  Listener listener_;
  bool selected_ = false;
};
