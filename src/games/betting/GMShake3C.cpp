/*
 * Moves the target by random offsets while remembering the last one applied. Each step swaps the
 * old offset for the new, and stopping takes the last one off.
 */
#include "games/betting/GMShake3C.h"

#include <cstdlib>
#include <new>

#include "engine/scene/Node.h"

// With a = -4, b = 4 and r = 0.25 the result is -2.
float fgRangeRand(float a, float b) {
  const float r = static_cast<float>(std::rand() & 0x7fffffff) / 2147483648.f;
  return a + (b - a) * r;
}

GMShake3C* GMShake3C::actionWithDuration(float duration, float strength) {
  return actionWithDuration(duration, strength, strength);
}

GMShake3C* GMShake3C::actionWithDuration(float duration, float strengthX, float strengthY) {
  auto* shake = new (std::nothrow) GMShake3C();
  if (!engine::autoreleaseOrDelete(shake, shake && shake->initWithDuration(duration, strengthX, strengthY))) return nullptr;
  return shake;
}

bool GMShake3C::initWithDuration(float duration, float strengthX, float strengthY) {
  if (!engine::ActionInterval::initWithDuration(duration)) return false;
  strengthX_ = strengthX;
  strengthY_ = strengthY;
  return true;
}

void GMShake3C::update(float) {
  engine::Node* target = getTarget();
  if (!target) return;
  const float rx = fgRangeRand(-strengthX_, strengthX_);
  const float ry = fgRangeRand(-strengthY_, strengthY_);
  const engine::Vec2 at = target->getPosition();
  // Only the difference between offsets is added, so movement from elsewhere is kept. Resting at
  // 100, an offset of 3 gives 103; a following -2 gives 103 - 2 - 3 = 98.
  target->setPosition(engine::Vec2(at.x + rx - lastX_, at.y + ry - lastY_));
  lastX_ = rx;
  lastY_ = ry;
}

// The offset comes off before the base class stops, while the target is still at hand; zeroing it
// keeps a restart from subtracting it twice.
void GMShake3C::stop() {
  if (engine::Node* target = getTarget()) {
    const engine::Vec2 at = target->getPosition();
    target->setPosition(engine::Vec2(at.x - lastX_, at.y - lastY_));
  }
  lastX_ = 0;
  lastY_ = 0;
  engine::ActionInterval::stop();
}

GMShake3C* GMShake3C::clone() const { return actionWithDuration(getDuration(), strengthX_, strengthY_); }
