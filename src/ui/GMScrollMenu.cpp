/*
 * Slides a row of items out of a toggle button and back, together with a background strip. The
 * toggle's listener picks cbOpen or cbClose from isOpenning_, which both set before their
 * animations start. While the menu is closed the items rest hidden at the origin, and their order
 * in items_ decides how far out each one goes.
 */
#include "ui/GMScrollMenu.h"

#include "core/GMAudio.h"
#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionEase.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "ui/GMImageViewFrame.h"

bool GMScrollMenu::init() {
  if (!engine::Node::init()) return false;
  isOpenning_ = false;
  toggle_ = GMImageViewFrame::create(kKeySelectGame, "setting_open.png");
  if (!toggle_) return false;
  addChild(toggle_, 10);
  toggle_->setTouchEnabled(true);
  toggle_->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::BEGAN) {
      toggle_->runAction(engine::Sequence::create(engine::ScaleTo::create(0.15f, 1.05f), engine::ScaleTo::create(0.15f, 1.0f)));
    } else if (type == engine::ui::Widget::TouchEventType::ENDED) {
      GMAudio::getInstance()->buttonClick();
      if (isOpenning_) {
        cbClose();
      } else {
        cbOpen();
        // The opened picture is set here, while cbClose puts the closed one back itself.
        toggle_->loadFrameTexture(kKeySelectGame, "setting_open2.png");
      }
    }
  });

  background_ = GMImageManager::getInstance()->sprite(kKeySelectGame, "bg_header_bot.png");
  if (!background_) background_ = engine::Sprite::create();  // the sheet is missing: an empty strip
  if (!background_) return false;
  background_->setAnchorPoint({0.22f, -0.08f});
  background_->setVisible(false);
  background_->setScaleY(0);
  addChild(background_);
  // The open strip keeps its touches from what lies below it.
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
    // Visibility is tested and not isOpenning_, so the strip still takes touches while it shrinks.
    // Its bounding box is in the menu's space, hence the conversion.
    if (!background_->isVisible()) return false;
    return background_->getBoundingBox().containsPoint(convertTouchToNodeSpace(touch));
  };
  // Bound to the strip, so that what is drawn above it, such as the toggle, is offered the touch
  // first.
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, background_);

  GMCommon::getInstance()->autoScaleNode(this);
  return true;
}

void GMScrollMenu::pushBackItem(engine::Node* item) {
  if (!item) return;
  addChild(item);
  item->setPosition(engine::Vec2::ZERO);
  item->setVisible(isOpenning_);
  items_.pushBack(item);
}

engine::Vec2 GMScrollMenu::getPositionItemByIndex(int i) const {
  const float d = distance2Item_;
  // With a distance of 80, item 0 lies 107 out and item 1 lies 187 out.
  const float along = static_cast<float>(i + 1) * d + 27;
  switch (align_) {
    case GMScrollMenuLeft:
      return {-along, -10};
    case GMScrollMenuRight:
      return {along, 10};
    case GMScrollMenuUp:
      return {10, along};
    case GMScrollMenuDown:
      return {-10, -along};
  }
  return engine::Vec2::ZERO;
}

void GMScrollMenu::cbOpen() {
  isOpenning_ = true;
  const int n = static_cast<int>(items_.size());
  for (int i = 0; i < n; ++i) {
    engine::Node* item = items_.at(static_cast<size_t>(i));
    // Also drops the Hide left over from a close still running, which would otherwise hide the
    // reopened item.
    item->stopAllActions();
    item->setVisible(true);
    item->runAction(engine::EaseBackOut::create(engine::MoveTo::create(0.3f + 0.05f * i, getPositionItemByIndex(i))));
  }
  static constexpr float kStripRotation[] = {90, -90, 0, 180};
  // The table is indexed by the numeric value of align_, so its order must follow the enum's; a
  // value outside 0 to 3 uses the first entry.
  background_->setRotation(kStripRotation[align_ >= 0 && align_ <= 3 ? align_ : 0]);
  background_->stopAllActions();
  background_->setVisible(true);
  background_->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(0.3f + 0.05f * n, 1, 1)));
}

void GMScrollMenu::cbClose() {
  toggle_->loadFrameTexture(kKeySelectGame, "setting_open.png");
  isOpenning_ = false;
  const int n = static_cast<int>(items_.size());
  for (int i = 0; i < n; ++i) {
    engine::Node* item = items_.at(static_cast<size_t>(i));
    item->stopAllActions();
    // Hide comes after the move, so that the item is seen travelling back.
    item->runAction(engine::Sequence::create(
        engine::EaseBackIn::create(engine::MoveTo::create(0.3f + 0.05f * i, engine::Vec2::ZERO)), engine::Hide::create()));
  }
  background_->stopAllActions();
  background_->runAction(engine::Sequence::create(
      engine::EaseBackIn::create(engine::ScaleTo::create(0.3f + 0.05f * n, 1, 0)), engine::Hide::create()));
}
