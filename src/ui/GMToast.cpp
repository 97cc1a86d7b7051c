/*
 * Builds a message plate that starts small and transparent, then sizes it to its text and animates
 * it. Creation leaves the node at a fifth of its size with zero opacity, so nothing shows until
 * show() runs the sequence that ends by removing the node from its parent.
 */
#include "ui/GMToast.h"

#include <algorithm>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"

bool GMToast::init() {
  if (!engine::Node::init()) return false;
  // Without its sheet the plate draws as the engine's neutral placeholder.
  engine::SpriteFrame* plate = GMImageManager::getInstance()->spriteFrame(kKeyRes, "toast.png");
  // Either way there is a background, so a missing picture doesn't make creation fail.
  background_ = plate ? engine::Scale9Sprite::createWithSpriteFrame(plate) : engine::Scale9Sprite::create();
  if (!background_) return false;
  background_->setOpacity(220);
  label_ = engine::Label::createWithTTF("", kFontSystem2Medium, 34);
  if (!label_) return false;
  label_->setWidth(1000);
  label_->setAlignment(engine::TextHAlignment::CENTER);
  // The plate goes in before the label, so at equal z the text draws over it.
  addChild(background_);
  addChild(label_);
  // Lets the fade run on this node reach the plate and the label; without it they would ignore the
  // node's opacity.
  setCascadeOpacityEnabled(true);
  setScale(0.2f);
  setOpacity(0);
  return true;
}

void GMToast::show(const std::string& text, float seconds) {
  label_->setString(text);
  const engine::Size textSize = label_->getContentSize();
  // Measured after the text is set. The margins are 30 at each side and 15 above and below, so a
  // text 50 high gets a plate 80 high.
  background_->setContentSize({textSize.width + 60, textSize.height + 30});
  // Zero or a negative time still shows for 1 second, and 30 is cut to 10.
  seconds = std::clamp(seconds, 1.0f, 10.0f);
  const engine::Vec2 scale = GMCommon::getInstance()->getScaleSmoothly(1.0f);
  // Scale and fade run together, then the delay starts, so the full time on screen is 0.15 s plus
  // the clamped seconds. RemoveSelf must come last, as it takes the node out of its parent.
  runAction(engine::Sequence::create(
      engine::Spawn::create(engine::ScaleTo::create(0.15f, scale.x, scale.y), engine::FadeIn::create(0.15f)),
      engine::DelayTime::create(seconds), engine::RemoveSelf::create()));
}
