#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

// Decoded RGBA pixels (8 bits a channel, rows top to bottom). Decoding never throws: a failed
// decode leaves the image empty and says so, so a bad download or a corrupt file is only a
// false result for the caller.
class Image {
 public:
  Image() = default;

  // PNG or JPEG bytes (whatever SDL_image reads). False, with a log line, when they do not decode.
  bool initWithImageData(const uint8_t* data, size_t size);
  bool initWithImageData(const std::vector<uint8_t>& bytes) {
    return initWithImageData(bytes.data(), bytes.size());
  }
  // A file by full path.
  bool initWithImageFile(const std::string& path);
  // Raw RGBA pixels (width * height * 4 bytes).
  bool initWithRawData(const uint8_t* rgba, int width, int height);

  bool empty() const { return width_ <= 0 || height_ <= 0; }
  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }  // RGBA rows, top first

  // Writes the image as PNG; false (logged) when the image is empty or the file cannot be written.
  bool saveToFile(const std::string& path) const;

  // A new surface in RGBA32 holding a copy of the pixels (null when empty). The caller frees it.
  SDL_Surface* toSurface() const;
  // Takes the pixels of any surface, converting its format.
  bool initWithSurface(SDL_Surface* surface);
  // PNG or JPEG bytes decoded straight into an RGBA32 surface (converted only when decoded in
  // another format), for pictures that become textures without an Image in between. Null, with
  // a log line, when they do not decode. The caller frees it.
  static SDL_Surface* decodeToSurface(const uint8_t* data, size_t size);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;
};

}  // namespace engine
