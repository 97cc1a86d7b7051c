/*
 * Renders each distinct line once and holds one retain on its texture until the entry is evicted
 * or the cache is cleared, with clock_ growing on each hit and insert to order the entries by last
 * use.
 */
#include "engine/render/TextCache.h"

#include <SDL2/SDL_ttf.h>

#include "engine/base/Log.h"
#include "engine/render/FontCache.h"
#include "engine/render/Texture.h"

namespace engine {

TextCache& TextCache::instance() {
  static TextCache cache;
  return cache;
}

Texture* TextCache::line(const std::string& text, const std::string& fontPath, int size,
                         int outline) {
  if (text.empty()) return nullptr;
  auto key = std::make_tuple(text, fontPath, size, outline);
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    it->second.used = ++clock_;
    return it->second.texture;
  }
  TTF_Font* font = FontCache::instance().font(fontPath, size, outline);
  if (!font) return nullptr;
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) {
    log("TextCache: cannot render text: %s", TTF_GetError());
    return nullptr;
  }
  Texture* texture = Texture::createWithSurface(surface);
  if (!texture) return nullptr;
  texture->retain();
  // Room is made only after rendering has succeeded, so a failure evicts nothing and the new
  // texture cannot be the one dropped. With used values 5, 2 and 9 the entry with 2 goes; each
  // stamp is given once, so there are no ties.
  if (entries_.size() >= kCapacity) {
    auto oldest = entries_.begin();
    for (auto e = entries_.begin(); e != entries_.end(); ++e)
      if (e->second.used < oldest->second.used) oldest = e;
    oldest->second.texture->release();
    entries_.erase(oldest);
  }
  entries_[key] = {texture, ++clock_};
  return texture;
}

void TextCache::clear() {
  for (auto& [key, entry] : entries_) entry.texture->release();
  entries_.clear();
}

TextCache::~TextCache() { clear(); }

}  // namespace engine
