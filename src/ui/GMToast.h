#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Label;
class Scale9Sprite;
}  // namespace engine

// A transient message: a rounded plate with a line of text that pops in, stays, and removes
// itself. The caller adds it and places it first.
class GMToast : public engine::Node {
 public:
  ENGINE_CREATE_FUNC(GMToast)
  bool init() override;

  // Shows `text` for `seconds` (clamped to 1..10) after a 0.15 s pop-in, then removes itself.
  void show(const std::string& text, float seconds);

  engine::Label* getLabel() const { return label_; }

 protected:
  GMToast() = default;

 private:
  engine::Label* label_ = nullptr;
  engine::Scale9Sprite* background_ = nullptr;
};
