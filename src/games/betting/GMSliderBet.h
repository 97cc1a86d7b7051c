#pragma once

// The vertical stake slider of the betting tables. The amount of a percent comes from
// GMBetAmounts::sliderValue; the chosen amount goes to the callback.

#include <functional>

#include <new>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/ui/Slider.h"

namespace engine {
class Label;
}
class GMSliderFrame;

class GMSliderBet : public engine::Node {
 public:
  ENGINE_CREATE_FUNC(GMSliderBet);
  using Callback = std::function<void(double)>;

  bool init() override;
  const Callback& getCallbackSliderBet() const { return callback_; }
  void setCallbackSliderBet(Callback callback) { callback_ = std::move(callback); }

  // A fresh range: the knob back at 0 %. The shown amount starts at 0 here (the Lieng raise
  // has no stake until the player moves the knob) and the percent handled last is kept.
  virtual void setRaiseMoney(double lower, double upper);
  void raiseChange(engine::Ref* sender, engine::ui::Slider::EventType event);
  void onRaiseChangePercent(float percent);
  double roundNumber(double x) const;
  void setPositionBySlider(float) {}

  double getValue() const { return value_; }
  double getLower() const { return lower_; }
  double getUpper() const { return upper_; }
  GMSliderFrame* slider() const { return slider_; }
  engine::Label* valueLabel() const { return label_; }

 protected:
  // Whole percents here; the Ba Cay slider keeps the fraction.
  virtual float keptPercent(float percent) const;
  // The amount a kept percent offers (the top of the bar gives the upper amount).
  virtual double valueAt(float percent) const;
  void showValue(double value);

  Callback callback_;
  GMSliderFrame* slider_ = nullptr;
  engine::Label* label_ = nullptr;
  float lastPercent_ = 0;
  double step_ = 0;
  double value_ = 0;
  double upper_ = 0;
  double lower_ = 0;
};
