#pragma once

// A player's chat line over their seat: a bubble with the text, or one of the 21 emoticons
// pulsing, for 3.5 s after a 0.25 s pop-in. A parent shows one bubble at a time.

#include <string>

#include "engine/base/Types.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class Scale9Sprite;
}  // namespace engine

class GMChatToast : public engine::Node {
 public:
  ENGINE_CREATE_FUNC(GMChatToast)
  bool init() override;

  void show(engine::Node* parent, const engine::Vec2& position, const std::string& text);

  static constexpr const char* kName = "GMChatToast_show";
  static constexpr int kZOrder = 776;

  engine::Label* getLabel() const { return label_; }
  engine::Scale9Sprite* getBackground() const { return background_; }

 protected:
  GMChatToast() = default;

 private:
  engine::Label* label_ = nullptr;
  engine::Scale9Sprite* background_ = nullptr;
};
