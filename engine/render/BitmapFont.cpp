/*
 * Turns descriptor text into page, glyph and kerning tables and shares the parsed fonts through a
 * process-wide cache keyed by full path. A load tries the cache first, then reads the file and
 * hands its text and folder to the parser, which splits lines into string pairs and converts the
 * numbers it needs. Only a font with at least one drawable glyph enters the cache. Cached fonts
 * are handed out as const, and one mutex guards the map but not the reading or parsing.
 */
#include "engine/render/BitmapFont.h"

#include <charconv>
#include <fstream>
#include <mutex>
#include <sstream>

#include "engine/base/Log.h"

namespace engine {

namespace {

// key=value pairs of one descriptor line; values may be quoted.
std::map<std::string, std::string> fields(const std::string& line, std::string* tag) {
  std::map<std::string, std::string> out;
  size_t i = 0;
  const size_t n = line.size();
  while (i < n && line[i] == ' ') ++i;
  size_t start = i;
  while (i < n && line[i] != ' ') ++i;
  *tag = line.substr(start, i - start);
  while (i < n) {
    while (i < n && line[i] == ' ') ++i;
    size_t keyStart = i;
    while (i < n && line[i] != '=' && line[i] != ' ') ++i;
    std::string key = line.substr(keyStart, i - keyStart);
    // A word without '=' is dropped; the scan resumes at the space after it.
    if (i >= n || line[i] != '=') continue;
    ++i;
    std::string value;
    if (i < n && line[i] == '"') {
      // Quoted values may hold spaces. Without a closing quote the value takes the rest of the
      // line, and i passes n, which ends the loop.
      size_t close = line.find('"', i + 1);
      if (close == std::string::npos) close = n;
      value = line.substr(i + 1, close - i - 1);
      i = close + 1;
    } else {
      size_t valueStart = i;
      while (i < n && line[i] != ' ') ++i;
      value = line.substr(valueStart, i - valueStart);
    }
    if (!key.empty()) out[key] = value;
  }
  return out;
}

bool toInt(const std::map<std::string, std::string>& f, const char* key, int* out) {
  auto it = f.find(key);
  if (it == f.end()) return false;
  const std::string& v = it->second;
  // With no digits or on overflow *out keeps its value, so optional fields keep their defaults.
  // The whole string must be a number for true.
  auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), *out);
  return ec == std::errc() && ptr == v.data() + v.size();
}

std::mutex g_cacheMutex;
std::map<std::string, std::shared_ptr<const BitmapFont>> g_cache;

}  // namespace

bool BitmapFont::parse(const std::string& text, const std::string& directory) {
  lineHeight_ = base_ = 0;
  pages_.clear();
  glyphs_.clear();
  kerning_.clear();
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string tag;
    auto f = fields(line, &tag);
    if (tag == "common") {
      toInt(f, "lineHeight", &lineHeight_);
      toInt(f, "base", &base_);
    } else if (tag == "page") {
      int id = 0;
      auto file = f.find("file");
      if (!toInt(f, "id", &id) || id < 0 || id > 255 || file == f.end() || file->second.empty())
        continue;
      // Ids may come in any order: id 2 first gives three entries, with 0 and 1 left empty until
      // declared.
      if (pages_.size() <= static_cast<size_t>(id)) pages_.resize(id + 1);
      pages_[id] = directory.empty() ? file->second : directory + "/" + file->second;
    } else if (tag == "char") {
      int id = 0;
      Glyph g;
      if (!toInt(f, "id", &id) || id < 0 || !toInt(f, "x", &g.x) || !toInt(f, "y", &g.y) ||
          !toInt(f, "width", &g.width) || !toInt(f, "height", &g.height))
        continue;
      toInt(f, "xoffset", &g.xOffset);
      toInt(f, "yoffset", &g.yOffset);
      toInt(f, "xadvance", &g.xAdvance);
      toInt(f, "page", &g.page);
      if (g.width < 0 || g.height < 0 || g.x < 0 || g.y < 0) continue;
      glyphs_[static_cast<uint32_t>(id)] = g;
    } else if (tag == "kerning") {
      int first = 0, second = 0, amount = 0;
      // The pair is packed as first in the high 32 bits, second in the low, matching kerning().
      // Casting second to 32 bits first stops a negative value from sign-extending over the high
      // half.
      if (toInt(f, "first", &first) && toInt(f, "second", &second) && toInt(f, "amount", &amount))
        kerning_[(static_cast<uint64_t>(static_cast<uint32_t>(first)) << 32) |
                 static_cast<uint32_t>(second)] = amount;
    }
  }
  // Glyphs on a page that was never declared cannot be drawn.
  for (auto it = glyphs_.begin(); it != glyphs_.end();) {
    // Checked after the last line, so char lines may precede their page line.
    bool ok = it->second.page >= 0 && static_cast<size_t>(it->second.page) < pages_.size() &&
              !pages_[it->second.page].empty();
    it = ok ? std::next(it) : glyphs_.erase(it);
  }
  if (lineHeight_ <= 0) {
    // Fallback from the remaining glyphs: offsets and heights 4 + 20 and 10 + 18 give 28.
    for (auto& [id, g] : glyphs_) lineHeight_ = std::max(lineHeight_, g.yOffset + g.height);
  }
  return !glyphs_.empty();
}

const BitmapFont::Glyph* BitmapFont::glyph(uint32_t codepoint) const {
  auto it = glyphs_.find(codepoint);
  return it == glyphs_.end() ? nullptr : &it->second;
}

int BitmapFont::kerning(uint32_t first, uint32_t second) const {
  auto it = kerning_.find((static_cast<uint64_t>(first) << 32) | second);
  return it == kerning_.end() ? 0 : it->second;
}

std::shared_ptr<const BitmapFont> BitmapFont::load(const std::string& fullPath) {
  {
    // Released before the file is read, so two threads may parse the same path; the later store
    // replaces the earlier, whose holders keep their copy. Failures aren't stored, so the next
    // call tries again.
    std::lock_guard lock(g_cacheMutex);
    auto it = g_cache.find(fullPath);
    if (it != g_cache.end()) return it->second;
  }
  std::ifstream file(fullPath, std::ios::binary);
  if (!file) {
    log("BitmapFont: cannot read %s", fullPath.c_str());
    return nullptr;
  }
  std::stringstream buffer;
  buffer << file.rdbuf();
  auto font = std::make_shared<BitmapFont>();
  size_t slash = fullPath.find_last_of('/');
  std::string dir = slash == std::string::npos ? "" : fullPath.substr(0, slash);
  if (!font->parse(buffer.str(), dir)) {
    log("BitmapFont: %s holds no usable glyph", fullPath.c_str());
    return nullptr;
  }
  std::lock_guard lock(g_cacheMutex);
  g_cache[fullPath] = font;
  return font;
}

void BitmapFont::clearCache() {
  // Fonts still held elsewhere survive through their shared_ptr.
  std::lock_guard lock(g_cacheMutex);
  g_cache.clear();
}

}  // namespace engine
