/*
 * Scrolls a text endlessly through a strip that clips it. initWithSpriteBG must come first, since
 * it makes the label and records the strip's size, from which runWithText works out the path and
 * the time.
 */
#include "ui/GMClippingText.h"

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"

void GMClippingText::initWithSpriteBG(engine::Sprite* background) {
  if (!background) return;
  background_ = background;
  label_ = engine::Label::createWithTTF("", kFontSystem2Medium, 24);
  if (!label_) return;
  // With the anchor at the left middle, the label's x is the text's left edge, which the start and
  // end points of the scroll rely on.
  label_->setAnchorPoint({0, 0.5f});
  label_->setColor(engine::Color3B(69, 178, 186));
  GMCommon::getInstance()->autoScaleNode(label_);
  backgroundSize_ = background_->getContentSize();
  setAlphaThreshold(0.01f);
  setContentSize(backgroundSize_);
  setStencil(background_);
  addChild(background_, 1);
  // Just beyond the right edge of the strip, which is centred on the node's origin.
  label_->setPosition(backgroundSize_.width / 2, 0);
  addChild(label_, 2);
}

void GMClippingText::runWithText(const std::string& text) {
  if (!label_) return;
  label_->setString(text);
  label_->stopAllActions();
  const engine::Vec2 start(backgroundSize_.width / 2, 0);
  label_->setPosition(start);
  const float width = label_->getContentSize().width;
  // The path is the strip plus the text, so the speed is the same for every length: a strip of 600
  // and a text of 400 make 1000 points, or 12.5 seconds, from x 300 to -700.
  const float seconds = (width + backgroundSize_.width) / 80;
  label_->runAction(engine::RepeatForever::create(engine::Sequence::create(
      engine::MoveTo::create(seconds, engine::Vec2(-(backgroundSize_.width / 2) - width, 0)),
      engine::Place::create(start), engine::DelayTime::create(1))));
}

void GMClippingText::setOpacity(uint8_t opacity) {
  if (background_) background_->setOpacity(opacity);
}
