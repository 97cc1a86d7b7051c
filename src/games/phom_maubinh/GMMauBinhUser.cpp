/*
 * Draws cards from a reusable pool into three ordered lists, animates them between the deal point,
 * their arranged places and the compare area, and shows the seat's result badges. Positions arrive
 * in table coordinates and are converted to the space of the seat, the card node or the effects
 * node before use, so those nodes must be placed first. A round starts from empty lists, fills
 * them by dealing or by a reconnect, gives the cards their faces by id, then shows one list at a
 * time through a single tracked action chain. The reset at the end stops that chain, empties the
 * lists and hides the pool cards, which makes them free for the next deal.
 */
#include "games/phom_maubinh/GMMauBinhUser.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionEase.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "games/phom_maubinh/GMChiData.h"
#include "games/phom_maubinh/GMLogicMauBinh.h"
#include "games/phom_maubinh/GMSpecialChiData.h"
#include "table/GMCard.h"

namespace {

constexpr engine::Color4B kBlack{0, 0, 0, 255};
// Start point shared by the dealt cards, in table coordinates. The deal methods pass it through
// toCards first, because each seat's card node sits somewhere else.
const engine::Vec2 kDealOrigin{640, 400};

engine::Vec2 toVec(GMLayoutPoint p) { return {p.x, p.y}; }
GMLayoutPoint toPoint(const engine::Vec2& v) { return {v.x, v.y}; }

engine::Sprite* binhSprite(const std::string& key, const std::string& frame) {
  return GMImageManager::getInstance()->sprite(key, frame);
}

// A light turning to 180 and back to 360 degrees over `half` seconds each, for ever.
void spinForever(engine::Node* light, float half) {
  light->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::RotateTo::create(half, 180), engine::RotateTo::create(half, 360))));
}

// Zero counts as a win here, in line with chiWinText: 0 gives "+0 Chi" in the winning colour, -3
// gives "-3 Chi" in the losing one. Callers must handle a null label.
engine::Label* chiWinLabel(int n) {
  engine::Label* label = engine::Label::createWithTTF(GMMauBinhUser::chiWinText(n), kFontSystem2ItalicBold, 44);
  if (!label) return nullptr;
  label->setTextColor(n >= 0 ? kColorMoneyWin : kColorMoneyLoss);
  label->enableOutline(kBlack, 2);
  return label;
}

}  // namespace

GMMauBinhUser* GMMauBinhUser::create() {
  auto* seat = new (std::nothrow) GMMauBinhUser();
  return engine::autoreleaseOrDelete(seat, seat && seat->init());
}

GMMauBinhUser::~GMMauBinhUser() {
  // Balances the retain taken in runGMActionEffectCard for chains that stopAllGMAction has not
  // already handed over.
  for (engine::Action* action : tracked_) action->release();
}

bool GMMauBinhUser::init() {
  if (!GMBaseUser::init()) return false;
  setChangeIndex(false);
  sortSign_ = binhSprite(kKeyBinh, "binh_dangxep.png");
  cardsNode_ = engine::Node::create();
  effects_ = engine::Node::create();
  // The sign, the card node and the effects node are used without null checks everywhere else, so
  // a seat lacking one of them must fail here. The backing picture added below is optional.
  if (!sortSign_ || !cardsNode_ || !effects_) return false;
  sortSign_->setVisible(false);
  sortSign_->setCascadeOpacityEnabled(true);
  if ((sortSignBack_ = binhSprite(kKeyBinh, "chi_bg_chi.png"))) {
    sortSignBack_->setPosition(sortSign_->getContentSize().width / 2, sortSign_->getContentSize().height / 2);
    sortSign_->addChild(sortSignBack_, -1);
  }
  // The z-orders put the cards (20) under the effects (99), and both under the sign (100).
  addChild(sortSign_, 100);
  addChild(cardsNode_, 20);
  addChild(effects_, 99);
  GMCommon::getInstance()->autoScaleNode(this);
  return true;
}

std::string GMMauBinhUser::chiWinText(int n) {
  // The sign is written separately from the absolute value so that wins carry a plus: 4 gives "+4
  // Chi" and -4 gives "-4 Chi".
  return std::string(n >= 0 ? "+" : "-") + std::to_string(std::abs(n)) + " Chi";
}

engine::Vec2 GMMauBinhUser::toCards(const engine::Vec2& tablePosition) const {
  // The result depends on where the card node stands at the time of the call, so it goes stale
  // once setRootNodeCardsPos moves that node.
  return cardsNode_->convertToNodeSpace(tablePosition);
}
engine::Vec2 GMMauBinhUser::toEffects(const engine::Vec2& tablePosition) const {
  return effects_->convertToNodeSpace(tablePosition);
}

// ---- pool and chi ------------------------------------------------------------------------------

void GMMauBinhUser::createPoolCardWithTarget(int n) {
  for (int i = 0; i < n; ++i) addGMCardToPool();
}

void GMMauBinhUser::addGMCardToPool() {
  GMCard* card = GMCard::create();
  if (!card) return;
  // A new card starts hidden, which is what marks it as free for getCardFreedom.
  card->setVisible(false);
  card->setScale(kRestScale);
  // The node tree owns the card, while the pool and the chi lists hold plain pointers to it.
  // Taking a card out of the node would therefore mean clearing it from those lists too.
  cardsNode_->addChild(card);
  pool_.push_back(card);
}

// Visibility doubles as the in-use mark: the first hidden card is shown, cleaned of its shade and
// eaten state, and handed out. Cards belonging to a chi must therefore be visible while others are
// being drawn. When none is free the pool grows by one.
GMCard* GMMauBinhUser::getCardFreedom() {
  for (GMCard* card : pool_) {
    if (card->isVisible()) continue;
    card->setVisible(true);
    card->enableShadown(false);
    card->setEated(false);
    return card;
  }
  addGMCardToPool();
  // If creating the card failed, the last entry is still an older card in use, or the pool is
  // empty, and the caller gets null.
  if (pool_.empty() || pool_.back()->isVisible()) return nullptr;
  pool_.back()->setVisible(true);
  return pool_.back();
}

// Hiding a card returns it to the pool but does not take it out of a chi, so resetCardEndGame
// empties the lists before calling this.
void GMMauBinhUser::resetPool() {
  for (GMCard* card : pool_) {
    card->reset();
    card->setScale(kRestScale);
    card->setVisible(false);
    card->setGMReadyCard(false);
  }
}

std::vector<GMCard*> GMMauBinhUser::getAllCards() const {
  std::vector<GMCard*> all;
  for (const auto& chi : chi_) all.insert(all.end(), chi.begin(), chi.end());
  return all;
}

int GMMauBinhUser::findChiForGMCard(const GMCard* card) const {
  for (int n = 0; n < 2; ++n)
    if (std::find(chi_[n].begin(), chi_[n].end(), card) != chi_[n].end()) return n + 1;
  return 3;
}

// Replaces the lists without moving a card. The new order shows on the table once sortAllCards or
// Me_QuickUpdatePosCards has laid the cards out again.
void GMMauBinhUser::updateChiCard(std::vector<GMCard*> chi1, std::vector<GMCard*> chi2, std::vector<GMCard*> chi3) {
  chi_[0] = std::move(chi1);
  chi_[1] = std::move(chi2);
  chi_[2] = std::move(chi3);
}

void GMMauBinhUser::setCrashAllCard(bool crash) {
  for (GMCard* card : getAllCards()) card->setBinhCrash(crash);
}

bool GMMauBinhUser::getCrashAllCard() const {
  // setCrashAllCard gives all cards the same flag, so the first card can answer for the hand. With
  // chi 1 or chi 2 empty the answer is false.
  return !chi_[1].empty() && !chi_[0].empty() && chi_[0].front()->getBinhCrash();
}

std::string GMMauBinhUser::cardsText() const {
  std::string text;
  // The separator goes before each id but the first, so ids 7, 12 and 30 give "7#12#30" and an
  // empty hand gives an empty string.
  for (GMCard* card : getAllCards()) text += (text.empty() ? "" : "#") + std::to_string(card->getIndex());
  return text;
}

// ---- placement ---------------------------------------------------------------------------------

void GMMauBinhUser::changeToPosition(const engine::Vec2& signPosition, const engine::Vec2& effectsPosition) {
  // Must run before setRootNodeCardsPos, which works out the compare position from where the
  // effects node stands.
  effects_->setPosition(convertToNodeSpace(effectsPosition));
  sortSign_->setPosition(convertToNodeSpace(signPosition));
}

// Moves the card node and refits each card to it. Homes are computed from {0, 0} because they are
// relative to the node that has just moved. A card caught in the middle of a move has its target
// changed by this, so the running action is swapped for a short one towards the new target.
void GMMauBinhUser::setRootNodeCardsPos(const engine::Vec2& position) {
  cardsNode_->setPosition(convertToNodeSpace(position));
  // Both nodes are children of the seat, so the difference of their positions is the effects
  // node's place as seen from the card node.
  const engine::Vec2 compareAt = effects_->getPosition() - cardsNode_->getPosition();
  for (int n = 1; n <= 3; ++n) {
    for (size_t i = 0; i < chi(n).size(); ++i) {
      GMCard* card = chi(n)[i];
      const engine::Vec2 home = toVec(GMLogicMauBinh::Guest_GetDefaultPosCard({0, 0}, getIndex(), n, static_cast<int>(i)));
      card->setGMDefautlPos(home);
      card->setLocalZOrder(GMLogicMauBinh::Guest_GetZOrderCard(getIndex(), n, static_cast<int>(i)));
      // Doubling the home offset spreads the columns to twice their resting distance. With
      // compareAt.x = 100, homes at -30, 0 and 30 go to 40, 100 and 160, all at the same height.
      const engine::Vec2 forward{compareAt.x + 2 * home.x, compareAt.y};
      // The tag tells which move was under way: a dealt card ends at home and a compared card ends
      // in front. It has to be read before stopAllActions, which removes the tagged action.
      if (card->getActionByTag(GMCard::kTagBinhDeal)) {
        card->stopAllActions();
        card->runAction(engine::Spawn::create(engine::MoveTo::create(0.1f, home), engine::ScaleTo::create(0.1f, kRestScale)));
      } else if (card->getActionByTag(GMCard::kTagBinhCompare)) {
        card->stopAllActions();
        card->runAction(engine::Spawn::create(engine::MoveTo::create(0.1f, forward), engine::ScaleTo::create(0.1f, 0.85f)));
        engine::log("action kTAG_BINH_CompareChi :: %s - %f + %f", card->getNameCard().c_str(), forward.x, forward.y);
      } else if (card->getScale() <= kRestScale) {
        card->setPosition(home);
      } else {
        card->setPosition(forward);
        engine::log("kTAG_BINH_CompareChi :: %s - %f + %f", card->getNameCard().c_str(), forward.x, forward.y);
      }
    }
  }
}

void GMMauBinhUser::placeAtOnce(const engine::Vec2& cardsPosition, bool mine) {
  for (int n = 1; n <= 3; ++n) {
    for (size_t i = 0; i < chi(n).size(); ++i) {
      GMCard* card = chi(n)[i];
      const int column = static_cast<int>(i);
      card->setGMDefautlPos(toVec(mine ? GMLogicMauBinh::Me_GetDefaultPosCard(toPoint(cardsPosition), n, column)
                                       : GMLogicMauBinh::Guest_GetDefaultPosCard(toPoint(cardsPosition), 0, n, column)));
      card->setLocalZOrder(GMLogicMauBinh::Me_GetZOrderCard(n, column));
      card->setPosition(card->getGMDefautlPos());
    }
  }
}

void GMMauBinhUser::Me_QuickUpdatePosCards(const engine::Vec2& position, bool asGuest) {
  placeAtOnce(toCards(position), !asGuest);
}

// Slides the cards from where they are to the places their list order gives them, one after
// another. The result is the delay after the last card's start, without its travel time: thirteen
// cards at 0.02 s give 0.26 s. An empty first chi means there is no hand, and the result is 0.
float GMMauBinhUser::sortAllCards(const engine::Vec2& position, bool mine) {
  if (chi_[0].empty()) return 0;
  const GMLayoutPoint base = toPoint(toCards(position));
  float delay = 0;
  for (int n = 1; n <= 3; ++n) {
    for (size_t i = 0; i < chi(n).size(); ++i) {
      GMCard* card = chi(n)[i];
      const int column = static_cast<int>(i);
      card->setLocalZOrder(GMLogicMauBinh::Me_GetZOrderCard(n, column));
      if (mine) {
        // The target has to be stored before the move starts, because the call below is given just
        // a start point, a delay and a duration.
        card->setGMDefautlPos(toVec(GMLogicMauBinh::Me_GetDefaultPosCard(base, n, column)));
        card->binh_distributeCardMe(card->getPosition(), delay, kBinhTimeMove);
      } else {
        card->setGMDefautlPos(toVec(GMLogicMauBinh::Guest_GetDefaultPosCard(base, 0, n, column)));
        card->binh_distributeCardGuest(card->getPosition(), delay, kBinhTimeMove);
      }
      delay += 0.02f;
    }
  }
  return delay;
}

void GMMauBinhUser::Me_Swap2GMCard(GMCard* a, GMCard* b) {
  if (!a || !b || a == b) return;
  std::vector<GMCard*>& chiA = chi(findChiForGMCard(a));
  std::vector<GMCard*>& chiB = chi(findChiForGMCard(b));
  const auto placeA = std::find(chiA.begin(), chiA.end(), a) - chiA.begin();
  const auto placeB = std::find(chiB.begin(), chiB.end(), b) - chiB.begin();
  // Homes and z-orders belong to the places on the table and not to the cards, so both pairs are
  // read before either card is changed and then handed over crosswise.
  const engine::Vec2 homeA = a->getGMDefautlPos();
  const engine::Vec2 homeB = b->getGMDefautlPos();
  const int zA = a->getLocalZOrder();
  const int zB = b->getLocalZOrder();
  std::erase(chiA, a);
  std::erase(chiB, b);
  auto insertAt = [](std::vector<GMCard*>& list, std::ptrdiff_t place, GMCard* card) {
    // A place past the end of the list, such as the last one after an erase, is served by
    // appending.
    if (place >= static_cast<std::ptrdiff_t>(list.size())) list.push_back(card);
    else list.insert(list.begin() + place, card);
  };
  insertAt(chiA, placeA, b);
  insertAt(chiB, placeB, a);
  a->setGMDefautlPos(homeB);
  b->setGMDefautlPos(homeA);
  a->setLocalZOrder(zB);
  b->setLocalZOrder(zA);
  a->me_runEffectSortCardHand(0.1f);
  b->me_runEffectSortCardHand(0.1f);
}

// ---- dealing and rebuilding --------------------------------------------------------------------

void GMMauBinhUser::runEffectdistributeCardsForMe(const std::vector<int>& ids, const engine::Vec2& position) {
  // The loop reads thirteen ids by index, so a shorter list is refused before a card is taken from
  // the pool. Ids beyond the thirteenth are ignored.
  if (ids.size() < 13) return;
  const GMLayoutPoint base = toPoint(toCards(position));
  const engine::Vec2 origin = toCards(kDealOrigin);
  float delay = 0;
  for (int k = 0; k < 13; ++k) {
    // Turns the running number into a chi and a column: k = 7 gives chi 2, column 2, and k = 12
    // gives chi 3, column 2.
    const int n = k < 5 ? 1 : k < 10 ? 2 : 3;
    const int column = k < 5 ? k : k < 10 ? k - 5 : k - 10;
    GMCard* card = getCardFreedom();
    if (!card) return;
    card->setIndexHidden(ids[k]);
    card->setGMDefautlPos(toVec(GMLogicMauBinh::Me_GetDefaultPosCard(base, n, column)));
    card->setLocalZOrder(GMLogicMauBinh::Me_GetZOrderCard(n, column));
    card->binh_distributeCardMe(origin, delay, kBinhTimeMove * 2.5f);
    // Cards are appended, so the three lists must be empty when a deal starts; resetCardEndGame
    // sees to that. The thirteenth card sets off after 0.6 s.
    chi(n).push_back(card);
    delay += 0.05f;
  }
}

// Deals thirteen cards without ids, using the layout of this seat's index. Their faces come later
// through GuestSetChiCardsValue.
void GMMauBinhUser::runEffectdistributeCardsForGuest(const engine::Vec2& position) {
  const GMLayoutPoint base = toPoint(toCards(position));
  const engine::Vec2 origin = toCards(kDealOrigin);
  float delay = 0;
  for (int k = 0; k < 13; ++k) {
    const int n = k < 5 ? 1 : k < 10 ? 2 : 3;
    const int column = k < 5 ? k : k < 10 ? k - 5 : k - 10;
    GMCard* card = getCardFreedom();
    if (!card) return;
    card->setGMDefautlPos(toVec(GMLogicMauBinh::Guest_GetDefaultPosCard(base, getIndex(), n, column)));
    card->setLocalZOrder(GMLogicMauBinh::Guest_GetZOrderCard(getIndex(), n, column));
    card->binh_distributeCardGuest(origin, delay, 0.5f);
    chi(n).push_back(card);
    delay += 0.05f;
  }
}

void GMMauBinhUser::rebuildAtOnce(const engine::Vec2& position, bool mine) {
  // A hand that is already there is kept, so a reconnect then goes straight on to setting the
  // faces.
  if (!chi_[0].empty()) return;
  const GMLayoutPoint base = toPoint(toCards(position));
  for (int k = 0; k < 13; ++k) {
    const int n = k < 5 ? 1 : k < 10 ? 2 : 3;
    const int column = k < 5 ? k : k < 10 ? k - 5 : k - 10;
    GMCard* card = getCardFreedom();
    if (!card) return;
    card->setGMDefautlPos(toVec(mine ? GMLogicMauBinh::Me_GetDefaultPosCard(base, n, column)
                                     : GMLogicMauBinh::Guest_GetDefaultPosCard(base, getIndex(), n, column)));
    card->setLocalZOrder(mine ? GMLogicMauBinh::Me_GetZOrderCard(n, column)
                              : GMLogicMauBinh::Guest_GetZOrderCard(getIndex(), n, column));
    card->setPosition(card->getGMDefautlPos());
    // The player's own hand is laid out at full size for arranging, another seat's at the resting
    // scale. The resting scale also matters to setRootNodeCardsPos, which takes a larger card for
    // one standing forward.
    card->setScale(mine ? 1.0f : kRestScale);
    chi(n).push_back(card);
  }
}

void GMMauBinhUser::GuestReconnect(const std::vector<int>& ids, const engine::Vec2& position) {
  // The cards must exist before their faces are set, because GuestSetAllCardsValue compares the
  // number of ids with the cards held. An empty id list leaves the hand laid out with no faces
  // assigned.
  rebuildAtOnce(position, false);
  GuestSetAllCardsValue(ids);
}

void GMMauBinhUser::MeReconnect(const std::vector<int>& ids, const engine::Vec2& position) {
  // Fewer than three ids leave the seat untouched. From three on the hand is laid out, but faces
  // are set only if the number of ids equals the number of cards.
  if (ids.size() < 3) return;
  rebuildAtOnce(position, true);
  GuestSetAllCardsValue(ids);
}

void GMMauBinhUser::MeSetAllCardsValue(const std::vector<int>& ids) {
  if (ids.size() != 13) return;
  GuestSetChiCardsValue(1, {ids.begin(), ids.begin() + 5});
  GuestSetChiCardsValue(2, {ids.begin() + 5, ids.begin() + 10});
  GuestSetChiCardsValue(3, {ids.begin() + 10, ids.end()});
}

void GMMauBinhUser::GuestSetAllCardsValue(const std::vector<int>& ids) {
  // The ids are cut by position, so a list that doesn't match the cards held is dropped as a whole
  // instead of filling part of the hand.
  const size_t count = chi_[0].size() + chi_[1].size() + chi_[2].size();
  if (ids.empty() || ids.size() != count) return;
  // The cut points are capped at the list's length so that the ranges stay valid for a short hand:
  // 8 ids give cuts at 5 and 8, which leaves three for chi 2 and none for chi 3.
  const size_t a = std::min<size_t>(5, ids.size());
  const size_t b = std::min<size_t>(10, ids.size());
  GuestSetChiCardsValue(1, {ids.begin(), ids.begin() + a});
  GuestSetChiCardsValue(2, {ids.begin() + a, ids.begin() + b});
  GuestSetChiCardsValue(3, {ids.begin() + b, ids.end()});
}

void GMMauBinhUser::GuestSetChiCardsValue(int n, const std::vector<int>& ids) {
  if (n < 1 || n > 3) return;
  std::vector<GMCard*>& cards = chi(n);
  if (ids.size() != cards.size()) {
    engine::log("error SetChiCardsValue");
    return;
  }
  // Seats 1 and 2 take their ids in reverse within a chi: with five cards, card 0 gets ids[4] and
  // card 4 gets ids[0]. On those seats a card's place in the list is not its place in the id list.
  const bool mirrored = getIndex() == 1 || getIndex() == 2;
  for (size_t i = 0; i < cards.size(); ++i) cards[i]->setIndex(ids[mirrored ? cards.size() - 1 - i : i]);
}

// ---- signs and effects -------------------------------------------------------------------------

void GMMauBinhUser::showTextSorting(const engine::Vec2& position, bool show, bool done, float delay) {
  // A delayed show or a fade from an earlier call could otherwise change the sign after this call
  // has set it.
  sortSign_->stopAllActions();
  if (!show) {
    sortSign_->setVisible(false);
    return;
  }
  sortSign_->setPosition(convertToNodeSpace(position));
  // A fade may just have been cut off halfway, which would leave the sign partly transparent.
  sortSign_->setOpacity(255);
  if (engine::SpriteFrame* frame =
          GMImageManager::getInstance()->spriteFrame(kKeyBinh, done ? "binh_xepxong.png" : "binh_dangxep.png"))
    sortSign_->setSpriteFrame(frame);
  if (done) {
    sortSign_->setVisible(true);
    return;
  }
  sortSign_->setVisible(false);
  sortSign_->runAction(engine::Sequence::create(
      engine::DelayTime::create(delay), engine::Show::create(),
      engine::RepeatForever::create(engine::Sequence::create(engine::FadeOut::create(1.5f), engine::DelayTime::create(1),
                                                             engine::FadeIn::create(1.5f), engine::DelayTime::create(1.5f)))));
}

void GMMauBinhUser::showChiType(const engine::Vec2& position, int type, float duration) {
  // Types outside 1 to 10 show nothing. Unlike showChiWin, this doesn't remove an earlier badge of
  // the same kind.
  if (type < 1 || type > 10) return;
  engine::Sprite* back = binhSprite(kKeyBinh, "chi_bg_chi.png");
  if (!back) return;
  GMChiData chi;
  chi.type = type;
  if (engine::Label* label = engine::Label::createWithTTF(GMCommon::getInstance()->getStringforKey(chi.getDescKey()),
                                                          kFontSystem2ItalicBold, 36)) {
    label->setTextColor(kColorEffectText);
    label->enableOutline(kBlack, 1);
    label->setPosition(back->getContentSize().width / 2, back->getContentSize().height / 2);
    back->addChild(label);
  }
  back->setName("showChiType");
  back->setPosition(toEffects(position));
  effects_->addChild(back);
  // A negative duration is raised to zero, so the badge goes away almost at once.
  back->runAction(engine::Sequence::create(engine::DelayTime::create(std::max(0.0f, duration)), engine::RemoveSelf::create()));
}

void GMMauBinhUser::showChiWin(const engine::Vec2& position, int n) {
  // showChiWin and showChiWin2 use the same node name, so whichever is called later replaces the
  // other's badge instead of covering it.
  effects_->removeChildByName("showChiWin");
  engine::Label* label = chiWinLabel(n);
  if (!label) return;
  label->setName("showChiWin");
  label->setPosition(toEffects(position));
  effects_->addChild(label, 3);
  label->runAction(engine::Sequence::create(engine::DelayTime::create(2), engine::RemoveSelf::create()));
}

void GMMauBinhUser::showChiWin2(const engine::Vec2& position, int n) {
  effects_->removeChildByName("showChiWin");
  engine::Sprite* back = binhSprite(kKeyBinh, "chi_bg_chi.png");
  if (!back) return;
  if (engine::Label* label = chiWinLabel(n)) {
    label->setPosition(back->getContentSize().width / 2, back->getContentSize().height / 2);
    back->addChild(label);
  }
  back->setName("showChiWin");
  back->setPosition(toEffects(position));
  effects_->addChild(back);
  back->runAction(engine::Sequence::create(engine::DelayTime::create(2.5f), engine::RemoveSelf::create()));
}

void GMMauBinhUser::runEffectMoney(const engine::Vec2& position, double amount) {
  effects_->removeChildByName("runEffectMoney");
  engine::Label* label = engine::Label::createWithTTF(GMCommon::convertSmartMoney(amount), kFontSystem2ItalicBold, 44);
  if (!label) return;
  label->setName("runEffectMoney");
  label->setTextColor(amount >= 0 ? kColorMoneyWin : kColorMoneyLoss);
  label->enableOutline(kBlack, 2);
  // The text starts 85 below the given point and rises 150, so it comes to rest 65 above it. It
  // slows as it rises for 1.75 s, stays for 0.75 s and then removes itself.
  label->setPosition(toEffects(position) - engine::Vec2(0, 85));
  effects_->addChild(label);
  label->runAction(engine::Sequence::create(engine::EaseExponentialOut::create(engine::MoveBy::create(1.75f, {0, 150})),
                                            engine::DelayTime::create(0.75f), engine::RemoveSelf::create()));
}

void GMMauBinhUser::showSpecialCase(const engine::Vec2& position, int type) {
  if (type < kSpecialBaSanh || type > kSpecialSanhRongDongHoa) return;
  // The picture has no timer of its own and stays until the effects node is cleared, by
  // hidenChiWithout or resetCardEndGame. Until then further calls are ignored, which keeps the
  // entrance from playing again.
  if (effects_->getChildByName("showSpecialCase")) return;
  GMSpecialChiData special;
  special.type = type;
  engine::Sprite* image = binhSprite(kKeyBinh, special.getDesc());
  if (!image) return;
  if (engine::Sprite* light = binhSprite(kKeyPhom, "phom_light_effect.png")) {
    light->setPosition(image->getContentSize().width / 2, image->getContentSize().height / 2);
    light->setOpacity(0);
    image->addChild(light, -1);
    spinForever(light, 3);
    // The fade runs beside the endless spin as an action of its own. Its one second of waiting
    // matches the time the picture takes to drop from triple to normal size, so the light appears
    // once it has landed.
    light->runAction(engine::Sequence::create(engine::DelayTime::create(1), engine::FadeIn::create(0.5f)));
  }
  image->setName("showSpecialCase");
  image->setPosition(toEffects(position));
  image->setScale(3.0f);
  effects_->addChild(image);
  image->runAction(engine::EaseBounceOut::create(engine::ScaleTo::create(1, 1.0f)));
}

void GMMauBinhUser::showSapHam(const engine::Vec2& position, int n) {
  // Anything above zero picks the winning picture; zero and below pick the losing one.
  engine::Sprite* image = binhSprite(kKeyBinh, n > 0 ? "binh_thangsapham.png" : "binh_thuasapham.png");
  if (!image) return;
  if (engine::Sprite* back = binhSprite(kKeyBinh, "chi_bg_chi.png")) {
    back->setPosition(image->getContentSize().width / 2, image->getContentSize().height / 2);
    back->setScaleX(1.2f);
    image->addChild(back, -1);
  }
  image->setName("showSapHam");
  image->setPosition(toEffects(position));
  effects_->addChild(image);
  image->runAction(engine::Sequence::create(engine::DelayTime::create(2.5f), engine::RemoveSelf::create()));
}

void GMMauBinhUser::showSapLang(const engine::Vec2& position, int n) {
  // This result takes the place of the showSapHam picture, which may still have part of its 2.5 s
  // to run at the same spot.
  effects_->removeChildByName("showSapHam");
  engine::Sprite* image = binhSprite(kKeyBinh, n > 0 ? "binh_thangcalang.png" : "binh_thuacalang.png");
  if (!image) return;
  const engine::Vec2 centre{image->getContentSize().width / 2, image->getContentSize().height / 2};
  if (engine::Sprite* back = binhSprite(kKeyBinh, "chi_bg_chi.png")) {
    back->setPosition(centre);
    back->setScaleX(1.2f);
    image->addChild(back, -1);
  }
  if (n > 0) {
    if (engine::Sprite* light = binhSprite(kKeyPhom, "phom_light_effect.png")) {
      light->setPosition(centre);
      light->setOpacity(0);
      // At -2 the light lies behind the backing at -1, and both lie behind the picture itself.
      // Only the winning side gets a light.
      image->addChild(light, -2);
      spinForever(light, 3);
      light->runAction(engine::FadeIn::create(0.5f));
    }
  }
  image->setName("showSapLang");
  image->setPosition(toEffects(position));
  effects_->addChild(image);
  image->runAction(engine::Sequence::create(engine::DelayTime::create(2.5f), engine::RemoveSelf::create()));
}

// ---- end of round ------------------------------------------------------------------------------

float GMMauBinhUser::GuestShowEffectEndCardHand(const engine::Vec2& position) {
  sortSign_->setPosition(convertToNodeSpace(position));
  const GMLayoutPoint base = toPoint(toCards(position));
  float d = 0;
  for (int n = 1; n <= 3; ++n) {
    for (size_t i = 0; i < chi(n).size(); ++i) {
      GMCard* card = chi(n)[i];
      const int column = static_cast<int>(i);
      card->setLocalZOrder(GMLogicMauBinh::Guest_GetZOrderCard(getIndex(), n, column));
      card->setGMDefautlPos(toVec(GMLogicMauBinh::Guest_GetDefaultPosCard(base, getIndex(), n, column)));
      card->binh_distributeCardGuest(card->getPosition(), d, kBinhTimeMove * 0.8f);
      d += 0.016f;
    }
  }
  return d;
}

// Sends the cards of the other chi home and hides them, leaving chi `keep` alone; a value outside
// 1 to 3 folds away all three. The hidden cards stay in their lists and come back through
// showAllChi.
void GMMauBinhUser::hidenChiWithout(int keep) {
  for (int n = 1; n <= 3; ++n) {
    if (n == keep) continue;
    for (GMCard* card : chi(n)) {
      card->stopAllActions();
      card->runAction(engine::Sequence::create(
          engine::Spawn::create(engine::MoveTo::create(0.1f, card->getGMDefautlPos()), engine::ScaleTo::create(0.1f, kRestScale)),
          engine::Hide::create()));
    }
  }
  // Clears every badge of the seat, so effects meant to go with a chi must be added after the call
  // that brings the chi forward.
  effects_->stopAllActions();
  effects_->removeAllChildren();
}

// Brings one chi forward, holds it, folds it back and then shows the whole hand. With five cards
// and a delay of 2, s is 0.1: folding starts at 2.1 s and all chi show again at 2.2 s.
void GMMauBinhUser::ShowCardEndGameByChi(const engine::Vec2& position, const std::vector<GMCard*>& cards, int n,
                                         float delay) {
  const GMLayoutPoint base = toPoint(toCards(position));
  hidenChiWithout(n);
  float s = 0;
  for (size_t i = 0; i < cards.size(); ++i) {
    GMCard* card = cards[i];
    const engine::Vec2 home = card->getGMDefautlPos();
    // The card may have been hidden while another chi was being shown.
    card->setVisible(true);
    // The default position is lent to the compare move as its target and given back right after.
    // The arranged home must be restored before the fold-back, and before hidenChiWithout next
    // uses it to put the card away.
    card->setGMDefautlPos(toVec(GMLogicMauBinh::GetGMPosCardEndGame(base, getIndex(), n, static_cast<int>(i))));
    card->binh_CompareChi(s, 0.2f);
    card->setGMDefautlPos(home);
    s += 0.02f;
  }
  // The chi goes back to its arranged place once shown, the last card first, then all three show.
  std::vector<GMCard*> shown = cards;
  std::vector<engine::FiniteTimeAction*> steps{engine::DelayTime::create(std::max(0.0f, delay + s))};
  // The cards are captured by value because `cards` may refer to a chi list, which can change or
  // be emptied before this step runs.
  steps.push_back(engine::CallFunc::create([shown] {
    float d = 0;
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
      (*it)->binh_distributeCardGuest((*it)->getPosition(), d, 0.2f);
      d += 0.02f;
    }
  }));
  steps.push_back(engine::DelayTime::create(s));
  steps.push_back(engine::CallFunc::create([this] { showAllChi(); }));
  runGMActionEffectCard(engine::Sequence::createWithVector(steps));
}

void GMMauBinhUser::Me_ShowCardEndGameChi(const engine::Vec2& position, int n, float delay) {
  if (n < 1 || n > 3) return;
  ShowCardEndGameByChi(position, chi(n), n, delay);
}

void GMMauBinhUser::Guest_ShowCardEndGameChi(const engine::Vec2& position, int n, const std::vector<int>& ids,
                                             float delay) {
  // Faces are set before the chi moves forward. If the number of ids doesn't fit the chi, the
  // faces stay as they were and the chi is still shown.
  GuestSetChiCardsValue(n, ids);
  Me_ShowCardEndGameChi(position, n, delay);
}

void GMMauBinhUser::Me_ShowCardEndGameChiWithDelay(const engine::Vec2& position, int n, float wait, float delay) {
  // The waiting part is tracked too, so a later chain or a reset cancels a show that hasn't begun.
  runGMActionEffectCard(engine::Sequence::create(engine::DelayTime::create(std::max(0.0f, wait)),
                                                 engine::CallFunc::create([this, position, n, delay] {
                                                   Me_ShowCardEndGameChi(position, n, delay);
                                                 })));
}

void GMMauBinhUser::Guest_ShowCardEndGameChiWithDelay(const engine::Vec2& position, int n, const std::vector<int>& ids,
                                                      float wait, float delay, std::function<void()> done) {
  // Show and done in one step: showing starts a tracked chain of its own, which stops this one.
  runGMActionEffectCard(engine::Sequence::create(
      engine::DelayTime::create(std::max(0.0f, wait)), engine::CallFunc::create([this, position, n, ids, delay, done] {
        // The copy lives on the stack, so the call below doesn't depend on the closure, which
        // belongs to the chain that showing stops. It runs even when the chi number is out of
        // range and nothing was shown.
        const std::function<void()> then = done;
        Guest_ShowCardEndGameChi(position, n, ids, delay);
        if (then) then();
      })));
}

void GMMauBinhUser::showAllChi() {
  for (GMCard* card : getAllCards()) card->setVisible(true);
}

// Keeps one chain at a time: starting a new one stops the previous one, and a null action just
// stops it. The retain keeps the pointer valid after the action has finished, so that isDone can
// still be asked later.
void GMMauBinhUser::runGMActionEffectCard(engine::Action* action) {
  stopAllGMAction();
  if (!action) return;
  action->retain();
  tracked_.push_back(action);
  runAction(action);
}

void GMMauBinhUser::stopAllGMAction() {
  // Released at the end of the frame, not now: the caller may be a step of one of these actions.
  std::vector<engine::Action*> stopping;
  // The list is emptied before anything is stopped, so it holds no action that is already on its
  // way out.
  stopping.swap(tracked_);
  for (engine::Action* action : stopping) {
    if (!action->isDone()) stopAction(action);
    action->autorelease();
  }
}

// ---- resets ------------------------------------------------------------------------------------

void GMMauBinhUser::resetCardEndGame() {
  countSapCaLang_ = 0;
  // Stopped before the lists and the pool are cleared, so that no delayed step brings cards
  // forward or shows them again after the reset.
  stopAllGMAction();
  setTouchEnabled(true);
  GMBaseUser::resetCardEndGame();
  // The lists must let go of the cards before resetPool marks them free, or the next deal would
  // hand out cards that an old chi still holds.
  for (auto& list : chi_) list.clear();
  resetPool();
  effects_->stopAllActions();
  effects_->removeAllChildren();
  round_ = GMBinhRoundData{};
}

void GMMauBinhUser::onUserStandUp() {
  // A user who stands up during a game leaves the cards on the table. The flag is read before the
  // base handler runs, so the decision rests on the state at the moment of standing up.
  if (!getGMUserData().inGame) resetCardEndGame();
  GMBaseUser::onUserStandUp();
}
