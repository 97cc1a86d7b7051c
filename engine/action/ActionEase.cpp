/*
 * Reshapes the progress of an interval action without touching its length. The wrapper keeps the
 * clock: the inherited step() turns elapsed time into progress, update() bends it with ease(), and
 * the inner action receives the result through its own update(). The inner action is never
 * stepped, so it must be started and stopped together with the wrapper. The curves are plain
 * functions, and two macros near the end generate the classes that tie a curve to its create,
 * clone and reverse.
 */
#include "engine/action/ActionEase.h"

#include <cmath>
#include <numbers>

namespace engine {

ActionEase::~ActionEase() {
  if (inner_) inner_->release();
}

// Null is refused before anything is retained, which makes create() return null. That also lets
// clone() pass on an inner clone without testing it.
bool ActionEase::initWithAction(ActionInterval* action) {
  if (!action) return false;
  action->retain();
  inner_ = action;
  return ActionInterval::initWithDuration(action->getDuration());
}

// The inner action reads its start state here, so it has to be started before the first update()
// reaches it.
void ActionEase::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void ActionEase::stop() {
  inner_->stop();
  ActionInterval::stop();
}

// A back or elastic curve can hand the inner action a value below 0 or above 1.
void ActionEase::update(float t) { inner_->update(ease(t)); }

namespace easing {

constexpr float kPi = std::numbers::pi_v<float>;

// Without the test, t = 0 would give 2^-10 - 0.001, slightly below zero instead of a true start.
float exponentialIn(float t) { return t == 0 ? 0 : std::pow(2.0f, 10 * (t - 1)) - 0.001f; }
// The test makes the end exact: the formula alone gives 1 - 2^-10, about 0.999, at t = 1.
float exponentialOut(float t) { return t == 1 ? 1 : -std::pow(2.0f, -10 * t) + 1; }
float exponentialInOut(float t) {
  if (t == 0 || t == 1) return t;
  // Doubling t lets each half use a whole curve: 0.25 becomes 0.5 and gives 0.5 * 2^-5, about
  // 0.016. Both halves meet at 0.5.
  t *= 2;
  if (t < 1) return 0.5f * std::pow(2.0f, 10 * (t - 1));
  return 0.5f * (-std::pow(2.0f, -10 * (t - 1)) + 2);
}

float sineIn(float t) { return -std::cos(t * kPi / 2) + 1; }
float sineOut(float t) { return std::sin(t * kPi / 2); }
float sineInOut(float t) { return -0.5f * (std::cos(kPi * t) - 1); }

// With this constant backIn dips to about -0.1 near t = 0.42 before it rises, and backOut passes 1
// by the same amount.
constexpr float kBackOvershoot = 1.70158f;
float backIn(float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }
float backOut(float t) {
  t -= 1;
  return t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1;
}
float backInOut(float t) {
  // The larger constant makes up for halving the curve, so the swing stays about 0.1 at either
  // end.
  constexpr float s = kBackOvershoot * 1.525f;
  t *= 2;
  if (t < 1) return t * t * ((s + 1) * t - s) / 2;
  t -= 2;
  return t * t * ((s + 1) * t + s) / 2 + 1;
}

// Four arcs of one parabola, where 7.5625 is 2.75 squared, so the first reaches 1 at t = 1 / 2.75.
// Each later arc is centred on its own low point (0.75, 0.9375, 0.984375) and touches 1 at both
// edges, which keeps the joins continuous. Change one number and the arcs no longer meet.
float bounceOut(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}
float bounceIn(float t) { return 1 - bounceOut(1 - t); }
float bounceInOut(float t) {
  if (t < 0.5f) return bounceIn(t * 2) * 0.5f;
  return bounceOut(t * 2 - 1) * 0.5f + 0.5f;
}

float elasticIn(float t, float period) {
  if (t == 0 || t == 1) return t;
  // A quarter period of phase puts the sine at -1 when the shifted t is 0, so the curve arrives at
  // exactly 1. The period is a divisor and must not be 0.
  float s = period / 4;
  t -= 1;
  return -std::pow(2.0f, 10 * t) * std::sin((t - s) * kPi * 2 / period);
}
float elasticOut(float t, float period) {
  if (t == 0 || t == 1) return t;
  float s = period / 4;
  return std::pow(2.0f, -10 * t) * std::sin((t - s) * kPi * 2 / period) + 1;
}
float elasticInOut(float t, float period) {
  if (t == 0 || t == 1) return t;
  t *= 2;
  // At the middle the shifted t is 0 and the sine -1, so both branches give 0.5.
  float s = period / 4;
  t -= 1;
  if (t < 0) return -0.5f * std::pow(2.0f, 10 * t) * std::sin((t - s) * kPi * 2 / period);
  return std::pow(2.0f, -10 * t) * std::sin((t - s) * kPi * 2 / period) * 0.5f + 1;
}

float rateIn(float t, float rate) { return std::pow(t, rate); }
// The inverse of rateIn: with rate 2, 0.5 goes to 0.25 there and to about 0.71 here.
float rateOut(float t, float rate) { return std::pow(t, 1 / rate); }
float rateInOut(float t, float rate) {
  t *= 2;
  if (t < 1) return 0.5f * std::pow(t, rate);
  return 1 - 0.5f * std::pow(2 - t, rate);
}

}  // namespace easing

// Reverse pairs the reversed inner action with the opposite curve, because played backwards an
// ease-in is an ease-out: 1 - sineIn(1 - t) equals sineOut(t). An inner action that has no reverse
// makes the result null.
#define ENGINE_DEFINE_EASE(Name, Function, Reverse)                        \
  Name* Name::create(ActionInterval* action) {                             \
    Name* ease = new (std::nothrow) Name();                                \
    return autoreleaseOrDelete(ease, ease && ease->initWithAction(action)); \
  }                                                                        \
  float Name::ease(float t) const { return easing::Function(t); }          \
  Name* Name::clone() const { return create(inner_->clone()); }            \
  ActionEase* Name::reverse() const {                                      \
    ActionInterval* r = inner_->reverse();                                 \
    return r ? Reverse::create(r) : nullptr;                               \
  }

// An in-out curve names itself as its reverse, being symmetric about the middle: sineInOut gives
// about 0.146 at 0.25 and 0.854 at 0.75.
ENGINE_DEFINE_EASE(EaseExponentialIn, exponentialIn, EaseExponentialOut)
ENGINE_DEFINE_EASE(EaseExponentialOut, exponentialOut, EaseExponentialIn)
ENGINE_DEFINE_EASE(EaseExponentialInOut, exponentialInOut, EaseExponentialInOut)
ENGINE_DEFINE_EASE(EaseSineIn, sineIn, EaseSineOut)
ENGINE_DEFINE_EASE(EaseSineOut, sineOut, EaseSineIn)
ENGINE_DEFINE_EASE(EaseSineInOut, sineInOut, EaseSineInOut)
ENGINE_DEFINE_EASE(EaseBackIn, backIn, EaseBackOut)
ENGINE_DEFINE_EASE(EaseBackOut, backOut, EaseBackIn)
ENGINE_DEFINE_EASE(EaseBackInOut, backInOut, EaseBackInOut)
ENGINE_DEFINE_EASE(EaseBounceIn, bounceIn, EaseBounceOut)
ENGINE_DEFINE_EASE(EaseBounceOut, bounceOut, EaseBounceIn)
ENGINE_DEFINE_EASE(EaseBounceInOut, bounceInOut, EaseBounceInOut)

#define ENGINE_DEFINE_EASE_PARAM(Name, Function, Reverse)                   \
  Name* Name::create(ActionInterval* action, float param) {                 \
    Name* ease = new (std::nothrow) Name();                                 \
    if (ease) ease->param_ = param;                                         \
    return autoreleaseOrDelete(ease, ease && ease->initWithAction(action)); \
  }                                                                         \
  float Name::ease(float t) const { return easing::Function(t, param_); }   \
  Name* Name::clone() const { return create(inner_->clone(), param_); }     \
  ActionEase* Name::reverse() const {                                       \
    ActionInterval* r = inner_->reverse();                                  \
    return r ? Reverse::create(r, param_) : nullptr;                        \
  }

ENGINE_DEFINE_EASE_PARAM(EaseElasticIn, elasticIn, EaseElasticOut)
ENGINE_DEFINE_EASE_PARAM(EaseElasticOut, elasticOut, EaseElasticIn)
ENGINE_DEFINE_EASE_PARAM(EaseElasticInOut, elasticInOut, EaseElasticInOut)
ENGINE_DEFINE_EASE_PARAM(EaseIn, rateIn, EaseOut)
ENGINE_DEFINE_EASE_PARAM(EaseOut, rateOut, EaseIn)
ENGINE_DEFINE_EASE_PARAM(EaseInOut, rateInOut, EaseInOut)

}  // namespace engine
