#pragma once

// Counts a number label from the number it shows when the action starts to a target, linearly
// over the duration, as a whole number or not. Run it on a label (engine::Label or a text
// widget); on any other node it only takes its time.

#include "engine/action/ActionInterval.h"

class GMActionText : public engine::ActionInterval {
 public:
  static GMActionText* create(float duration, float target, bool integerDisplay);

  GMActionText* clone() const override;
  // The same duration, counting back to the value read at the start.
  GMActionText* reverse() const override;
  void startWithTarget(engine::Node* target) override;
  void update(float t) override;

 protected:
  GMActionText() = default;

 private:
  bool integerDisplay_ = false;
  float startValue_ = 0;
  float targetValue_ = 0;
};
