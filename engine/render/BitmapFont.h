#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A bitmap font from the text form of the common .fnt descriptor (info / common / page / char /
// kerning lines) and its page images. Malformed lines are skipped; a descriptor without a page
// or without any glyph does not load.
class BitmapFont {
 public:
  struct Glyph {
    int x = 0, y = 0, width = 0, height = 0;  // in the page image, pixels, y down
    int xOffset = 0, yOffset = 0, xAdvance = 0;
    int page = 0;
  };

  // Parses descriptor text; page file names are taken relative to `directory` (may be empty).
  bool parse(const std::string& text, const std::string& directory);

  // A descriptor file by full path, parsed once and kept; null (logged) when it does not load.
  static std::shared_ptr<const BitmapFont> load(const std::string& fullPath);
  static void clearCache();

  int lineHeight() const { return lineHeight_; }
  int base() const { return base_; }
  const std::vector<std::string>& pages() const { return pages_; }  // page paths by id
  const Glyph* glyph(uint32_t codepoint) const;
  int kerning(uint32_t first, uint32_t second) const;

 private:
  int lineHeight_ = 0;
  int base_ = 0;
  std::vector<std::string> pages_;
  std::map<uint32_t, Glyph> glyphs_;
  std::map<uint64_t, int> kerning_;
};

}  // namespace engine
