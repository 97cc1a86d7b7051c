#pragma once

// A GMImageViewFrame under its own name, for the table scene that asks for it.

#include <string>

#include "ui/GMImageViewFrame.h"

class CustomImageView : public GMImageViewFrame {
 public:
  static CustomImageView* create();
  static CustomImageView* create(const std::string& key, const std::string& frame);

 protected:
  CustomImageView() = default;
};
