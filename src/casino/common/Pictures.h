#pragma once

// Sheet pictures as the door-betting table views place them: a missing frame gives an empty
// sprite, so a missing sheet leaves a gap instead of a crash.
#include <string>

#include "core/GMImageManager.h"
#include "core/GMConstants.h"
#include "engine/render/ProgressTimer.h"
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

// A winner's light at a seat. The frame is drawn for the light behind a banner; a seat's turns
// within its own room, clear of the seats beside it.
inline constexpr float kSeatLightScale = 0.4f;

// The round timer, a ring that empties over a seat. The card tables' ring frame, not their ready
// mark: that one is a "ready" badge, and these tables have no ready step.
inline engine::ProgressTimer* roundTimer(const engine::Color3B& colour, bool mirrored) {
  engine::Sprite* face = frameSprite(kKeyPhom, "phom_timer_1.png");
  face->setFlippedX(mirrored);
  engine::ProgressTimer* timer = engine::ProgressTimer::create(face);
  timer->setType(engine::ProgressTimer::Type::RADIAL);
  timer->setColor(colour);
  timer->setVisible(false);
  return timer;
}

}  // namespace casino
