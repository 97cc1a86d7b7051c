/*
 * Performs one-shot effects on a node: visibility, position, removal or a callback. The effect
 * sits in update(), which step() calls once with progress 1 and which a composite may call
 * directly. The effects test the target first, so an action that is already unbound does nothing.
 */
#include "engine/action/ActionInstant.h"

namespace engine {

namespace {
// Builds with the default constructor and leaves the result to autorelease, so a caller who wants
// to keep it must retain it. Callers fill in their fields afterwards, once they know it isn't
// null.
template <class T>
T* make() {
  T* action = new (std::nothrow) T();
  return autoreleaseOrDelete(action, action != nullptr);
}
}  // namespace

void ActionInstant::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  done_ = false;
}

void ActionInstant::step(float) {
  // Marked before the effect, because a callback may restart this action, which clears the flag.
  // Setting it afterwards would end the new run before its first step.
  done_ = true;
  update(1);
}

Show* Show::create() { return make<Show>(); }
void Show::update(float) {
  if (target_) target_->setVisible(true);
}
Show* Show::clone() const { return create(); }
ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return make<Hide>(); }
void Hide::update(float) {
  if (target_) target_->setVisible(false);
}
Hide* Hide::clone() const { return create(); }
ActionInstant* Hide::reverse() const { return Show::create(); }

ToggleVisibility* ToggleVisibility::create() { return make<ToggleVisibility>(); }
void ToggleVisibility::update(float) {
  if (target_) target_->setVisible(!target_->isVisible());
}
ToggleVisibility* ToggleVisibility::clone() const { return create(); }
ToggleVisibility* ToggleVisibility::reverse() const { return create(); }

Place* Place::create(const Vec2& position) {
  Place* action = make<Place>();
  if (action) action->position_ = position;
  return action;
}
void Place::update(float) {
  if (target_) target_->setPosition(position_);
}
Place* Place::clone() const { return create(position_); }

RemoveSelf* RemoveSelf::create(bool cleanup) {
  RemoveSelf* action = make<RemoveSelf>();
  if (action) action->cleanup_ = cleanup;
  return action;
}
// Removal with cleanup can stop this very action, so nothing here touches the object afterwards.
void RemoveSelf::update(float) {
  if (target_) target_->removeFromParent(cleanup_);
}
RemoveSelf* RemoveSelf::clone() const { return create(cleanup_); }

CallFunc* CallFunc::create(std::function<void()> function) {
  CallFunc* action = make<CallFunc>();
  if (action) action->function_ = std::move(function);
  return action;
}
void CallFunc::update(float) {
  // A copy: the function may stop this action and let it go.
  if (target_ && function_) {
    auto function = function_;
    function();
  }
}
CallFunc* CallFunc::clone() const { return create(function_); }

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
  CallFuncN* action = make<CallFuncN>();
  if (action) action->function_ = std::move(function);
  return action;
}
void CallFuncN::update(float) {
  // An empty function is skipped, since calling an empty std::function throws. The copy below
  // keeps the callable alive if its call lets this action go.
  if (target_ && function_) {
    auto function = function_;
    function(target_);
  }
}
CallFuncN* CallFuncN::clone() const { return create(function_); }

}  // namespace engine
