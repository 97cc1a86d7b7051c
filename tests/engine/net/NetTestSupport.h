#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/base/MainThread.h"

// Waits (up to five seconds) until the network worker has posted `count` pieces of main-thread
// work, without running them: replies must wait for the frame.
inline bool waitForPosted(size_t count = 1) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (engine::MainThread::pending() < count) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}
