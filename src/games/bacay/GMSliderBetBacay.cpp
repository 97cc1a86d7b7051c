/*
 * Lets the base slider take the range, then shows lower_ and clears the remembered percent.
 */
#include "games/bacay/GMSliderBetBacay.h"

#include "engine/base/Log.h"
#include "games/betting/GMBetAmounts.h"

void GMSliderBetBacay::setRaiseMoney(double lower, double upper) {
  GMSliderBet::setRaiseMoney(lower, upper);
  lastPercent_ = 0;
  engine::log("onePerMoney: %f", step_);
  showValue(lower_);
}
