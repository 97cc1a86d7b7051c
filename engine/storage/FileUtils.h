#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/Value.h"

namespace engine {

// Where files live. Resources are read from the resource root through an ordered list of search
// paths; everything the program writes goes below the writable folder (the user's data directory
// by default). Main thread, except the plain file reads and writes, which any thread may call.
class FileUtils {
 public:
  static FileUtils* getInstance();

  // The resource root: $GM_RESOURCES, else a "resources" folder beside or above the program.
  const std::string& getResourceRoot() const { return resourceRoot_; }
  void setResourceRoot(const std::string& root);

  // Relative search paths are taken below the resource root, absolute ones as they are; the root
  // itself is searched after them. Lookups try the paths in order.
  void setSearchPaths(const std::vector<std::string>& paths);
  void addSearchPath(const std::string& path, bool front = false);
  const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

  // The full path of a resource: an absolute path that exists is returned as is; a relative one is
  // looked up in the search paths, then in the root. "" when it is nowhere.
  std::string fullPathForFilename(const std::string& filename) const;
  // A resource (search paths, root) or, for an absolute path, that file.
  bool isFileExist(const std::string& filename) const;
  bool isDirectoryExist(const std::string& path) const;

  // The writable folder, ending in '/', created on first use: $XDG_DATA_HOME/gmclient/, else
  // ~/.local/share/gmclient/. Tests point it at a scratch folder.
  std::string getWritablePath() const;
  void setWritablePath(const std::string& path);
  // A file below the writable folder, given relative to it.
  bool isWritableFileExist(const std::string& relative) const;
  // Creates the folder and its parents; true when it exists afterwards.
  bool createDirectory(const std::string& path) const;
  bool removeFile(const std::string& path) const;

  // A resource name or absolute path, whole, as bytes; false when it cannot be read.
  bool getContents(const std::string& filename, std::vector<uint8_t>& out) const;
  std::vector<uint8_t> getDataFromFile(const std::string& filename) const;
  std::string getStringFromFile(const std::string& filename) const;
  // Writes the bytes to an absolute path, creating its folder. Written to a temporary beside it and
  // renamed over it, so a crash leaves the old file or the new one, never half of one.
  bool writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath) const;
  bool writeStringToFile(const std::string& text, const std::string& fullPath) const;

  // Property lists. A missing or malformed file gives an empty map (or list) and a log line.
  ValueMap getValueMapFromFile(const std::string& filename) const;
  ValueVector getValueVectorFromFile(const std::string& filename) const;
  bool writeValueMapToFile(const ValueMap& map, const std::string& fullPath) const;
  bool writeValueVectorToFile(const ValueVector& list, const std::string& fullPath) const;

  // Back to the defaults (root from the environment, no search paths, the XDG writable folder).
  void reset();

 private:
  FileUtils();
  std::string resolve(const std::string& filename) const;
  // The root of a property list when it is of the wanted type; else a null value and a log line
  // (`wrongRoot` telling what the root is not).
  Value readPropertyList(const std::string& filename, Value::Type wanted, const char* wrongRoot) const;

  std::string resourceRoot_;
  std::vector<std::string> searchPaths_;
  std::string writablePath_;
};

}  // namespace engine
