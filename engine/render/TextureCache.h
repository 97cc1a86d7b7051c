#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class Texture;

// Textures by the full path of their file, each retained while cached. Loading is synchronous
// (addImage) or on a worker thread (addImageAsync), whose callback always comes later on the main
// thread, through the main-thread queue, with null when the file is missing or does not decode.
class TextureCache {
 public:
  static TextureCache* getInstance();

  // The cached texture of `file`, loaded now when not cached; null (logged) on failure.
  Texture* addImage(const std::string& file);
  // Caches a texture under a key of the caller's choosing (a downloaded picture).
  void addTexture(const std::string& key, Texture* texture);
  void addImageAsync(const std::string& file, std::function<void(Texture*)> callback);
  Texture* getTextureForKey(const std::string& file) const;

  // Drops the textures that nothing but the cache holds.
  void removeUnusedTextures();
  void removeTexture(Texture* texture);
  void removeTextureForKey(const std::string& file);
  void removeAllTextures();
  size_t count() const { return textures_.size(); }

  // Loads in flight (requested and not yet handed to the main thread).
  size_t pendingLoads() const;

  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

 private:
  TextureCache() = default;
  ~TextureCache();
  std::string keyFor(const std::string& file) const;
  void workerLoop();

  std::map<std::string, Texture*> textures_;

  struct Job {
    std::string file;      // as asked
    std::string fullPath;  // resolved on the main thread (empty: not found)
    std::function<void(Texture*)> callback;
  };
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  size_t inFlight_ = 0;
  bool stop_ = false;
  std::thread worker_;
};

}  // namespace engine
