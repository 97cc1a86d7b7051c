/*
 * Counts seconds and calls the registered listeners once for each. Each step copies them under the
 * lock and calls the copies after releasing it, so a listener may itself call listen(), forget()
 * or now(); such changes count from the next second.
 */
#include "tools/testserver/host/TestClock.h"

#include <vector>

namespace testserver {

int TestClock::listen(Listener listener) {
  std::lock_guard lock(mutex_);
  listeners_[++nextId_] = std::move(listener);
  return nextId_;
}

void TestClock::forget(int id) {
  std::lock_guard lock(mutex_);
  listeners_.erase(id);
}

void TestClock::advance(int seconds) {
  for (int i = 0; i < seconds; ++i) {
    long second;
    std::vector<Listener> listeners;
    {
      std::lock_guard lock(mutex_);
      second = ++now_;
      for (const auto& [id, listener] : listeners_) listeners.push_back(listener);
    }
    for (const auto& listener : listeners) listener(second);
  }
}

long TestClock::now() const {
  std::lock_guard lock(mutex_);
  return now_;
}

}  // namespace testserver
