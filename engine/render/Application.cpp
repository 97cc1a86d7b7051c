/*
 * Starts the program, runs its frame loop and shuts SDL down. run() creates the renderer, attaches
 * it to the director and launches the delegate, in that order, then alternates between pollEvents
 * and the director's main loop until the director ends or the frame count is reached. pollEvents
 * turns SDL events into touches, keys, text and size changes, and tells the delegate when the
 * window goes to or returns from the background. With a window, frames follow the clock; without
 * one, they advance by a fixed step as fast as they can run.
 */
#include "engine/render/Application.h"

#include <SDL2/SDL.h>
#include <malloc.h>

#include <algorithm>
#include <charconv>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"

namespace engine {

namespace {

// The three ranges work by offset, so SDLK_F5, 4 past SDLK_F1, gives KEY_F1 + 4. Letters, digits
// and function keys must each stay consecutive in KeyCode.
KeyCode keyCodeOf(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::KEY_A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::KEY_0) + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::KEY_F1) + (key - SDLK_F1));
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::KEY_BACK;
    case SDLK_BACKSPACE: return KeyCode::KEY_BACKSPACE;
    case SDLK_TAB: return KeyCode::KEY_TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::KEY_ENTER;
    case SDLK_DELETE: return KeyCode::KEY_DELETE;
    case SDLK_LEFT: return KeyCode::KEY_LEFT_ARROW;
    case SDLK_RIGHT: return KeyCode::KEY_RIGHT_ARROW;
    case SDLK_UP: return KeyCode::KEY_UP_ARROW;
    case SDLK_DOWN: return KeyCode::KEY_DOWN_ARROW;
    case SDLK_HOME: return KeyCode::KEY_HOME;
    case SDLK_END: return KeyCode::KEY_END;
    case SDLK_SPACE: return KeyCode::KEY_SPACE;
    case SDLK_MENU: return KeyCode::KEY_MENU;
    case SDLK_PAUSE: return KeyCode::KEY_PAUSE;
    default: return KeyCode::KEY_NONE;
  }
}

}  // namespace

// Stops at the first bad argument and then returns false with the reason in error; options read
// before it are already stored. When an option is repeated, the last one wins.
bool Application::parseArguments(int argc, char** argv, Options* options, std::string* error) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Advances i past the value so the loop does not read it as an option. The next argument is
    // taken whatever it looks like: "--screenshot --headless" names a file "--headless".
    auto value = [&](const char* name) -> const char* {
      if (i + 1 >= argc) {
        *error = std::string(name) + " needs a value";
        return nullptr;
      }
      return argv[++i];
    };
    if (arg == "--headless") {
      options->headless = true;
    } else if (arg == "--frames") {
      const char* v = value("--frames");
      if (!v) return false;
      long n = 0;
      auto [end, ec] = std::from_chars(v, v + std::strlen(v), n);
      // The whole text must be a number: "12x" stops at the x, an empty value or an overflow sets
      // ec, and "-3" parses but is negative. Zero is allowed and runs no frames.
      if (ec != std::errc() || *end != '\0' || n < 0) {
        *error = std::string("--frames takes a count of frames, not ") + v;
        return false;
      }
      options->frames = n;
    } else if (arg == "--screenshot") {
      const char* v = value("--screenshot");
      if (!v) return false;
      options->screenshot = v;
    } else if (arg == "--resources") {
      const char* v = value("--resources");
      if (!v) return false;
      options->resources = v;
    } else {
      *error = "unknown option " + arg;
      return false;
    }
  }
  return true;
}

Application::Application(Options options) : options_(std::move(options)) {}

// The director is reached through getInstance() and may outlast this object, so it must forget the
// renderer first, though only if it still uses this one. The renderer goes before SDL_Quit because
// its window belongs to SDL.
Application::~Application() {
  Director* director = Director::getInstance();
  if (director->getRenderer() == renderer_.get()) {
    director->setRenderer(nullptr);
    director->setDrawHandler(nullptr);
  }
  renderer_.reset();
  SDL_Quit();
}

// Minimizing a window can bring both a minimized and a focus-lost event; the flag makes the
// delegate hear of it once. enterForeground does the same for restored and focus gained.
void Application::enterBackground(ApplicationDelegate* delegate) {
  if (background_) return;
  background_ = true;
  if (delegate) delegate->applicationDidEnterBackground();
}

void Application::enterForeground(ApplicationDelegate* delegate) {
  if (!background_) return;
  background_ = false;
  if (delegate) delegate->applicationWillEnterForeground();
}

// Empties the whole queue, so all input waiting at the start of a frame is delivered before the
// director runs it.
void Application::pollEvents(ApplicationDelegate* delegate) {
  Director* director = Director::getInstance();
  EventDispatcher* input = director->getEventDispatcher();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        director->end();
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEMOTION:
      case SDL_MOUSEBUTTONUP: {
        if (!renderer_ || !input) break;
        // The event is a union, so the button field may be read only when this is not a motion
        // event; the two lines below choose their member for the same reason.
        if (e.type != SDL_MOUSEMOTION && e.button.button != SDL_BUTTON_LEFT) break;
        int wx = e.type == SDL_MOUSEMOTION ? e.motion.x : e.button.x;
        int wy = e.type == SDL_MOUSEMOTION ? e.motion.y : e.button.y;
        float x = 0, y = 0;
        renderer_->windowToDesign(wx, wy, &x, &y);
        if (e.type == SDL_MOUSEBUTTONDOWN) {
          mouseDown_ = true;
          input->touchBegan(0, Vec2(x, y));
        } else if (e.type == SDL_MOUSEMOTION) {
          // Movement with no button held is not a touch and goes no further.
          if (mouseDown_) input->touchMoved(0, Vec2(x, y));
        } else if (mouseDown_) {
          mouseDown_ = false;
          input->touchEnded(0, Vec2(x, y));
        }
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        if (!input) break;
        KeyCode code = keyCodeOf(e.key.keysym.sym);
        if (code == KeyCode::KEY_NONE) break;
        if (e.type == SDL_KEYDOWN) input->keyPressed(code);
        else input->keyReleased(code);
        break;
      }
      case SDL_TEXTINPUT:
        if (input) input->textInput(e.text.text);
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_LOST:
          case SDL_WINDOWEVENT_MINIMIZED:
            // The release may happen outside the window and never arrive, so a held touch is
            // cancelled here. Clearing the flag also makes a late release be ignored, and the
            // touch does not finish twice.
            if (mouseDown_ && input) {
              mouseDown_ = false;
              input->touchCancelled(0);
            }
            enterBackground(delegate);
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
          case SDL_WINDOWEVENT_RESTORED:
            enterForeground(delegate);
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            director->setFrameSize(Size(static_cast<float>(e.window.data1),
                                        static_cast<float>(e.window.data2)));
            break;
          default:
            break;
        }
        break;
      default:
        break;
    }
  }
}

// Returns 0 after a normal end and 1 when start-up, launch or the screenshot fails. The early
// returns leave the clean-up to the destructor.
int Application::run(ApplicationDelegate* delegate) {
  // Pictures are megabytes each and come and go with sheets: they are mapped on their own and
  // handed back to the system when freed, rather than left in the heap (glibc would otherwise
  // raise this threshold to the size of the first freed picture).
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  // Done before the renderer and the delegate start, so that files they load through FileUtils
  // come from the chosen root.
  if (!options_.resources.empty()) FileUtils::getInstance()->setResourceRoot(options_.resources);
  if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    log("Application: SDL cannot start: %s", SDL_GetError());
    return 1;
  }
  Renderer::Options ro;
  ro.headless = options_.headless;
  ro.title = options_.title;
  renderer_ = Renderer::create(ro);
  if (!renderer_) return 1;
  Director* director = Director::getInstance();
  renderer_->attachTo(director);
  if (renderer_->hasWindow()) {
    int w = 0, h = 0;
    SDL_GetWindowSize(renderer_->window(), &w, &h);
    // The director gets the real window size before the launch, so the delegate can already rely
    // on it. Without a window the director keeps the size it has.
    director->setFrameSize(Size(static_cast<float>(w), static_cast<float>(h)));
    SDL_DisableScreenSaver();  // the game keeps the screen on
  }
  // A null delegate counts as a failed launch, so the loop below runs only with a delegate that
  // has launched.
  if (!delegate || !delegate->applicationDidFinishLaunching()) {
    log("Application: launch failed");
    return 1;
  }

  // Without a window each step is exactly the animation interval, whatever the machine's speed: 60
  // frames at 1/60 s are always one second of game time.
  const bool realTime = renderer_->hasWindow();
  uint64_t last = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  long frames = 0;
  // A negative frame count means no limit. If an event ends the director inside the loop, that
  // frame is still run before this test stops it.
  while (!director->isEnded() && (options_.frames < 0 || frames < options_.frames)) {
    pollEvents(delegate);
    // Read anew each frame, so a changed interval takes effect on the next one.
    const double interval = director->getAnimationInterval();
    float dt = static_cast<float>(interval);
    if (realTime) {
      uint64_t now = SDL_GetPerformanceCounter();
      // A long stall (a dragged window, a breakpoint) counts as one slow frame, not a jump.
      dt = static_cast<float>(std::min((now - last) / frequency, 0.25));
      // Taken before the frame's work, so the next step covers both the work and the sleep, and
      // the time spent below is measured from here.
      last = now;
    }
    director->mainLoop(dt);
    ++frames;
    if (realTime) {
      double spent = (SDL_GetPerformanceCounter() - last) / frequency;
      // Sleeps for what is left of the interval. At 1/60 s with 5 ms spent, 11.67 ms remain and
      // the cast cuts that to 11; a frame that overran does not sleep.
      if (spent < interval) SDL_Delay(static_cast<Uint32>((interval - spent) * 1000));
    }
  }
  if (!options_.screenshot.empty()) {
    // The last frame, or a first one when none ran.
    if (renderer_->framesDrawn() == 0) director->drawScene();
    // A screenshot that cannot be written makes the run fail, so a script calling the program can
    // tell from the result.
    if (!renderer_->saveScreenshot(options_.screenshot)) {
      log("Application: cannot write the screenshot %s", options_.screenshot.c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace engine
