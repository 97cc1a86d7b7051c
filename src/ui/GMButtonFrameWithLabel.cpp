/*
 * Creates captioned buttons with the createButton helper of the plain button, so the init below
 * runs before a frame is loaded.
 */
#include "ui/GMButtonFrameWithLabel.h"

#include "engine/render/Label.h"

GMButtonFrameWithLabel* GMButtonFrameWithLabel::create() { return createButton<GMButtonFrameWithLabel>(); }

GMButtonFrameWithLabel* GMButtonFrameWithLabel::create(const std::string& key, const std::string& frame) {
  return createButton<GMButtonFrameWithLabel>(key, frame);
}

GMButtonFrameWithLabel* GMButtonFrameWithLabel::create(const std::string& key, const std::string& frame,
                                                       const std::string& pressedKey,
                                                       const std::string& pressedFrame) {
  return createButton<GMButtonFrameWithLabel>(key, frame, pressedKey, pressedFrame);
}

bool GMButtonFrameWithLabel::init() {
  if (!GMButtonFrame::init()) return false;
  // Without a title renderer the set-up fails, and create returns null rather than a button that
  // can't show a caption.
  return getTitleRenderer() != nullptr;
}
