#pragma once

// Pictures by sheet key and frame name: every frame of a loaded sheet is registered under
// "key::frame" (the frame "toast.png" of the sheet "res" is res::toast.png).
//
// Built so far: the registry lookups and the frame-else-file sprite; sheet loading, animations
// and unloading come with the rest of the UI kit. Until a sheet is loaded, every frame lookup
// gives null and a sprite falls back to the image file of that name.

#include <map>
#include <string>

#include "core/Singleton.h"

namespace engine {
class Sprite;
class SpriteFrame;
}  // namespace engine

class GMImageManager : public Singleton<GMImageManager> {
 public:
  engine::SpriteFrame* spriteFrame(const std::string& fullName) const;
  engine::SpriteFrame* spriteFrame(const std::string& key, const std::string& name) const;
  // A sprite of the registered frame, else of the image file of that name, else null (logged).
  engine::Sprite* sprite(const std::string& fullName) const;
  engine::Sprite* sprite(const std::string& key, const std::string& name) const;

  static std::string fullName(const std::string& key, const std::string& name) { return key + "::" + name; }

 private:
  friend class Singleton<GMImageManager>;
  GMImageManager() = default;

  std::map<std::string, engine::SpriteFrame*> frames_;  // retained
};
