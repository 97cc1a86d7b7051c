#pragma once

// Loads real sprite sheets of the built resources for a test, one after the other as the loading
// scene does, stepping frames until the last callback. Call after ClientFixture::SetUp (whose
// TearDown resets the search paths); unload with GMImageManager::reset.

#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/GMImageManager.h"
#include "engine/storage/FileUtils.h"
#include "engine/testing/Harness.h"

inline bool loadSheets(engine::Harness& harness, const std::vector<std::pair<std::string, std::string>>& sheets) {
  engine::FileUtils::getInstance()->addSearchPath(GM_TEST_RESOURCES);
  for (const auto& [plist, key] : sheets) {
    bool done = GMImageManager::getInstance()->plistLoaded(plist);
    GMImageManager::getInstance()->load_plist(plist, key, [&done](const std::string&, const std::string&) { done = true; });
    for (int i = 0; i < 5000 && !done; ++i) {
      harness.step();
      if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!done || !GMImageManager::getInstance()->plistLoaded(plist)) return false;
  }
  return true;
}
