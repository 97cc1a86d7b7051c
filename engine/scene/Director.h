#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/Types.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class Renderer;  // engine/render/Renderer.h
class Scene;
class Scheduler;

// The one director: the running scene, the frame loop, the design geometry and the managers
// every node uses. Main thread only.
//
// One frame (mainLoop), in this order:
//   1. a pending scene change: the old scene's onExit and cleanup, then the new scene's onEnter;
//   2. work posted to the main thread (MainThread::drain);
//   3. actions, each in the order it was started (ActionManager);
//   4. updates and keyed callbacks, in the order they were scheduled (Scheduler);
//   5. drawing through the renderer's draw handler, when a renderer is set;
//   6. the autorelease pool drains.
// Input is dispatched by the program (or the harness) between frames.
class Director {
 public:
  static Director* getInstance();

  static constexpr float kDesignWidth = 1280;
  static constexpr float kDesignHeight = 800;

  // Scenes. Both take effect at the start of the next frame; until then getRunningScene()
  // is the old scene (null before the first). A null scene is ignored.
  void runWithScene(Scene* scene);
  void replaceScene(Scene* scene);
  Scene* getRunningScene() const { return runningScene_; }
  // The scene waiting for the next frame, if any.
  Scene* getNextScene() const { return nextScene_; }
  // Step 1 of the frame on its own: lets the harness enter a scene without running a frame.
  void applyPendingScene();

  // The program quits once this was called.
  void end() { ended_ = true; }
  bool isEnded() const { return ended_; }

  // Runs one frame of `dt` seconds.
  void mainLoop(float dt);

  // Design geometry: 1280 x 800, stretched to the frame (exact fit).
  Size getWinSize() const { return {kDesignWidth, kDesignHeight}; }
  Size getVisibleSize() const { return {kDesignWidth, kDesignHeight}; }
  Vec2 getVisibleOrigin() const { return {0, 0}; }
  // The window (device) size in pixels; the harness sets it to test other screens.
  Size getFrameSize() const { return frameSize_; }
  void setFrameSize(const Size& size) { frameSize_ = size; }
  // Window pixels (y down) to design units (y up) and back.
  Vec2 frameToDesign(const Vec2& framePoint) const;
  Vec2 designToFrame(const Vec2& designPoint) const;

  double getAnimationInterval() const { return animationInterval_; }
  void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
  // The last frame's time step, and the count of frames run.
  float getDeltaTime() const { return deltaTime_; }
  uint64_t getTotalFrames() const { return totalFrames_; }

  Scheduler* getScheduler() const { return scheduler_; }
  ActionManager* getActionManager() const { return actionManager_; }
  EventDispatcher* getEventDispatcher() const { return eventDispatcher_; }

  // The renderer is the render layer's; the core only keeps the pointer and calls the handler
  // the renderer registers, once a frame. Both may be unset (headless).
  void setRenderer(Renderer* renderer) { renderer_ = renderer; }
  Renderer* getRenderer() const { return renderer_; }
  void setDrawHandler(std::function<void(Scene*)> handler) { drawHandler_ = std::move(handler); }
  // Draws the running scene now (the handler's job); false without renderer, handler or scene.
  bool drawScene();

  // Back to a clean start for the next test: the scenes dropped (running one exited and cleaned
  // up), every action, callback and listener gone, main-thread work dropped, the pool drained,
  // the frame size, interval and counters back to their defaults, renderer and handler unset.
  void reset();

 private:
  Director();
  ~Director() = delete;

  Scene* runningScene_ = nullptr;
  Scene* nextScene_ = nullptr;
  bool ended_ = false;
  Size frameSize_{kDesignWidth, kDesignHeight};
  double animationInterval_ = 1.0 / 60;
  float deltaTime_ = 0;
  uint64_t totalFrames_ = 0;

  Scheduler* scheduler_;
  ActionManager* actionManager_;
  EventDispatcher* eventDispatcher_;
  Renderer* renderer_ = nullptr;
  std::function<void(Scene*)> drawHandler_;
};

}  // namespace engine
