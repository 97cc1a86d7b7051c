/*
 * Turns SDL events into calls on the director and its event dispatcher. The caller hands
 * dispatchSdlEvent one event at a time; positions are first converted to design coordinates and
 * keys go through keyCodeFromSdl. The left mouse button and the fingers share the same began,
 * moved, ended calls and are told apart by touch id. The one piece of state kept between events is
 * whether the left button is held, so a drag depends on its press having come through here first.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
// Fingers get ids above the mouse's 0.
constexpr int kFingerIdBase = 1;
// Set by a left press and cleared by its release. Motion and release are ignored while it is
// false, so the dispatcher gets no move or end for touch 0 without a began.
bool g_mouseDown = false;
}  // namespace

EventKeyboard::KeyCode keyCodeFromSdl(int key) {
  using K = EventKeyboard::KeyCode;
  // SDL numbers the letters consecutively, so the offset carries over: SDLK_c is 2 past SDLK_a and
  // gives KEY_A + 2. This needs KEY_A to KEY_Z to stay consecutive in the enum; the digits and F1
  // to F12 below rely on the same.
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<K>(static_cast<int>(K::KEY_A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<K>(static_cast<int>(K::KEY_0) + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<K>(static_cast<int>(K::KEY_F1) + (key - SDLK_F1));
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return K::KEY_BACK;
    case SDLK_BACKSPACE: return K::KEY_BACKSPACE;
    case SDLK_TAB: return K::KEY_TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return K::KEY_ENTER;
    case SDLK_DELETE: return K::KEY_DELETE;
    case SDLK_LEFT: return K::KEY_LEFT_ARROW;
    case SDLK_RIGHT: return K::KEY_RIGHT_ARROW;
    case SDLK_UP: return K::KEY_UP_ARROW;
    case SDLK_DOWN: return K::KEY_DOWN_ARROW;
    case SDLK_HOME: return K::KEY_HOME;
    case SDLK_END: return K::KEY_END;
    case SDLK_SPACE: return K::KEY_SPACE;
    case SDLK_MENU: return K::KEY_MENU;
    case SDLK_PAUSE: return K::KEY_PAUSE;
    default: return K::KEY_NONE;
  }
}

bool dispatchSdlEvent(const SDL_Event& event) {
  Director* director = Director::getInstance();
  EventDispatcher* dispatcher = director->getEventDispatcher();
  auto toDesign = [director](float x, float y) { return director->frameToDesign({x, y}); };
  // SDL reports fingers as fractions of the window from 0 to 1 with y growing downward, so they
  // need no frame size, only scaling and a flip: ny = 0.25 becomes 0.75 of the design height.
  auto fingerToDesign = [](float nx, float ny) {
    return Vec2{nx * Director::kDesignWidth, (1 - ny) * Director::kDesignHeight};
  };
  switch (event.type) {
    case SDL_QUIT:
      director->end();
      return true;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESIZED) {
        director->setFrameSize({static_cast<float>(event.window.data1), static_cast<float>(event.window.data2)});
        return true;
      }
      return false;
    case SDL_MOUSEBUTTONDOWN:
      // SDL can also synthesize mouse events from a finger. Those carry SDL_TOUCH_MOUSEID and are
      // dropped here, in motion and in release, or one finger would drive both touch 0 and its own
      // touch.
      if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) return false;
      g_mouseDown = true;
      dispatcher->touchBegan(0, toDesign(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      return true;
    case SDL_MOUSEMOTION:
      if (!g_mouseDown || event.motion.which == SDL_TOUCH_MOUSEID) return false;
      dispatcher->touchMoved(0, toDesign(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      return true;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT || !g_mouseDown || event.button.which == SDL_TOUCH_MOUSEID) return false;
      g_mouseDown = false;
      dispatcher->touchEnded(0, toDesign(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      return true;
    case SDL_FINGERDOWN:
      // The base keeps SDL's finger 0 off the mouse's id: it becomes touch 1. Motion and release
      // must add the same base to reach the touch begun here.
      dispatcher->touchBegan(kFingerIdBase + static_cast<int>(event.tfinger.fingerId),
                             fingerToDesign(event.tfinger.x, event.tfinger.y));
      return true;
    case SDL_FINGERMOTION:
      dispatcher->touchMoved(kFingerIdBase + static_cast<int>(event.tfinger.fingerId),
                             fingerToDesign(event.tfinger.x, event.tfinger.y));
      return true;
    case SDL_FINGERUP:
      dispatcher->touchEnded(kFingerIdBase + static_cast<int>(event.tfinger.fingerId),
                             fingerToDesign(event.tfinger.x, event.tfinger.y));
      return true;
    case SDL_KEYDOWN: {
      auto code = keyCodeFromSdl(event.key.keysym.sym);
      // An unmapped key is reported as not handled and never reaches the dispatcher. Repeats that
      // SDL sends for a held key are not filtered, so each mapped one is another keyPressed.
      if (code == EventKeyboard::KeyCode::KEY_NONE) return false;
      dispatcher->keyPressed(code);
      return true;
    }
    case SDL_KEYUP: {
      auto code = keyCodeFromSdl(event.key.keysym.sym);
      if (code == EventKeyboard::KeyCode::KEY_NONE) return false;
      dispatcher->keyReleased(code);
      return true;
    }
    case SDL_TEXTINPUT:
      dispatcher->textInput(event.text.text);
      return true;
    default:
      return false;
  }
}

}  // namespace engine
