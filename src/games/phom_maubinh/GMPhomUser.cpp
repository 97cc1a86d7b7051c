/*
 * Keeps one seat's cards on the table: hand, discards, taken cards and laid melds are lists of
 * pointers to sprites drawn from one pool, where a hidden card with no running action counts as
 * free. The pool must be given its parent node before cards can be drawn from it. Moves work on
 * the lists first; the sort calls then ask GMLogicPhom for the coordinates and glide the cards
 * there, while the Guest variants set them down at once. A running game is rebuilt from the text
 * fields of the seat's record. Between games resetPool empties the lists and hides the sprites
 * together, so no list still points at a card that may be handed out again.
 */
#include "games/phom_maubinh/GMPhomUser.h"

#include <algorithm>
#include <new>

#include "core/GMAudio.h"
#include "core/GMCardId.h"
#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/render/Sprite.h"
#include "games/phom_maubinh/GMLogicPhom.h"
#include "games/phom_maubinh/GMLogicPhom2.h"
#include "net/GMCardList.h"
#include "net/GMJsonMessageData.h"
#include "table/GMCard.h"

namespace {

GMLayoutPoint toLayout(const engine::Vec2& v) { return {v.x, v.y}; }
engine::Vec2 toVec(GMLayoutPoint p) { return {p.x, p.y}; }

// Takes the card out of the list only; the sprite stays as visible as it was. A card that is not
// in the list, or null, changes nothing, so callers need not look first.
void erase(GMPhomUser::Cards& cards, GMCard* card) {
  cards.erase(std::remove(cards.begin(), cards.end(), card), cards.end());
}

// Keeps the order of the cards, so a position found in the ids is also the position in the card
// list.
std::vector<int> idsOf(const GMPhomUser::Cards& cards) {
  std::vector<int> ids;
  for (GMCard* card : cards) ids.push_back(card->getIndex());
  return ids;
}

// Moves cards to their places: at once, or each over its distance after a delay.
void place(const GMPhomUser::Cards& cards, const std::vector<GMCardPlace>& places, bool animate, float delay = 0,
           bool advance = false) {
  // Stops at the shorter of the two lists, so surplus cards stay where they are.
  for (size_t i = 0; i < cards.size() && i < places.size(); ++i) {
    GMCard* card = cards[i];
    const engine::Vec2 to = toVec(places[i].pos);
    card->setGMDefautlPos(to);
    card->setLocalZOrder(places[i].z);
    card->setVisible(true);
    if (!animate) {
      card->stopAllActions();
      card->setPosition(to);
      card->setScale(kScaleCardsPhom);
      continue;
    }
    // The time comes from the distance still to go, so it has to be read from the card's present
    // position before any move starts.
    const float t = GMCommon::getInstance()->smoothlyMoveTime(card->getPosition(), to, kPhomTimePer10px);
    // The flight has its own z-order, in force from the start of the delay; the callback at the
    // end of the sequence puts the resting one back.
    card->setLocalZOrder(places[i].zWhileMoving);
    const int z = places[i].z;
    // An earlier move left running would pull the card towards its old place, and its closing
    // callback would set an outdated z-order.
    card->stopAllActions();
    card->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::Spawn::create(engine::MoveTo::create(t, to), engine::ScaleTo::create(t, kScaleCardsPhom)),
        engine::CallFunc::create([card, z] { card->setLocalZOrder(z); })));
    // With advance on, each card's delay is derived from the previous card's delay and flight
    // time, so the cards of a meld go down in turn. Otherwise all of them share one delay.
    if (advance) delay = GMLogicPhom::nextDelayPhomDown(delay, t);
  }
}

}  // namespace

GMPhomUser* GMPhomUser::create() {
  auto* seat = new (std::nothrow) GMPhomUser();
  // If the allocation gives null, the && keeps init from being called on it.
  return engine::autoreleaseOrDelete(seat, seat && seat->init());
}

bool GMPhomUser::init() {
  if (!GMBaseUser::init()) return false;
  mom_ = false;
  momMark_ = GMImageManager::getInstance()->sprite(kKeyPhom, "phom_mom.png");
  // When the image is missing an empty sprite stands in, so the seat still works without a visible
  // mark; init fails only if that cannot be made either.
  if (!momMark_) momMark_ = engine::Sprite::create();
  if (!momMark_) return false;
  momMark_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
  momMark_->setVisible(false);
  addChild(momMark_, 99);
  setChangeIndex(false);
  GMCommon::getInstance()->autoScaleNode(this);
  return true;
}

// Cards become children of the given parent, not of the seat, so card positions are in the
// parent's coordinates. A later call adds to the pool instead of replacing it.
void GMPhomUser::createPoolCardWithTarget(engine::Node* parent, int count) {
  poolParent_ = parent;
  for (int i = 0; i < count; ++i) addGMCardToPool();
}

void GMPhomUser::addGMCardToPool() {
  if (!poolParent_) return;
  GMCard* card = GMCard::create();
  if (!card) return;
  card->setPosition(kPhomPositionCardsCenter);
  // Hidden is what marks a pool card as free for getCardFreedom.
  card->setVisible(false);
  card->setScale(kScaleCardsPhom);
  poolParent_->addChild(card);
  pool_.push_back(card);
}

// Hands out a free card, growing the pool by one when none is left. Showing the card is what
// reserves it: left hidden, it would be returned again by the next call. Id, position and scale
// are for the caller to set. The result is null when no card is free and no parent has been set,
// so callers check it.
GMCard* GMPhomUser::getCardFreedom() {
  for (GMCard* card : pool_) {
    if (card->isVisible()) continue;
    // A card still flying to its hiding place is in use.
    if (card->getNumberOfRunningActions() > 0) continue;
    card->setVisible(true);
    // A reused card may still carry the shadow and the taken mark of its last use.
    card->enableShadown(false);
    card->setEated(false);
    return card;
  }
  addGMCardToPool();
  if (pool_.empty() || !poolParent_) return nullptr;
  GMCard* card = pool_.back();
  card->setVisible(true);
  return card;
}

void GMPhomUser::pushbackCardHand(GMCard* card) {
  if (card) hand_.push_back(card);
}
void GMPhomUser::pushbackCardFire(GMCard* card) {
  if (card) fire_.push_back(card);
}
void GMPhomUser::pushbackCardEat(GMCard* card) {
  if (card) eat_.push_back(card);
}
void GMPhomUser::eraseCardHand(GMCard* card) { erase(hand_, card); }
void GMPhomUser::eraseCardFire(GMCard* card) { erase(fire_, card); }
void GMPhomUser::eraseCardEat(GMCard* card) { erase(eat_, card); }
GMCard* GMPhomUser::getCardFireEnd() const { return fire_.empty() ? nullptr : fire_.back(); }

void GMPhomUser::shadownCardFire() {
  for (GMCard* card : fire_) card->enableShadown(true);
}

void GMPhomUser::hiddenCardsEat() {
  for (GMCard* card : eat_) card->setVisible(false);
}

// Searches by card id, not by position in the hand; null when the id is not held.
GMCard* GMPhomUser::me_FindCardHand(int id) const {
  const int at = GMLogicPhom::findCardByIndex(idsOf(hand_), id);
  return at < 0 ? nullptr : hand_[static_cast<size_t>(at)];
}

GMCard* GMPhomUser::findCardEated(int id) const {
  for (GMCard* card : eat_)
    if (card->getIndex() == id) return card;
  return nullptr;
}

bool GMPhomUser::checkInVecPhomHa(int id) const {
  for (const Cards& meld : laidMelds_)
    for (GMCard* card : meld)
      if (card->getIndex() == id) return true;
  return false;
}

void GMPhomUser::sortCardsFire(const engine::Vec2& position) {
  place(fire_, GMLogicPhom::sortCardsFire(toLayout(position), static_cast<int>(fire_.size())), true);
}
void GMPhomUser::me_sortCardsFire(const engine::Vec2& position) {
  place(fire_, GMLogicPhom::me_sortCardsFire(toLayout(position), static_cast<int>(fire_.size())), true);
}
void GMPhomUser::sortCardsEat(const engine::Vec2& position) {
  place(eat_, GMLogicPhom::sortCardsEat(toLayout(position), static_cast<int>(eat_.size())), true);
}

// Each meld's place depends on its number and on how many melds there are, so adding one can move
// the others. The delay is passed by value: it grows within a meld, but every meld starts from the
// same one, so the melds go down side by side.
void GMPhomUser::sortCardsPhomHa(const engine::Vec2& position, float delay) {
  const int n = static_cast<int>(laidMelds_.size());
  for (int i = 0; i < n; ++i) {
    const Cards& meld = laidMelds_[static_cast<size_t>(i)];
    const GMLayoutPoint at = toLayout(position) + GMLogicPhom::getPositionCardsPhom(i, n);
    place(meld, GMLogicPhom::sortCardsPhomDown(at, static_cast<int>(meld.size()), kPhomZoderGUESTCardPHOM + i), true,
          delay, true);
  }
}

void GMPhomUser::me_sortCardsPhomHa(const engine::Vec2& position, float delay) {
  const int n = static_cast<int>(laidMelds_.size());
  for (int i = 0; i < n; ++i) {
    const Cards& meld = laidMelds_[static_cast<size_t>(i)];
    const GMLayoutPoint at = toLayout(position) + GMLogicPhom::getPositionCardsPhom(i, n);
    place(meld, GMLogicPhom::me_SortCardsPhomDown(at, static_cast<int>(meld.size()), kPhomZoderGUESTCardPHOM + i),
          true, delay, true);
  }
}

void GMPhomUser::GuestSetCardsEat(const engine::Vec2& position) {
  place(eat_, GMLogicPhom::GuestSetCardsEat(toLayout(position), static_cast<int>(eat_.size())), false);
}
void GMPhomUser::GuestSetCardsFire(const engine::Vec2& position) {
  place(fire_, GMLogicPhom::GuestSetCardsFire(toLayout(position), static_cast<int>(fire_.size())), false);
}

// Flattens the melds into one list and passes their sizes along, so the places come back in the
// same order as the cards.
void GMPhomUser::GuestSetCardsPhomHa(const engine::Vec2& position) {
  std::vector<int> sizes;
  Cards all;
  for (const Cards& meld : laidMelds_) {
    sizes.push_back(static_cast<int>(meld.size()));
    all.insert(all.end(), meld.begin(), meld.end());
  }
  place(all, GMLogicPhom::GuestSetCardsPhomHa(toLayout(position), sizes), false);
}

// Does nothing for a seat that is not in the game. A single card without an id is put down for the
// whole hand. It is appended to hand_, so a second call with no resetPool in between adds a second
// card.
void GMPhomUser::changeToPosition(const engine::Vec2& hand, const engine::Vec2& eat, const engine::Vec2& fire,
                                  const engine::Vec2& phom) {
  if (!getGMUserData().inGame) return;
  if (effects_) effects_->setPosition(getPosition());
  if (GMCard* card = getCardFreedom()) {
    card->stopAllActions();
    card->setPosition(hand);
    card->setScale(kScaleCardsPhom);
    card->setLocalZOrder(kPhomZoderGUESTCardPHOM);
    hand_.push_back(card);
  }
  GuestSetCardsEat(eat);
  GuestSetCardsFire(fire);
  GuestSetCardsPhomHa(phom);
}

void GMPhomUser::runEffectdistributeCardsForMe(const std::vector<int>& ids) {
  GMCommon* common = GMCommon::getInstance();
  float delay = 0;
  for (size_t i = 0; i < ids.size(); ++i) {
    GMCard* card = getCardFreedom();
    if (!card) continue;
    card->setIndexHidden(ids[i]);
    const GMLayoutPoint p = GMLogicPhom2::me_getDefaultPosCardByIndex(static_cast<int>(i));
    const engine::Vec2 to{p.x, p.y};
    card->setGMDefautlPos(to);
    card->setLocalZOrder(50 + static_cast<int>(i));
    // The stretched time also sets the pace of the deal: the next card leaves after an eighth of
    // it. A flight of 0.8 s starts the next card 0.1 s later, so several are in the air at once.
    const float t = common->smoothlyMoveTime(kPhomPositionCardsCenter, to, kPhomTimePer10px) * 1.75f;
    card->runEffectdistributeForMe(kPhomPositionCardsCenter, to, delay, t);
    hand_.push_back(card);
    delay += t * 0.125f;
  }
}

void GMPhomUser::runEffectdistributeCards(int count, const engine::Vec2& position) {
  GMCommon* common = GMCommon::getInstance();
  float delay = 0;
  for (int i = 0; i < count; ++i) {
    GMCard* card = getCardFreedom();
    if (!card) continue;
    card->setLocalZOrder(i);
    card->setGMDefautlPos(position);
    const float t = common->smoothlyMoveTime(kPhomPositionCardsCenter, position, kPhomTimePer10px);
    // The last argument is true for all cards but the final one: with count 9, i = 8 gives 9 < 9,
    // which is false. All of them fly to the same spot.
    card->runEffectdistributeCard(kPhomPositionCardsCenter, position, delay, t, i + 1 < count);
    hand_.push_back(card);
    delay += t * 0.125f;
  }
}

// Sets the hand face up in its places with no deal animation. It has to run before
// me_BuildCardsEat_Fire_Phom_Reconnect, which looks in hand_ for the taken cards to mark.
void GMPhomUser::me_BuildCardsHandReconnect(const std::vector<int>& ids) {
  for (size_t i = 0; i < ids.size(); ++i) {
    GMCard* card = getCardFreedom();
    if (!card) continue;
    card->setIndex(ids[i]);
    // Pool cards rest at kScaleCardsPhom, while the player's own hand is shown at full size.
    card->setScale(1.0f);
    const GMLayoutPoint p = GMLogicPhom2::me_getDefaultPosCardByIndex(static_cast<int>(i));
    card->setGMDefautlPos({p.x, p.y});
    card->setPosition(p.x, p.y);
    card->setLocalZOrder(50 + static_cast<int>(i));
    hand_.push_back(card);
  }
}

// Shows and lists the cards but gives them no position; a later sort or GuestSet call does that.
void GMPhomUser::appendFaceUp(Cards& list, const std::string& ids, bool taken) {
  for (int id : GMCardList::ids(ids)) {
    GMCard* card = getCardFreedom();
    if (!card) continue;
    card->setIndex(id);
    if (taken) card->setEated(true);
    list.push_back(card);
  }
}

void GMPhomUser::buildLaidMelds(const std::string& text) {
  // Three one-digit ids with two separators already take five characters, so a shorter text cannot
  // hold a meld of three.
  if (text.size() <= 4) return;
  for (const std::string& meldText : GMJsonMessageData::split(text, ';')) {
    Cards meld;
    for (int id : GMCardList::ids(meldText)) {
      // A taken card that went into a meld already has a sprite when eat_ was filled first.
      // Reusing it keeps its taken mark and avoids showing the same card twice.
      GMCard* card = findCardEated(id);
      if (!card) {
        card = getCardFreedom();
        if (!card) continue;
        card->setIndex(id);
      }
      // A card belongs to one list at a time, so it leaves the others before joining the meld. For
      // a card fresh from the pool these calls change nothing.
      eraseCardHand(card);
      eraseCardEat(card);
      meld.push_back(card);
    }
    if (!meld.empty()) laidMelds_.push_back(meld);
  }
}

// Reads discards from text1, taken cards from text2 and laid melds from text3. Taken cards do not
// go to eat_ here: they are marked where they lie, in the hand or in a meld, so the melds must be
// built before the marking loop.
void GMPhomUser::me_BuildCardsEat_Fire_Phom_Reconnect(const engine::Vec2&, const engine::Vec2& fire,
                                                      const engine::Vec2& phom) {
  GMUserData& record = getGMUserData();
  appendFaceUp(fire_, record.text1, false);
  buildLaidMelds(record.text3);
  for (int id : GMCardList::ids(record.text2)) {
    if (GMCard* card = me_FindCardHand(id)) card->setEated(true);
    for (const Cards& meld : laidMelds_)
      for (GMCard* card : meld)
        if (card->getIndex() == id) card->setEated(true);
  }
  sortCardsFire(fire);
  sortCardsPhomHa(phom, 0);
  record.isOwner = false;
  record.isReady = false;
  refreshStatus();
}

void GMPhomUser::showCardsObserver() {
  // The builders below append, so the lists must be empty first. Taken cards come before the melds
  // because buildLaidMelds looks for them in eat_.
  resetPool();
  GMUserData& record = getGMUserData();
  appendFaceUp(eat_, record.text2, true);
  appendFaceUp(fire_, record.text1, false);
  buildLaidMelds(record.text3);
  record.isReady = false;
  refreshStatus();
}

void GMPhomUser::showCardEndGame(const std::string& cards, const engine::Vec2& position) {
  // With no cards to show, the hand and the taken cards stay as they are.
  if (cards.empty()) return;
  for (GMCard* card : eat_) card->setVisible(false);
  // Hiding the old hand frees its sprites, so the loop below can draw them again with their real
  // ids.
  for (GMCard* card : hand_) card->setVisible(false);
  hand_.clear();
  for (int id : GMCardList::ids(cards)) {
    // Cards already lying in a laid meld are on the table and would otherwise appear twice.
    if (checkInVecPhomHa(id)) continue;
    GMCard* card = getCardFreedom();
    if (!card) continue;
    card->setIndex(id);
    card->setPosition(position);
    hand_.push_back(card);
  }
  place(hand_, GMLogicPhom::sortCardsHandEndGameNoAction(getIndex(), toLayout(position), static_cast<int>(hand_.size())),
        false);
}

int GMPhomUser::getScoreCardsHand(const std::string& cards) {
  int sum = 0;
  // Ids count from 1 and the value starts over after every thirteen: ids 1, 13 and 14 give 1 + 13
  // + 1 = 15.
  for (int id : GMCardList::ids(cards)) sum += (id - 1) % 13 + 1;
  return sum;
}

// Returns the first listed card that is in no laid meld, or 0 when the melds hold them all. The
// melds must therefore be laid before this is asked.
int GMPhomUser::getCardsWhenUuEndGame(const std::string& cards) const {
  for (int id : GMCardList::ids(cards))
    if (!checkInVecPhomHa(id)) return id;
  return 0;
}

void GMPhomUser::setMOM(bool mom) {
  mom_ = mom;
  if (!momMark_) return;
  // A fade or scale still running from an earlier call would go on changing the mark after it is
  // hidden or restarted.
  momMark_->stopAllActions();
  if (!mom) {
    momMark_->setVisible(false);
    return;
  }
  momMark_->setVisible(true);
  momMark_->setOpacity(0);
  momMark_->setScale(0);
  momMark_->runAction(engine::Spawn::create(engine::FadeIn::create(0.25f), engine::ScaleTo::create(0.25f, 1.0f)));
  GMAudio::getInstance()->phom_mom();
}

// The sprites stay in the pool for the next game; only their state and the lists are cleared.
void GMPhomUser::resetPool() {
  fire_.clear();
  eat_.clear();
  laidMelds_.clear();
  hand_.clear();
  handMelds_.clear();
  for (GMCard* card : pool_) {
    card->reset();
    card->setScale(kScaleCardsPhom);
    card->setVisible(false);
    card->setReadyFire(false);
  }
}

void GMPhomUser::resetCardEndGame() {
  GMBaseUser::resetCardEndGame();
  resetPool();
  setMOM(false);
  if (effects_) {
    effects_->stopAllActions();
    effects_->removeAllChildren();
  }
}

// Standing up clears the table in front of the seat just as the end of a game does, so the next
// player to sit here finds no old cards or mom mark.
void GMPhomUser::onUserStandUp() {
  GMBaseUser::onUserStandUp();
  resetCardEndGame();
}

