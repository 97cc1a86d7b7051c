#pragma once

#include <functional>
#include <map>
#include <mutex>

namespace testserver {

// The stand-in servers' clock of whole seconds. Nothing moves it but its owner: a test steps it
// to drive rounds exactly, gm_testserver ticks it once a real second. Listeners run on the
// caller's thread, once per second stepped, outside the clock's lock.
class TestClock {
 public:
  using Listener = std::function<void(long second)>;

  int listen(Listener listener);
  void forget(int id);
  void advance(int seconds = 1);
  long now() const;

 private:
  mutable std::mutex mutex_;
  std::map<int, Listener> listeners_;
  int nextId_ = 0;
  long now_ = 0;
};

}  // namespace testserver
