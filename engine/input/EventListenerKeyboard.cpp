/*
 * Creates keyboard listeners, telling autoreleaseOrDelete whether the non-throwing allocation
 * succeeded.
 */
#include "engine/input/EventListenerKeyboard.h"

namespace engine {

EventListenerKeyboard* EventListenerKeyboard::create() {
  auto* listener = new (std::nothrow) EventListenerKeyboard();
  return autoreleaseOrDelete(listener, listener != nullptr);
}

}  // namespace engine
