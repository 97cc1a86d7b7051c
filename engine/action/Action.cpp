/*
 * Binds and unbinds an action's node, changing the generation both times so running composites can
 * notice.
 */
#include "engine/action/Action.h"

namespace engine {

void Action::startWithTarget(Node* target) {
  ++generation_;
  target_ = target;
  originalTarget_ = target;
}

void Action::stop() {
  ++generation_;
  target_ = nullptr;
}

void Action::step(float) {}

void Action::update(float) {}

}  // namespace engine
