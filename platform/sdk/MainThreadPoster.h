#pragma once

#include <functional>
#include <memory>

#include "engine/base/MainThread.h"

namespace platform {

// Posts a kit's events to the main thread, dropping those still queued when the kit is gone, so
// an answer never runs inside the call that asked and never reaches a dead object.
class MainThreadPoster {
 public:
  MainThreadPoster() : alive_(std::make_shared<char>(0)) {}
  MainThreadPoster(const MainThreadPoster&) = delete;
  MainThreadPoster& operator=(const MainThreadPoster&) = delete;

  void post(std::function<void()> event) {
    std::weak_ptr<char> alive = alive_;
    engine::MainThread::post([alive, event = std::move(event)] {
      if (alive.lock()) event();
    });
  }

 private:
  std::shared_ptr<char> alive_;
};

}  // namespace platform
