/*
 * Loads sprite sheets one at a time and serves their frames as sprites and animations. A request
 * starts at once or waits in a queue; the loader reads the sheet, fetches its picture and reports
 * back, and the manager then registers the frames under the sheet's key and starts the next
 * request. Frames are found by key and name, sheet textures by plist name. The manager holds one
 * reference to each registered frame and sheet texture, which unloading or reset gives back.
 */
#include "core/GMImageManager.h"

#include <cstdio>

#include "engine/action/Animation.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/render/ResourceFile.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"

// ---- __SpriteFrameCache2

bool __SpriteFrameCache2::addAsyncImageWithFile(const std::string& plist) {
  // Each call takes a new number, and a reply carrying an older one is ignored. If load 2 starts
  // while load 1 is pending, the reply of load 1 compares 1 with 2 and stops.
  const unsigned generation = ++generation_;
  auto failNow = [this, generation] {
    // Later, like a texture reply, so a caller never sees its callback inside its own call.
    engine::MainThread::post([this, generation] {
      if (generation == generation_) finish(true, nullptr);
    });
    return false;
  };
  std::string full = engine::ResourceFile::fullPath(plist);
  if (full.empty()) {
    engine::log("GMImageManager: sheet %s cannot be found", plist.c_str());
    return failNow();
  }
  if (isSpriteFramesWithFileLoaded(plist)) {
    engine::MainThread::post([this, generation] {
      if (generation == generation_) finish(false, lastTexture_);
    });
    // False means only that no picture load was started, not that the sheet failed; the finish
    // callback still comes, and lastLoadFailed tells the outcome.
    return false;
  }
  dictionary_ = engine::FileUtils::getInstance()->getValueMapFromFile(full);
  if (dictionary_.at("frames").type() != engine::Value::Type::Map) {
    engine::log("GMImageManager: sheet %s has no frames", plist.c_str());
    return failNow();
  }
  std::string textureFile = textureFileForSheet(full, dictionary_);
  // The reply reads the dictionary_ member, not a copy. The generation check comes first because a
  // newer load may have overwritten it with another sheet's data.
  engine::TextureCache::getInstance()->addImageAsync(
      textureFile, [this, generation, plist, textureFile](engine::Texture* texture) {
        if (generation != generation_) return;  // a newer load took over
        if (!texture) {
          engine::log("GMImageManager: picture %s of sheet %s cannot be loaded", textureFile.c_str(),
                      plist.c_str());
          finish(true, nullptr);
          return;
        }
        addSpriteFramesWithDictionary(dictionary_, texture);
        markSpriteFramesFileLoaded(plist);
        finish(false, texture);
      });
  return true;
}

// The result is stored before the callback runs, since the callback reads it. The callback is
// called through a copy because starting the next load replaces onLoadFinish_ while it is still
// running.
void __SpriteFrameCache2::finish(bool failed, engine::Texture* texture) {
  lastLoadFailed_ = failed;
  lastTexture_ = texture;
  if (onLoadFinish_) {
    std::function<void()> callback = onLoadFinish_;  // it may start the next load
    callback();
  }
}

// ---- GMImageManager

GMImageManager::~GMImageManager() { reset(); }

// Gives back every reference the manager took. Loads still waiting are dropped without their
// callbacks.
void GMImageManager::reset() {
  for (auto& [name, frame] : frames_) frame->release();
  frames_.clear();
  for (auto& [plist, sheet] : sheets_) sheet.texture->release();
  sheets_.clear();
  reserved_.clear();
  waiting_.clear();
  loading_ = false;
  cache_.setCallBackOnLoadFinish(nullptr);
  cache_.removeSpriteFrames();
}

// A sheet already loaded returns at once and the callback is not called, so a caller that needs to
// go on in that case must ask plistLoaded first. A sheet still loading does not count as loaded,
// and a second request for it is queued.
void GMImageManager::load_plist(const std::string& plist, const std::string& key, LoadCallback callback) {
  if (plistLoaded(plist)) return;
  PendingLoad load{plist, key, std::move(callback)};
  if (loading_) {
    waiting_.push_back(std::move(load));
    return;
  }
  startLoad(std::move(load));
}

void GMImageManager::startLoad(PendingLoad load) {
  loading_ = true;
  cache_.resetLoadedFiles();
  cache_.setCallBackOnLoadFinish([this, plist = load.plist, key = load.key, callback = std::move(load.callback)] {
    // Cleared before the callback, so that a load_plist made inside it starts directly instead of
    // joining the queue.
    loading_ = false;
    onLoadFinished(plist, key, callback);
    // The callback may have started the next load itself.
    if (!loading_) startNextLoad();
  });
  cache_.addAsyncImageWithFile(load.plist);
}

// Loops because several waiting entries in a row may already be loaded. A sheet whose earlier load
// failed is not in sheets_, so a waiting repeat of it is tried again.
void GMImageManager::startNextLoad() {
  while (!waiting_.empty()) {
    PendingLoad next = std::move(waiting_.front());
    waiting_.pop_front();
    // A sheet that an earlier load brought in meanwhile is not read twice and calls back no more.
    if (plistLoaded(next.plist)) continue;
    startLoad(std::move(next));
    return;
  }
}

// The requester's callback runs after a failure too, with the same arguments; plistLoaded(plist)
// tells the two cases apart.
void GMImageManager::onLoadFinished(const std::string& plist, const std::string& key, const LoadCallback& callback) {
  if (cache_.lastLoadFailed()) {
    engine::log("GMImageManager: sheet %s (key %s) not loaded", plist.c_str(), key.c_str());
  } else {
    const std::string& prefix = key.empty() ? plist : key;
    // The cache keeps the frames of every sheet it read, so a later sheet's key also finds the
    // earlier sheets' frames; a name already registered keeps its frame.
    for (const auto& [name, frame] : cache_.getFramesList()) {
      // Only a newly added entry is retained, which matches the single release on unload or reset.
      auto [it, added] = frames_.emplace(fullName(prefix, name), frame);
      if (added) frame->retain();
    }
    if (engine::Texture* texture = cache_.lastTexture()) {
      // Retained before the insertion and released again if the plist already had an entry, so the
      // count stays at one per entry.
      texture->retain();
      auto [it, added] = sheets_.emplace(plist, Sheet{texture, prefix});
      if (!added) texture->release();
    }
  }
  if (callback) callback(plist, key);
}

// The key is reserved at once, whether the sheet is already loaded, loading or queued; the next
// unloadReservedPlists then unloads whatever is registered under it.
void GMImageManager::load_plist_smart(const std::string& plist, const std::string& key, LoadCallback callback) {
  load_plist(plist, key, std::move(callback));
  addUnloadPlist(key);
}

bool GMImageManager::plistLoaded(const std::string& plist) const { return sheets_.count(plist) != 0; }

// The frame is returned without an extra reference; a caller that keeps it past an unload of its
// key must retain it.
engine::SpriteFrame* GMImageManager::spriteFrame(const std::string& name) const {
  auto it = frames_.find(name);
  return it == frames_.end() ? nullptr : it->second;
}

engine::SpriteFrame* GMImageManager::spriteFrame(const std::string& key, const std::string& name) const {
  return spriteFrame(fullName(key, name));
}

// A registered frame wins over a file of the same name. With neither, the result is null and must
// be checked.
engine::Sprite* GMImageManager::sprite(const std::string& name) const {
  if (engine::SpriteFrame* frame = spriteFrame(name)) return engine::Sprite::createWithSpriteFrame(frame);
  engine::Sprite* fromFile = nullptr;
  if (engine::FileUtils::getInstance()->isFileExist(name)) fromFile = engine::Sprite::create(name);
  if (!fromFile) engine::log("Sprite with resource [%s] not created.", name.c_str());
  return fromFile;
}

engine::Sprite* GMImageManager::sprite(const std::string& key, const std::string& name) const {
  return sprite(fullName(key, name));
}

// numberFormat must take exactly one int. Missing frames are logged and left out, and the duration
// is shared among those found: with first 1, last 4, one frame missing and a duration of 1.2, each
// of the three shows for 0.4 seconds.
engine::Animate* GMImageManager::animation(const std::string& key, const std::string& prefix,
                                           const char* numberFormat, int first, int last, float duration,
                                           bool restore) const {
  std::vector<engine::SpriteFrame*> frames;
  for (int i = first; i <= last; ++i) {
    char number[16];
    std::snprintf(number, sizeof number, numberFormat, i);
    std::string name = prefix + number + ".png";
    if (engine::SpriteFrame* frame = spriteFrame(key, name)) {
      frames.push_back(frame);
    } else {
      engine::log("GMImageManager: animation frame %s not found", fullName(key, name).c_str());
    }
  }
  // With no frames found the delay is a plain 1, which avoids dividing by zero.
  float delay = frames.empty() ? 1.0f : duration / static_cast<float>(frames.size());
  engine::Animation* animation = engine::Animation::createWithSpriteFrames(frames, delay);
  animation->setRestoreOriginalFrame(restore);
  return engine::Animate::create(animation);
}

engine::Animate* GMImageManager::animationFrame(const std::string& key, const std::string& prefix, int first,
                                                int last, float duration, bool restoreOriginalFrame) const {
  return animation(key, prefix, "%d", first, last, duration, restoreOriginalFrame);
}

// Numbers are padded to two digits, so frame 3 of prefix "a_" is "a_03.png"; animationFrame would
// look for "a_3.png".
engine::Animate* GMImageManager::animationFrame2(const std::string& key, const std::string& prefix, int first,
                                                 int last, float duration, bool restoreOriginalFrame) const {
  return animation(key, prefix, "%02d", first, last, duration, restoreOriginalFrame);
}

void GMImageManager::unload_plist(const std::string& key) {
  const std::string head = key + "::";
  // The names are sorted, so those of one key lie together, starting at the lower bound. The "::"
  // in the head keeps key "sam" from also taking the frames of a key "sam2".
  for (auto it = frames_.lower_bound(head); it != frames_.end() && it->first.compare(0, head.size(), head) == 0;) {
    engine::log("unload: [%s]", it->first.c_str());
    it->second->release();
    it = frames_.erase(it);
  }
  // The sheets loaded under the key go, and their frames leave the loader too, so that nothing
  // holds the picture any more and the texture cache can let it go.
  for (auto it = sheets_.begin(); it != sheets_.end();) {
    if (it->second.key != key) {
      ++it;
      continue;
    }
    engine::Texture* texture = it->second.texture;
    for (const auto& [name, frame] : cache_.getFramesList()) {
      if (frame->getTexture() == texture) cache_.removeSpriteFrameByName(name);
    }
    texture->release();
    it = sheets_.erase(it);
  }
}

// Empties the caller's list. Unused textures are purged once, after the last key, when the
// references of all these sheets have been given back.
void GMImageManager::unload_plists(std::vector<std::string>& keys) {
  for (const std::string& key : keys) unload_plist(key);
  keys.clear();
  engine::TextureCache::getInstance()->removeUnusedTextures();
}

void GMImageManager::addUnloadPlist(const std::string& key) { reserved_.insert(key); }

// Keys are reserved for one unload only; a sheet loaded again later must be reserved again.
void GMImageManager::unloadReservedPlists() {
  for (const std::string& key : reserved_) unload_plist(key);
  reserved_.clear();
  engine::TextureCache::getInstance()->removeUnusedTextures();
}

// Looks up by the plist name given at loading, not by the key; the texture is lent without an
// extra reference.
engine::Texture* GMImageManager::textureForPLIST(const std::string& plist) const {
  auto it = sheets_.find(plist);
  if (it == sheets_.end()) {
    engine::log("texture for plist[%s] not found", plist.c_str());
    return nullptr;
  }
  return it->second.texture;
}

// Goes straight to the texture cache; the picture is not entered in sheets_, so unload_plist does
// not touch it.
engine::Texture* GMImageManager::texture(const std::string& file) const {
  return engine::TextureCache::getInstance()->addImage(file);
}
