#pragma once

#include <cstdint>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

// Something a node does over time. Started on a node by Node::runAction, stepped by the action
// manager once a frame (never inside runAction), stopped when done or when stopped.
class Action : public Ref {
 public:
  Action() = default;

  virtual Action* clone() const = 0;
  // The action that undoes this one; null for actions that have none.
  virtual Action* reverse() const { return nullptr; }
  virtual bool isDone() const { return true; }
  // Binds the action to its target and records the start state. Overrides call the base first.
  virtual void startWithTarget(Node* target);
  // Unbinds; called once when the action ends or is stopped. Overrides call the base.
  virtual void stop();
  // Advances by dt seconds.
  virtual void step(float dt);
  // Applies progress t, 0..1 (easing may overshoot).
  virtual void update(float t);

  Node* getTarget() const { return target_; }
  Node* getOriginalTarget() const { return originalTarget_; }
  void setTarget(Node* target) { target_ = target; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 protected:
  // Changes on every start and stop, so a composite notices that one of its parts restarted
  // or stopped it from inside a callback and leaves its loop at once.
  uint32_t generation() const { return generation_; }

  Node* target_ = nullptr;
  Node* originalTarget_ = nullptr;
  int tag_ = kInvalidTag;

 private:
  uint32_t generation_ = 0;
};

// An action with a known length.
class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return duration_; }
  void setDuration(float seconds) { duration_ = seconds; }
  FiniteTimeAction* clone() const override = 0;
  FiniteTimeAction* reverse() const override { return nullptr; }

 protected:
  float duration_ = 0;
};

// Completion tolerance of time comparisons, far below a frame: sums of frame steps and
// durations written as decimals meet within it.
inline constexpr double kActionTimeEpsilon = 1e-6;

}  // namespace engine
