#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// How the render classes reach resource files: through the resource search paths, so a sheet,
// a picture or a font named as the game names it ("res.plist", "fonts/Roboto-Regular.ttf") is
// found in the resources folder, and an absolute path is taken as it is.
class ResourceFile {
 public:
  // The full path of an existing file, or empty.
  static std::string fullPath(const std::string& file);
  // Reads the whole file; false when it is not found or cannot be read.
  static bool read(const std::string& file, std::string* fullPath, std::vector<uint8_t>* bytes);
  // The folder part of a path ("" for a bare name), and a path's extension replaced.
  static std::string directoryOf(const std::string& path);
  static std::string replaceExtension(const std::string& path, const std::string& extension);
};

}  // namespace engine
