#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Image;
class Renderer;

// A picture: its pixels (kept, so a new renderer can upload them again and tests can read them)
// and the renderer's texture made from them on first draw. Drawn by the software renderer, the
// pixels live on in its texture alone (no second copy of a sheet), and are copied back out
// when that renderer goes (or, for a picture read from a file, read again from it when next
// needed). Decoding needs no renderer, so sizes
// are known headless and loading can run on a worker thread.
class Texture : public Ref {
 public:
  // Autoreleased; null (logged) when the bytes or the file do not decode.
  static Texture* createWithImage(const Image& image);
  static Texture* createWithData(const uint8_t* data, size_t size);
  // A resource file, found through the resource search paths.
  static Texture* createWithFile(const std::string& file);
  // Takes ownership of a surface of any format (freed on failure too).
  static Texture* createWithSurface(SDL_Surface* surface);

  bool initWithImage(const Image& image);
  bool initWithData(const uint8_t* data, size_t size);
  bool initWithFile(const std::string& file);

  int pixelsWide() const { return width_; }
  int pixelsHigh() const { return height_; }
  bool hasPixels() const { return surface_ != nullptr || lent_ != nullptr || reread_; }
  // The file it was loaded from (full path), empty for pictures from memory.
  const std::string& path() const { return path_; }
  void setPath(const std::string& path) { path_ = path; }

  // RGBA of one pixel (x right, y down from the top), transparent black outside.
  void pixelAt(int x, int y, uint8_t rgba[4]) const;
  // The kept pixels, RGBA bytes row by row (rowBytes apart), for software drawing; null when none.
  const uint8_t* rgbaPixels() const;
  int rowBytes() const;

  // The renderer's texture, uploaded on first use and again after the renderer changed.
  SDL_Texture* uploadTo(Renderer* renderer);

  ~Texture() override;

 protected:
  Texture() = default;

 private:
  friend class TextureCache;
  friend class Renderer;
  bool adoptSurface(SDL_Surface* surface);  // takes ownership (RGBA32)
  void dropUpload();
  // The renderer whose texture holds the pixels is going: they are copied back into a surface.
  void takeBackPixels();
  // A picture whose pixels were let go with a renderer reads its file again.
  void rereadIfNeeded() const;

  SDL_Surface* surface_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  std::string path_;
  SDL_Texture* uploaded_ = nullptr;
  uint64_t uploadedFor_ = 0;  // renderer generation of uploaded_
  Renderer* lent_ = nullptr;  // the software renderer whose texture alone holds the pixels
  const uint8_t* lentPixels_ = nullptr;
  int lentPitch_ = 0;
  bool fromFile_ = false;       // the pixels are path_'s, so they can be read again
  mutable bool reread_ = false;  // let go: read path_ again on the next use
};

}  // namespace engine
