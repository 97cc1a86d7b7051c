#include "engine/render/Texture.h"

#include <SDL2/SDL.h>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/ResourceFile.h"

namespace engine {

Texture* Texture::createWithImage(const Image& image) {
  auto* t = new Texture;
  if (!t->initWithImage(image)) {
    delete t;
    return nullptr;
  }
  t->autorelease();
  return t;
}

Texture* Texture::createWithData(const uint8_t* data, size_t size) {
  auto* t = new Texture;
  if (!t->initWithData(data, size)) {
    delete t;
    return nullptr;
  }
  t->autorelease();
  return t;
}

Texture* Texture::createWithFile(const std::string& file) {
  auto* t = new Texture;
  if (!t->initWithFile(file)) {
    delete t;
    return nullptr;
  }
  t->autorelease();
  return t;
}

Texture* Texture::createWithSurface(SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Surface* rgba = surface;
  // A surface already in the kept format is taken as it is: no second copy of the pixels.
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_MUSTLOCK(surface)) {
    rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
  }
  if (!rgba) {
    log("Texture: cannot convert pixels: %s", SDL_GetError());
    return nullptr;
  }
  auto* t = new Texture;
  t->adoptSurface(rgba);
  t->autorelease();
  return t;
}

bool Texture::adoptSurface(SDL_Surface* surface) {
  if (!surface) return false;
  if (surface_) SDL_FreeSurface(surface_);
  if (uploaded_) {
    Renderer* r = Renderer::current();
    if (r && r->generation() == uploadedFor_) SDL_DestroyTexture(uploaded_);
  }
  surface_ = surface;
  width_ = surface->w;
  height_ = surface->h;
  uploaded_ = nullptr;
  uploadedFor_ = 0;
  return true;
}

bool Texture::initWithImage(const Image& image) {
  if (image.empty()) {
    log("Texture: empty image");
    return false;
  }
  return adoptSurface(image.toSurface());
}

bool Texture::initWithData(const uint8_t* data, size_t size) {
  // Decoded straight into the kept surface: no Image copy in between.
  return adoptSurface(Image::decodeToSurface(data, size));
}

bool Texture::initWithFile(const std::string& file) {
  std::string fullPath;
  std::vector<uint8_t> bytes;
  if (!ResourceFile::read(file, &fullPath, &bytes)) {
    log("Texture: cannot find %s", file.c_str());
    return false;
  }
  if (!initWithData(bytes.data(), bytes.size())) {
    log("Texture: cannot decode %s", fullPath.c_str());
    return false;
  }
  path_ = fullPath;
  return true;
}

void Texture::pixelAt(int x, int y, uint8_t rgba[4]) const {
  rgba[0] = rgba[1] = rgba[2] = rgba[3] = 0;
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const auto* row = static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
  for (int k = 0; k < 4; ++k) rgba[k] = row[x * 4 + k];
}

const uint8_t* Texture::rgbaPixels() const {
  return surface_ ? static_cast<const uint8_t*>(surface_->pixels) : nullptr;
}

int Texture::rowBytes() const { return surface_ ? surface_->pitch : 0; }

SDL_Texture* Texture::uploadTo(Renderer* renderer) {
  if (!renderer || !surface_) return nullptr;
  if (uploaded_ && uploadedFor_ == renderer->generation()) return uploaded_;
  // A texture of an earlier renderer died with it; only this renderer's upload is ever freed.
  uploaded_ = SDL_CreateTextureFromSurface(renderer->sdl(), surface_);
  uploadedFor_ = uploaded_ ? renderer->generation() : 0;
  if (uploaded_) {
    SDL_SetTextureBlendMode(uploaded_, SDL_BLENDMODE_BLEND);
  } else {
    log("Texture: cannot upload %dx%d pixels: %s", width_, height_, SDL_GetError());
  }
  return uploaded_;
}

Texture::~Texture() {
  if (uploaded_) {
    Renderer* r = Renderer::current();
    if (r && r->generation() == uploadedFor_) SDL_DestroyTexture(uploaded_);
  }
  if (surface_) SDL_FreeSurface(surface_);
}

}  // namespace engine
