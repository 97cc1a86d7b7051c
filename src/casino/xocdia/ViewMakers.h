#pragma once

// What the two halves of xocdia::GameView (GameView.cpp, GameViewBowl.cpp) build alike.
#include <string>

#include "casino/common/Pictures.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"

namespace xocdia::makers {

// A stretchable plate of the Xoc Dia sheet; an empty one when the frame is missing.
inline engine::Scale9Sprite* slice(const std::string& frame, const engine::Size& size) {
  engine::Scale9Sprite* plate = nullptr;
  if (engine::SpriteFrame* picture = GMImageManager::getInstance()->spriteFrame(kKeyXocDia, frame))
    plate = engine::Scale9Sprite::createWithSpriteFrame(picture);
  if (!plate) plate = engine::Scale9Sprite::create();
  plate->setContentSize(size);
  return plate;
}

inline engine::Label* ttf(const std::string& line, float size, const std::string& font = kFontSystem2Medium) {
  engine::Label* label = engine::Label::createWithTTF(line, font, size);
  return label ? label : engine::Label::create();
}

}  // namespace xocdia::makers
