/*
 * Resolves resource names through the shared FileUtils and reads them whole; the path helpers only
 * edit strings.
 */
#include "engine/render/ResourceFile.h"

#include "engine/storage/FileUtils.h"

namespace engine {

std::string ResourceFile::fullPath(const std::string& file) {
  if (file.empty()) return "";
  return FileUtils::getInstance()->fullPathForFilename(file);
}

bool ResourceFile::read(const std::string& file, std::string* full, std::vector<uint8_t>* bytes) {
  std::string path = fullPath(file);
  // Written before the checks, so the caller gets the path even when reading fails.
  if (full) *full = path;
  if (path.empty()) return false;
  return FileUtils::getInstance()->getContents(path, *bytes);
}

std::string ResourceFile::directoryOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  // Keeps the slash, so a file name can be appended directly.
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

std::string ResourceFile::replaceExtension(const std::string& path, const std::string& extension) {
  size_t slash = path.find_last_of('/');
  size_t dot = path.find_last_of('.');
  // A dot inside a folder name is no extension: "v1.2/hero" plus ".png" gives "v1.2/hero.png".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
    return path + extension;
  return path.substr(0, dot) + extension;
}

}  // namespace engine
