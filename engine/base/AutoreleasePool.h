#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// Objects whose first ownership was handed over by `autorelease`. The director drains the pool
// once a frame, at its end. Main thread only.
class AutoreleasePool {
 public:
  static void add(Ref* object);
  // Releases every object added before the call; objects autoreleased while draining wait for
  // the next drain. Returns how many were released.
  static size_t drain();
  static size_t size();
  static bool contains(const Ref* object);
};

}  // namespace engine
