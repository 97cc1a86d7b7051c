#pragma once

// Sheet pictures as the door-betting table views place them: a missing frame gives an empty
// sprite, so a missing sheet leaves a gap instead of a crash.
#include <string>

#include "core/GMImageManager.h"
#include "engine/render/Sprite.h"

namespace casino {

inline engine::Sprite* frameSprite(const std::string& key, const std::string& frame) {
  engine::Sprite* sprite = GMImageManager::getInstance()->sprite(key, frame);
  return sprite ? sprite : engine::Sprite::create();
}

// Shows `frame` on `sprite`; a missing frame (or sprite) leaves the sprite as it was.
inline void setFrame(engine::Sprite* sprite, const std::string& key, const std::string& frame) {
  if (!sprite) return;
  if (engine::SpriteFrame* picture = GMImageManager::getInstance()->spriteFrame(key, frame)) sprite->setSpriteFrame(picture);
}

}  // namespace casino
