/*
 * Keeps one card's record and its pictures in step, and animates the card around the table. An id
 * is turned into a GMCardFace, which apply both shows and stores, while store alone changes the
 * record and leaves the pictures as they are. Face and back are two child sprites that the setters
 * swap by visibility. Each move stops the card's running actions before starting its own, so the
 * latest call wins. Moves without a target argument head for getGMDefautlPos, so setGMDefautlPos
 * has to come before them.
 */
#include "table/GMCard.h"

#include <cstdio>
#include <new>

#include "core/GMCardId.h"
#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"

namespace {

// Indexed by suit block 0..3, so the order must match the order of the ids.
const char* const kSuitWords[] = {"BICH", "TEP", "RO", "CO"};

// The buffer has room for any 32-bit int: "poker", at most 11 characters of number, ".png" and the
// terminator make 21 bytes.
std::string frameName(int image) {
  char name[24];
  std::snprintf(name, sizeof name, "poker%d.png", image);
  return name;
}

engine::Sprite* cardSprite(const std::string& frame) {
  engine::Sprite* sprite = GMImageManager::getInstance()->sprite(kKeyCards, frame);
  return sprite ? sprite : engine::Sprite::create();  // sheet missing: an empty card still works
}


}  // namespace

// Without the swap, id 18 gives number 5, block 1, kind 2, name "5TEP" and picture 18. With it, id
// 5 gives number 5 and block 0 turned into 1, so the name is again "5TEP" and the picture 18, but
// the id stays 5, as the server knows it.
GMCardFace GMCardFace::of(int id, bool swapped) {
  GMCardFace face;
  face.id = id;
  face.image = id;
  // An id below 1 keeps number and kind 0 and an empty name, which is also how a reset card reads.
  if (id < 1) return face;
  face.number = GMCardId::numberOf(id);
  int block = GMCardId::blockOf(id);
  // Only blocks 0 and 1 change places; "RO" and "CO" mean the same under both rules.
  if (swapped && block < 2) {
    block = 1 - block;
    face.image = GMCardId::idOf(block, face.number);
  }
  face.kind = block + 1;
  // The bound keeps an id above 52 from reading past the suit words; its name is then the bare
  // number.
  face.name = std::to_string(face.number) + (block < 4 ? kSuitWords[block] : "");
  return face;
}

// If the allocation yields null, the && skips init.
GMCard* GMCard::create() {
  auto* card = new (std::nothrow) GMCard();
  return engine::autoreleaseOrDelete(card, card && card->init());
}

bool GMCard::init() {
  if (!engine::Node::init()) return false;
  setCascadeOpacityEnabled(true);
  setReadyFire(false);
  back_ = cardSprite("poker0.png");
  // The face has no picture until apply gives it one, so the card starts with its back showing.
  face_ = engine::Sprite::create();
  eatMark_ = cardSprite("pokerEat.png");
  crashMark_ = cardSprite("pokerCrash.png");
  if (!back_ || !face_ || !eatMark_ || !crashMark_) return false;
  // In this order, so the marks draw over face and back.
  for (engine::Sprite* part : {back_, face_, eatMark_, crashMark_}) {
    part->setPosition(0, 0);
    addChild(part);
  }
  face_->setVisible(false);
  setEated(false);
  setBinhCrash(false);
  return true;
}

void GMCard::store(const GMCardFace& face) {
  id_ = face.id;
  number_ = face.number;
  kind_ = face.kind;
  name_ = face.name;
}

// When the sheet has no such frame, the face keeps its former picture, yet visibility and record
// are still updated.
void GMCard::apply(const GMCardFace& face, bool faceUp) {
  if (engine::SpriteFrame* frame = GMImageManager::getInstance()->spriteFrame(kKeyCards, frameName(face.image)))
    face_->setSpriteFrame(frame);
  face_->setVisible(faceUp);
  back_->setVisible(!faceUp);
  store(face);
}

void GMCard::setIndex(int id) {
  if (GMCardId::isValid(id)) apply(GMCardFace::of(id), true);
}
void GMCard::setIndexHidden(int id) {
  if (GMCardId::isValid(id)) apply(GMCardFace::of(id), false);
}
void GMCard::setIndex(const std::string& id) { setIndex(GMCommon::strToInt(id)); }
void GMCard::setIndexHidden(const std::string& id) { setIndexHidden(GMCommon::strToInt(id)); }
// Changes the record only, so what the player sees stays the same. There is no range check here:
// id 0 is stored with number and kind 0.
void GMCard::setServerIndex(int id) { store(GMCardFace::of(id)); }
// Kind counts from 1 and the block from 0, hence the minus 1: number 1 of kind 3 is block 2, id
// 27.
void GMCard::set(int number, int kind) { setIndex(GMCardId::idOf(kind - 1, number)); }
void GMCard::setIndex_Swicth_TEP_BICH(int id) {
  if (GMCardId::isValid(id)) apply(GMCardFace::of(id, true), true);
}
void GMCard::setIndexHidden_Swicth_TEP_BICH(int id) {
  if (GMCardId::isValid(id)) apply(GMCardFace::of(id, true), false);
}
void GMCard::setServerIndex_Swicth_TEP_BICH(int id) { store(GMCardFace::of(id, true)); }

void GMCard::show() {
  face_->setVisible(true);
  back_->setVisible(false);
}

void GMCard::hiden() {
  face_->setVisible(false);
  back_->setVisible(true);
}

void GMCard::enableShadown(bool shadow) {
  // Tints the face to about 30% brightness (77 of 255); white restores the picture's own colours.
  // The back is not tinted.
  face_->setColor(shadow ? engine::Color3B{77, 77, 77} : engine::Color3B{255, 255, 255});
}

void GMCard::setEated(bool eated) {
  eated_ = eated;
  // The old pulse is stopped and the scale put back first, so repeated calls neither stack pulses
  // nor start from a half-shrunk mark. One pulse takes two seconds.
  eatMark_->stopAllActions();
  eatMark_->setScale(1.0f);
  eatMark_->setVisible(eated);
  if (eated)
    eatMark_->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(1, 0.97f), engine::ScaleTo::create(1, 1.0f))));
}

void GMCard::setBinhCrash(bool crash) { crashMark_->setVisible(crash); }
bool GMCard::getBinhCrash() const { return crashMark_->isVisible(); }

// Readies the card for reuse, back up and without marks. Position, scale, the raised flag and the
// default position stay as they were.
void GMCard::reset() {
  stopAllActions();
  face_->setVisible(false);
  back_->setVisible(true);
  // The flip runs on the back sprite itself, so stopping the card's own actions does not end it,
  // and its turn angle has to be cleared separately.
  back_->stopAllActions();
  back_->setFlipAngle(0);
  face_->setFlipAngle(0);
  willUu_ = false;
  setEated(false);
  enableShadown(false);
  setCardDuocGui(false);
  setBinhCrash(false);
  id_ = number_ = kind_ = 0;
}

// Measured on the back, because the face may still be without a picture.
engine::Size GMCard::getGMContentSize() const { return back_ ? back_->getContentSize() : engine::Size(); }

// The sprites sit centred on the card's origin, so the local rectangle starts at minus half the
// size before the node's transform takes it to world space.
engine::Rect GMCard::getBoundingBox() {
  const engine::Size size = getGMContentSize();
  return getNodeToWorldTransform().apply(
      engine::Rect(-size.width / 2, -size.height / 2, size.width, size.height));
}

engine::Vec2 GMCard::getGMWorldPos() const { return convertToWorldSpace({0, 0}); }

engine::Vec2 GMCard::getGMDefautlPos() const {
  return readyFire_ ? engine::Vec2{defaultPos_.x, defaultPos_.y + kRaise} : defaultPos_;
}

void GMCard::setGMReadyCard(bool ready) {
  // The flag has to change before the target is read: with a default of (100, 40), raising moves
  // to (100, 90) and lowering returns to (100, 40).
  setReadyFire(ready);
  stopAllActions();
  runAction(engine::MoveTo::create(kPhomClickCardHands, getGMDefautlPos()));
}

namespace {

// A wait before an action, left out when there is none to wait.
engine::FiniteTimeAction* after(float delay, engine::FiniteTimeAction* action) {
  if (delay <= 0) return action;
  return engine::Sequence::create(engine::DelayTime::create(delay), action);
}

}  // namespace

// The card swells to 1.1 times the table scale and settles back within 90% of the flight, then
// rests 0.25 seconds before the end step. With hideAtEnd it vanishes there, so another sprite has
// to stand for it from then on.
void GMCard::runEffectdistributeCard(const engine::Vec2& start, const engine::Vec2& target, float delay,
                                     float duration, bool hideAtEnd) {
  stopAllActions();
  setVisible(true);
  setPosition(start);
  auto* arrive = engine::Spawn::create(
      engine::MoveTo::create(duration, target),
      engine::Sequence::create(engine::ScaleTo::create(0.45f * duration, kScaleCardsPhom * 1.1f),
                               engine::ScaleTo::create(0.45f * duration, kScaleCardsPhom)));
  engine::FiniteTimeAction* end = hideAtEnd ? static_cast<engine::FiniteTimeAction*>(engine::Hide::create())
                                            : static_cast<engine::FiniteTimeAction*>(engine::Show::create());
  runAction(engine::Sequence::create(engine::DelayTime::create(delay), arrive, engine::DelayTime::create(0.25f), end));
}

// The face is turned up at once, so it already shows at the start point during the delay.
void GMCard::runEffectdistributeForMe(const engine::Vec2& start, const engine::Vec2& target, float delay,
                                      float duration) {
  stopAllActions();
  setVisible(true);
  setPosition(start);
  face_->setVisible(true);
  back_->setVisible(false);
  auto* arrive = engine::Spawn::create(
      engine::MoveTo::create(duration, target),
      engine::Sequence::create(engine::ScaleTo::create(0.75f * duration, 1.05f),
                               engine::ScaleTo::create(0.2f * duration, 1.0f)));
  runAction(engine::Sequence::create(engine::DelayTime::create(delay), arrive));
}

void GMCard::runEffectReceiverCardForMe(const engine::Vec2& start, const engine::Vec2& target, float duration) {
  stopAllActions();
  setVisible(true);
  setPosition(start);
  runAction(engine::Spawn::create(engine::ScaleTo::create(0.8f * duration, 1.0f),
                                  engine::MoveTo::create(duration, target)));
}

// Ends hidden, unlike the version for the player's own card, which stays visible at full size.
void GMCard::runEffectReceiverCard(const engine::Vec2& start, const engine::Vec2& target, float duration) {
  stopAllActions();
  setVisible(true);
  setPosition(start);
  runAction(engine::Sequence::create(
      engine::Spawn::create(engine::ScaleTo::create(0.8f * duration, kScaleCardsPhom),
                            engine::MoveTo::create(duration, target)),
      engine::Hide::create()));
}

// The back turns for a quarter second and hides, and only then does the face appear and turn in
// from -90 degrees. The two halves run on the sprites rather than on the card, so all three are
// stopped before a new flip.
void GMCard::runEffectFlipCard() {
  stopAllActions();
  back_->stopAllActions();
  face_->stopAllActions();
  back_->setVisible(true);
  face_->setVisible(false);
  engine::Sprite* face = face_;
  back_->runAction(engine::Sequence::create(
      engine::OrbitFlip::create(0.25f, 1, 0, 0, 90, 0, 0), engine::Hide::create(),
      engine::CallFunc::create([face] {
        face->runAction(
            engine::Sequence::create(engine::Show::create(), engine::OrbitFlip::create(0.25f, 1, 0, -90, 90, 0, 0)));
      })));
}

void GMCard::runEffectSortCard(float duration) {
  stopAllActions();
  engine::FiniteTimeAction* move = engine::MoveTo::create(duration, getGMDefautlPos());
  // Only shrinks: a card already at or below the table scale just moves.
  if (getScale() > kScaleCardsPhom) move = engine::Spawn::create(move, engine::ScaleTo::create(duration, kScaleCardsPhom));
  runAction(move);
}

void GMCard::me_runEffectSortCardFire(float duration, float delay) {
  stopAllActions();
  // Cleared before the target is computed, otherwise a selected card would land 50 points too
  // high.
  setReadyFire(false);
  setVisible(true);
  runAction(after(delay, engine::Spawn::create(engine::ScaleTo::create(duration, kScaleCardsPhom),
                                               engine::MoveTo::create(duration, getGMDefautlPos()))));
}

void GMCard::me_runEffectSortCardHand(float duration) {
  stopAllActions();
  // The raised flag is kept here, so a selected card stays raised through the sort.
  engine::FiniteTimeAction* move = engine::MoveTo::create(duration, getGMDefautlPos());
  if (getScale() < 1) move = engine::Spawn::create(move, engine::ScaleTo::create(duration, 1.0f));
  runAction(move);
}

void GMCard::binh_distributeCardGuest(const engine::Vec2& start, float delay, float duration) {
  stopAllActions();
  setVisible(true);
  setPosition(start);
  engine::Action* action = engine::Sequence::create(
      engine::DelayTime::create(delay), engine::Spawn::create(engine::ScaleTo::create(duration, 0.65f),
                                                              engine::MoveTo::create(duration, getGMDefautlPos())));
  // The tag lets the running deal be found on the card by kTagBinhDeal.
  action->setTag(kTagBinhDeal);
  runAction(action);
}

void GMCard::binh_distributeCardMe(const engine::Vec2& start, float delay, float duration) {
  stopAllActions();
  setVisible(true);
  setPosition(start);
  face_->setVisible(true);
  back_->setVisible(false);
  runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                     engine::Spawn::create(engine::MoveTo::create(duration, getGMDefautlPos()),
                                                           engine::ScaleTo::create(duration, 1.0f))));
}

// The target is read when the action is built, not after the delay, so a later setGMDefautlPos
// does not redirect a move already started.
void GMCard::binh_CompareChi(float delay, float duration) {
  stopAllActions();
  setVisible(true);
  engine::Action* action = engine::Sequence::create(
      engine::DelayTime::create(delay), engine::Spawn::create(engine::ScaleTo::create(duration, 0.85f),
                                                              engine::MoveTo::create(duration, getGMDefautlPos())));
  action->setTag(kTagBinhCompare);
  runAction(action);
}

void GMCard::binh_distributeCardGuest_Rolation(float duration) {
  stopAllActions();
  // Set at once to the scale the guest deal ends at, so a deal interrupted halfway does not leave
  // the card at an in-between size.
  setScale(0.65f);
  runAction(engine::MoveTo::create(duration, getGMDefautlPos()));
}

// Moves to the given point rather than the default position, at the scale binh_CompareChi grows
// to.
void GMCard::binh_CompareChi_Rolation(const engine::Vec2& point, float duration) {
  stopAllActions();
  setScale(0.85f);
  runAction(engine::MoveTo::create(duration, point));
}
