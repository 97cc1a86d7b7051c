#pragma once

#include <atomic>
#include <chrono>

namespace testserver {

// The table host's time, in seconds: the wall clock in gm_testserver, a hand-advanced one in
// tests so that turn deadlines and think delays pass exactly when a test says.
class TableClock {
 public:
  virtual ~TableClock() = default;
  virtual double now() const = 0;
};

class WallClock : public TableClock {
 public:
  double now() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Moves only when told; read from the network thread, advanced from the test's.
class ManualClock : public TableClock {
 public:
  double now() const override { return now_.load(); }
  void advance(double seconds) { now_.store(now_.load() + seconds); }

 private:
  std::atomic<double> now_{0};
};

}  // namespace testserver
