/*
 * Defines a listener with one callback for key presses and one for releases.
 */
#pragma once

#include <functional>

#include "engine/input/EventKeyboard.h"
#include "engine/input/EventListener.h"

namespace engine {

class EventListenerKeyboard : public EventListener {
 public:
  static EventListenerKeyboard* create();

  // Either callback may stay empty; the dispatcher then skips this listener for that event.
  std::function<void(EventKeyboard::KeyCode, Event*)> onKeyPressed;
  std::function<void(EventKeyboard::KeyCode, Event*)> onKeyReleased;

 private:
  EventListenerKeyboard() : EventListener(Type::Keyboard) {}
};

}  // namespace engine
