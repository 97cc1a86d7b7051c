#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

namespace engine {

class Texture;

// Lines of text rendered by SDL_ttf, white on transparent, kept by (text, font file, size,
// outline width) so a label redrawn every frame renders its glyphs once. Colours are applied when
// drawing (vertex colours), so they are not part of the key. Least recently used lines go first
// once the cache is full. Main thread only.
class TextCache {
 public:
  static TextCache& instance();

  // The texture of one line (not autoreleased: the cache holds it; a label keeps it only for the
  // frame), or null when the font cannot be opened or the text is empty.
  Texture* line(const std::string& text, const std::string& fontPath, int size, int outline);
  size_t size() const { return entries_.size(); }
  void clear();

  static constexpr size_t kCapacity = 1024;

 private:
  TextCache() = default;
  ~TextCache();
  struct Entry {
    Texture* texture = nullptr;
    uint64_t used = 0;
  };
  std::map<std::tuple<std::string, std::string, int, int>, Entry> entries_;
  uint64_t clock_ = 0;
};

}  // namespace engine
