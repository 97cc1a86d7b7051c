#pragma once

// A tremble around the node's resting place, for an offered side-bet button. Every step moves
// the target to a fresh random offset within the strengths; stopping puts it back where it
// began, so a shake repeated forever always restarts from the same place.

#include "engine/action/ActionInterval.h"

// a + (b - a) x r with r a pseudo-random number in [0, 1).
float fgRangeRand(float a, float b);

class GMShake3C : public engine::ActionInterval {
 public:
  static GMShake3C* actionWithDuration(float duration, float strength);
  static GMShake3C* actionWithDuration(float duration, float strengthX, float strengthY);
  bool initWithDuration(float duration, float strengthX, float strengthY);

  void update(float t) override;
  void stop() override;
  GMShake3C* clone() const override;

 protected:
  GMShake3C() = default;

 private:
  float lastX_ = 0;
  float lastY_ = 0;
  float strengthX_ = 0;
  float strengthY_ = 0;
};
