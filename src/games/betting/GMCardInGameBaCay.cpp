/*
 * Deals, lays out and turns over the cards of a three-card table from a pool of card nodes made on
 * entry. A card is free while it is invisible, and hands_ lists the pool cards lying at each seat
 * index. A deal starts with setDealCard, then dealCard and giveNext call each other on a timer
 * until the count is reached, and doAfterDealCard turns up the player's own cards. onGuestConnect
 * and onMeReconnect skip the flight and lay cards straight in place.
 */
#include "games/betting/GMCardInGameBaCay.h"

#include "core/GMCommon.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "games/betting/GMBaCayCard.h"
#include "games/betting/GMBaCayUser.h"
#include "net/GMJsonMessageData.h"

namespace {

std::vector<std::string> splitIds(const std::string& cards) {
  if (cards.empty()) return {};
  return GMJsonMessageData::split(cards, '#');
}

double meId() { return GMCommon::getInstance()->meData.userId; }

bool plays(GMBaCayUser* seat) { return seat && seat->getGMUserData().inGame; }

}  // namespace

GMCardInGameBaCay::~GMCardInGameBaCay() {
  // Gives back the references setDealCard took.
  for (GMBaCayUser* seat : playing_) seat->release();
}

bool GMCardInGameBaCay::init() {
  if (!engine::Layer::init()) return false;
  tableSize_ = engine::Director::getInstance()->getVisibleSize();
  count_ = 0;
  myIds_.clear();
  isGuest_ = false;
  return true;
}

void GMCardInGameBaCay::onEnter() {
  engine::Layer::onEnter();
  // Entering again must not leave the old pool's cards behind.
  for (GMBaCayCard* card : pool_) card->removeFromParent();
  // Both lists hold plain pointers to the cards just removed, so they are emptied before the new
  // pool is made.
  pool_.clear();
  for (auto& hand : hands_) hand.clear();
  initListCard();
  // Entering clears the flag, so a value set earlier is lost.
  isGameBacay_ = false;
}

void GMCardInGameBaCay::initListCard() {
  const engine::Vec2 centre(tableSize_.width / 2, tableSize_.height / 2);
  for (int i = 0; i < kPoolSize; ++i) {
    GMBaCayCard* card = GMBaCayCard::create();
    if (!card) continue;
    card->setPosition(centre);
    card->setVisible(false);
    addChild(card);
    pool_.push_back(card);
  }
}

GMBaCayCard* GMCardInGameBaCay::getCardFree() {
  // Visibility is the only mark of use: a taken card must be made visible before the next call, or
  // it is handed out twice. Null means the pool is used up.
  for (GMBaCayCard* card : pool_)
    if (!card->isVisible()) return card;
  return nullptr;
}

void GMCardInGameBaCay::setDealCard(const Seats& seats, const std::string& cards) {
  for (GMBaCayUser* seat : playing_) seat->release();
  playing_.clear();
  // Must come before the ids are stored, because it clears myIds_.
  resetCardEndGame();
  for (GMBaCayUser* seat : seats)
    if (plays(seat)) {
      // The deal runs on over many timer steps, so the seats are held until the next deal or the
      // destructor.
      seat->retain();
      playing_.push_back(seat);
    }
  if (!cards.empty()) myIds_ = splitIds(cards);
  count_ = 0;
}

void GMCardInGameBaCay::dealCard() {
  const int total = 3 * static_cast<int>(playing_.size());
  engine::log("countV: %d", total);
  // With no seats the total is 0, so this also returns before the modulo below could divide by
  // zero.
  if (count_ >= total) return;
  // Cards go round the table one at a time: with three seats and count_ at 4, 4 % 3 = 1 picks the
  // second seat for its second card.
  GMBaCayUser* seat = playing_[static_cast<size_t>(count_) % playing_.size()];
  if (!plays(seat)) return;
  const bool me = seat->getGMUserData().userId == meId();
  // The player's own cards go to hand 0, where doAfterDealCard, latBai and getMyCardByID look for
  // them.
  giveNext(me, me ? 0 : seat->getIndex(), seat->getDefaulPosCardHand(), total);
}

void GMCardInGameBaCay::giveNext(bool me, int hand, const engine::Vec2& position, int total) {
  ++count_;
  GMBaCayCard* card = getCardFree();
  if (!card || !validHand(hand)) return;
  card->setLocalZOrder(1);
  card->setPosition(engine::Vec2(tableSize_.width / 2, tableSize_.height / 2));
  card->setScale(0.5f);
  card->setVisible(true);
  card->stopAllActions();
  hands_[hand].push_back(card);
  const float k = static_cast<float>(hands_[hand].size() - 1);
  // Fans the hand to the right: the third card has k = 2 and lands 100 from the seat's card
  // position for the player, 60 for others.
  const engine::Vec2 to(position.x + k * (me ? 50.f : 30.f), position.y);
  card->runAction(engine::Spawn::create(engine::MoveTo::create(0.3f, to), engine::ScaleTo::create(0.3f, me ? 0.7f : 0.5f)));
  // Stores the position without the fan offset, so upBai gathers the whole hand on one spot.
  card->setGMDefautlPos(position);
  if (count_ >= total) {
    doAfterDealCard();
    return;
  }
  runAction(engine::Sequence::create(engine::DelayTime::create(kDealGap), engine::CallFunc::create([this] { dealCard(); })));
}

void GMCardInGameBaCay::doAfterDealCard() {
  // For a guest neither the turning nor afterDeal_ runs.
  if (isGuest_) return;
  const std::vector<GMBaCayCard*>& mine = hands_[0];
  for (size_t i = 0; i < mine.size() && i < myIds_.size(); ++i) {
    GMBaCayCard* card = mine[i];
    const int id = GMJsonMessageData::toInt(myIds_[i]);
    const bool bacay = isGameBacay_;
    // The 0.5 s wait outlasts the 0.3 s flight of the last card, which has only just started. Ba
    // Cay sets the card under a mask that latBai takes off later; otherwise the card flips at
    // once.
    card->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::CallFunc::create([card, id, bacay] {
      if (bacay) {
        card->showMask(true);
        card->setIndex_Swicth_TEP_BICH(id);
      } else {
        card->setIndexHidden_Swicth_TEP_BICH(id);
        card->runEffectFlipCard();
      }
    })));
  }
  // Called right away, before the delayed turning above has happened.
  if (afterDeal_) afterDeal_();
}

void GMCardInGameBaCay::latBai() {
  for (GMBaCayCard* card : hands_[0]) card->showMask(false);
}

void GMCardInGameBaCay::upBai(GMBaCayUser* seat) {
  if (!seat || !validHand(seat->getIndex())) return;
  float k = 1;
  for (GMBaCayCard* card : hands_[seat->getIndex()]) {
    card->hiden();
    // The cards close one after another, taking 0.15, 0.3 and 0.45 s.
    card->runAction(engine::MoveTo::create(k * 0.15f, card->getGMDefautlPos()));
    k += 1;
  }
}

void GMCardInGameBaCay::resetCardEndGame() {
  count_ = 0;
  myIds_.clear();
  for (auto& hand : hands_) hand.clear();
  const engine::Vec2 centre(tableSize_.width / 2, tableSize_.height / 2);
  for (GMBaCayCard* card : pool_) {
    // A flight or flip still pending would otherwise act on the card after it is free and dealt
    // again.
    card->stopAllActions();
    card->reset();
    card->setPosition(centre);
    card->setScale(0.5f);
    card->setVisible(false);
    card->resetMask();
  }
}

// Places a card like giveNext but without flight or count. The hand index is not checked here, so
// callers test it with validHand first.
GMBaCayCard* GMCardInGameBaCay::takeFree(int hand, const engine::Vec2& position, float scale, float gap) {
  GMBaCayCard* card = getCardFree();
  if (!card) return nullptr;
  card->setLocalZOrder(1);
  card->setVisible(true);
  card->stopAllActions();
  hands_[hand].push_back(card);
  card->setGMDefautlPos(position);
  card->setScale(scale);
  const float k = static_cast<float>(hands_[hand].size() - 1);
  card->setPosition(engine::Vec2(position.x + k * gap, position.y));
  return card;
}

void GMCardInGameBaCay::onGuestConnect(GMBaCayUser* seat) {
  // Ends a deal still on its timer, so no further cards land on those laid here. The new cards are
  // added to what the hand already holds.
  stopAllActions();
  if (!seat || !validHand(seat->getIndex())) return;
  const int hand = seat->getIndex();
  for (int i = 0; i < 3; ++i) takeFree(hand, seat->getDefaulPosCardHand(), 0.5f, hand == 0 ? 50.f : 30.f);
}

void GMCardInGameBaCay::onMeReconnect(const Seats& seats, const std::string& cards) {
  stopAllActions();
  GMBaCayUser* me = nullptr;
  for (GMBaCayUser* seat : seats)
    if (seat && seat->getGMUserData().userId == meId()) me = seat;
  if (me && validHand(me->getIndex())) {
    // The player gets one card per id, so an empty text lays none; the other playing seats get
    // three cards with no face set.
    for (const std::string& id : splitIds(cards)) {
      GMBaCayCard* card = takeFree(me->getIndex(), me->getDefaulPosCardHand(), 0.7f, 50.f);
      if (card) card->setIndex_Swicth_TEP_BICH(GMJsonMessageData::toInt(id));
    }
  }
  for (GMBaCayUser* seat : seats) {
    if (!plays(seat) || seat == me || !validHand(seat->getIndex())) continue;
    for (int i = 0; i < 3; ++i) takeFree(seat->getIndex(), seat->getDefaulPosCardHand(), 0.5f, 30.f);
  }
}

void GMCardInGameBaCay::showAllCardHandByUser(GMBaCayUser* seat, const std::string& cards) {
  if (!seat || !validHand(seat->getIndex())) return;
  const std::vector<std::string> ids = splitIds(cards);
  for (const std::string& id : ids) engine::log("card: %s", id.c_str());
  const std::vector<GMBaCayCard*>& hand = hands_[seat->getIndex()];
  for (size_t i = 0; i < hand.size(); ++i) {
    // Ids match cards by their place in the hand; surplus ids are ignored, and a card without an
    // id still flips.
    if (i < ids.size()) hand[i]->setIndexHidden_Swicth_TEP_BICH(GMJsonMessageData::toInt(ids[i]));
    hand[i]->runEffectFlipCard();
  }
}

std::vector<GMBaCayCard*> GMCardInGameBaCay::listCardHandByID(int index) const {
  // Returns a copy, so a caller's list does not change when the hand is reset.
  return validHand(index) ? hands_[index] : std::vector<GMBaCayCard*>{};
}

GMBaCayCard* GMCardInGameBaCay::getMyCardByID(int id) const {
  for (GMBaCayCard* card : hands_[0])
    if (card->getIndex() == id) return card;
  return nullptr;
}
