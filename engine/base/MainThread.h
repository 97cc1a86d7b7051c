#pragma once

#include <functional>

namespace engine {

// Work handed to the main thread from any thread (HTTP and download workers, asynchronous texture
// loads, kit callbacks). The director drains it at one fixed point of every frame, so a reply
// never runs inside the call that started it.
class MainThread {
 public:
  static void post(std::function<void()> task);
  // Runs the tasks posted before this call, in posting order; tasks they post wait for the next
  // drain. Returns how many ran. Main thread only.
  static size_t drain();
  static size_t pending();
  static void clear();  // drops queued work (tests between cases)
};

}  // namespace engine
