#pragma once

#include <map>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Open TrueType fonts, shared by every label: one TTF_Font per (file, pixel size, outline width),
// opened on first use and kept for the life of the process (the five Roboto files at a dozen sizes
// is all the client ever asks for). Main thread only.
class FontCache {
 public:
  static FontCache& instance();

  // Null (logged once per file and size) when the file cannot be opened as a font.
  TTF_Font* font(const std::string& path, int size, int outline = 0);
  void clear();

  // Whether SDL_ttf came up; fonts are unavailable otherwise.
  static bool ensureTTF();

 private:
  FontCache() = default;
  ~FontCache();
  std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
};

}  // namespace engine
