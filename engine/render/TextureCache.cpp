/*
 * Keeps one retained texture per key and loads missing ones at once or on a single worker thread.
 * A request made with addImageAsync goes through the job queue to workerLoop, which reads and
 * decodes the file, then posts a closure that builds the texture, stores it and calls back. The
 * mutex covers the queue, the in-flight count and the stop flag. The map itself takes no lock, so
 * it belongs to the main thread, where the closure runs too.
 */
#include "engine/render/TextureCache.h"

#include <SDL2/SDL.h>

#include <memory>

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/ResourceFile.h"
#include "engine/render/Texture.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
  static TextureCache cache;
  return &cache;
}

TextureCache::~TextureCache() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, so the worker cannot check the flag, miss the change and then sleep
    // through the notify.
    stop_ = true;
  }
  wake_.notify_all();
  // Joined before the members go, since the worker uses the queue, the mutex and the condition
  // until it returns.
  if (worker_.joinable()) worker_.join();
  removeAllTextures();
}

std::string TextureCache::keyFor(const std::string& file) const {
  std::string full = ResourceFile::fullPath(file);
  // A file that is not found keeps its name as the key, so the lookup still has something to
  // compare.
  return full.empty() ? file : full;
}

Texture* TextureCache::addImage(const std::string& file) {
  std::string key = keyFor(file);
  auto it = textures_.find(key);
  if (it != textures_.end()) return it->second;
  Texture* texture = Texture::createWithFile(file);
  if (!texture) {
    log("TextureCache: cannot load %s", file.c_str());
    return nullptr;
  }
  // The new texture is only autoreleased; this reference is the cache's own and keeps it past the
  // next pool drain.
  texture->retain();
  textures_[key] = texture;
  return texture;
}

void TextureCache::addTexture(const std::string& key, Texture* texture) {
  if (!texture || key.empty()) return;
  auto it = textures_.find(key);
  if (it != textures_.end()) {
    // Releasing first could destroy the very texture about to be stored again, so the same pair is
    // left alone.
    if (it->second == texture) return;
    it->second->release();
  }
  texture->retain();
  textures_[key] = texture;
}

Texture* TextureCache::getTextureForKey(const std::string& file) const {
  auto it = textures_.find(keyFor(file));
  // addTexture stores its key as given, and keyFor may have turned that same name into a full
  // path.
  if (it == textures_.end()) it = textures_.find(file);
  return it == textures_.end() ? nullptr : it->second;
}

size_t TextureCache::pendingLoads() const {
  std::lock_guard lock(mutex_);
  return inFlight_;
}

void TextureCache::addImageAsync(const std::string& file, std::function<void(Texture*)> callback) {
  // Search paths are read here, on the main thread; the worker only reads and decodes.
  Job job{file, ResourceFile::fullPath(file), std::move(callback)};
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    ++inFlight_;
    // The thread starts with the first request and then serves all later ones.
    if (!worker_.joinable()) worker_ = std::thread([this] { workerLoop(); });
  }
  wake_.notify_one();
}

void TextureCache::workerLoop() {
  while (true) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
      // Stopping wins over queued jobs: those left are dropped without a callback.
      if (stop_) {
        SDL_TLSCleanup();  // SDL's per-thread error text, which it frees only for its own threads
        return;
      }
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // Decoded straight into the surface the texture keeps (one copy of the pixels in flight);
    // the file's bytes are dropped before the main thread takes it.
    auto decoded = std::make_shared<std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>>(nullptr, SDL_FreeSurface);
    // An unresolved path skips the reading but still posts, so the count falls and the callback
    // gets its null.
    if (!job.fullPath.empty()) {
      std::vector<uint8_t> bytes;
      std::string full;
      if (ResourceFile::read(job.fullPath, &full, &bytes)) decoded->reset(Image::decodeToSurface(bytes.data(), bytes.size()));
    }
    // The shared pointer keeps the closure copyable, which a bare unique_ptr would not; a surface
    // nobody takes is freed with it.
    MainThread::post([this, job = std::move(job), decoded]() {
      {
        std::lock_guard lock(mutex_);
        // Counted off before the callback, and the lock is let go, so a callback may request
        // another load.
        --inFlight_;
      }
      Texture* texture = nullptr;
      if (!job.fullPath.empty()) {
        // Two requests for one file are both decoded; the second to arrive takes the first's
        // texture.
        auto it = textures_.find(job.fullPath);
        if (it != textures_.end()) {
          texture = it->second;  // loaded meanwhile
        } else if (*decoded) {
          texture = Texture::createWithSurface(decoded->release());
          if (texture) {
            texture->setPath(job.fullPath);
            // Set after creation, because adopting the surface clears the flag.
            texture->fromFile_ = true;
            // Offscreen, the pixels move into the renderer's texture now, while the load
            // holds little else, rather than at the first draw of a busy screen.
            if (Renderer* renderer = Renderer::current(); renderer && renderer->lendsPixels()) texture->uploadTo(renderer);
            texture->retain();
            textures_[job.fullPath] = texture;
          }
        }
      }
      if (!texture) log("TextureCache: cannot load %s", job.file.c_str());
      if (job.callback) job.callback(texture);
    });
  }
}

void TextureCache::removeUnusedTextures() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    // One reference is the cache's own; a texture cached under two keys counts two and stays.
    if (it->second->getReferenceCount() == 1) {
      it->second->release();
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureCache::removeTexture(Texture* texture) {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second == texture) {
      it->second->release();
      it = textures_.erase(it);
    } else {
      // The walk goes on after a match, as one texture may sit under several keys.
      ++it;
    }
  }
}

void TextureCache::removeTextureForKey(const std::string& file) {
  auto it = textures_.find(keyFor(file));
  if (it == textures_.end()) it = textures_.find(file);
  if (it == textures_.end()) return;
  it->second->release();
  textures_.erase(it);
}

void TextureCache::removeAllTextures() {
  for (auto& [key, texture] : textures_) texture->release();
  textures_.clear();
}

}  // namespace engine
