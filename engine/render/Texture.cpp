#include "engine/render/Texture.h"

#include <SDL2/SDL.h>

#include <cstring>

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
  dropUpload();
  surface_ = surface;
  width_ = surface->w;
  height_ = surface->h;
  fromFile_ = false;
  reread_ = false;
  return true;
}

void Texture::dropUpload() {
  if (lent_) {
    lent_->lenders_.erase(this);
    SDL_DestroyTexture(uploaded_);  // its renderer is alive while it holds the pixels
  } else if (uploaded_) {
    Renderer* r = Renderer::current();
    if (r && r->generation() == uploadedFor_) SDL_DestroyTexture(uploaded_);
  }
  lent_ = nullptr;
  lentPixels_ = nullptr;
  lentPitch_ = 0;
  uploaded_ = nullptr;
  uploadedFor_ = 0;
}

void Texture::takeBackPixels() {
  if (!lent_) return;
  if (fromFile_ && !path_.empty()) {
    // Let go rather than copied: a renderer that goes at exit then costs nothing more.
    reread_ = true;
  } else {
    SDL_Surface* back = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (back) {
      for (int y = 0; y < height_; ++y)
        std::memcpy(static_cast<uint8_t*>(back->pixels) + static_cast<size_t>(y) * back->pitch,
                    lentPixels_ + static_cast<size_t>(y) * lentPitch_, static_cast<size_t>(width_) * 4);
    } else {
      log("Texture: cannot keep %dx%d pixels: %s", width_, height_, SDL_GetError());
    }
    surface_ = back;
  }
  // The renderer's texture goes at once, so that taking every picture back costs one picture
  // more at a time.
  dropUpload();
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
  fromFile_ = true;
  return true;
}

void Texture::rereadIfNeeded() const {
  if (!reread_) return;
  reread_ = false;
  std::string full;
  std::vector<uint8_t> bytes;
  SDL_Surface* surface = nullptr;
  if (ResourceFile::read(path_, &full, &bytes)) surface = Image::decodeToSurface(bytes.data(), bytes.size());
  if (!surface) {
    log("Texture: cannot read %s again", path_.c_str());
    return;
  }
  auto* self = const_cast<Texture*>(this);  // the same pixels, only fetched again
  self->surface_ = surface;
}

void Texture::pixelAt(int x, int y, uint8_t rgba[4]) const {
  rgba[0] = rgba[1] = rgba[2] = rgba[3] = 0;
  const uint8_t* pixels = rgbaPixels();
  if (!pixels || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const uint8_t* row = pixels + static_cast<size_t>(y) * rowBytes();
  for (int k = 0; k < 4; ++k) rgba[k] = row[x * 4 + k];
}

const uint8_t* Texture::rgbaPixels() const {
  rereadIfNeeded();
  if (lent_) return lentPixels_;
  return surface_ ? static_cast<const uint8_t*>(surface_->pixels) : nullptr;
}

int Texture::rowBytes() const {
  rereadIfNeeded();
  if (lent_) return lentPitch_;
  return surface_ ? surface_->pitch : 0;
}

SDL_Texture* Texture::uploadTo(Renderer* renderer) {
  if (!renderer) return nullptr;
  if (uploaded_ && uploadedFor_ == renderer->generation()) return uploaded_;
  if (lent_) takeBackPixels();  // drawn by a second renderer while the first lives: rare
  rereadIfNeeded();
  if (!surface_) return nullptr;
  // A texture of an earlier renderer died with it; only this renderer's upload is ever freed.
  uploaded_ = nullptr;
  if (renderer->lendsPixels()) {
    // The software renderer's streaming texture is plain memory that it draws from and that
    // locking reaches directly: the pixels move there and the surface goes.
    uploaded_ = SDL_CreateTexture(renderer->sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width_, height_);
    void* pixels = nullptr;
    int pitch = 0;
    if (uploaded_ && SDL_UpdateTexture(uploaded_, nullptr, surface_->pixels, surface_->pitch) == 0 &&
        SDL_LockTexture(uploaded_, nullptr, &pixels, &pitch) == 0) {
      SDL_UnlockTexture(uploaded_);
      lent_ = renderer;
      lentPixels_ = static_cast<const uint8_t*>(pixels);
      lentPitch_ = pitch;
      renderer->lenders_.insert(this);
      SDL_FreeSurface(surface_);
      surface_ = nullptr;
    } else if (uploaded_) {
      SDL_DestroyTexture(uploaded_);
      uploaded_ = nullptr;
    }
  }
  if (!uploaded_) uploaded_ = SDL_CreateTextureFromSurface(renderer->sdl(), surface_);
  uploadedFor_ = uploaded_ ? renderer->generation() : 0;
  if (uploaded_) {
    SDL_SetTextureBlendMode(uploaded_, SDL_BLENDMODE_BLEND);
  } else {
    log("Texture: cannot upload %dx%d pixels: %s", width_, height_, SDL_GetError());
  }
  return uploaded_;
}

Texture::~Texture() {
  dropUpload();
  if (surface_) SDL_FreeSurface(surface_);
}

}  // namespace engine
