/*
 * Puts a stretched picture behind a title label and keeps it matched to that label. The factory
 * inserts the band into the title's parent, and from then on a per-frame update copies the label's
 * position and hides the band when the label is hidden or empty.
 */
#include "ui/GMTitleBand.h"

#include <new>

#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/render/Label.h"

GMTitleBand* GMTitleBand::under(engine::Label* title) {
  if (!title || !title->getParent()) return nullptr;
  engine::SpriteFrame* frame = GMImageManager::getInstance()->spriteFrame(kKeySysDialog_Extend, "sys_title_band.png");
  if (!frame) return nullptr;
  auto* band = new (std::nothrow) GMTitleBand();
  if (!band || !band->initWithSpriteFrame(frame)) {
    // Not autoreleased yet at this point, so a band that failed to initialise is deleted directly;
    // deleting null is harmless.
    delete band;
    return nullptr;
  }
  band->autorelease();
  band->setName("title_band");
  // Only the width follows the parent: a parent 1000 wide gives a band 600 wide, at the picture's
  // own height.
  band->setContentSize({title->getParent()->getContentSize().width * 0.6f, band->getOriginalSize().height});
  band->title_ = title;
  // Released in the destructor. It also keeps the title alive while it is detached from its parent
  // below.
  title->retain();
  // Sets place and visibility now, so the band is right before its first update.
  band->follow();
  // Right below the title among its siblings: a lower z would put it under the frame when the
  // frame is the parent's own picture.
  engine::Node* parent = title->getParent();
  const int z = title->getLocalZOrder();
  // Siblings with equal z draw in the order they were added, so the title is taken out and added
  // again after the band. Passing false skips the cleanup, which would stop the title's running
  // actions and schedules.
  parent->removeChild(title, false);
  parent->addChild(band, z);
  parent->addChild(title, z);
  return band;
}

GMTitleBand::~GMTitleBand() {
  // Null when the picture failed to load into the band, as the title is stored only after that
  // step.
  if (title_) title_->release();
}

void GMTitleBand::onEnter() {
  engine::Scale9Sprite::onEnter();
  scheduleUpdate();
}

void GMTitleBand::update(float) { follow(); }

void GMTitleBand::follow() {
  setVisible(title_->isVisible() && !title_->getString().empty());
  setPosition(title_->getPosition());
}
