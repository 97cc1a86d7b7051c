#pragma once

// A GMImageViewFrame under its own name: the bet frame of the poker tables, which keeps what its
// place has put in during the current betting round.

#include <string>

#include "ui/GMImageViewFrame.h"

class CustomImageView : public GMImageViewFrame {
 public:
  static CustomImageView* create();
  static CustomImageView* create(const std::string& key, const std::string& frame);

  double getAmount() const { return amount_; }
  void setAmount(double amount) { amount_ = amount; }

 protected:
  CustomImageView() = default;

 private:
  double amount_ = 0;
};
