#pragma once

#include <cstdint>

namespace engine {

// The wall clock the game reads for differences of milliseconds. Real time in the program; tests
// switch it to a manual reading that only moves when they say (the harness moves it with the
// virtual clock).
class WallClock {
 public:
  static uint64_t nowMillis();
  // The 32-bit reading the game code keeps; differences of two readings are taken modulo 2^32.
  static uint32_t nowMillis32() { return static_cast<uint32_t>(nowMillis()); }

  static void setManual(uint64_t millis);
  static void advanceManual(uint64_t millis);
  static void useReal();
  static bool isManual();
};

// Milliseconds from `earlier` to `later`, both 32-bit readings, correct across the wrap.
inline uint32_t millisSince(uint32_t earlier, uint32_t later) { return later - earlier; }

}  // namespace engine
