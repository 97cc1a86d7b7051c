#pragma once

// A GMButtonFrame with a caption centred on it.

#include <string>

#include "ui/GMButtonFrame.h"

class GMButtonFrameWithLabel : public GMButtonFrame {
 public:
  static GMButtonFrameWithLabel* create();
  static GMButtonFrameWithLabel* create(const std::string& key, const std::string& frame);
  static GMButtonFrameWithLabel* create(const std::string& key, const std::string& frame,
                                        const std::string& pressedKey, const std::string& pressedFrame);

  // The caption label exists (empty) from the set-up on.
  bool init() override;
  void setTitleFontPath(const std::string& path) { setTitleFontName(path); }

  GMButtonFrameWithLabel() = default;
};
