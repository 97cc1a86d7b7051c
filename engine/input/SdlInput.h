#pragma once

#include "engine/input/EventKeyboard.h"

union SDL_Event;

namespace engine {

// The desktop program's input: feeds one SDL event to the director's dispatcher.
// - the left mouse button drives touch 0 (window pixels mapped to design units through the
//   director's frame size); fingers drive touches by their id;
// - key presses and releases, with Escape as the back key; typed text to the focused field;
// - window size changes set the frame size; quit ends the director.
// Returns true when the event was one of these.
bool dispatchSdlEvent(const SDL_Event& event);

// The key code of an SDL key (SDL_Keycode); KEY_NONE for keys the game has no use for.
EventKeyboard::KeyCode keyCodeFromSdl(int sdlKeycode);

}  // namespace engine
