/*
 * Runs actions over time: step() adds up frame time and passes progress to update(), which the
 * leaf actions turn into a position, scale, angle, colour or percentage. Sequence, Spawn and
 * Repeat convert progress back to seconds and let advanceTo() start, update and stop their parts,
 * so they nest inside each other and inside eases. RepeatForever steps its inner action instead,
 * since it needs that action's own clock. Start state is read in startWithTarget(), which must
 * come before any update. Callbacks may stop or restart a composite midway, so its loops compare
 * generation() after calling into a part.
 */
#include "engine/action/ActionInterval.h"

#include <algorithm>
#include <cmath>

#include "engine/action/ProgressTarget.h"

namespace engine {

namespace {

// Forwards the arguments to the initWithDuration of T itself, so create() and that method must
// agree on their order. A failed init gives null.
template <class T, class... Args>
T* make(Args&&... args) {
  T* action = new (std::nothrow) T();
  return autoreleaseOrDelete(action, action && action->initWithDuration(std::forward<Args>(args)...));
}

// Local progress of a part that spans [start, start + duration] at `time`.
float partProgress(double time, double start, double duration) {
  // A part without length counts as complete, which also keeps the division below away from zero.
  if (duration <= 0) return 1;
  return static_cast<float>(std::clamp((time - start) / duration, 0.0, 1.0));
}

}  // namespace

// ---- ActionInterval -----------------------------------------------------------------------------

bool ActionInterval::initWithDuration(float duration) {
  // A negative length becomes 0, and such an action completes on its first step.
  duration_ = std::max(0.0f, duration);
  elapsed_ = 0;
  return true;
}

void ActionInterval::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
}

void ActionInterval::step(float dt) {
  // The clock isn't capped, because getOvershoot() needs the excess. Only the progress is held at
  // 1, and exactly 1, which end tests such as the one in MoveTo rely on.
  elapsed_ += dt;
  if (duration_ <= 0) {
    update(1);
    return;
  }
  update(static_cast<float>(std::min(1.0, elapsed_ / duration_)));
}

bool ActionInterval::isDone() const { return elapsed_ + kActionTimeEpsilon >= duration_; }

// Time left over after the end: a length of 0.5 with 0.52 elapsed gives 0.02, which RepeatForever
// carries into the next round.
double ActionInterval::getOvershoot() const { return std::max(0.0, elapsed_ - static_cast<double>(duration_)); }

// ---- Sequence -----------------------------------------------------------------------------------

Sequence* Sequence::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
  Sequence* sequence = new (std::nothrow) Sequence();
  return autoreleaseOrDelete(sequence, sequence && sequence->initWithActions(actions));
}

Sequence::~Sequence() {
  for (FiniteTimeAction* a : actions_) a->release();
}

// Null entries are skipped, so ends_ stays in step with actions_. Lengths of 1, 0 and 2 give ends
// of 1, 1 and 3. Retaining here lets the caller's autoreleased parts outlive the pool.
bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
  double total = 0;
  for (FiniteTimeAction* a : actions) {
    if (!a) continue;
    a->retain();
    actions_.push_back(a);
    total += std::max(0.0f, a->getDuration());
    ends_.push_back(total);
  }
  return ActionInterval::initWithDuration(static_cast<float>(total));
}

void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // No part starts yet. Each one starts when its turn comes, so a MoveTo after a MoveBy measures
  // from where the first move left the node.
  current_ = 0;
  currentStarted_ = false;
}

void Sequence::step(float dt) {
  elapsed_ += dt;
  // Passes seconds straight on instead of going through update(), which would round the time to a
  // float fraction and back.
  advanceTo(std::min(elapsed_, static_cast<double>(duration_)));
}

void Sequence::update(float t) { advanceTo(static_cast<double>(t) * duration_); }

// Finishes as many parts as the time covers. With parts of 0.5 and 1 second and time 0.7, the
// first gets progress 1 and is stopped, then the second starts and gets 0.2. A long frame
// therefore skips no part, and instant parts run in order. Time that moves back, as under a back
// ease, doesn't reopen finished parts.
void Sequence::advanceTo(double time) {
  const uint32_t run = generation();
  while (current_ < actions_.size()) {
    FiniteTimeAction* part = actions_[current_];
    if (!currentStarted_) {
      // Set before the call, so that a stop() coming from inside the part's start still finds it
      // started and stops it.
      currentStarted_ = true;
      part->startWithTarget(target_);
      if (generation() != run) return;
    }
    double end = ends_[current_];
    double start = end - std::max(0.0f, part->getDuration());
    bool finished = time + kActionTimeEpsilon >= end;
    part->update(finished ? 1.0f : partProgress(time, start, end - start));
    // A callback in the part stopped or restarted this sequence: its rest is cancelled.
    if (generation() != run) return;
    if (!finished) return;
    // Reached after the part has seen progress 1, so its end state is applied before it is
    // unbound.
    part->stop();
    ++current_;
    currentStarted_ = false;
  }
}

void Sequence::stop() {
  // At most one part is running: earlier ones were stopped as they finished and later ones haven't
  // started. Clearing the flag first keeps a nested stop() from stopping the part twice.
  if (current_ < actions_.size() && currentStarted_) {
    currentStarted_ = false;
    actions_[current_]->stop();
  }
  ActionInterval::stop();
}

// Copies the parts, not the progress. The copy is unstarted and shares no part with this one, so
// both can run at once.
Sequence* Sequence::clone() const {
  std::vector<FiniteTimeAction*> copies;
  for (FiniteTimeAction* a : actions_) copies.push_back(a->clone());
  return createWithVector(copies);
}

Sequence* Sequence::reverse() const {
  std::vector<FiniteTimeAction*> reversed;
  for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
    FiniteTimeAction* r = (*it)->reverse();
    // One part without a reverse makes the whole sequence irreversible, rather than leaving a gap
    // in it.
    if (!r) return nullptr;
    reversed.push_back(r);
  }
  return createWithVector(reversed);
}

// ---- Spawn --------------------------------------------------------------------------------------

Spawn* Spawn::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
  Spawn* spawn = new (std::nothrow) Spawn();
  return autoreleaseOrDelete(spawn, spawn && spawn->initWithActions(actions));
}

Spawn::~Spawn() {
  for (FiniteTimeAction* a : actions_) a->release();
}

// The longest part sets the length. finished_ gets one flag per kept part, and nulls are dropped
// before it is sized.
bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
  float longest = 0;
  for (FiniteTimeAction* a : actions) {
    if (!a) continue;
    a->retain();
    actions_.push_back(a);
    longest = std::max(longest, a->getDuration());
  }
  finished_.assign(actions_.size(), false);
  return ActionInterval::initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  const uint32_t run = generation();
  // A rerun must clear the flags left by the last run, or advanceTo() would skip the parts.
  finished_.assign(actions_.size(), false);
  for (FiniteTimeAction* a : actions_) {
    a->startWithTarget(target);
    // A part's start stopped or restarted this spawn, so going on would start parts for a run that
    // is over.
    if (generation() != run) return;
  }
}

void Spawn::step(float dt) {
  elapsed_ += dt;
  advanceTo(std::min(elapsed_, static_cast<double>(duration_)));
}

void Spawn::update(float t) { advanceTo(static_cast<double>(t) * duration_); }

// Every part measures from the same zero. At time 0.6, parts of 0.5 and 1 second get progress 1
// and 0.6, and the first is stopped and left out from then on. A part of no length finishes on the
// first pass.
void Spawn::advanceTo(double time) {
  const uint32_t run = generation();
  for (size_t i = 0; i < actions_.size(); ++i) {
    if (finished_[i]) continue;
    FiniteTimeAction* part = actions_[i];
    double d = std::max(0.0f, part->getDuration());
    bool finished = time + kActionTimeEpsilon >= d;
    part->update(finished ? 1.0f : partProgress(time, 0, d));
    if (generation() != run) return;
    if (finished) {
      // Flagged before the call, so a stop() of the whole spawn from within doesn't stop this part
      // again.
      finished_[i] = true;
      part->stop();
    }
  }
}

void Spawn::stop() {
  for (size_t i = 0; i < actions_.size(); ++i)
    if (!finished_[i]) {
      finished_[i] = true;
      actions_[i]->stop();
    }
  ActionInterval::stop();
}

Spawn* Spawn::clone() const {
  std::vector<FiniteTimeAction*> copies;
  for (FiniteTimeAction* a : actions_) copies.push_back(a->clone());
  return createWithVector(copies);
}

// The reversed parts again begin together. A shorter part therefore runs at the start of the
// reverse, not delayed to its end.
Spawn* Spawn::reverse() const {
  std::vector<FiniteTimeAction*> reversed;
  for (FiniteTimeAction* a : actions_) {
    FiniteTimeAction* r = a->reverse();
    if (!r) return nullptr;
    reversed.push_back(r);
  }
  return createWithVector(reversed);
}

// ---- Repeat -------------------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
  Repeat* repeat = new (std::nothrow) Repeat();
  return autoreleaseOrDelete(repeat, repeat && repeat->initWithAction(action, times));
}

Repeat::~Repeat() {
  if (inner_) inner_->release();
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned times) {
  if (!action) return false;
  action->retain();
  inner_ = action;
  times_ = times;
  // Three rounds of 0.5 make 1.5 seconds. Zero times is accepted and gives an action that is done
  // at once.
  return ActionInterval::initWithDuration(std::max(0.0f, action->getDuration()) * static_cast<float>(times));
}

void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  completed_ = 0;
  innerStarted_ = false;
}

void Repeat::step(float dt) {
  elapsed_ += dt;
  advanceTo(std::min(elapsed_, static_cast<double>(duration_)));
}

void Repeat::update(float t) { advanceTo(static_cast<double>(t) * duration_); }

// Counts rounds, not time. With an instant inner action the length is 0, and a test on time would
// report done before a single round had run.
bool Repeat::isDone() const { return completed_ >= times_; }

// Inner length 0.5, three times, at time 1.2: two rounds finish, and the third gets (1.2 - 1) /
// 0.5 = 0.4. One long frame can complete several rounds, each with its own start, final update and
// stop.
void Repeat::advanceTo(double time) {
  const uint32_t run = generation();
  const double d = std::max(0.0f, inner_->getDuration());
  while (completed_ < times_) {
    if (!innerStarted_) {
      innerStarted_ = true;
      inner_->startWithTarget(target_);
      if (generation() != run) return;
    }
    // The whole length is a float product and step() caps time at it, so after many rounds it can
    // fall short of start + d by more than the tolerance. Testing that sum would leave the last
    // round unfinished for good.
    double start = d * completed_;
    // The last round ends with the whole; the others at their share of it.
    bool finished = completed_ + 1 == times_ ? time + kActionTimeEpsilon >= duration_
                                             : time + kActionTimeEpsilon >= start + d;
    inner_->update(finished ? 1.0f : partProgress(time, start, d));
    if (generation() != run) return;
    if (!finished) return;
    inner_->stop();
    ++completed_;
    innerStarted_ = false;
  }
}

void Repeat::stop() {
  // Between rounds, and before the first, the inner action isn't running and must not be stopped.
  if (innerStarted_) {
    innerStarted_ = false;
    inner_->stop();
  }
  ActionInterval::stop();
}

Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }

Repeat* Repeat::reverse() const {
  FiniteTimeAction* r = inner_->reverse();
  // The order of equal rounds doesn't matter, so reversing the inner action is enough.
  return r ? create(r, times_) : nullptr;
}

// ---- RepeatForever ------------------------------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) {
  RepeatForever* repeat = new (std::nothrow) RepeatForever();
  return autoreleaseOrDelete(repeat, repeat && repeat->initWithAction(action));
}

RepeatForever::~RepeatForever() {
  if (inner_) inner_->release();
}

bool RepeatForever::initWithAction(ActionInterval* action) {
  if (!action) return false;
  action->retain();
  inner_ = action;
  // An endless action has no length to report, so an enclosing composite would count it as 0
  // seconds.
  return ActionInterval::initWithDuration(0);
}

void RepeatForever::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

// An inner length of 0.5 that reaches 0.52 is restarted and at once stepped by 0.02. Without this
// carry each round would lose part of a frame and the rhythm would drift.
void RepeatForever::step(float dt) {
  const uint32_t run = generation();
  inner_->step(dt);
  if (generation() != run) return;
  // A round of zero length runs once a frame, not without end; and a long frame over a very
  // short round stops after a bounded number of rounds.
  constexpr int kMaxRoundsPerStep = 10000;
  for (int rounds = 0; inner_->isDone() && rounds < kMaxRoundsPerStep; ++rounds) {
    // Must be read before the restart, which sets the inner clock back to 0.
    double overshoot = inner_->getOvershoot();
    inner_->startWithTarget(target_);
    if (generation() != run) return;
    if (overshoot <= kActionTimeEpsilon || inner_->getDuration() <= 0) return;
    // The leftover may cover another whole round, which is why the loop tests isDone() again.
    inner_->step(static_cast<float>(overshoot));
    if (generation() != run) return;
  }
}

void RepeatForever::stop() {
  inner_->stop();
  ActionInterval::stop();
}

RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }

RepeatForever* RepeatForever::reverse() const {
  ActionInterval* r = inner_->reverse();
  return r ? create(r) : nullptr;
}

// ---- DelayTime ----------------------------------------------------------------------------------

DelayTime* DelayTime::create(float duration) { return make<DelayTime>(duration); }
DelayTime* DelayTime::clone() const { return create(duration_); }
// A wait is the same backwards. Returning one instead of null lets a sequence with delays be
// reversed.
DelayTime* DelayTime::reverse() const { return create(duration_); }

// ---- moves --------------------------------------------------------------------------------------

MoveBy* MoveBy::create(float duration, const Vec2& delta) { return make<MoveBy>(duration, delta); }

bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
  delta_ = delta;
  return ActionInterval::initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // With both points equal, the first update sees no outside movement.
  previousPosition_ = startPosition_ = target->getPosition();
}

// Works from the node's present position so that several moves can overlap. Take a start of 0 and
// a delta of 100: halfway the node is put at 50, something else drags it to 60, and the base moves
// by 10, so the move ends at 110.
void MoveBy::update(float t) {
  if (!target_) return;
  // Another move (or a drag) since the last update is added in.
  Vec2 current = target_->getPosition();
  startPosition_ += current - previousPosition_;
  Vec2 next = startPosition_ + delta_ * t;
  target_->setPosition(next);
  previousPosition_ = next;
}

MoveBy* MoveBy::clone() const { return create(duration_, delta_); }
MoveBy* MoveBy::reverse() const { return create(duration_, -delta_); }

MoveTo* MoveTo::create(float duration, const Vec2& position) { return make<MoveTo>(duration, position); }

bool MoveTo::initWithDuration(float duration, const Vec2& position) {
  end_ = position;
  return ActionInterval::initWithDuration(duration);
}

// The delta depends on where the node stands, so it is worked out again at each start. The base
// call comes first because it fills startPosition_.
void MoveTo::startWithTarget(Node* target) {
  MoveBy::startWithTarget(target);
  initialStart_ = startPosition_;
  delta_ = end_ - startPosition_;
}

void MoveTo::update(float t) {
  MoveBy::update(t);
  // Land exactly on the point when nothing else moved the node.
  if (target_ && t == 1 && startPosition_ == initialStart_) {
    target_->setPosition(end_);
    previousPosition_ = end_;
  }
}

// Copies the destination, as delta_ belongs to one run's starting point.
MoveTo* MoveTo::clone() const { return create(duration_, end_); }

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
  return make<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::initWithDuration(float duration, const Vec2& delta, float height, int jumps) {
  delta_ = delta;
  height_ = height;
  // Zero or a negative count is taken as one jump.
  jumps_ = std::max(1, jumps);
  return ActionInterval::initWithDuration(duration);
}

void JumpBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  previousPosition_ = startPosition_ = target->getPosition();
}

// Each jump is the parabola 4f(1 - f), which is 0 at both ends and 1 in the middle. With two
// jumps, t = 0.25 gives f = 0.5, the full height above the straight line. Outside movement is
// added in as for MoveBy.
void JumpBy::update(float t) {
  if (!target_) return;
  float frac = std::fmod(t * static_cast<float>(jumps_), 1.0f);
  if (t == 1) frac = 0;  // back on the line at the end
  float y = height_ * 4 * frac * (1 - frac) + delta_.y * t;
  float x = delta_.x * t;
  Vec2 current = target_->getPosition();
  startPosition_ += current - previousPosition_;
  Vec2 next = startPosition_ + Vec2{x, y};
  target_->setPosition(next);
  previousPosition_ = next;
}

JumpBy* JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }
JumpBy* JumpBy::reverse() const { return create(duration_, -delta_, height_, jumps_); }

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
  return make<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::initWithDuration(float duration, const Vec2& position, float height, int jumps) {
  end_ = position;
  // The zero delta is a placeholder until startWithTarget() knows the distance.
  return JumpBy::initWithDuration(duration, Vec2{}, height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
  JumpBy::startWithTarget(target);
  delta_ = end_ - startPosition_;
}

JumpTo* JumpTo::clone() const { return create(duration_, end_, height_, jumps_); }

namespace {
// Blends four values along one axis: t = 0 gives a, t = 1 gives d, and the middle weighs them 1/8,
// 3/8, 3/8 and 1/8. The curve is pulled towards b and c but generally doesn't pass through them.
float cubicBezier(float a, float b, float c, float d, float t) {
  float u = 1 - t;
  return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}
}  // namespace

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
  return make<BezierBy>(duration, config);
}

bool BezierBy::initWithDuration(float duration, const BezierConfig& config) {
  config_ = config;
  return ActionInterval::initWithDuration(duration);
}

void BezierBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  previousPosition_ = startPosition_ = target->getPosition();
}

void BezierBy::update(float t) {
  if (!target_) return;
  // The curve begins at 0 because its points are offsets from the start position.
  float x = cubicBezier(0, config_.controlPoint_1.x, config_.controlPoint_2.x, config_.endPosition.x, t);
  float y = cubicBezier(0, config_.controlPoint_1.y, config_.controlPoint_2.y, config_.endPosition.y, t);
  Vec2 current = target_->getPosition();
  startPosition_ += current - previousPosition_;
  Vec2 next = startPosition_ + Vec2{x, y};
  target_->setPosition(next);
  previousPosition_ = next;
}

BezierBy* BezierBy::clone() const { return create(duration_, config_); }

// Follows the same path back, so the control points swap places and are measured from the old end.
// With points (20, 50) and (80, 50) and end (100, 0), the reverse has (-20, 50), (-80, 50) and
// (-100, 0).
BezierBy* BezierBy::reverse() const {
  BezierConfig r;
  r.controlPoint_1 = config_.controlPoint_2 - config_.endPosition;
  r.controlPoint_2 = config_.controlPoint_1 - config_.endPosition;
  r.endPosition = -config_.endPosition;
  return create(duration_, r);
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
  return make<BezierTo>(duration, config);
}

bool BezierTo::initWithDuration(float duration, const BezierConfig& config) {
  // Kept apart because startWithTarget() overwrites config_ with offsets. A second run or a clone
  // needs the original points.
  absolute_ = config;
  return BezierBy::initWithDuration(duration, config);
}

void BezierTo::startWithTarget(Node* target) {
  BezierBy::startWithTarget(target);
  // Turns absolute points into the offsets BezierBy::update() expects, using the start position
  // its base has just read.
  config_.controlPoint_1 = absolute_.controlPoint_1 - startPosition_;
  config_.controlPoint_2 = absolute_.controlPoint_2 - startPosition_;
  config_.endPosition = absolute_.endPosition - startPosition_;
}

BezierTo* BezierTo::clone() const { return create(duration_, absolute_); }

// ---- scale --------------------------------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) { return make<ScaleTo>(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
  return make<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
  endX_ = scaleX;
  endY_ = scaleY;
  return ActionInterval::initWithDuration(duration);
}

// Fills separate final values, which ScaleBy then replaces, so update() serves both classes.
void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
  deltaX_ = endX_ - startX_;
  deltaY_ = endY_ - startY_;
  finalX_ = endX_;
  finalY_ = endY_;
}

void ScaleTo::update(float t) {
  if (!target_) return;
  // The end exactly, not start + delta rounded.
  if (t == 1) {
    target_->setScale(finalX_, finalY_);
    return;
  }
  target_->setScale(startX_ + deltaX_ * t, startY_ + deltaY_ * t);
}

ScaleTo* ScaleTo::clone() const { return create(duration_, endX_, endY_); }

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
  ScaleBy* action = new (std::nothrow) ScaleBy();
  return autoreleaseOrDelete(action, action && action->initWithDuration(duration, scaleX, scaleY));
}

// A node at scale 2 with factor 1.5 ends at 3, so the delta is 1. This runs after the base call,
// which has treated the factors as absolute scales.
void ScaleBy::startWithTarget(Node* target) {
  ScaleTo::startWithTarget(target);
  // The end values hold the factors.
  finalX_ = startX_ * endX_;
  finalY_ = startY_ * endY_;
  deltaX_ = finalX_ - startX_;
  deltaY_ = finalY_ - startY_;
}

// endX_ and endY_ are still the factors here, since the computed scales go into finalX_ and
// finalY_.
ScaleBy* ScaleBy::clone() const { return create(duration_, endX_, endY_); }

ScaleBy* ScaleBy::reverse() const {
  // A factor of 0 can't be undone. Otherwise the inverse is used, so a doubling is reversed by
  // 0.5.
  if (endX_ == 0 || endY_ == 0) return nullptr;
  return create(duration_, 1 / endX_, 1 / endY_);
}

// ---- rotation -----------------------------------------------------------------------------------

RotateTo* RotateTo::create(float duration, float degrees) { return make<RotateTo>(duration, degrees); }

bool RotateTo::initWithDuration(float duration, float degrees) {
  destination_ = degrees;
  return ActionInterval::initWithDuration(duration);
}

// Takes the shorter way round: from 350 to 10 the difference is -340, which becomes +20. At most
// one full turn is added or removed, and exactly 180 is kept as it is.
void RotateTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = std::fmod(target->getRotation(), 360.0f);
  diff_ = destination_ - start_;
  if (diff_ > 180) diff_ -= 360;
  if (diff_ < -180) diff_ += 360;
}

void RotateTo::update(float t) {
  if (target_) target_->setRotation(start_ + diff_ * t);
}

RotateTo* RotateTo::clone() const { return create(duration_, destination_); }

RotateBy* RotateBy::create(float duration, float degrees) { return make<RotateBy>(duration, degrees); }

bool RotateBy::initWithDuration(float duration, float degrees) {
  delta_ = degrees;
  return ActionInterval::initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Not reduced to one turn, and the delta isn't shortened, so 720 degrees spins the node twice.
  start_ = target->getRotation();
}

void RotateBy::update(float t) {
  if (target_) target_->setRotation(start_ + delta_ * t);
}

RotateBy* RotateBy::clone() const { return create(duration_, delta_); }
RotateBy* RotateBy::reverse() const { return create(duration_, -delta_); }

// ---- look ---------------------------------------------------------------------------------------

namespace {
// Works on ints and clamps last, because a tint delta or an overshooting ease can pass the byte
// range. From 200 to 0 at 0.25 gives 150, while from 0 to 255 at 1.1 gives 280.5, held to 255. A
// plain cast could not hold such a value.
uint8_t lerpByte(int from, int to, float t) {
  float v = static_cast<float>(from) + static_cast<float>(to - from) * t;
  return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}
}  // namespace

FadeTo* FadeTo::create(float duration, uint8_t opacity) { return make<FadeTo>(duration, opacity); }

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
  to_ = opacity;
  return ActionInterval::initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // The fade begins at the node's present opacity, so an interrupted fade carries on without a
  // jump.
  from_ = target->getOpacity();
}

void FadeTo::update(float t) {
  if (target_) target_->setOpacity(lerpByte(from_, to_, t));
}

FadeTo* FadeTo::clone() const { return create(duration_, to_); }
// Goes back to the opacity found at the last start, so ask for it after this action has been
// started.
FadeTo* FadeTo::reverse() const { return create(duration_, from_); }

// A fade to 255 from whatever opacity the node has. It doesn't set the node to 0 first.
FadeIn* FadeIn::create(float duration) {
  FadeIn* action = new (std::nothrow) FadeIn();
  return autoreleaseOrDelete(action, action && action->initWithDuration(duration, 255));
}

FadeIn* FadeIn::clone() const { return create(duration_); }
// Needs no earlier start, unlike the reverse of FadeTo, because the target is fixed at 0.
FadeTo* FadeIn::reverse() const { return FadeOut::create(duration_); }

FadeOut* FadeOut::create(float duration) {
  FadeOut* action = new (std::nothrow) FadeOut();
  return autoreleaseOrDelete(action, action && action->initWithDuration(duration, 0));
}

FadeOut* FadeOut::clone() const { return create(duration_); }
FadeTo* FadeOut::reverse() const { return FadeIn::create(duration_); }

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
  return make<TintTo>(duration, Color3B{red, green, blue});
}

TintTo* TintTo::create(float duration, const Color3B& color) { return make<TintTo>(duration, color); }

bool TintTo::initWithDuration(float duration, const Color3B& color) {
  to_ = color;
  return ActionInterval::initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  from_ = target->getColor();
}

// The three channels move separately but share one progress, so they arrive together.
void TintTo::update(float t) {
  if (target_)
    target_->setColor(Color3B{lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t),
                              lerpByte(from_.b, to_.b, t)});
}

TintTo* TintTo::clone() const { return create(duration_, to_); }

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
  return make<TintBy>(duration, deltaRed, deltaGreen, deltaBlue);
}

bool TintBy::initWithDuration(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
  deltaR_ = deltaRed;
  deltaG_ = deltaGreen;
  deltaB_ = deltaBlue;
  return ActionInterval::initWithDuration(duration);
}

void TintBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  Color3B c = target->getColor();
  fromR_ = c.r;
  fromG_ = c.g;
  fromB_ = c.b;
}

// The sum may lie outside a byte: red 200 with +100 aims at 300, is 250 halfway and stays at 255
// from t = 0.55. Clamping the aim first would slow the change instead.
void TintBy::update(float t) {
  if (target_)
    target_->setColor(Color3B{lerpByte(fromR_, fromR_ + deltaR_, t), lerpByte(fromG_, fromG_ + deltaG_, t),
                              lerpByte(fromB_, fromB_ + deltaB_, t)});
}

TintBy* TintBy::clone() const { return create(duration_, deltaR_, deltaG_, deltaB_); }

TintBy* TintBy::reverse() const {
  // Negating an int16_t yields an int, hence the casts back.
  return create(duration_, static_cast<int16_t>(-deltaR_), static_cast<int16_t>(-deltaG_),
                static_cast<int16_t>(-deltaB_));
}

// ---- flips and progress -------------------------------------------------------------------------

OrbitFlip* OrbitFlip::create(float duration, float radius, float deltaRadius, float angleZ,
                             float deltaAngleZ, float angleX, float deltaAngleX) {
  return make<OrbitFlip>(duration, radius, deltaRadius, angleZ, deltaAngleZ, angleX, deltaAngleX);
}

bool OrbitFlip::initWithDuration(float duration, float radius, float deltaRadius, float angleZ,
                                 float deltaAngleZ, float angleX, float deltaAngleX) {
  radius_ = radius;
  deltaRadius_ = deltaRadius;
  angleZ_ = angleZ;
  deltaAngleZ_ = deltaAngleZ;
  angleX_ = angleX;
  deltaAngleX_ = deltaAngleX;
  return ActionInterval::initWithDuration(duration);
}

// Runs from the given angle, not the node's own: 0 with a delta of 90 shows 45 halfway. The first
// update therefore replaces whatever flip angle the node had.
void OrbitFlip::update(float t) {
  if (target_) target_->setFlipAngle(angleZ_ + deltaAngleZ_ * t);
}

OrbitFlip* OrbitFlip::clone() const {
  return create(duration_, radius_, deltaRadius_, angleZ_, deltaAngleZ_, angleX_, deltaAngleX_);
}

// Starts where this one ends and negates the changes: 0 with +90 becomes 90 with -90.
OrbitFlip* OrbitFlip::reverse() const {
  return create(duration_, radius_ + deltaRadius_, -deltaRadius_, angleZ_ + deltaAngleZ_, -deltaAngleZ_,
                angleX_ + deltaAngleX_, -deltaAngleX_);
}

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
  return make<ProgressFromTo>(duration, fromPercentage, toPercentage);
}

bool ProgressFromTo::initWithDuration(float duration, float fromPercentage, float toPercentage) {
  from_ = fromPercentage;
  to_ = toPercentage;
  return ActionInterval::initWithDuration(duration);
}

void ProgressFromTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // A node that isn't a ProgressTarget leaves this null. The action then just runs out its time,
  // so a sequence holding it keeps its timing.
  progress_ = dynamic_cast<ProgressTarget*>(target);
}

void ProgressFromTo::update(float t) {
  if (target_ && progress_) progress_->setPercentage(from_ + (to_ - from_) * t);
}

ProgressFromTo* ProgressFromTo::clone() const { return create(duration_, from_, to_); }
// Both ends are given up front, so the reverse is available before any start.
ProgressFromTo* ProgressFromTo::reverse() const { return create(duration_, to_, from_); }

ProgressTo* ProgressTo::create(float duration, float toPercentage) {
  return make<ProgressTo>(duration, toPercentage);
}

bool ProgressTo::initWithDuration(float duration, float toPercentage) {
  to_ = toPercentage;
  return ActionInterval::initWithDuration(duration);
}

void ProgressTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  progress_ = dynamic_cast<ProgressTarget*>(target);
  // Read at each start, so the bar moves on from where it stands. The 0 is never shown, as
  // update() does nothing without a progress target.
  from_ = progress_ ? progress_->getPercentage() : 0;
}

void ProgressTo::update(float t) {
  if (target_ && progress_) progress_->setPercentage(from_ + (to_ - from_) * t);
}

// Copies the goal alone, and the copy reads its own starting percentage.
ProgressTo* ProgressTo::clone() const { return create(duration_, to_); }

}  // namespace engine
