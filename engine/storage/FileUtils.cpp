/*
 * Turns resource names into full paths and moves whole files between disk and memory. Reads go
 * through resolve(), which tries each search path and then the resource root, and hands back an
 * empty string for "not found". Writes take their path as given, without any search, and end in
 * writeDataToFile(), which fills a temporary and renames it over the target. The property list
 * calls sit on top of these two routes and leave the XML to PropertyList. The root, the search
 * paths and the writable folder are stored with a trailing slash unless empty, so that names can
 * be appended directly.
 */
#include "engine/storage/FileUtils.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/storage/PropertyList.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// An empty path stays empty; adding a slash would turn it into the filesystem root.
std::string withSlash(std::string path) {
  if (!path.empty() && path.back() != '/') path.push_back('/');
  return path;
}

// For a program at /opt/app/bin/game this tries /opt/app/bin/resources, /opt/app/resources,
// /opt/resources and /resources. When none is a folder, or the link cannot be read, it settles for
// "resources" in the current directory without checking that it exists.
std::string defaultResourceRoot() {
  if (const char* env = std::getenv("GM_RESOURCES"); env && *env) return withSlash(env);
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
      if (fs::is_directory(dir / "resources", ec)) return withSlash((dir / "resources").string());
      // The parent of "/" is "/" itself, so the loop's empty test would never end the walk there.
      if (dir == dir.parent_path()) break;
    }
  }
  return withSlash((fs::current_path(ec) / "resources").string());
}

std::string defaultWritablePath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored and the HOME rule applies instead.
  if (xdg && *xdg == '/') return withSlash(std::string(xdg) + "/gmclient");
  const char* home = std::getenv("HOME");
  if (home && *home) return withSlash(std::string(home) + "/.local/share/gmclient");
  return withSlash((fs::temp_directory_path() / "gmclient").string());
}

bool isAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

bool isRegularFile(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

}  // namespace

FileUtils* FileUtils::getInstance() {
  static FileUtils instance;
  return &instance;
}

FileUtils::FileUtils() { reset(); }

void FileUtils::reset() {
  resourceRoot_ = defaultResourceRoot();
  searchPaths_.clear();
  writablePath_ = defaultWritablePath();
}

void FileUtils::setResourceRoot(const std::string& root) { resourceRoot_ = withSlash(root); }

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
  searchPaths_.clear();
  for (const auto& path : paths) addSearchPath(path);
}

// A path added twice is kept twice; the earlier one decides a lookup, so adding with `front` also
// raises the priority of a path already listed.
void FileUtils::addSearchPath(const std::string& path, bool front) {
  std::string entry = withSlash(path);
  if (front) {
    searchPaths_.insert(searchPaths_.begin(), entry);
  } else {
    searchPaths_.push_back(entry);
  }
}

// With the root "/opt/res/" and the search path "hd/", "a.png" is tried as /opt/res/hd/a.png and
// then as /opt/res/a.png. Only regular files count, so the name of a folder resolves to "".
std::string FileUtils::resolve(const std::string& filename) const {
  if (filename.empty()) return "";
  if (isAbsolute(filename)) return isRegularFile(filename) ? filename : "";
  for (const auto& path : searchPaths_) {
    std::string candidate = (isAbsolute(path) ? path : resourceRoot_ + path) + filename;
    if (isRegularFile(candidate)) return candidate;
  }
  std::string candidate = resourceRoot_ + filename;
  return isRegularFile(candidate) ? candidate : "";
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const { return resolve(filename); }

bool FileUtils::isFileExist(const std::string& filename) const { return !resolve(filename).empty(); }

bool FileUtils::isDirectoryExist(const std::string& path) const {
  std::error_code ec;
  if (isAbsolute(path)) return fs::is_directory(path, ec);
  return fs::is_directory(resourceRoot_ + path, ec);
}

// A failed creation is only logged, so the path comes back even when the folder is not there.
std::string FileUtils::getWritablePath() const {
  createDirectory(writablePath_);
  return writablePath_;
}

void FileUtils::setWritablePath(const std::string& path) { writablePath_ = withSlash(path); }

bool FileUtils::isWritableFileExist(const std::string& relative) const {
  return isRegularFile(writablePath_ + relative);
}

bool FileUtils::createDirectory(const std::string& path) const {
  std::error_code ec;
  fs::create_directories(path, ec);
  // create_directories() returns false for a folder that already existed, so success is judged by
  // looking at the disk afterwards.
  if (fs::is_directory(path, ec)) return true;
  log("FileUtils: cannot create the folder %s", path.c_str());
  return false;
}

bool FileUtils::removeFile(const std::string& path) const {
  std::error_code ec;
  // Also false when there was nothing to remove.
  return fs::remove(path, ec);
}

bool FileUtils::getContents(const std::string& filename, std::vector<uint8_t>& out) const {
  out.clear();
  std::string path = resolve(filename);
  if (path.empty()) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  in.seekg(0, std::ios::end);
  std::streamoff size = in.tellg();
  // tellg() gives -1 on failure, which must not reach the resize below.
  if (size < 0) return false;
  in.seekg(0, std::ios::beg);
  out.resize(static_cast<size_t>(size));
  // An empty file skips the read and counts as success. A short read, as when the file shrinks
  // after being measured, clears `out` so that no caller sees half a file.
  if (size > 0 && !in.read(reinterpret_cast<char*>(out.data()), size)) {
    out.clear();
    return false;
  }
  return true;
}

// A missing file and an empty one look the same here; getContents() tells them apart.
std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& filename) const {
  std::vector<uint8_t> data;
  getContents(filename, data);
  return data;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
  std::vector<uint8_t> data;
  getContents(filename, data);
  return std::string(data.begin(), data.end());
}

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath) const {
  if (fullPath.empty()) return false;
  fs::path target(fullPath);
  // A bare file name has no parent folder to create and lands in the current directory.
  if (target.has_parent_path() && !createDirectory(target.parent_path().string())) return false;
  // The temporary carries the process id so two writers never share one.
  std::string temp = fullPath + ".tmp" + std::to_string(::getpid());
  FILE* file = std::fopen(temp.c_str(), "wb");
  if (!file) {
    log("FileUtils: cannot write %s", fullPath.c_str());
    return false;
  }
  bool ok = data.empty() || std::fwrite(data.data(), 1, data.size(), file) == data.size();
  // `ok` stands last in these lines so that each call runs even after an earlier failure; put
  // first, it would skip fclose() and leak the handle.
  ok = std::fflush(file) == 0 && ok;
  // The bytes must be on disk before the rename, or a crash could leave the final name on a file
  // whose data never arrived.
  ok = ::fsync(fileno(file)) == 0 && ok;
  ok = std::fclose(file) == 0 && ok;
  if (ok) ok = std::rename(temp.c_str(), fullPath.c_str()) == 0;
  if (!ok) {
    std::remove(temp.c_str());
    log("FileUtils: cannot write %s", fullPath.c_str());
  }
  return ok;
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& fullPath) const {
  return writeDataToFile(std::vector<uint8_t>(text.begin(), text.end()), fullPath);
}

Value FileUtils::readPropertyList(const std::string& filename, Value::Type wanted, const char* wrongRoot) const {
  std::string path = resolve(filename);
  if (path.empty()) {
    log("FileUtils: property list %s not found", filename.c_str());
    return {};
  }
  Value root;
  std::string error;
  // `error` stays empty when the text parsed but the root has the wrong type; the log line then
  // uses `wrongRoot`.
  if (!PropertyList::parse(getStringFromFile(path), root, &error) || root.type() != wanted) {
    log("FileUtils: property list %s unreadable: %s", path.c_str(), error.empty() ? wrongRoot : error.c_str());
    return {};
  }
  return root;
}

// A null root reads as an empty map or list.
ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const {
  Value root = readPropertyList(filename, Value::Type::Map, "not a dict");
  return std::move(root.asValueMap());
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& filename) const {
  Value root = readPropertyList(filename, Value::Type::Vector, "not an array");
  return std::move(root.asValueVector());
}

bool FileUtils::writeValueMapToFile(const ValueMap& map, const std::string& fullPath) const {
  return writeStringToFile(PropertyList::write(Value(map)), fullPath);
}

bool FileUtils::writeValueVectorToFile(const ValueVector& list, const std::string& fullPath) const {
  return writeStringToFile(PropertyList::write(Value(list)), fullPath);
}

}  // namespace engine
