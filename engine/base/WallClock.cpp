/*
 * Reads the system clock unless a manual reading is switched on; both the switch and the reading
 * are atomics shared by the whole program.
 */
#include "engine/base/WallClock.h"

#include <atomic>
#include <chrono>

namespace engine {

namespace {
std::atomic<bool> g_manual{false};
std::atomic<uint64_t> g_manualMillis{0};
}  // namespace

uint64_t WallClock::nowMillis() {
  if (g_manual.load(std::memory_order_acquire)) return g_manualMillis.load(std::memory_order_acquire);
  using namespace std::chrono;
  return static_cast<uint64_t>(
      duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

void WallClock::setManual(uint64_t millis) {
  // The reading is stored before the flag, so a thread that sees the flag set also sees this
  // reading.
  g_manualMillis.store(millis, std::memory_order_release);
  g_manual.store(true, std::memory_order_release);
}

// Does not switch to manual mode; a later setManual overwrites the sum.
void WallClock::advanceManual(uint64_t millis) { g_manualMillis.fetch_add(millis); }

void WallClock::useReal() { g_manual.store(false, std::memory_order_release); }

bool WallClock::isManual() { return g_manual.load(std::memory_order_acquire); }

}  // namespace engine
