/*
 * Shows one chat line or emoticon on a parent node and then removes itself. init prepares a hidden
 * bubble and label at a tenth of full size. show then attaches the toast, reveals what fits the
 * text and starts the timed sequence that ends in removal.
 */
#include "ui/GMChatToast.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

bool GMChatToast::init() {
  if (!engine::Node::init()) return false;
  // Without its sheet the bubble draws as the engine's neutral placeholder.
  engine::SpriteFrame* plate = GMImageManager::getInstance()->spriteFrame(kKeyChat, "chat_text.png");
  background_ = plate ? engine::Scale9Sprite::createWithSpriteFrame(plate) : engine::Scale9Sprite::create();
  label_ = engine::Label::createWithTTF("", kFontSystem2Medium, 30);
  if (!background_ || !label_) return false;
  label_->setAlignment(engine::TextHAlignment::CENTER);
  background_->setVisible(false);
  label_->setVisible(false);
  addChild(background_);
  addChild(label_);
  setScale(0.1f);
  return true;
}

void GMChatToast::show(engine::Node* parent, const engine::Vec2& position, const std::string& text) {
  if (!parent) return;
  engine::Node* previous = parent->getChildByName(kName);
  // The name set below is how the next toast finds this one. Showing the same toast again under
  // its parent must not remove it, hence the comparison with this.
  if (previous && previous != this) parent->removeChild(previous);
  setName(kName);
  if (getParent() != parent) {
    retain();  // moving from another parent must not free it on the way
    removeFromParent();
    parent->addChild(this, kZOrder);
    release();
  }
  setPosition(position);

  const std::vector<std::string> codes = GMCommon::getInstance()->getEmotionDesc();
  // The whole text must equal a code; a code inside a longer line is shown as plain text.
  const auto code = std::find(codes.begin(), codes.end(), text);
  if (code != codes.end()) {
    char frame[32];
    // The list counts from 0 and the pictures from 1: a match at index 2 gives "chat_emo3.png".
    std::snprintf(frame, sizeof frame, "chat_emo%d.png", static_cast<int>(code - codes.begin()) + 1);
    if (engine::Sprite* face = GMImageManager::getInstance()->sprite(kKeyChat, frame)) {
      addChild(face);
      face->runAction(engine::RepeatForever::create(
          engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.1f), engine::ScaleTo::create(0.2f, 1.0f))));
    }
  } else {
    label_->setString(text);
    label_->setVisible(true);
    background_->setVisible(true);
    const engine::Size textSize = label_->getContentSize();
    // Leaves 20 points free at each side and 10 above and below: a text of 200 x 36 gets a bubble
    // of 240 x 56.
    background_->setContentSize({textSize.width + 40, textSize.height + 20});
    // A bubble from a seat on the right grows leftwards, one on the left rightwards.
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    // On a width of 1280, positions beyond 768 shift left, those below 512 shift right and the
    // rest stay centred. A text 200 wide at x 900 moves by -100, which puts its right end on the
    // seat.
    float x = 0;
    if (position.x > 0.6f * width) {
      x = -textSize.width / 2;
    } else if (position.x < 0.4f * width) {
      x = textSize.width / 2;
    }
    background_->setPosition(x, 0);
    label_->setPosition(x, 0);
  }
  const engine::Vec2 scale = GMCommon::getInstance()->getScaleSmoothly(1.0f);
  runAction(engine::Sequence::create(engine::ScaleTo::create(0.25f, scale.x, scale.y), engine::DelayTime::create(3.5f),
                                     engine::RemoveSelf::create()));
}
