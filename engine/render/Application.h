#pragma once

#include <memory>
#include <string>

namespace engine {

class Renderer;

// What the program's owner (the application delegate) plugs into the frame loop: launch once,
// then the host's background and foreground events (window focus lost or minimised, restored).
class ApplicationDelegate {
 public:
  virtual ~ApplicationDelegate() = default;
  // Runs the first scene; false stops the program before its first frame.
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() {}
  virtual void applicationWillEnterForeground() {}
};

// The program: brings SDL and the renderer up (a window when a display answers, offscreen
// otherwise), launches the delegate and runs the director's frames at the animation interval
// until the director ends or the frame budget is spent. The mouse drives touch 0, Escape is the
// back key, typed text reaches the focused field.
class Application {
 public:
  struct Options {
    bool headless = false;
    long frames = -1;        // frames to run, -1 for no limit
    std::string screenshot;  // PNG of the last frame, when set
    std::string resources;   // resource root, when set
    std::string title = "gmclient";
  };

  // --headless, --frames N, --screenshot FILE, --resources DIR. False with a message on a bad
  // or unknown option.
  static bool parseArguments(int argc, char** argv, Options* options, std::string* error);

  explicit Application(Options options);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The process exit code: 0 after a normal end, 1 when the program could not come up.
  int run(ApplicationDelegate* delegate);

  Renderer* renderer() const { return renderer_.get(); }
  bool inBackground() const { return background_; }

 private:
  void pollEvents(ApplicationDelegate* delegate);
  void enterBackground(ApplicationDelegate* delegate);
  void enterForeground(ApplicationDelegate* delegate);

  Options options_;
  std::unique_ptr<Renderer> renderer_;
  bool background_ = false;
  bool mouseDown_ = false;
};

}  // namespace engine
