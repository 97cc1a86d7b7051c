/*
 * Narrows the bet slider to poker raises: the amount of a move becomes an on or off for the table,
 * and a new range starts as off.
 */
#include "games/poker/PokerRaiseBar.h"

#include "games/poker/PokerTableRules.h"

void PokerRaiseBar::setCallBackOnEnable(EnableCallback callback) {
  onEnable_ = std::move(callback);
  setCallbackSliderBet([this](double raise) {
    if (onEnable_) onEnable_(raise > 0);
  });
}

void PokerRaiseBar::setRaiseMoney(double unit, double most) {
  GMSliderBet::setRaiseMoney(unit, most);
  if (onEnable_) onEnable_(false);
}

double PokerRaiseBar::valueAt(float percent) const { return PokerTableRules::raiseAt(lower_, upper_, percent); }
