/*
 * Holds the running scene and the waiting one, each by a reference of its own, and steps the
 * frame. Scene requests only park a scene; applyPendingScene later moves it, with its reference,
 * into the running slot. The three managers live as long as the director, so reset empties them
 * instead of replacing them.
 */
#include "engine/scene/Director.h"

#include "engine/action/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/MainThread.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace engine {

Director* Director::getInstance() {
  // Never destroyed: nodes released during static destruction may still ask for it.
  static Director* director = new Director();
  return director;
}

Director::Director()
    : scheduler_(new Scheduler()),
      actionManager_(new ActionManager()),
      eventDispatcher_(new EventDispatcher()) {}

void Director::runWithScene(Scene* scene) {
  // Only the first scene takes the path below; with one running or waiting this is a replacement.
  if (runningScene_ || nextScene_) {
    replaceScene(scene);
    return;
  }
  if (!scene) return;
  scene->retain();
  nextScene_ = scene;
}

void Director::replaceScene(Scene* scene) {
  if (!scene) return;
  // Retained before the waiting scene is released, so asking twice for the same scene cannot
  // destroy it in between.
  scene->retain();
  // A newer request replaces one still waiting.
  if (nextScene_) nextScene_->release();
  nextScene_ = scene;
}

void Director::applyPendingScene() {
  if (!nextScene_) return;
  Scene* next = nextScene_;
  // Cleared before any hook runs, so a scene requested from onExit or onEnter waits for the next
  // frame.
  nextScene_ = nullptr;
  // The running scene was asked for again: the extra reference goes and it neither exits nor
  // enters.
  if (next == runningScene_) {
    next->release();
    return;
  }
  if (Scene* old = runningScene_) {
    old->onExit();
    old->cleanup();
    // Cleared before the release, so code run by the scene's destruction does not find it as the
    // running one.
    runningScene_ = nullptr;
    old->release();
  }
  runningScene_ = next;
  next->onEnter();
}

void Director::mainLoop(float dt) {
  deltaTime_ = dt;
  applyPendingScene();
  MainThread::drain();
  actionManager_->update(dt);
  scheduler_->update(dt);
  drawScene();
  AutoreleasePool::drain();
  ++totalFrames_;
}

bool Director::drawScene() {
  if (!renderer_ || !drawHandler_ || !runningScene_) return false;
  drawHandler_(runningScene_);
  return true;
}

Vec2 Director::frameToDesign(const Vec2& p) const {
  // An unset or zero frame size falls back to the design size, which also avoids dividing by zero.
  float w = frameSize_.width > 0 ? frameSize_.width : kDesignWidth;
  float h = frameSize_.height > 0 ? frameSize_.height : kDesignHeight;
  // In a 640 x 400 frame, pixel (320, 100) becomes (640, 600): x doubles, and y is (400 - 100) *
  // 2.
  return {p.x * kDesignWidth / w, (h - p.y) * kDesignHeight / h};
}

Vec2 Director::designToFrame(const Vec2& p) const {
  float w = frameSize_.width > 0 ? frameSize_.width : kDesignWidth;
  float h = frameSize_.height > 0 ? frameSize_.height : kDesignHeight;
  // The inverse of frameToDesign: in the same frame (640, 600) gives 320 and 400 - 300 = 100.
  return {p.x * w / kDesignWidth, h - p.y * h / kDesignHeight};
}

void Director::reset() {
  // A waiting scene has not entered yet, so it is released without onExit or cleanup.
  if (nextScene_) {
    Scene* next = nextScene_;
    nextScene_ = nullptr;
    next->release();
  }
  if (Scene* old = runningScene_) {
    old->onExit();
    old->cleanup();
    runningScene_ = nullptr;
    old->release();
  }
  actionManager_->removeAllActions();
  scheduler_->unscheduleAll();
  eventDispatcher_->removeAllEventListeners();
  eventDispatcher_->setTextInputTarget(nullptr);
  MainThread::clear();
  // Objects released by the drain may autorelease more.
  while (AutoreleasePool::drain() > 0) {
  }
  ended_ = false;
  frameSize_ = {kDesignWidth, kDesignHeight};
  animationInterval_ = 1.0 / 60;
  deltaTime_ = 0;
  totalFrames_ = 0;
  renderer_ = nullptr;
  drawHandler_ = nullptr;
}

}  // namespace engine
