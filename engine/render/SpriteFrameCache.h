#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/base/Types.h"
#include "engine/storage/Value.h"

namespace engine {

class SpriteFrame;
class Texture;

// Sprite frames by name, each retained while held. Frames come from sheets: an XML property list
// whose "frames" dictionary gives each frame's rectangle ("frame"), "offset", "rotated" and
// "sourceSize" (the common format of sheet packers), over the texture named by
// metadata.textureFileName beside the plist, else the plist's own name with ".png". A frame added
// under a name already held replaces the earlier one. Nothing here throws or crashes on a bad
// sheet: the load says false and logs why.
//
// One shared cache serves the engine; a loader may also keep a cache of its own (or derive one).
class SpriteFrameCache {
 public:
  static SpriteFrameCache* getInstance();
  SpriteFrameCache() = default;
  virtual ~SpriteFrameCache();
  SpriteFrameCache(const SpriteFrameCache&) = delete;
  SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

  // Loads a sheet now (its texture through the texture cache) and records the plist as loaded.
  bool addSpriteFramesWithFile(const std::string& plist);
  bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
  // The frames of a sheet's dictionary over a texture already loaded; the number of frames added.
  int addSpriteFramesWithDictionary(const ValueMap& dictionary, Texture* texture);
  void addSpriteFrame(SpriteFrame* frame, const std::string& name);

  // Null when no frame has that name.
  SpriteFrame* getSpriteFrameByName(const std::string& name) const;
  // A copy of every frame held, in name order (the frames stay owned by the cache).
  std::map<std::string, SpriteFrame*> getSpriteFrames() const;
  size_t count() const { return frames_.size(); }

  // The record of sheet files loaded (as they were named when loaded).
  bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
  void markSpriteFramesFileLoaded(const std::string& plist) { loadedFiles_.insert(plist); }
  void resetLoadedFiles() { loadedFiles_.clear(); }

  void removeSpriteFrameByName(const std::string& name);
  void removeSpriteFrames();
  // Frames nothing else holds.
  void removeUnusedSpriteFrames();
  // The frames named in a sheet file, and its record.
  void removeSpriteFramesFromFile(const std::string& plist);

  // The texture file of a sheet: metadata.textureFileName beside the plist, else the plist's path
  // with ".png" (logged).
  static std::string textureFileForSheet(const std::string& plist, const ValueMap& dictionary);
  // Sheet geometry strings: "{{x,y},{w,h}}" and "{x,y}". False when malformed.
  static bool parseRect(const std::string& text, Rect* out);
  static bool parsePoint(const std::string& text, Vec2* out);

 private:
  bool loadSheet(const std::string& plist, const std::string* textureFile);

  std::map<std::string, SpriteFrame*> frames_;
  std::set<std::string> loadedFiles_;
};

}  // namespace engine
