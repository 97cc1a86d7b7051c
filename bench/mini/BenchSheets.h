#pragma once

// Loads a sprite sheet for a benchmark, stepping the harness until it is in (5 s at the most).

#include <chrono>
#include <string>
#include <thread>

#include "core/GMImageManager.h"
#include "engine/testing/Harness.h"

inline bool loadSheet(engine::Harness& harness, const std::string& plist, const std::string& key) {
  bool done = GMImageManager::getInstance()->plistLoaded(plist);
  GMImageManager::getInstance()->load_plist(plist, key, [&done](const std::string&, const std::string&) { done = true; });
  for (int i = 0; i < 5000 && !done; ++i) {
    harness.step();
    if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done;
}
