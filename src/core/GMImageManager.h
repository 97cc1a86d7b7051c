#pragma once

// Pictures by sheet key and frame name: every frame of a loaded sheet is registered under
// "key::frame" (the frame "toast.png" of the sheet "res" is res::toast.png), so two sheets may
// hold frames of the same name.
//
// Sheets load asynchronously, one at a time: the caller starts the next load from the callback of
// the previous one. The callback comes once per load that was started, on the main thread, also
// when the sheet could not be loaded (missing or corrupt property list or picture), so a chain
// of loads never stalls; inside the callback `plistLoaded(plist)` says whether it worked.
// Loading a sheet already loaded does nothing and calls nothing back.

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/Value.h"

namespace engine {
class Animate;
class Sprite;
class SpriteFrame;
class Texture;
}  // namespace engine

// The loader behind GMImageManager: a sprite-frame cache of its own that reads one sheet at a
// time, its picture on the texture cache's worker, and reports the end of the load.
class __SpriteFrameCache2 : public engine::SpriteFrameCache {
 public:
  __SpriteFrameCache2() = default;
  ~__SpriteFrameCache2() override = default;
  virtual std::function<void()> getCallBackOnLoadFinish() const { return onLoadFinish_; }
  virtual void setCallBackOnLoadFinish(std::function<void()> callback) { onLoadFinish_ = std::move(callback); }

  // Starts loading the sheet. The load-finish callback runs on the main thread once the frames are
  // in, or, when the sheet cannot be loaded, with `lastLoadFailed()` true. Returns false when it
  // ended at once (file missing or unreadable, or already loaded); the callback then came already.
  bool addAsyncImageWithFile(const std::string& plist);
  bool lastLoadFailed() const { return lastLoadFailed_; }
  // The texture of the sheet loaded last, or null.
  engine::Texture* lastTexture() const { return lastTexture_; }

  std::map<std::string, engine::SpriteFrame*> getFramesList() const { return getSpriteFrames(); }

 private:
  void finish(bool failed, engine::Texture* texture);

  engine::ValueMap dictionary_;  // of the sheet being loaded
  std::function<void()> onLoadFinish_;
  bool lastLoadFailed_ = false;
  engine::Texture* lastTexture_ = nullptr;
  unsigned generation_ = 0;  // a newer load makes an older texture reply stale
};

class GMImageManager : public Singleton<GMImageManager> {
 public:
  using LoadCallback = std::function<void(const std::string& plist, const std::string& key)>;

  void load_plist(const std::string& plist, const std::string& key, LoadCallback callback);
  // load_plist, and the key reserved for unloadReservedPlists.
  void load_plist_smart(const std::string& plist, const std::string& key, LoadCallback callback);
  bool plistLoaded(const std::string& plist) const;

  engine::SpriteFrame* spriteFrame(const std::string& fullName) const;
  engine::SpriteFrame* spriteFrame(const std::string& key, const std::string& name) const;
  // A sprite of the registered frame, else of the image file of that name, else null (logged).
  engine::Sprite* sprite(const std::string& fullName) const;
  engine::Sprite* sprite(const std::string& key, const std::string& name) const;

  // The frames prefix+first .. prefix+last (".png", "%d" numbers; animationFrame2: "%02d") of the
  // sheet `key`, sharing `duration` evenly. Frames that are not registered are left out (logged).
  engine::Animate* animationFrame(const std::string& key, const std::string& prefix, int first, int last,
                                  float duration, bool restoreOriginalFrame) const;
  engine::Animate* animationFrame2(const std::string& key, const std::string& prefix, int first, int last,
                                   float duration, bool restoreOriginalFrame) const;

  // Drops every frame registered under the key and the sheets loaded under it.
  void unload_plist(const std::string& key);
  // Unloads each key, empties the list and lets the texture cache drop unused textures.
  void unload_plists(std::vector<std::string>& keys);
  void addUnloadPlist(const std::string& key);
  void unloadReservedPlists();

  // The picture of a loaded sheet, or null (logged).
  engine::Texture* textureForPLIST(const std::string& plist) const;
  // An image file's texture through the texture cache (loaded when needed).
  engine::Texture* texture(const std::string& file) const;

  static std::string fullName(const std::string& key, const std::string& name) { return key + "::" + name; }

  // Forgets every frame and sheet (tests, between cases).
  void reset();

 private:
  friend class Singleton<GMImageManager>;
  GMImageManager() = default;
  ~GMImageManager() override;

  struct PendingLoad {
    std::string plist;
    std::string key;
    LoadCallback callback;
  };
  void startLoad(PendingLoad load);
  void startNextLoad();
  void onLoadFinished(const std::string& plist, const std::string& key, const LoadCallback& callback);
  engine::Animate* animation(const std::string& key, const std::string& prefix, const char* numberFormat,
                             int first, int last, float duration, bool restore) const;

  struct Sheet {
    engine::Texture* texture = nullptr;  // retained
    std::string key;                      // what it was registered under
  };

  std::map<std::string, engine::SpriteFrame*> frames_;  // full name -> retained frame
  std::map<std::string, Sheet> sheets_;                 // plist -> its picture
  std::set<std::string> reserved_;
  __SpriteFrameCache2 cache_;
  // The loader reads one sheet at a time; loads asked for meanwhile wait here, so every started
  // load still calls back once.
  bool loading_ = false;
  std::deque<PendingLoad> waiting_;
};
