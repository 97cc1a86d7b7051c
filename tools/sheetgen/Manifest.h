// The committed frame lists: one line a frame, "name WxH kind key=value ... | what it shows".
#pragma once

#include <map>
#include <string>
#include <vector>

namespace sheetgen {

struct FrameSpec {
  std::string name;
  int w = 0, h = 0;
  std::string kind;
  std::map<std::string, std::string> attrs;
  std::string description;
  int line = 0;

  std::string get(const std::string& k, const std::string& fallback = "") const;
  int getInt(const std::string& k, int fallback) const;
  float getFloat(const std::string& k, float fallback) const;
  unsigned getHex(const std::string& k, unsigned fallback) const;
};

struct Manifest {
  std::string path;
  std::vector<FrameSpec> frames;
};

// Throws std::runtime_error naming the file and line of the first malformed entry, or of a frame
// listed twice.
Manifest readManifest(const std::string& path);

}  // namespace sheetgen
