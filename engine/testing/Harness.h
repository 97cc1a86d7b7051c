#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/input/EventKeyboard.h"

namespace engine {

class Director;
class Node;
class Scene;

// Drives the engine headless for a test: a clean director on construction and destruction,
// frames stepped on a virtual clock that also moves the (manual) wall clock, input injected in
// design coordinates, and node look-ups. One at a time.
class Harness {
 public:
  static constexpr double kFrame = 1.0 / 60;

  // Sets SDL's dummy video and audio drivers unless the environment chose others, resets the
  // director and switches the wall clock to a manual reading (start: `wallClockStartMillis`).
  Harness();
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  static constexpr uint64_t kWallClockStart = 1'700'000'000'000ull;

  Director& director();

  // Runs (or replaces with) the scene and enters it now, without running a frame.
  void runScene(Scene* scene);
  Scene* runningScene() const;

  // One frame of dt seconds.
  void step(double dt = kFrame);
  // Frames of 1/60 s covering `seconds`; a remainder shorter than a frame is its own last frame.
  void advance(double seconds);
  // Virtual seconds stepped since construction.
  double time() const { return time_; }
  uint64_t frames() const { return frames_; }

  void setWallClock(uint64_t millis);
  uint64_t wallClock() const;

  // Touch id 0, like the mouse.
  void touchDown(float x, float y);
  void touchMove(float x, float y);
  void touchUp(float x, float y);
  void touchCancel();
  void touchDown(const Vec2& p) { touchDown(p.x, p.y); }
  void touchMove(const Vec2& p) { touchMove(p.x, p.y); }
  void touchUp(const Vec2& p) { touchUp(p.x, p.y); }
  // Down and up at the point, no frame between.
  void tap(float x, float y);
  void tap(const Vec2& p) { tap(p.x, p.y); }
  // Down at `from`, `steps` moves to `to` (one frame after each when framePerMove), up at `to`.
  void drag(const Vec2& from, const Vec2& to, int steps = 10, bool framePerMove = false);

  // Pressed then released.
  void pressKey(EventKeyboard::KeyCode code);
  void pressBack() { pressKey(EventKeyboard::KeyCode::KEY_BACK); }
  void keyDown(EventKeyboard::KeyCode code);
  void keyUp(EventKeyboard::KeyCode code);
  // UTF-8 text to the focused text field.
  void typeText(const std::string& utf8);

  // Look-ups below `root` (the running scene by default), depth first in draw order, root
  // included. Null when nothing matches.
  Node* findByName(const std::string& name, Node* root = nullptr) const;
  Node* findByTag(int tag, Node* root = nullptr) const;
  // Names separated by "/", each a child's name below the previous: "dialog/panel/btn_ok".
  Node* findByPath(const std::string& path, Node* root = nullptr) const;
  Node* findIf(const std::function<bool(Node*)>& predicate, Node* root = nullptr) const;
  std::vector<Node*> findAllIf(const std::function<bool(Node*)>& predicate, Node* root = nullptr) const;
  template <class T>
  T* findByName(const std::string& name, Node* root = nullptr) const {
    return dynamic_cast<T*>(findByName(name, root));
  }

 private:
  Node* rootOr(Node* root) const;

  double time_ = 0;
  uint64_t frames_ = 0;
  double wallRemainderMs_ = 0;
};

}  // namespace engine
