#pragma once

// Files fetched over HTTP into the writable folder, and pictures fetched into memory.
//
// A downloaded picture is cached under a name made from a hash of its whole URL
// (cacheNameForURL), never from the URL's last part: the social network's pictures all end in
// "picture", prize icons of different offers may share a file name, and two different pictures
// must never share a file or a texture.

#include <functional>
#include <memory>
#include <string>

#include "core/Singleton.h"

namespace engine {
class Downloader;
class Sprite;
struct DownloadTask;
}  // namespace engine

class GMDownloader : public Singleton<GMDownloader> {
 public:
  using ReadyCallback = std::function<void(const std::string& identifier, engine::Sprite* sprite)>;

  // Into <writable path><folder><fileName>; a file already there counts as downloaded at once.
  void downloadFile(const std::string& url, const std::string& folder, const std::string& fileName);
  // Into memory, decoded into a sprite for the image-ready callback. The texture is cached under
  // cacheNameForURL(url).
  void downloadImage(const std::string& url, const std::string& identifier);

  // "<16 hex digits of a 64-bit FNV-1a hash of the whole URL><extension>", the extension being
  // that of the URL's path when it is ".png", ".jpg" or ".jpeg", else ".png". Stable across runs.
  static std::string cacheNameForURL(const std::string& url);

  ReadyCallback imageReady;
  ReadyCallback fileReady;

 private:
  friend class Singleton<GMDownloader>;
  GMDownloader();
  ~GMDownloader() override;

  void onFileReady(const std::string& identifier, const std::string& storagePath);

  std::unique_ptr<engine::Downloader> downloader_;
};
