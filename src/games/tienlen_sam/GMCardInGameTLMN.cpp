/*
 * Shows the player's hand and the cards played on the table with one sprite per card id. The
 * sprites live in pool_, while hand_ and table_ hold pointers to them, so initListCard must run
 * before a deal or a play can find any card. A deal fills hand_, sorts it and flies the cards to
 * their slots; taps go to picker_, which decides the selection from the state updateDataTurn
 * stored. A play moves sprites from hand_ to table_, and onResetGame empties both lists and hides
 * the pool.
 */
#include "games/tienlen_sam/GMCardInGameTLMN.h"

#include <cstdlib>
#include <new>

#include "core/GMAudio.h"
#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "games/tienlen_sam/GMSamCard.h"

namespace {

constexpr float kPoolScale = 0.65f;
constexpr float kDealStep = 0.04f;

}  // namespace

GMCardInGameTLMN* GMCardInGameTLMN::create() {
  auto* hand = new (std::nothrow) GMCardInGameTLMN();
  return engine::autoreleaseOrDelete(hand, hand && hand->init());
}

bool GMCardInGameTLMN::init() {
  if (!engine::Layer::init()) return false;
  // Called from init and not from the constructor, where a virtual call would not reach a
  // subclass's override.
  picker_ = makePicker();
  visible_ = engine::Director::getInstance()->getVisibleSize();
  setAnchorPoint({0, 0});
  setPosition(0, 0);
  const engine::Vec2 centre = kPhomPositionCardsCenter;
  // Where the cards of each seat start from: 0 bottom, 1 right, 2 top, 3 left. Seat 0 is the local
  // player.
  seatPlayPositions_[0] = {visible_.width / 2 + 110, 120};
  seatPlayPositions_[1] = {visible_.width - 200, centre.y};
  seatPlayPositions_[2] = {visible_.width / 2 - 110, visible_.height - 80};
  seatPlayPositions_[3] = {200, centre.y};

  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
  listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
  listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

  setMTouchEnabled(true);
  setIsBaoSam(false);
  nextId_ = 0;
  round_.newRound = true;
  freePlay_ = true;
  return true;
}

void GMCardInGameTLMN::setPoolCard(GMSamCard* card, int id) { card->setIndexHidenTL(id); }

void GMCardInGameTLMN::initListCard(int count) {
  const engine::Vec2 at = getPosCardInCenter() + engine::Vec2(31, 44);
  // The count is exclusive: 53 creates ids 1 to 52. Id 0 is left out because the deal and the play
  // treat it as no card.
  for (int id = 1; id < count && id <= 52; ++id) {
    GMSamCard* card = GMSamCard::create();
    if (!card) continue;
    addChild(card);
    setPoolCard(card, id);
    card->setPosition(at);
    card->setVisible(false);
    card->setScale(kPoolScale);
    pool_.push_back(card);
    engine::log("card %s,- %d - %d ", card->getNameCard().c_str(), card->getIndex(), id);
  }
}

GMSamCard* GMCardInGameTLMN::getCardByID(int id) const {
  if (id < 0 || id > 52) return nullptr;
  for (GMSamCard* card : pool_)
    if (card->value == id) return card;
  return nullptr;
}

engine::Vec2 GMCardInGameTLMN::getPosCardInCenter() const {
  return {visible_.width / 2 - 60, visible_.height / 2 - 78};
}

engine::Vec2 GMCardInGameTLMN::slot(int index) const {
  // The result is the card's centre. With the Sam values, index 2 starts at 180 + 2 x 95 = 370,
  // plus half a card.
  return {leftEdge() + index * spacing() + GMHandPicker::kCardWidth / 2, kHandY};
}

GMSamCardList GMCardInGameTLMN::handValues() const {
  GMSamCardList out;
  for (GMSamCard* card : hand_) out.push_back(card->values());
  return out;
}

// One row for each card in the order of hand_; tapCard relies on equal indexes to copy the
// selection back.
std::vector<GMHandRow> GMCardInGameTLMN::rows() const {
  std::vector<GMHandRow> out;
  for (GMSamCard* card : hand_) out.push_back({card->values(), card->getClicked(), card->getIsDim()});
  return out;
}

// Keeps the order of the given cards. Those without a sprite are skipped, so the result can be
// shorter than the input.
std::vector<GMSamCard*> GMCardInGameTLMN::spritesOf(const GMSamCardList& cards) const {
  std::vector<GMSamCard*> out;
  for (const GMSamCardValue& value : cards)
    if (GMSamCard* card = getCardByID(value.value)) out.push_back(card);
  return out;
}

void GMCardInGameTLMN::actionDealCard(const std::vector<std::string>& ids) {
  hand_.clear();
  for (const std::string& text : ids) {
    GMSamCard* card = getCardByID(GMCommon::strToInt(text));
    if (!card || card->value == 0) continue;
    bool twice = false;
    for (GMSamCard* held : hand_) twice = twice || held == card;
    if (twice) continue;  // one sprite cannot sit in two slots
    card->setVisible(true);
    card->setLocalZOrder(static_cast<int>(hand_.size()));
    engine::log("card: %s, rank: %d, type: %d , value: %d ", card->getNameCard().c_str(), card->rank, card->type,
                card->value);
    hand_.push_back(card);
  }
  // Sorting comes first so that index i below is the card's final slot. The short moves it starts
  // are cancelled by stopAllActions in the loop.
  actionSortCardInSamGame();
  // A tap during the flight would reach setCardClick, which stops the card's actions and with them
  // the pending show and scaling.
  blockTouchByTime(dealBlockSeconds());
  const engine::Vec2 centre(visible_.width / 2, visible_.height / 2);
  for (size_t i = 0; i < hand_.size(); ++i) {
    GMSamCard* card = hand_[i];
    GMAudio::getInstance()->phom_GiveCard();
    card->setPosition(centre);
    card->stopAllActions();
    card->setVisible(true);
    card->setClicked(false);
    // Cards leave 0.04 s apart: the tenth starts at 0.36 s, lands at 0.76 s and has its full size
    // at 0.91 s. It is shown only after it lands.
    card->runAction(engine::Sequence::create(
        engine::DelayTime::create(i * kDealStep), engine::MoveTo::create(0.4f, slot(static_cast<int>(i))),
        engine::CallFunc::create([card] { card->show(); }), engine::ScaleTo::create(0.15f, 1.0f)));
  }
}

void GMCardInGameTLMN::layOutHand(float seconds) {
  for (size_t i = 0; i < hand_.size(); ++i) {
    GMSamCard* card = hand_[i];
    card->setVisible(true);
    card->setLocalZOrder(static_cast<int>(i));
    card->stopAllActions();
    engine::Vec2 to = slot(static_cast<int>(i));
    // Selected cards stay raised by a quarter of their height, the same lift setCardClick uses.
    if (card->getClicked()) to.y += card->getBoundingBox().size.height / 4;
    card->runAction(engine::MoveTo::create(seconds, to));
  }
}

void GMCardInGameTLMN::actionSortCardInSamGame() {
  const GMSamCardList sortedHand = picker_->sorted(handValues());
  sortSolutions_ = {sortedHand};
  // An empty answer from the picker leaves hand_ as it was.
  if (sortedHand.empty()) return;
  // All are hidden first, so a card missing from the sorted result does not stay on screen outside
  // the hand.
  for (GMSamCard* card : hand_) card->setVisible(false);
  hand_ = spritesOf(sortedHand);
  for (GMSamCard* card : hand_) card->setVisible(true);
  layOutHand(0.1f);
}

void GMCardInGameTLMN::updateDataTurn(double nextId, bool newRound, const std::vector<GMSamCardList>& tablePlays,
                                      bool freePlay) {
  // Only stores the turn; the selection does not change until the next tap or checkCardFire passes
  // this state to the picker.
  nextId_ = nextId;
  round_.newRound = newRound;
  round_.tablePlays = tablePlays;
  freePlay_ = freePlay;
}

std::vector<GMSamCard*> GMCardInGameTLMN::checkCardFire() {
  // Worked out at the time of use, so a change of either id since the last turn update counts.
  round_.nextIsMe = nextId_ == myId_;
  return spritesOf(picker_->checkCardFire(rows(), round_));
}

void GMCardInGameTLMN::setCardClick(GMSamCard* card) {
  // Measured from the fixed hand line and not from the current y, so toggling a card in mid-move
  // cannot make the height drift.
  float y = kHandY;
  if (!card->getClicked()) y += card->getBoundingBox().size.height / 4;
  card->stopAllActions();
  card->setPosition(card->getPositionX(), y);
  card->setClicked(!card->getClicked());
}

GMSamCard* GMCardInGameTLMN::cardAt(const engine::Vec2& point) const {
  std::vector<GMCardPos> centres;
  for (GMSamCard* card : hand_) centres.push_back({card->getPositionX(), card->getPositionY()});
  const int hit = GMHandPicker::hitCard(centres, {point.x, point.y}, spacing());
  return hit < 0 ? nullptr : hand_[hit];
}

void GMCardInGameTLMN::tapCard(GMSamCard* card) {
  if (!card || card->getIsDim()) return;
  int index = -1;
  for (size_t i = 0; i < hand_.size(); ++i)
    if (hand_[i] == card) index = static_cast<int>(i);
  if (index < 0) return;
  card->setLocalZOrder(index);
  // The tap has restored the card's drawing order by now, but the selection stays as it is.
  if (getIsBaoSam()) return;
  std::vector<GMHandRow> now = rows();
  round_.nextIsMe = nextId_ == myId_;
  // The picker edits the copy, and one tap may change several cards. Only those whose state
  // differs are toggled below, because setCardClick flips whatever it is given.
  picker_->tap(now, index, round_);
  for (size_t i = 0; i < hand_.size(); ++i)
    if (hand_[i]->getClicked() != now[i].selected) setCardClick(hand_[i]);
}

// A refused touch is not tracked further, so a tap begun while touches are blocked selects
// nothing.
bool GMCardInGameTLMN::onTouchBegan(engine::Touch*, engine::Event*) { return getMTouchEnabled(); }

void GMCardInGameTLMN::onTouchMoved(engine::Touch*, engine::Event*) {}

void GMCardInGameTLMN::onTouchEnded(engine::Touch* touch, engine::Event*) {
  if (!touch) return;
  // The cards' positions are in this layer's space, so the touch has to be converted before it is
  // compared with them.
  tapCard(cardAt(convertToNodeSpace(touch->getLocation())));
}

void GMCardInGameTLMN::actionHitCardSam_me(int seat, const std::vector<std::string>& ids) {
  if (ids.empty()) return;
  static constexpr int kJitter[13] = {-30, -25, -20, -15, -10, -5, 0, 5, 10, 15, 20, 25, 30};
  const float n = static_cast<float>(ids.size());
  const float x0 = visible_.width / 2 - 15 * n;
  float y = visible_.height / 2, shift = 0;
  // Plays after the first of a round are offset so that they do not cover the earlier ones
  // exactly. With j = 10 the row lies 10 higher and 10 further left.
  if (!round_.newRound) {
    const int j = kJitter[std::rand() % 12];
    y = static_cast<float>(static_cast<int>(visible_.height / 2 + j));
    shift = static_cast<float>(j);
  }
  GMAudio::getInstance()->phom_FireCard();
  blockTouchByTime(0.5f);
  const engine::Vec2 from =
      seat >= 0 && seat < 4 ? seatPlayPositions_[seat] : engine::Vec2(visible_.width / 2, visible_.height / 2);
  for (size_t i = 0; i < ids.size(); ++i) {
    GMSamCard* card = getCardByID(GMCommon::strToInt(ids[i]));
    if (!card || card->value == 0) continue;
    // The local player's card leaves hand_ before the rest is deselected and laid out again, so
    // the gap closes and the played card is not pulled back to a slot.
    if (seat == 0) {
      removeCardOnHandByID(card->value);
      for (GMSamCard* held : hand_) {
        held->setClicked(false);
        held->stopAllActions();
      }
      layOutHand(0.1f);
      if (hand_.size() > 1) actionSortCardInSamGame();
    }
    // A visible card flies from where it lies, as the local player's own do; a hidden one starts
    // from its seat's place.
    if (!card->isVisible()) {
      card->setPosition(from);
      card->setVisible(true);
    }
    card->setClicked(false);
    card->show();
    // The counter runs on across plays, so later cards are drawn over earlier ones until
    // onResetGame sets it back.
    card->setLocalZOrder(++tableOrder_);
    card->stopAllActions();
    // Table cards overlap more than those in the hand: with the Sam spacing of 95 they lie 57
    // apart.
    card->runAction(engine::Spawn::create(
        engine::MoveTo::create(0.1f, {x0 + i * spacing() * 0.6f - shift, y}), engine::ScaleTo::create(0.1f, kPoolScale)));
    table_.push_back(card);
  }
}

void GMCardInGameTLMN::removeCardOnHandByID(int id) {
  for (auto it = hand_.begin(); it != hand_.end(); ++it)
    if ((*it)->value == id) {
      hand_.erase(it);
      // Leaves at once, because erasing has invalidated the iterator. The sprite itself stays in
      // pool_.
      return;
    }
}

void GMCardInGameTLMN::dimSelfCardExcept(const GMSamCardList& keep) {
  // Dimming also locks a card, since tapCard ignores dimmed ones; normalAllCard lifts this.
  for (GMSamCard* card : hand_) card->setDimCard(!containsCard(keep, card->values()));
}

void GMCardInGameTLMN::normalAllCard() {
  for (GMSamCard* card : hand_) card->setDimCard(false);
}

void GMCardInGameTLMN::dimCardFight() {
  for (GMSamCard* card : table_) card->setDimCard(true);
}

void GMCardInGameTLMN::clearCardNewRound() {
  // Hides the played cards but leaves them in table_, which is emptied by onResetGame.
  for (GMSamCard* card : table_) {
    card->hiden();
    card->setLocalZOrder(1);
    card->setVisible(false);
  }
}

void GMCardInGameTLMN::noClickAllCard() {
  // The test is needed because setCardClick toggles: without it the unselected cards would be
  // raised.
  for (GMSamCard* card : hand_)
    if (card->getClicked()) setCardClick(card);
}

void GMCardInGameTLMN::onResetGame() {
  hand_.clear();
  table_.clear();
  freePlay_ = true;
  tableOrder_ = 0;
  const engine::Vec2 at = getPosCardInCenter() + engine::Vec2(31, 44);
  for (GMSamCard* card : pool_) {
    // Stopped before anything is set, or a move still running would carry the card away from the
    // pool position.
    card->stopAllActions();
    card->hiden();
    card->setPosition(at);
    card->setVisible(false);
    card->setScale(kPoolScale);
    card->setRotation(0);
    card->setDimCard(false);
    card->setClicked(false);
  }
}

void GMCardInGameTLMN::blockTouchByTime(float seconds) {
  // Drops the timer of an earlier block, which could otherwise end this one too soon. The latest
  // call decides: 0.5 s asked for during a longer block replaces what was left of it.
  stopActionByTag(kTagBlockTouch);
  setMTouchEnabled(false);
  engine::Action* unblock =
      engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create([this] { setMTouchEnabled(true); }));
  unblock->setTag(kTagBlockTouch);
  runAction(unblock);
}
