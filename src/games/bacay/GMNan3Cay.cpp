/*
 * Stacks the cards in the middle and lets touches pull them off from both ends of the pile. top_
 * and bottom_ mark the ends still in play and close in on each other as cards leave. A touch is
 * recorded in onTouchBegan, latched to one direction in onTouchMoved and judged in onTouchEnded,
 * which also clears the drag state. Once the two indexes meet, closing_ is set and a delayed
 * action ends the layer.
 */
#include "games/bacay/GMNan3Cay.h"

#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "games/betting/GMBaCayCard.h"
#include "net/GMJsonMessageData.h"

GMNan3Cay::~GMNan3Cay() {
  // Balances the retain() made for each card in initListCardHand.
  for (GMBaCayCard* card : cards_) card->release();
}

bool GMNan3Cay::init() {
  if (!engine::Layer::init()) return false;
  setAnchorPoint(engine::Vec2(0, 0));
  setPosition(engine::Vec2(0, 0));
  screen_ = engine::Director::getInstance()->getVisibleSize();
  centreX_ = screen_.width / 2;
  centreY_ = screen_.height / 2;
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
  listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
  listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
  return true;
}

void GMNan3Cay::initListCardHand(const std::vector<std::string>& ids) {
  for (const std::string& id : ids) {
    GMBaCayCard* card = GMBaCayCard::create();
    if (!card) continue;
    card->setIndex(GMJsonMessageData::toInt(id));
    card->setPosition(centre());
    card->retain();
    cards_.push_back(card);
    // The draw order grows with the position in cards_ (1, 2, 3), so the last card lies on top and
    // matches top_.
    addChild(card, static_cast<int>(cards_.size()));
  }
  if (!cards_.empty()) top_ = static_cast<int>(cards_.size()) - 1;
}

GMBaCayCard* GMNan3Cay::cardAt(int index) const {
  return index >= 0 && index < static_cast<int>(cards_.size()) ? cards_[index] : nullptr;
}

void GMNan3Cay::movePockerFinish(GMBaCayCard* card, int index) {
  if (!card) return;
  float x = -1;
  // The slot follows from the index, not from the drag: card 0 goes right, 1 to the middle, 2
  // left.
  if (index == 0) x = centreX_ + kCardWidth;
  else if (index == 1) x = centreX_;
  else if (index == 2) x = centreX_ - kCardWidth;
  card->runAction(engine::MoveTo::create(0.6f, engine::Vec2(x, centreY_)));
}

void GMNan3Cay::closeLayerNanBai() {
  // The callback runs first, while the layer is still attached; removal may drop the last
  // reference to it.
  if (callback_) callback_(this);
  removeFromParent();
}

bool GMNan3Cay::onTouchBegan(engine::Touch* touch, engine::Event*) {
  const engine::Vec2 at = convertToNodeSpace(touch->getLocation());
  touchStart_ = at;
  grab_ = engine::Vec2(0, 0);
  const bool inside = at.x > centreX_ - kCardWidth / 2 && at.x < centreX_ + kCardWidth / 2 &&
                      at.y > centreY_ - kCardHeight / 2 && at.y < centreY_ + kCardHeight / 2;
  if (inside && top_ >= 0 && !closing_) {
    touching_ = true;
    lastLocation_ = startLocation_ = at;
    // The half card taken off here is taken off again in onTouchMoved and cancels out, so the card
    // shifts by just the finger's travel. With the centre at x 640 and a touch at 650, grab_.x is
    // -50; a finger at 600 puts the card at 600 + 50 - 60 = 590.
    grab_ = engine::Vec2(at.x - centreX_ - kCardWidth / 2, at.y - centreY_ - kCardHeight / 2);
    engine::log("distouch: %f,%f", grab_.x, grab_.y);
  }
  // Claimed even outside the card, so that the touch's end still reaches onTouchEnded; touching_
  // tells whether a drag is on.
  return true;
}

void GMNan3Cay::onTouchMoved(engine::Touch* touch, engine::Event*) {
  if (!touching_) return;
  const engine::Vec2 at = convertToNodeSpace(touch->getLocation());
  lastMove_ = lastLocation_ - at;
  lastLocation_ = at;
  if (lastMove_.x > 0 && at.x < startLocation_.x) {
    // Only the first step away from 0 latches a direction. After a left step the count is 1, the
    // next left step makes it 3 and a right step leaves it at 3, so the other side cannot latch
    // before the finger lifts.
    if (++directionCount_ == 1) leftDrag_ = 0;
    else ++directionCount_;
  } else if (lastMove_.x < 0 && at.x > startLocation_.x) {
    if (--directionCount_ == -1) rightDrag_ = 0;
    else ++directionCount_;
  }
  const engine::Vec2 target = at - grab_;
  const engine::Vec2 place(target.x - kCardWidth / 2, target.y - kCardHeight / 2);
  if (leftDrag_ == 0)
    if (GMBaCayCard* card = cardAt(top_)) card->setPosition(place);
  if (rightDrag_ == 0)
    if (GMBaCayCard* card = cardAt(bottom_)) card->setPosition(place);
}

void GMNan3Cay::onTouchEnded(engine::Touch*, engine::Event*) {
  if (leftDrag_ == 0) movedIndex_ = top_;
  else if (rightDrag_ == 0) movedIndex_ = bottom_;
  if (touching_ && movedIndex_ != -1) {
    if (GMBaCayCard* card = cardAt(movedIndex_)) {
      const engine::Vec2 at = card->getPosition();
      // With the centre at x 640, a card at 520 or less, or 760 or more, counts as away. Pulling
      // it down does not count.
      const bool away = at.x <= centreX_ - kCardWidth || at.x >= centreX_ + kCardWidth || at.y >= centreY_ + kCardHeight;
      if (away && leftDrag_ == 0) {
        movePockerFinish(card, movedIndex_);
        --top_;
      } else if (away && rightDrag_ == 0) {
        movePockerFinish(card, movedIndex_);
        ++bottom_;
      } else {
        card->setPosition(centre());
      }
    }
  }
  touching_ = false;
  leftDrag_ = rightDrag_ = -1;
  directionCount_ = 0;
  // Three cards start with top_ 2 and bottom_ 0; one pulled left and one right leaves both at 1.
  // closing_ stops a second closing sequence and new drags, and the 1 s delay outlasts the 0.6 s
  // glide.
  if (top_ == bottom_ && !closing_) {
    closing_ = true;
    movePockerFinish(cardAt(top_), top_);
    runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::CallFunc::create([this] { closeLayerNanBai(); })));
  }
}
