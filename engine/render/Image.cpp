/*
 * Moves pictures between encoded bytes, files, SDL surfaces and a plain vector of RGBA bytes.
 * Decoding from a file or from memory goes through initWithSurface, which converts to RGBA32 and
 * copies the rows; toSurface goes the other way and serves saveToFile. The init methods empty the
 * image before they try, so a failure does not leave old pixels behind.
 */
#include "engine/render/Image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <climits>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {

bool Image::initWithSurface(SDL_Surface* surface) {
  width_ = height_ = 0;
  pixels_.clear();
  if (!surface) return false;
  // Makes a new surface even if the format already matches, so the one passed in is left as it was
  // and still belongs to the caller.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) {
    log("Image: cannot convert pixels: %s", SDL_GetError());
    return false;
  }
  width_ = rgba->w;
  height_ = rgba->h;
  // The cast comes first so that the product is worked out in size_t and not in int.
  pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < height_; ++y) {
    // Copied row by row because a surface's pitch may exceed width * 4, while pixels_ has no
    // padding: a row 3 pixels wide takes exactly 12 bytes here.
    std::memcpy(pixels_.data() + static_cast<size_t>(y) * width_ * 4,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(width_) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return !empty();
}

bool Image::initWithImageData(const uint8_t* data, size_t size) {
  width_ = height_ = 0;
  pixels_.clear();
  SDL_Surface* surface = decodeToSurface(data, size);
  if (!surface) return false;
  bool ok = initWithSurface(surface);
  SDL_FreeSurface(surface);
  return ok;
}

SDL_Surface* Image::decodeToSurface(const uint8_t* data, size_t size) {
  // SDL_RWFromConstMem takes its size as an int, so a larger buffer is refused before the cast.
  if (!data || size == 0 || size > static_cast<size_t>(INT_MAX)) {
    log("Image: no image data");
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  // The 1 makes SDL_image close rw, on failure too, so it is not freed here. rw reads the caller's
  // bytes in place, which must therefore last until decoding ends.
  SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!surface) {
    log("Image: cannot decode image data (%zu bytes): %s", size, IMG_GetError());
    return nullptr;
  }
  // Handed over without a copy, ownership included. A surface that needs locking takes the
  // conversion below instead, which also frees the decoded one.
  if (surface->format->format == SDL_PIXELFORMAT_RGBA32 && !SDL_MUSTLOCK(surface)) return surface;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  if (!rgba) log("Image: cannot convert pixels: %s", SDL_GetError());
  return rgba;
}

bool Image::initWithImageFile(const std::string& path) {
  width_ = height_ = 0;
  pixels_.clear();
  SDL_Surface* surface = IMG_Load(path.c_str());
  if (!surface) {
    log("Image: cannot load %s: %s", path.c_str(), IMG_GetError());
    return false;
  }
  bool ok = initWithSurface(surface);
  SDL_FreeSurface(surface);
  return ok;
}

bool Image::initWithRawData(const uint8_t* rgba, int width, int height) {
  width_ = height_ = 0;
  pixels_.clear();
  if (!rgba || width <= 0 || height <= 0) return false;
  width_ = width;
  height_ = height;
  pixels_.assign(rgba, rgba + static_cast<size_t>(width) * height * 4);
  return true;
}

SDL_Surface* Image::toSurface() const {
  if (empty()) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  SDL_LockSurface(surface);
  for (int y = 0; y < height_; ++y) {
    // The surface's rows may be padded, so each one starts at its own multiple of the pitch.
    std::memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                pixels_.data() + static_cast<size_t>(y) * width_ * 4, static_cast<size_t>(width_) * 4);
  }
  SDL_UnlockSurface(surface);
  return surface;
}

bool Image::saveToFile(const std::string& path) const {
  SDL_Surface* surface = toSurface();
  if (!surface) {
    log("Image: nothing to save to %s", path.c_str());
    return false;
  }
  int rc = IMG_SavePNG(surface, path.c_str());
  SDL_FreeSurface(surface);
  if (rc != 0) {
    log("Image: cannot write %s: %s", path.c_str(), IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
