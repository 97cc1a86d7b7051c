#pragma once

// One sprite sheet still to load: its property-list file and the key its frames are registered
// under. Screens that load sheets one at a time keep queues of these.

#include <string>
#include <utility>

struct __GMPlistLoadingData {
  __GMPlistLoadingData() = default;
  __GMPlistLoadingData(std::string plistFile, std::string plistKey)
      : file(std::move(plistFile)), key(std::move(plistKey)) {}

  std::string file;
  std::string key;
};
