#pragma once

#include <string>

#include "engine/input/EventKeyboard.h"

namespace engine {

// The focused text field (an edit box). While one is focused, typed text and editing keys
// (backspace, enter, arrows...) go to it; the back key still goes to the key listeners.
// A field focuses itself with EventDispatcher::setTextInputTarget(this) and must clear the
// target (set null) before it dies or leaves the stage.
class TextInputTarget {
 public:
  virtual ~TextInputTarget() = default;
  // UTF-8 text, as typed (one or more whole characters).
  virtual void onTextInput(const std::string& utf8) = 0;
  // An editing key pressed while focused; true when the field used it.
  virtual bool onTextKey(EventKeyboard::KeyCode code) = 0;
  // Focus moved elsewhere (another field, or none).
  virtual void onTextFocusLost() {}
};

}  // namespace engine
