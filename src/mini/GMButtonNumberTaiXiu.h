#pragma once

// A key of the Tai Xiu keypad: a captioned button carrying its value (a quick key's sum, a digit,
// or the "000" and "Xóa" key codes).

#include "ui/GMButtonFrameWithLabel.h"

class GMButtonNumberTaiXiu : public GMButtonFrameWithLabel {
 public:
  static GMButtonNumberTaiXiu* create();
  virtual int getValue() const { return value_; }
  virtual void setValue(int value) { value_ = value; }

  GMButtonNumberTaiXiu() = default;  // use create; public for the shared creation helper

 private:
  int value_ = 0;
};
