#pragma once

#include <functional>

#include "engine/action/Action.h"
#include "engine/base/Types.h"

namespace engine {

// An action of no duration: its effect happens on its first step (the next action update after
// it was started, or when a sequence reaches it).
class ActionInstant : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override { return done_; }
  ActionInstant* clone() const override = 0;
  ActionInstant* reverse() const override { return nullptr; }

 private:
  bool done_ = false;
};

class Show : public ActionInstant {
 public:
  static Show* create();
  void update(float t) override;
  Show* clone() const override;
  ActionInstant* reverse() const override;
};

class Hide : public ActionInstant {
 public:
  static Hide* create();
  void update(float t) override;
  Hide* clone() const override;
  ActionInstant* reverse() const override;
};

class ToggleVisibility : public ActionInstant {
 public:
  static ToggleVisibility* create();
  void update(float t) override;
  ToggleVisibility* clone() const override;
  ToggleVisibility* reverse() const override;
};

class Place : public ActionInstant {
 public:
  static Place* create(const Vec2& position);
  void update(float t) override;
  Place* clone() const override;

 private:
  Vec2 position_;
};

// Removes the node from its parent, with cleanup by default (its actions and callbacks stop).
class RemoveSelf : public ActionInstant {
 public:
  static RemoveSelf* create(bool cleanup = true);
  void update(float t) override;
  RemoveSelf* clone() const override;

 private:
  bool cleanup_ = true;
};

// Calls a function object. The function may stop and start actions on its own node.
class CallFunc : public ActionInstant {
 public:
  static CallFunc* create(std::function<void()> function);
  void update(float t) override;
  CallFunc* clone() const override;

 private:
  std::function<void()> function_;
};

// Calls a function object with the target node.
class CallFuncN : public ActionInstant {
 public:
  static CallFuncN* create(std::function<void(Node*)> function);
  void update(float t) override;
  CallFuncN* clone() const override;

 private:
  std::function<void(Node*)> function_;
};

}  // namespace engine
