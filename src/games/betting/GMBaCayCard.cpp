/*
 * Lays a mask sprite over the card and moves it with the player's finger. The touch listener works
 * only while the mask is visible, so showMask(true) is what makes a card peelable. A finished peel
 * hides the mask, sets isNanBai_ and notifies the scene. resetMask puts the mask back for another
 * round.
 */
#include "games/betting/GMBaCayCard.h"

#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionInterval.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "games/betting/GMPeelWatcher.h"

bool GMBaCayCard::init() {
  if (!GMCard::init()) return false;
  mask_ = GMImageManager::getInstance()->sprite(kKeyCards, "poker0.png");
  // An empty sprite stands in when the image is not found, so the touch handlers can use mask_
  // unchecked.
  if (!mask_) mask_ = engine::Sprite::create();
  mask_->setPosition(engine::Vec2(0, 0));
  mask_->setVisible(false);
  addChild(mask_);
  isShow_ = isDim_ = isNanBai_ = false;

  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
    // Refusing the touch while the mask is hidden leaves it to other listeners; an accepted one is
    // swallowed.
    return mask_->isVisible() && getBoundingBox().containsPoint(touch->getLocation());
  };
  listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
    const float dy = touch->getDelta().y;
    // Only downward moves peel: the mask never climbs back while dragging.
    if (dy < 0) mask_->setPositionY(mask_->getPositionY() + dy);
  };
  listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
    // This is the finger's net travel, not the mask's position. On a card 200 high, going down 150
    // and back up 100 gives -50: the mask slides back although it hangs at -150. A net -150 passes
    // the limit of -130 and uncovers the card.
    const float dy = touch->getLocation().y - touch->getStartLocation().y;
    const float h = getBoundingBox().size.height;
    if (mask_->getPositionY() < -h) mask_->setVisible(false);
    if (dy > -kPeelShare * h) {
      mask_->stopAllActions();
      mask_->runAction(engine::MoveTo::create(kSlideBack, engine::Vec2(0, 0)));
      return;
    }
    mask_->setVisible(false);
    isNanBai_ = true;
    // A running scene that is not a GMPeelWatcher is simply not told.
    if (auto* watcher = dynamic_cast<GMPeelWatcher*>(engine::Director::getInstance()->getRunningScene())) watcher->cbNanbaiSuccess();
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
  return true;
}

void GMBaCayCard::distribute(const engine::Vec2& from, const engine::Vec2& to, float delay, bool faceUp) {
  setVisible(true);
  // Ends an earlier flight, which would otherwise pull the card towards its old target. The card
  // then waits at `from` until the delay is over.
  stopAllActions();
  setPosition(from);
  faceUp ? show() : hiden();
  runAction(engine::Sequence::create(
      engine::DelayTime::create(delay),
      engine::Spawn::create(engine::MoveTo::create(0.4f, to), engine::ScaleTo::create(0.4f, faceUp ? 0.7f : 0.5f))));
}

void GMBaCayCard::runEffectdistributeFor_Me(const engine::Vec2& from, const engine::Vec2& to, float delay, float) {
  distribute(from, to, delay, true);
}

void GMBaCayCard::runEffectdistributeFor_Guest(const engine::Vec2& from, const engine::Vec2& to, float delay, float) {
  distribute(from, to, delay, false);
}

// Unlike setIsDim, which only stores the flag, this also passes it to enableShadown.
void GMBaCayCard::dimCard(bool dim) {
  enableShadown(dim);
  isDim_ = dim;
}

void GMBaCayCard::showMask(bool show) {
  if (mask_) mask_->setVisible(show);
}

// Stopping the actions first keeps a slide-back from moving the mask after the reset. isNanBai_ is
// left as it is.
void GMBaCayCard::resetMask() {
  if (!mask_) return;
  mask_->stopAllActions();
  mask_->setPosition(engine::Vec2(0, 0));
  mask_->setVisible(false);
}
