#pragma once

// The purchase slider of the Xoc Dia table: a vertical slider and the amount it stands at. It
// only keeps the chosen amount; the table view reads it when the player confirms.
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/ui/Slider.h"

namespace engine {
class Label;
}
class GMSliderFrame;

namespace xocdia {

class RaiseBar : public engine::Node {
 public:
  static RaiseBar* create();
  ~RaiseBar() override = default;
  bool init() override;

  void setRaiseMoney(double min, double max);
  void raiseChange(engine::Ref* sender, engine::ui::Slider::EventType event);
  void onRaiseChangePercent(float percent);
  void setPositionBySlider(float) {}

  double getValue() const { return value_; }
  GMSliderFrame* getSlider() const { return slider_; }
  engine::Label* getLabel() const { return label_; }

 protected:
  RaiseBar() = default;

 private:
  GMSliderFrame* slider_ = nullptr;
  engine::Label* label_ = nullptr;
  int lastPercent_ = 0;
  double step_ = 0;
  double value_ = 0;
  double maximum_ = 0;
  double minimum_ = 0;
};

}  // namespace xocdia
