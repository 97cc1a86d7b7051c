/*
 * Declares a wrapper that eases another interval action, the curve functions it uses, and one
 * small class per curve. A derived class supplies just the curve, its copy and its reverse, while
 * starting, stopping and passing on progress stay in the base. The classes come from macros, with
 * a second macro for curves that take a parameter.
 */
#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

// Wraps an interval action and reshapes its progress curve; same duration.
class ActionEase : public ActionInterval {
 public:
  ~ActionEase() override;
  // Retains the action and copies its duration, so a later setDuration() on the inner action
  // doesn't change the wrapper. Call it once per object.
  bool initWithAction(ActionInterval* action);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  ActionInterval* getInnerAction() const { return inner_; }
  // The curve: progress in, eased progress out.
  virtual float ease(float t) const = 0;

 protected:
  // Owned by one retain, released in the destructor. The other methods use it without a null test,
  // so they need a successful initWithAction() first.
  ActionInterval* inner_ = nullptr;
};

// Easing curves, as plain functions for custom actions too.
namespace easing {
// These expect t within 0 to 1. Results may leave that range on the way, as the back and elastic
// curves do.
float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);
// A shorter period gives more swings. It is divided by, so it must not be 0.
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);
// A rate of 1 is a straight line in all three, and higher rates make the curve steeper.
float rateIn(float t, float rate);
float rateOut(float t, float rate);
float rateInOut(float t, float rate);
}  // namespace easing

// The reverse comes back as ActionEase* because its class may be declared further down, as
// EaseExponentialOut is for EaseExponentialIn.
#define ENGINE_DECLARE_EASE(Name, Reverse)            \
  class Name : public ActionEase {                    \
   public:                                            \
    static Name* create(ActionInterval* action);      \
    float ease(float t) const override;               \
    Name* clone() const override;                     \
    ActionEase* reverse() const override;             \
  };

// A name added here needs a matching ENGINE_DEFINE_EASE row in ActionEase.cpp, or its methods have
// no definition.
ENGINE_DECLARE_EASE(EaseExponentialIn, EaseExponentialOut)
ENGINE_DECLARE_EASE(EaseExponentialOut, EaseExponentialIn)
ENGINE_DECLARE_EASE(EaseExponentialInOut, EaseExponentialInOut)
ENGINE_DECLARE_EASE(EaseSineIn, EaseSineOut)
ENGINE_DECLARE_EASE(EaseSineOut, EaseSineIn)
ENGINE_DECLARE_EASE(EaseSineInOut, EaseSineInOut)
ENGINE_DECLARE_EASE(EaseBackIn, EaseBackOut)
ENGINE_DECLARE_EASE(EaseBackOut, EaseBackIn)
ENGINE_DECLARE_EASE(EaseBackInOut, EaseBackInOut)
ENGINE_DECLARE_EASE(EaseBounceIn, EaseBounceOut)
ENGINE_DECLARE_EASE(EaseBounceOut, EaseBounceIn)
ENGINE_DECLARE_EASE(EaseBounceInOut, EaseBounceInOut)

#undef ENGINE_DECLARE_EASE

// Curves with a parameter: elastic (period, 0.3 by default) and power (rate).
#define ENGINE_DECLARE_EASE_PARAM(Name, Param, Default)                   \
  class Name : public ActionEase {                                        \
   public:                                                                \
    static Name* create(ActionInterval* action, float Param = Default);   \
    float ease(float t) const override;                                   \
    Name* clone() const override;                                         \
    ActionEase* reverse() const override;                                 \
                                                                          \
   private:                                                               \
    float param_ = Default;                                               \
  };

ENGINE_DECLARE_EASE_PARAM(EaseElasticIn, period, 0.3f)
ENGINE_DECLARE_EASE_PARAM(EaseElasticOut, period, 0.3f)
ENGINE_DECLARE_EASE_PARAM(EaseElasticInOut, period, 0.3f)
ENGINE_DECLARE_EASE_PARAM(EaseIn, rate, 2.0f)
ENGINE_DECLARE_EASE_PARAM(EaseOut, rate, 2.0f)
ENGINE_DECLARE_EASE_PARAM(EaseInOut, rate, 2.0f)

#undef ENGINE_DECLARE_EASE_PARAM

}  // namespace engine
