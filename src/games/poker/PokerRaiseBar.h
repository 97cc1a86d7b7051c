#pragma once

// The poker tables' raise bar at the right edge: the bet slider's picture and range, but a
// raise from 0 in multiples of the unit (the table bet), the top giving the most. After every
// move it tells the table whether a raise is possible there.

#include <functional>

#include "engine/base/Ref.h"
#include "games/betting/GMSliderBet.h"

class PokerRaiseBar : public GMSliderBet {
 public:
  ENGINE_CREATE_FUNC(PokerRaiseBar);
  using EnableCallback = std::function<void(bool)>;

  // Set it before the bar is used: every move calls it.
  EnableCallback getCallBackOnEnable() const { return onEnable_; }
  void setCallBackOnEnable(EnableCallback callback);
  // One turn's range: the knob at 0, Raise disabled until a move gives a raise.
  void setRaiseMoney(double unit, double most) override;
  double getRaiseAmount() const { return getValue(); }

 protected:
  double valueAt(float percent) const override;

 private:
  EnableCallback onEnable_;
};
