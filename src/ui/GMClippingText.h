#pragma once

// The sliding system message: a text that scrolls right to left at 80 points a second through a
// strip clipped to its background's shape, pausing a second between passes.

#include <string>

#include "engine/base/Types.h"
#include "engine/render/ClippingNode.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class GMClippingText : public engine::ClippingNode {
 public:
  ENGINE_CREATE_FUNC(GMClippingText)

  // The background is both the clipping shape and the strip shown behind the text.
  void initWithSpriteBG(engine::Sprite* background);
  // Restarts the scroll with the new text.
  void runWithText(const std::string& text);
  // The strip's opacity only; the text stays as it is.
  void setOpacity(uint8_t opacity) override;

  engine::Label* getLabel() const { return label_; }

 protected:
  GMClippingText() = default;

 private:
  engine::Size backgroundSize_;
  engine::Label* label_ = nullptr;
  engine::Sprite* background_ = nullptr;
};
