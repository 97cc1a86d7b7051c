/*
 * Fetches pictures and files over HTTP and hands them on as sprites. A file goes to disk and is
 * reported through fileReady; a picture stays in memory, passes through the texture cache and is
 * reported through imageReady. One callback of each kind serves all requests, so the identifier
 * given with a request is what tells the replies apart. A failed download or an undecodable
 * picture is only logged, and the requester gets no callback.
 */
#include "core/GMDownloader.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/base/Log.h"
#include "engine/net/Downloader.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"

GMDownloader::GMDownloader() : downloader_(std::make_unique<engine::Downloader>()) {
  downloader_->onFileTaskSuccess = [this](const engine::DownloadTask& task) {
    onFileReady(task.identifier, task.storagePath);
  };
  // The key comes from the whole URL, so a second reply for the same URL finds the first one's
  // texture and skips decoding.
  downloader_->onDataTaskSuccess = [this](const engine::DownloadTask& task, std::vector<uint8_t>& data) {
    const std::string key = cacheNameForURL(task.requestURL);
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    engine::Texture* texture = textures->getTextureForKey(key);
    if (!texture) {
      engine::Image image;
      if (!image.initWithImageData(data)) {
        engine::log("GMDownloader: %s is not a picture", task.requestURL.c_str());
        return;
      }
      texture = engine::Texture::createWithImage(image);
      if (!texture) return;
      textures->addTexture(key, texture);
    }
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    if (sprite && imageReady) imageReady(task.identifier, sprite);
  };
  downloader_->onTaskError = [](const engine::DownloadTask& task, int errorCode, int errorCodeInternal,
                                const std::string& errorStr) {
    engine::log("Failed to download : %s, identifier(%s) error code(%d), internal error code(%d) desc(%s)",
                task.requestURL.c_str(), task.identifier.c_str(), errorCode, errorCodeInternal, errorStr.c_str());
  };
}

// Defined here, where engine::Downloader is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
GMDownloader::~GMDownloader() = default;

// The three path parts are joined as they are, so a folder must end with its own slash. When the
// file exists, fileReady runs before this call returns.
void GMDownloader::downloadFile(const std::string& url, const std::string& folder, const std::string& fileName) {
  const std::string target = engine::FileUtils::getInstance()->getWritablePath() + folder + fileName;
  if (engine::FileUtils::getInstance()->isFileExist(target)) {
    onFileReady(fileName, target);
    return;
  }
  downloader_->createDownloadFileTask(url, target, fileName);
}

void GMDownloader::downloadImage(const std::string& url, const std::string& identifier) {
  downloader_->createDownloadDataTask(url, identifier);
}

void GMDownloader::onFileReady(const std::string& identifier, const std::string& storagePath) {
  if (storagePath.find(".png") == std::string::npos) return;
  engine::Sprite* sprite = engine::Sprite::create(storagePath);
  if (sprite && fileReady) fileReady(identifier, sprite);
}

std::string GMDownloader::cacheNameForURL(const std::string& url) {
  uint64_t hash = 14695981039346656037ull;
  // Unsigned bytes keep characters above 127 from being sign-extended into the upper bits of the
  // hash.
  for (unsigned char c : url) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  // The extension of the path, the query and fragment left out.
  std::string path = url.substr(0, url.find_first_of("?#"));
  std::string extension = ".png";
  const size_t dot = path.rfind('.');
  const size_t slash = path.rfind('/');
  // A dot before the last slash belongs to a folder: "a.b/picture?x=1" has the path "a.b/picture"
  // and gets ".png", while "a/icon.JPG" gets ".jpg".
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
    std::string found = path.substr(dot);
    for (char& c : found) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (found == ".png" || found == ".jpg" || found == ".jpeg") extension = found;
  }
  char name[32];
  std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(hash));
  return name + extension;
}
