/*
 * Adds a key code and a pressed or released state to Event, both fixed at construction.
 */
#pragma once

#include "engine/input/Event.h"

namespace engine {

class EventKeyboard : public Event {
 public:
  // The back key is code 6, also Escape on the desktop.
  enum class KeyCode : int {
    KEY_NONE = 0,
    KEY_PAUSE = 1,
    KEY_SCROLL_LOCK = 2,
    KEY_PRINT = 3,
    KEY_SYSREQ = 4,
    KEY_BREAK = 5,
    KEY_ESCAPE = 6,
    // Equal to KEY_ESCAPE, so a switch cannot have a case for both; KEY_RETURN and KEY_ENTER share
    // a value too.
    KEY_BACK = 6,
    KEY_BACKSPACE = 7,
    KEY_TAB = 8,
    KEY_RETURN = 9,
    KEY_ENTER = 9,
    KEY_DELETE = 10,
    KEY_LEFT_ARROW = 11,
    KEY_RIGHT_ARROW = 12,
    KEY_UP_ARROW = 13,
    KEY_DOWN_ARROW = 14,
    KEY_HOME = 15,
    KEY_END = 16,
    KEY_SPACE = 17,
    KEY_MENU = 18,
    // Digits run without gaps from 20 to 29, so a code minus KEY_0 is the digit.
    KEY_0 = 20, KEY_1, KEY_2, KEY_3, KEY_4, KEY_5, KEY_6, KEY_7, KEY_8, KEY_9,
    // Letters run from 40 to 65, and the function keys below from 70 to 81.
    KEY_A = 40, KEY_B, KEY_C, KEY_D, KEY_E, KEY_F, KEY_G, KEY_H, KEY_I, KEY_J, KEY_K, KEY_L,
    KEY_M, KEY_N, KEY_O, KEY_P, KEY_Q, KEY_R, KEY_S, KEY_T, KEY_U, KEY_V, KEY_W, KEY_X, KEY_Y,
    KEY_Z,
    KEY_F1 = 70, KEY_F2, KEY_F3, KEY_F4, KEY_F5, KEY_F6, KEY_F7, KEY_F8, KEY_F9, KEY_F10,
    KEY_F11, KEY_F12,
  };

  EventKeyboard(KeyCode code, bool pressed) : Event(Type::Keyboard), code_(code), pressed_(pressed) {}
  KeyCode getKeyCode() const { return code_; }
  bool isPressed() const { return pressed_; }

 private:
  KeyCode code_;
  bool pressed_;
};

using KeyCode = EventKeyboard::KeyCode;

}  // namespace engine
