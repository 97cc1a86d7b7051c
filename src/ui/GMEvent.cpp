/*
 * Hands out autoreleased events with no callback yet, or null when allocation fails.
 */
#include "ui/GMEvent.h"

#include <new>

GMEvent* GMEvent::create() {
  GMEvent* event = new (std::nothrow) GMEvent();
  if (event) event->autorelease();
  return event;
}
