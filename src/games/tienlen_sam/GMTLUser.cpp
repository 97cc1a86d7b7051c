/*
 * Lends the sprites of one pool to two lists, the hand and the played cards. A pool card counts as
 * free while it is hidden, so the deal, rejoin and end-of-hand paths all ask getCardFreedom for a
 * card and then show it. The lists hold plain pointers and only the pool retains, so a card may
 * leave a list without a release. createPoolCardWithTarget has to run before initNumOfCard,
 * because the badge is added to the same target as the cards.
 */
#include "games/tienlen_sam/GMTLUser.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "core/GMCardId.h"
#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "games/tienlen_sam/GMSamCard.h"
#include "net/GMCardList.h"
#include "ui/GMToast.h"

namespace {

const engine::Vec2 kDealFrom{640, 400};

// The valid card ids of a "#" list; anything else (a stray "#", a bad number) is skipped.
std::vector<int> validIds(const std::string& text) { return GMCardList::ids(text); }

// Works on pieces already split from the list. The order is kept and a piece that gives no valid
// card id drops out, so the result may be shorter than the input.
std::vector<int> validIds(const std::vector<std::string>& texts) {
  std::vector<int> out;
  for (const std::string& part : texts) {
    const int id = GMCommon::strToInt(part);
    if (GMCardId::isValid(id)) out.push_back(id);
  }
  return out;
}

}  // namespace

GMTLUser* GMTLUser::create() {
  auto* seat = new (std::nothrow) GMTLUser();
  return engine::autoreleaseOrDelete(seat, seat && seat->init());
}

GMTLUser::~GMTLUser() {
  // Gives back the reference taken in addGMCardToPool. hand_ and fire_ point at the same sprites
  // without a reference of their own, so they need no release here.
  for (GMSamCard* card : pool_) card->release();
}

bool GMTLUser::init() {
  if (!GMBaseUser::init()) return false;
  setChangeIndex(false);
  return true;
}

void GMTLUser::createPoolCardWithTarget(engine::Node* target, int count) {
  target_ = target;
  for (int i = 0; i < count; ++i) addGMCardToPool();
}

GMSamCard* GMTLUser::addGMCardToPool() {
  GMSamCard* card = GMSamCard::create();
  if (!card) return nullptr;
  card->retain();
  if (target_) target_->addChild(card);
  card->setPosition(kDealFrom);
  card->setVisible(false);
  card->setScale(0.5f);
  pool_.push_back(card);
  return card;
}

void GMTLUser::initNumOfCard(const engine::Vec2& point) {
  badge_ = GMImageManager::getInstance()->sprite(kKeyRes, "bg_card_number.png");
  if (!badge_) badge_ = engine::Sprite::create();
  countLabel_ = engine::Label::createWithTTF("13", kFontSystem2ItalicBold, 65);
  if (!badge_ || !countLabel_ || !target_) return;
  target_->addChild(badge_, 666);
  badge_->setScale(0.6f);
  badge_->setPosition(point);
  badge_->setVisible(false);
  const engine::Size size = badge_->getContentSize();
  countLabel_->setPosition(size.width / 2, size.height / 2);
  countLabel_->setTextColor(kColorEffectText);
  countLabel_->enableOutline(engine::Color4B(0, 0, 0, 255), 2);
  badge_->addChild(countLabel_);
}

// Does not mark the card as taken. A caller that needs several has to make each one visible before
// it asks for the next, or it gets the same sprite twice. When no hidden card is left the pool
// grows by one, so the size given at creation is a start and not a limit.
GMSamCard* GMTLUser::getCardFreedom() {
  for (GMSamCard* card : pool_)
    if (!card->isVisible()) {
      card->enableShadown(false);
      return card;
    }
  return addGMCardToPool();
}

void GMTLUser::pushbackCardHand(GMSamCard* card) {
  if (card) hand_.push_back(card);
}

void GMTLUser::pushbackCardFire(GMSamCard* card) {
  if (card) fire_.push_back(card);
}

// Makes the sprite available again but leaves the lists alone; callers take it out of hand_ or
// fire_ themselves.
void GMTLUser::freeCard(GMSamCard* card) {
  card->reset();
  card->stopAllActions();
  card->setScale(0.5f);
  card->setVisible(false);
  card->setRotation(0);
  card->setDimCard(false);
  card->setClicked(false);
}

void GMTLUser::refreshCount() {
  if (countLabel_) countLabel_->setString(std::to_string(hand_.size()));
}

// Runs once for each card played: a seat holding 13 backs that plays three cards loses its last
// three and the badge reads 10. The freed back is hidden, so the next getCardFreedom may give it
// out again.
void GMTLUser::eraseCardHand(GMSamCard* card) {
  if (!card) return;
  if (hand_.empty()) {
    // A count that disagrees with the plays (a guest or rejoin count of 0) leaves nothing to take.
    engine::log("eraseCardHand: no card left in the hand of %.0f", getGMUserData().userId);
    return;
  }
  GMSamCard* last = hand_.back();
  freeCard(last);
  hand_.pop_back();
  refreshCount();
}

void GMTLUser::eraseCardFire(GMSamCard* card) {
  auto it = std::find(fire_.begin(), fire_.end(), card);
  if (it != fire_.end()) fire_.erase(it);
}

void GMTLUser::resetCardEndTurn() {
  // The cards are hidden but stay in fire_, so sizeOfCardsFire still counts them until
  // eraseCardFire or resetPool takes them out.
  for (GMSamCard* card : fire_) card->setVisible(false);
}

void GMTLUser::shadownCardFire() {
  for (GMSamCard* card : fire_) card->enableShadown(true);
}

void GMTLUser::showAllCardHand(bool show) {
  for (GMSamCard* card : hand_) card->setVisible(show);
}

GMSamCard* GMTLUser::me_FindCardHand(int id) const {
  for (GMSamCard* card : hand_)
    if (card->getIndex() == id) return card;
  return nullptr;
}

int GMTLUser::getScoreCardsHand(const std::string& text) {
  int sum = 0;
  for (int id : validIds(text)) sum += GMCardId::numberOf(id);
  return sum;
}

void GMTLUser::resetPool() {
  hand_.clear();
  fire_.clear();
  for (GMSamCard* card : pool_) freeCard(card);
}

void GMTLUser::resetCardEndGame() {
  GMBaseUser::resetCardEndGame();
  resetPool();
}

void GMTLUser::showNumOfCardHand(bool show, const engine::Vec2& point) {
  refreshCount();
  if (!badge_) return;
  badge_->setVisible(show);
  badge_->setPosition(point);
}

void GMTLUser::showTypeWin(const std::string& text) {
  // The tag lets a new text replace one that is still showing, so two toasts never lie on top of
  // each other.
  removeChildByTag(888);
  GMToast* toast = GMToast::create();
  if (!toast) return;
  toast->setTag(888);
  toast->setPosition(getContentSize().width / 2, getContentSize().height / 2);
  addChild(toast);
  toast->show(text, 3);
}

void GMTLUser::setShownCard(GMSamCard* card, int id) { card->setIndexTL(id); }

void GMTLUser::showCardEndGame(const std::string& text, const engine::Vec2& point) {
  // Hiding the backs first returns them to the pool, so the face-up cards below can use the same
  // sprites. Each new card is made visible at once, before the loop asks for another.
  for (GMSamCard* card : hand_) card->setVisible(false);
  hand_.clear();
  for (int id : validIds(text)) {
    GMSamCard* card = getCardFreedom();
    if (!card) continue;
    card->setVisible(true);
    setShownCard(card, id);
    card->setPosition(point);
    hand_.push_back(card);
  }
  sortCardsHandEndGame_noAction(getIndex(), point, hand_, 0.03f);
}

void GMTLUser::showCardsObserver() {
  resetPool();
  afterObserverReset();
  getGMUserData().isOwner = false;
  getGMUserData().isReady = false;
  refreshStatus();
}

void GMTLUser::changeToPosition(const engine::Vec2& point) {
  if (!getGMUserData().inGame) return;
  bool anyVisible = false;
  for (GMSamCard* card : hand_) {
    card->setPosition(point);
    anyVisible = anyVisible || card->isVisible();
  }
  // After showCardsObserver the hand is empty, so one free card is put in it at the given point.
  // It is not shown here and therefore still counts as free; dealBacks later clears hand_ and
  // starts over.
  if (!anyVisible)
    if (GMSamCard* card = getCardFreedom()) {
      card->setPosition(point);
      hand_.push_back(card);
    }
  for (GMSamCard* card : fire_) card->setPosition(point);
}

void GMTLUser::dealBacks(int count, const engine::Vec2& point, float moveSeconds) {
  // Only the list is emptied. Backs still visible from an earlier hand would remain on the table,
  // so the pool is expected to be reset before a deal.
  hand_.clear();
  for (int i = 0; i < count; ++i) {
    GMSamCard* card = getCardFreedom();
    if (!card) continue;
    card->setLocalZOrder(i);
    card->setGMDefautlPos(point);
    // The cards start 0.06 s apart. With 13 cards and a move of 0.4 s the last one starts at 0.72
    // s and lands at 1.12 s.
    card->runEffectdistributeCard(kDealFrom, point, 0.06f * i, moveSeconds, false);
    hand_.push_back(card);
  }
}

void GMTLUser::runEffectdistributeCards(int count, const engine::Vec2& point) { dealBacks(count, point, 0.4f); }

// A guest's view of a running hand: the backs appear one after another without moving.
void GMTLUser::runEffectdistributeCards_Guest(int count, const engine::Vec2& point) { dealBacks(count, point, 0); }

void GMTLUser::runEffectdistributeCardsForMe(const std::vector<std::string>& ids) {
  int i = 0;
  for (int id : validIds(ids)) {
    GMSamCard* card = getCardFreedom();
    if (!card) continue;
    card->setIndexHidenTL(id);
    card->setLocalZOrder(50 + i);
    card->runEffectdistributeForMe(kDealFrom, card->getGMDefautlPos(), dealStepForMe() * i, 0.4f);
    hand_.push_back(card);
    // Counts cards really taken, so a skipped id leaves no gap in the stacking order or in the
    // timing.
    ++i;
  }
}

void GMTLUser::me_BuildCardsHandReconnect(const std::vector<std::string>& ids) {
  int i = 0;
  for (int id : validIds(ids)) {
    GMSamCard* card = getCardFreedom();
    if (!card) continue;
    setShownCard(card, id);
    card->setScale(1.0f);
    card->setLocalZOrder(50 + i);
    card->setPosition(card->getGMDefautlPos());
    hand_.push_back(card);
    ++i;
  }
}

std::vector<engine::Vec2> GMTLUser::endGameOffsets(int seatIndex, const engine::Vec2& centre, int count, float step) {
  std::vector<engine::Vec2> out;
  const bool row = seatIndex == 0 || seatIndex == 2;
  for (int i = 0; i < count; ++i) {
    // Distance from the middle in card steps. Three cards give -1, 0 and 1, so a row centred on x
    // 640 lies at 600, 640 and 680; two cards give -0.5 and 0.5, so 620 and 660. In a column y
    // falls as the index grows, which puts the first card on top.
    const float offset = i - (count - 1) / 2.0f;
    out.push_back(row ? engine::Vec2(centre.x + 40 * offset, centre.y) : engine::Vec2(centre.x, centre.y - step * offset));
  }
  return out;
}

void GMTLUser::sortCardsHandEndGame_noAction(int seatIndex, const engine::Vec2& centre,
                                             const std::vector<GMSamCard*>& cards, float) {
  const std::vector<engine::Vec2> at = endGameOffsets(seatIndex, centre, static_cast<int>(cards.size()), 30);
  for (size_t i = 0; i < cards.size(); ++i) {
    GMSamCard* card = cards[i];
    card->setLocalZOrder(30 + static_cast<int>(i));
    card->setGMDefautlPos(at[i]);
    card->stopAllActions();
    card->setScale(kScaleCardsPhom);
    card->setPosition(at[i]);
  }
}

float GMTLUser::sortCardsHandEndGame(int seatIndex, const engine::Vec2& centre, const std::vector<GMSamCard*>& cards,
                                     float start) {
  if (cards.empty()) return 0;
  const std::vector<engine::Vec2> at = endGameOffsets(seatIndex, centre, static_cast<int>(cards.size()), 44);
  // Only the sign of start matters: a positive value, whatever its size, shifts the whole series
  // by 0.01.
  const float first = start > 0 ? 0.01f : 0;
  for (size_t i = 0; i < cards.size(); ++i) {
    cards[i]->setLocalZOrder(30 + static_cast<int>(i));
    cards[i]->setGMDefautlPos(at[i]);
    cards[i]->me_runEffectSortCardFire(0.3f, first + 0.03f * i);
  }
  // One step past the value given to the last card: ten cards with a positive start return 0.31,
  // while the tenth card itself got 0.28.
  return first + 0.03f * cards.size();
}
