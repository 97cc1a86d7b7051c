#pragma once

// The Ba Cay stake slider: starts every range on the least stake, so pressing the bet button
// without moving the knob stakes the table bet, and forgets the percent handled last.

#include "games/betting/GMSliderBet.h"

class GMSliderBetBacay : public GMSliderBet {
 public:
  ENGINE_CREATE_FUNC(GMSliderBetBacay);
  void setRaiseMoney(double lower, double upper) override;

 protected:
  float keptPercent(float percent) const override { return percent; }
};
