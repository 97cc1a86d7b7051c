/*
 * Creates touch listeners, telling autoreleaseOrDelete whether the non-throwing allocation
 * succeeded.
 */
#include "engine/input/EventListenerTouchOneByOne.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
  auto* listener = new (std::nothrow) EventListenerTouchOneByOne();
  return autoreleaseOrDelete(listener, listener != nullptr);
}

}  // namespace engine
