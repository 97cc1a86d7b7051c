/*
 * Opens fonts through SDL_ttf on demand and keeps them in a map, failures included. SDL_ttf itself
 * is started by the first font that needs opening. The cache owns the fonts, so callers must not
 * close them.
 */
#include "engine/render/FontCache.h"

#include <SDL2/SDL_ttf.h>

#include "engine/base/Log.h"

namespace engine {

FontCache& FontCache::instance() {
  static FontCache cache;
  return cache;
}

bool FontCache::ensureTTF() {
  if (TTF_WasInit()) return true;
  if (TTF_Init() != 0) {
    log("FontCache: SDL_ttf unavailable: %s", TTF_GetError());
    return false;
  }
  return true;
}

TTF_Font* FontCache::font(const std::string& path, int size, int outline) {
  if (path.empty() || size <= 0) return nullptr;
  if (outline < 0) outline = 0;
  auto key = std::make_tuple(path, size, outline);
  auto it = fonts_.find(key);
  // May be a remembered null: a font that failed is not tried again until clear() empties the map.
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = nullptr;
  if (ensureTTF()) {
    font = TTF_OpenFont(path.c_str(), size);
    if (!font) {
      log("FontCache: cannot open font %s at %d: %s", path.c_str(), size, TTF_GetError());
    } else {
      TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
      TTF_SetFontKerning(font, 1);
      if (outline > 0) TTF_SetFontOutline(font, outline);
    }
  }
  fonts_[key] = font;  // a failure is remembered too, so it is logged once
  return font;
}

// Closes the fonts themselves, so pointers handed out by font() must not be used after this.
void FontCache::clear() {
  for (auto& [key, font] : fonts_) {
    if (font) TTF_CloseFont(font);
  }
  fonts_.clear();
}

FontCache::~FontCache() {
  // Closing a font after TTF_Quit would touch freed FreeType state.
  if (TTF_WasInit()) clear();
}

}  // namespace engine
