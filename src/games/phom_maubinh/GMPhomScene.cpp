/*
 * Runs one card table on the client: server messages seat players, deal, pass turns and move card
 * sprites, while the player's taps send requests. onTurn advances mIdUserTurn and mIdUserPre, and
 * the handlers for draws, takes, lay-downs and lay-offs use the turn id to tell whose cards to
 * move. refreshButtonUI gathers the state into plain input, planButtons decides, and the result is
 * applied to the buttons. mCardsHandMe mirrors my seat's hand in display order, so a change to one
 * must reach the other. onReset returns the table to idle after a game.
 */
#include "games/phom_maubinh/GMPhomScene.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "core/GMAudio.h"
#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMEngine.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionEase.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/render/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "games/phom_maubinh/GMDialogSettingPhom.h"
#include "games/phom_maubinh/GMLogicPhom.h"
#include "games/phom_maubinh/GMLogicPhom2.h"
#include "games/phom_maubinh/GMPhomUser.h"
#include "games/phom_maubinh/GMSeatOrder.h"
#include "lobby/GMSelectGame.h"
#include "net/GMCardList.h"
#include "net/GMCommandID.h"
#include "net/GMJsonMessageData.h"
#include "net/GMSendData.h"
#include "table/GMCard.h"
#include "table/GMTableRecords.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMImageViewFrame.h"

namespace {

// Tags passed to later(): scheduling again under the same tag cancels the call still pending, so
// at most one touch release and one first-turn opening wait at any time.
constexpr int kTagBlockTouch = 7001;
constexpr int kTagFirstTurn = 7002;

// The engine works on copies: one card per sprite, in order, its id and taken mark.
std::vector<PhomCard2> parseGMCard(const std::vector<GMCard*>& cards) {
  std::vector<PhomCard2> out;
  for (GMCard* card : cards) out.push_back(PhomCard2::create(card->getIndex(), card->getEated()));
  return out;
}

// Melds of sprites as engine melds (only their cards are read).
std::vector<GMPhomObject2> parseGMPhom(const std::vector<std::vector<GMCard*>>& melds) {
  std::vector<GMPhomObject2> out;
  for (const auto& meld : melds) out.emplace_back(parseGMCard(meld), GMCardListType2::Run);
  return out;
}

// Back from the engine by id: the first sprite with that id, or none.
GMCard* findGMCardByIndex(const std::vector<GMCard*>& cards, int id) {
  for (GMCard* card : cards)
    if (card->getIndex() == id) return card;
  return nullptr;
}

// Keeps the order of the sprites. onGMEventGUIPHOM relies on this, because the position it gets
// back for the list of ids is used as an insertion index into the list of sprites.
std::vector<int> idsOf(const std::vector<GMCard*>& cards) {
  std::vector<int> ids;
  for (GMCard* card : cards) ids.push_back(card->getIndex());
  return ids;
}

// Drops the pointer from the list and leaves the sprite itself alone, since the sprite may be in
// other lists as well. A card that is not in the list changes nothing.
void eraseCard(std::vector<GMCard*>& cards, GMCard* card) {
  cards.erase(std::remove(cards.begin(), cards.end(), card), cards.end());
}

bool contains(const std::vector<GMCard*>& cards, GMCard* card) {
  return std::find(cards.begin(), cards.end(), card) != cards.end();
}

// The whole-number user id a lay-off plan carries; an id no int holds plans nothing useful.
int requestId(double id) { return id > 0 && id < 2147483647.0 ? static_cast<int>(id) : 0; }

// The numbers are the badge types runEffectTypeWin is called with, and they also index its kLight
// and kScale tables. A new type therefore needs a case here, an entry in both tables and a wider
// range check there.
engine::Sprite* badgeSprite(int type) {
  GMImageManager* images = GMImageManager::getInstance();
  switch (type) {
    case 0: return images->sprite(kKeyPhom, "phom_u.png");
    case 1: return images->sprite(kKeyPhom, "phom_nhat.png");
    case 2: return images->sprite(kKeyPhom, "phom_nhi.png");
    case 3: return images->sprite(kKeyPhom, "phom_ba.png");
    case 4: return images->sprite(kKeyPhom, "phom_bet.png");
    case 5: return images->sprite(kKeyPhom, "phom_ancaychot.png");
    case 6: return images->sprite(kKeyPhom, "phom_utron.png");
    case 7: return images->sprite(kKeyPhom, "phom_uden.png");
    case 8: return images->sprite(kKeyPhom, "phom_ukhan.png");
    case 9: return images->sprite(kKeyPhom, "phom_xaokhan.png");
    default: return nullptr;
  }
}

}  // namespace

// ---- pure decisions ------------------------------------------------------------------------------

int GMPhomScene::userPreIndex(const std::vector<GMPhomSeatState>& list, int index) {
  // Finds the playing seat just before index, skipping seats that sit the game out and wrapping at
  // the start. With seats 0, 2 and 3 playing, index 3 gives 2 and index 0 gives 3. The answer is
  // -1 when fewer than two play or when index itself is not playing.
  if (list.size() < 2) return -1;
  std::vector<int> playing;
  for (int i = 0; i < static_cast<int>(list.size()); ++i)
    if (list[static_cast<size_t>(i)].playing) playing.push_back(i);
  if (playing.size() < 2) return -1;
  auto at = std::find(playing.begin(), playing.end(), index);
  if (at == playing.end()) return -1;
  return at == playing.begin() ? playing.back() : *(at - 1);
}

bool GMPhomScene::checkHaBai(const std::vector<GMPhomSeatState>& list) {
  // Counts the discards of the whole table, not of each seat, so moving discards between seats to
  // balance the rows does not change the answer. Four players reach the lay-down stage at 12
  // discards; with 11 it has not begun.
  int discards = 0, players = 0;
  for (const GMPhomSeatState& s : list)
    if (s.playing) {
      discards += s.discards;
      ++players;
    }
  // The test for players matters: with nobody playing, 0 >= 0 would otherwise report the stage as
  // reached.
  return players > 0 && discards >= 3 * players;
}

bool GMPhomScene::isBackTurn(const std::vector<GMPhomSeatState>& list, int me) {
  if (me < 0 || me >= static_cast<int>(list.size()) || !checkHaBai(list)) return false;
  const int mine = list[static_cast<size_t>(me)].discards;
  for (int i = 0; i < static_cast<int>(list.size()); ++i)
    if (i != me && list[static_cast<size_t>(i)].playing && list[static_cast<size_t>(i)].discards <= mine) return false;
  return true;
}

std::vector<int> GMPhomScene::circleOrder(const std::vector<GMPhomSeatState>& list, int pre, int turn) {
  // Rotates the playing seats so that the list begins right after pre and ends with pre. With 0,
  // 1, 2, 3 playing and pre = 1 the result is 2, 3, 0, 1. The turn does not shape the order, but
  // it has to be a playing seat, otherwise the circle is empty.
  std::vector<int> playing;
  for (int i = 0; i < static_cast<int>(list.size()); ++i)
    if (list[static_cast<size_t>(i)].playing) playing.push_back(i);
  auto p = std::find(playing.begin(), playing.end(), pre);
  if (p == playing.end() || std::find(playing.begin(), playing.end(), turn) == playing.end()) return {};
  std::vector<int> circle(p + 1, playing.end());
  circle.insert(circle.end(), playing.begin(), p + 1);
  return circle;
}

bool GMPhomScene::needsBalancing(const std::vector<int>& counts) {
  // Compares the last seat of the circle, the one whose discard may have been taken, with the
  // fullest of the others. Counts 1, 1, 1, 0 need balancing; 1, 1, 1, 1 do not. The size check
  // also keeps max_element from being given an empty range.
  if (counts.size() < 2) return false;
  const int most = *std::max_element(counts.begin(), counts.end() - 1);
  return counts.back() < most;
}

std::vector<std::pair<int, int>> GMPhomScene::balanceMoves(std::vector<int> counts) {
  // Walks from the back and lets each seat that is short take one card from its neighbour,
  // updating the counts on the way so that the gap travels forward. From 1, 1, 1, 0 the moves are
  // (2,3), (1,2), (0,1) and the counts end as 0, 1, 1, 1.
  std::vector<std::pair<int, int>> moves;
  for (int i = static_cast<int>(counts.size()) - 1; i >= 1; --i) {
    auto& to = counts[static_cast<size_t>(i)];
    auto& from = counts[static_cast<size_t>(i - 1)];
    if (to < from && from > 0) {
      --from;
      ++to;
      moves.emplace_back(i - 1, i);
    }
  }
  return moves;
}

GMPhomButtonPlan GMPhomScene::planButtons(const GMPhomButtonInput& in) {
  // Decides without touching a node, so each rule can be checked from its input alone.
  // refreshButtonUI fills the input and applies the plan, and the early returns here correspond to
  // cases where it stops early as well.
  GMPhomButtonPlan plan;
  if (!in.myTurn) {
    plan.hideAll = true;
    return plan;
  }
  // The count includes cards already laid down or laid off, so it does not shrink as melds leave
  // the hand: nine means a card is still to be drawn or taken, ten means one has to be discarded.
  plan.fire = in.cards > 9;
  plan.fireOpacity = in.selectedRaised ? 255 : 150;
  plan.draw = in.cards < 10;
  if (in.cards == 10) {
    // A winning hand takes precedence over everything below. It is claimed at once when no card is
    // left over, when the lay-down stage has come or when three cards were taken; otherwise the
    // player is offered the choice to claim or to wait.
    if (in.uType > 0) {
      if (in.uCard == 0 || in.layDownStage || in.takenCount == 3)
        plan.claimUu = true;
      else
        plan.offerUu = true;
      return plan;
    }
    // In the lay-down stage the melds found in the hand come first: they are raised and the
    // discard button is dimmed until one card is picked. With no meld in the hand the dimming
    // simply follows the selection.
    if (in.layDownStage) {
      plan.downPhom = in.handMelds;
      plan.fire = true;
      if (in.handMelds) {
        plan.raiseMelds = true;
        plan.fireOpacity = 150;
      } else {
        plan.fireOpacity = in.selected ? 255 : 150;
      }
      if (!in.handMelds && !in.laidMelds) {
        // A hand holding a taken card always melds it; never declare mom for it.
        if (!in.mom && in.takenInHand == 0) plan.sendNoMeld = true;
        // The last player to act with no meld at all has nothing left to decide except the
        // discard, so it is made automatically.
        if (in.backTurn) plan.autoLastFire = true;
        if (in.mom) plan.offerGui = true;
      } else if (!in.handMelds) {
        plan.offerGui = true;
      }
    }
  }
  if (in.lastFire) {
    plan.eat = in.canEat;
    plan.eatMark = in.canEat;
  }
  return plan;
}

// Writes the wire form of the melds: ids joined by "#", melds joined by ";". {{1,2,3},{5,9,13}}
// becomes "1#2#3;5#9#13", and an empty list becomes an empty string. downPhomMe and downPhom split
// the server's text at the same ";".
std::string GMPhomScene::meldsText(const std::vector<std::vector<int>>& melds) {
  std::string out;
  for (size_t i = 0; i < melds.size(); ++i) {
    if (i) out += ";";
    for (size_t j = 0; j < melds[i].size(); ++j) out += (j ? "#" : "") + std::to_string(melds[i][j]);
  }
  return out;
}

// ---- construction --------------------------------------------------------------------------------

GMPhomScene* GMPhomScene::create() {
  // Allocation may yield null because of nothrow; the && then skips init, and the helper receives
  // the failure together with the pointer.
  auto* scene = new (std::nothrow) GMPhomScene();
  return engine::autoreleaseOrDelete(scene, scene && scene->init());
}

GMPhomScene::~GMPhomScene() = default;

bool GMPhomScene::init() {
  if (!GMBaseGameScene::init()) return false;
  ownerId_ = -1;
  leaveState_ = -1;
  setIsTouch(true);
  return true;
}

// The order of the steps counts: the position tables are filled before the roster is built,
// because the hooks read mPosUsers when seats are made and placed, and the buttons exist before
// they are stacked.
void GMPhomScene::onEnter() {
  setEnableReadyButton(true);
  GMBaseGameScene::onEnter();
  const engine::Size size = getVisibleSize();
  const float w = size.width, h = size.height;
  addTableBackground();
  // The five tables are indexed by display place, 0 to 3. Place 0, at the horizontal centre with
  // the low y, is where refreshDisplayUser puts me; place 1 lies towards the right edge, 2
  // opposite me and 3 towards the left. Code that indexes them by a seat's index clamps it to 0..3
  // in most handlers.
  mPosUsers = {{w / 2, 120}, {w - 90, 405}, {w / 2, h - 80}, {90, 405}};
  mPosCardsHand = {{750, 120}, {1080, 405}, {530, 720}, {200, 405}};
  mPosCardsEat = {{765, 120}, {1065, 405}, {515, 720}, {215, 405}};
  mPosCardsFire = {{860, 275}, {860, 535}, {420, 535}, {420, 275}};
  mPosCardsPhom = {{640, 275}, {860, 405}, {640, 535}, {420, 405}};
  mDistanceMoney = 80;
  // The roster knows nothing about cards or screen positions; these hooks supply both. mayRefresh
  // holds the roster's own refresh back while a game runs, so code that needs seats moved in
  // mid-game calls refreshDisplayUser itself.
  roster_.setHooks({
      .makeSeat = [this](int place) -> GMBaseUser* { return makeSeatAt(place); },
      .placeOf = [this](int place) { return mPosUsers[static_cast<size_t>(place)]; },
      .afterSeated =
          [this](GMBaseUser* seat) {
            if (seat != roster_.me()) return;
            GMCommon::getInstance()->meData.tableId = tableId_;
            cbMySitDownSuccess();
          },
      .afterLeft = nullptr,
      .mayRefresh = [this] { return !isPlaying_; },
      .refresh = [this] { refreshDisplayUser(); },
  });
  roster_.build(4);
  initCardHand();
  for (engine::Sprite** arrow : {&mArrowBoc, &mArrowAn}) {
    *arrow = GMImageManager::getInstance()->sprite(kKeyPhom, "phom_arrow.png");
    // An empty sprite stands in for a missing image, because the calls that follow use the
    // pointer.
    if (!*arrow) *arrow = engine::Sprite::create();
    (*arrow)->setAnchorPoint({0.5f, 0});
    (*arrow)->setVisible(false);
    addChild(*arrow, 777);
  }
  initButtonUI();
  autoSortBtnUI();
  showDialogWaiting();
  // Slot 0 is the two-seat table, slot 1 follows ruleFlag2_ and slot 2 is automatic ready, which
  // is kept on the device. Several handlers index these slots directly, so all three must be
  // present before table messages are handled.
  mSettings = {false, true, engine::UserDefault::getInstance()->getBoolForKey(kAutoReady, false)};
  addGMEventUpdateDisPlayMoney();
}

// Makes one seat with its card pool and its effects node. The effects node is a child of the
// scene, not of the seat, so that badges and money text draw above the cards; the price is that
// refreshDisplayUser has to move it whenever the seat changes place.
GMPhomUser* GMPhomScene::makeSeatAt(int place) {
  GMPhomUser* seat = GMPhomUser::create();
  if (!seat) return nullptr;
  addChild(seat, 10);
  wireSeat(seat);
  seat->createPoolCardWithTarget(this, 20);
  if (engine::Node* effects = engine::Node::create()) {
    effects->setPosition(mPosUsers[static_cast<size_t>(place)]);
    addChild(effects, 777);
    seat->setRootNodeEffects(effects);
  }
  return seat;
}

void GMPhomScene::initCardHand() {
  mCardBoc = GMCard::create();
  if (!mCardBoc) return;
  addChild(mCardBoc);
  mCardBoc->setScale(kScaleCardsPhom);
  mCardBoc->setPosition(kPhomPositionCardsCenter);
  mCardBoc->setVisible(false);
  engine::Sprite* plate = GMImageManager::getInstance()->sprite(kKeyRes, "bg_card_number.png");
  // The number normally sits on its plate. Without the plate image it hangs directly on the pile
  // card, so the count is still displayed.
  engine::Node* holder = plate ? static_cast<engine::Node*>(plate) : mCardBoc;
  if (plate) mCardBoc->addChild(plate);
  mLbCardsCenter = engine::Label::createWithTTF("52", kFontSystem2ItalicBold, 65);
  if (mLbCardsCenter) {
    mLbCardsCenter->setTextColor(kColorEffectText);
    mLbCardsCenter->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
    if (plate) mLbCardsCenter->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
    holder->addChild(mLbCardsCenter, 44);
  }
}

// The visible part of mNumberCardsCenter: call it after each change of the count. An empty pile
// hides the card and, with it, the number it carries.
void GMPhomScene::updateLbCardsBOC() {
  if (mLbCardsCenter) mLbCardsCenter->setString(std::to_string(mNumberCardsCenter));
  if (mCardBoc) mCardBoc->setVisible(mNumberCardsCenter >= 1);
}

void GMPhomScene::showArrowBocBai(const engine::Vec2& position, bool show) {
  if (!mArrowBoc) return;
  // Stopping first keeps repeated calls from stacking several jumps on one arrow. The position is
  // used only when showing, which is why callers that hide the arrow pass {}. The jump has no
  // displacement, so the arrow bobs 30 units in place.
  mArrowBoc->stopAllActions();
  mArrowBoc->setVisible(show);
  if (!show) return;
  mArrowBoc->setPosition(position);
  mArrowBoc->runAction(engine::RepeatForever::create(engine::JumpBy::create(0.7f, {0, 0}, 30, 1)));
}

void GMPhomScene::showArrowAnBai(const engine::Vec2& position, bool show) {
  if (!mArrowAn) return;
  mArrowAn->stopAllActions();
  mArrowAn->setVisible(show);
  if (!show) return;
  mArrowAn->setPosition(position);
  mArrowAn->runAction(engine::RepeatForever::create(engine::JumpBy::create(0.7f, {0, 0}, 30, 1)));
}

void GMPhomScene::later(float seconds, std::function<void()> call, int tag) {
  // Runs a call after a delay as an action of the scene. With a tag of 0 or more it replaces the
  // pending call of that tag; with a negative tag calls pile up side by side. In both cases
  // stopAllActions in onReset discards whatever has not run yet.
  if (tag >= 0) stopActionByTag(tag);
  engine::Action* action =
      engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(call)));
  if (tag >= 0) action->setTag(tag);
  runAction(action);
}

void GMPhomScene::registerGMEvent() {
  // The base registers its own events first; the table below then routes each command to its
  // handler in this scene.
  GMBaseGameScene::registerGMEvent();
  using S = GMPhomScene;
  addGMEvents<S>({{cmdEnterTableNew, &S::onGMEventEnterTableNew},
                  {cmdDataTableGuest, &S::onGMEventDataTableGuest},
                  {cmdUserLeaveTable, &S::onGMEventUserLeaveTable},
                  {cmdUserSitDown, &S::onGMEventUserSitDown},
                  {cmdUserReady, &S::onGMEventUserReady},
                  {cmdReceiverListCards, &S::onGMEventReceiverListCards},
                  {cmdNextTurn, &S::onGMEventNextTURN},
                  {cmdBocBai, &S::onGMEventBOCBAI},
                  {cmdAnBai, &S::onGMEventANBAI},
                  {cmdHaPhom, &S::onGMEventHAPHOM},
                  {cmdEndGame, &S::onGMEventENDGAME},
                  {cmdGuiPhom, &S::onGMEventGUIPHOM},
                  {cmdReconnect, &S::onGMEventReconnect},
                  {cmdForceOut, &S::onGMEventForceOut},
                  {cmdChangeSetting, &S::onGMEventChangeSetting},
                  {cmdChat, &S::onGMEventChat}});
}

// ---- seats ---------------------------------------------------------------------------------------

double GMPhomScene::meId() const { return GMCommon::getInstance()->meData.userId; }
// The id > 0 test keeps an unset turn (-1) or an empty seat (0) from counting as me while my own
// id is not yet known.
bool GMPhomScene::isMe(double id) const { return id > 0 && id == meId(); }

GMPhomUser* GMPhomScene::findUserbyID(const std::vector<GMPhomUser*>& seats, double id) const {
  return findSeatById(seats, id);
}

GMPhomUser* GMPhomScene::findUserbyIndexArr(int place) const { return table().atPlace(place); }

int GMPhomScene::getNumberUser() const { return roster_.count(); }
int GMPhomScene::getNumberUserReady() const {
  return countSeats(allSeats(), [](const GMUserData& user) { return user.isReady; });
}
int GMPhomScene::getNumberUserPlaying() const {
  return countSeats(allSeats(), [](const GMUserData& user) { return user.inGame; });
}

std::vector<GMPhomSeatState> GMPhomScene::states() const {
  // One entry per seated user, in the order of seatedUsers(). getUserPre, IsBackTurn and
  // getCircleUsers use an index into this list as an index into seatedUsers(), so the two must
  // keep the same length and order.
  std::vector<GMPhomSeatState> out;
  for (GMPhomUser* seat : seatedUsers())
    out.push_back({seat->getGMUserData().userId, seat->getGMUserData().inGame, seat->sizeOfCardsFire()});
  return out;
}

GMPhomUser* GMPhomScene::getUserPre(GMPhomUser* seat) const {
  // Translates between seats and indexes around userPreIndex. A null seat, a seat that is not
  // seated or one without a playing predecessor gives null, so callers can pass a failed lookup
  // straight in.
  const std::vector<GMPhomUser*> order = seatedUsers();
  auto at = std::find(order.begin(), order.end(), seat);
  if (!seat || at == order.end()) return nullptr;
  const int pre = userPreIndex(states(), static_cast<int>(at - order.begin()));
  return pre < 0 ? nullptr : order[static_cast<size_t>(pre)];
}

bool GMPhomScene::checkHaBai() const { return checkHaBai(states()); }

bool GMPhomScene::IsBackTurn() const {
  // False for a spectator and for a seat not in the list; otherwise my index in seatedUsers() is
  // handed to the pure check.
  const std::vector<GMPhomUser*> order = seatedUsers();
  auto at = std::find(order.begin(), order.end(), meSeat());
  if (!meSeat() || at == order.end()) return false;
  return isBackTurn(states(), static_cast<int>(at - order.begin()));
}

std::vector<GMUserData> GMPhomScene::readUsers(const std::string& list, bool playing, double me, bool guest) {
  // Parses the seat list shared by joining and reconnecting. guest is true when joining: the first
  // record is then also marked ready, and my own record is not counted as in the game.
  std::vector<GMUserData> records;
  for (const std::string& element : GMJsonMessageData::split(list, SEPERATOR_ARRAY)) {
    if (element.empty()) continue;
    GMJsonMessageData data(element);
    GMUserData user = readListedSeatRecord(data);
    // Three more texts follow only in records of users who are not waiting. Reading them for a
    // waiting user would run past that user's fields.
    if (!user.isWaiting) {
      user.text1 = data.readUTF();
      user.text2 = data.readUTF();
      user.text3 = data.readUTF();
    }
    // The first record kept is the owner. Empty pieces are skipped before this test, so a leading
    // separator does not cost the first user the ownership.
    if (records.empty()) {
      user.isOwner = true;
      if (guest) user.isReady = true;
    }
    // A user is in the game if one is running and the user is not waiting. When joining as a guest
    // my own id is excluded too, so with four listed players, one of them me, three count as
    // playing.
    user.inGame = playing && !user.isWaiting && (!guest || user.userId != me);
    records.push_back(user);
  }
  return records;
}

void GMPhomScene::resetAllUser() { roster_.clear(); }

void GMPhomScene::addUser(const std::vector<GMUserData>& records) { roster_.seatAll(records); }

void GMPhomScene::hideTableButtons() { hideAllButtons(false); }

void GMPhomScene::switchOwnerTable(double id) {
  // During a game just the change of owner itself is made, and the ready buttons wait.
  // onGMEventENDGAME depends on this: isPlaying_ is still true there, and onReset sets the buttons
  // up later.
  if (!changeOwner(id, !isPlaying_) || isPlaying_) return;
  GMPhomUser* owner = table().findSeated(id);
  if (!owner || owner != meSeat()) return;
  showBtnReady(false, false);
  ownerStartsWhenAllReady(mSettings.size() > 2 && mSettings[2]);
  hideAllButtons(false);
}

void GMPhomScene::swap2UserPhom(GMPhomUser* a, GMPhomUser* b) {
  // Exchanges index, position and visibility, so each place keeps exactly one seat. A seat already
  // at its place arrives as a == b and is left alone. The changed marks tell refreshDisplayUser
  // which effects nodes to move.
  if (!a || !b || a == b) return;
  const int ia = a->getIndex(), ib = b->getIndex();
  const bool va = a->isVisible(), vb = b->isVisible();
  a->setIndex(ib);
  b->setIndex(ia);
  a->setPosition(mPosUsers[static_cast<size_t>(ib)]);
  b->setPosition(mPosUsers[static_cast<size_t>(ia)]);
  a->setVisible(vb);
  b->setVisible(va);
  a->setChangeIndex(true);
  b->setChangeIndex(true);
}

void GMPhomScene::refreshDisplayUser() {
  const std::vector<GMPhomUser*> order = table().displaySeats();
  // The occupant of the target place is looked up afresh in each round, because an earlier swap
  // may have moved it.
  for (size_t i = 0; i < order.size(); ++i) swap2UserPhom(order[i], findUserbyIndexArr(gmDisplayPlace(order.size(), i)));
  for (GMPhomUser* seat : allSeats()) {
    if (!seat->getChangeIndex()) continue;
    seat->setChangeIndex(false);
    if (seat->getRootNodeEffects()) seat->getRootNodeEffects()->setPosition(seat->getPosition());
  }
  if (meSeat()) {
    if (isPlaying_ && meSeat()->getGMUserData().inGame) {
      const GMLayoutPoint p = GMLogicPhom2::me_getDefaultPosCardByIndex(-1);
      meSeat()->setPosition(p.x, p.y);
    } else {
      meSeat()->setPosition(mPosUsers[0]);
    }
    // The take arrow points at the discard on offer, so it is placed again at that card's resting
    // position.
    if (mArrowAn && mArrowAn->isVisible() && mCardLastFire) mArrowAn->setPosition(mCardLastFire->getGMDefautlPos());
  }
}

void GMPhomScene::changeMAxUSer(int seats) {
  // Any count other than 2 or 4 is ignored and the table stays as it was. A two-seat table hides
  // places 1 and 3, which leaves the two seats that face each other.
  if (seats != 2 && seats != 4) return;
  if (!mSettings.empty()) mSettings[0] = seats == 2;
  maxUsers_ = seats;
  for (GMPhomUser* seat : allSeats()) seat->setVisible(seats == 4 || (seat->getIndex() != 1 && seat->getIndex() != 3));
}

void GMPhomScene::leaveToLobbyAfterEnterError() {
  GMSendData::getInstance()->leaveTable(tableId_);
  backToLobby("");
}

// ---- joining, leaving, reconnect -----------------------------------------------------------------

void GMPhomScene::onGMEventEnterTableNew(GMJsonMessage m) {
  if (!m.getSuccess()) {
    showDialogServer(m.readDataReceiver(), [this] { leaveToLobbyAfterEnterError(); });
    return;
  }
  GMCommon* common = GMCommon::getInstance();
  // The opened table is kept first, because the lines below read the table id, stake and number
  // from the scene's own fields. The waiting dialog closes only when seating me as owner
  // succeeded.
  const GMEnterTable table = readEnterTable(m.readDataReceiver());
  keepOpenedTable(table);
  common->meData.tableId = tableId_;
  common->meData.moneyBlock = bet_ * GMSelectGame::GetkLockCurrentZone();
  disPlayTable(tableNumber_, bet_, table.mainCurrency);
  if (!seatMeAsOwner(table.money)) return;
  forceCloseAllDialog();
  common->meData.tableValue = tableNumber_;
}

void GMPhomScene::onGMEventDataTableGuest(GMJsonMessage m) {
  // Handles joining a table that already has users. The header fields are read one after another,
  // so their order is fixed: dropping a read shifts all those that follow. Seats are filled before
  // the running game is rebuilt, since the rebuild counts the playing seats.
  const std::vector<std::string> parts = GMJsonMessageData::split(m.readDataReceiver(), SEPERATOR_DIFF_ARRAY);
  if (!m.getSuccess()) {
    showDialogServer(parts.empty() ? "" : parts[0], [this] {
      // An error ends in the lobby only if no one is seated here. With users already on the table
      // the scene stays as it is.
      if (seatedUsers().empty()) leaveToLobbyAfterEnterError();
    });
    return;
  }
  if (parts.size() < 3) {
    forceCloseAllDialog();
    return;
  }
  GMJsonMessageData header(parts[0]);
  const GMTableHead head = readTableHead(header);
  tableId_ = head.tableId;
  bet_ = head.bet;
  isPlaying_ = head.playing;
  const int seats = head.maxUsers;
  tableText_ = head.text;
  tableNumber_ = head.tableNumber;
  const bool mainCurrency = head.mainCurrency;
  ruleFlag1_ = header.readBool();
  ruleFlag2_ = header.readBool();
  showListedTable(mainCurrency, seats);
  double current = 0;
  // These fields exist only for a running game. The two reads whose result is dropped keep the
  // reader aligned with the fields after them.
  if (isPlaying_) {
    header.readInt();
    current = header.readDouble();
    // Read as the server counts it; the rebuild adds the missing players' share.
    mNumberCardsCenter = std::clamp(header.readInt(), -52, 52);
    header.readInt();
  }
  seatListed(readUsers(parts[1], isPlaying_, meId(), true));
  if (meSeat()) {
    if (seatedUsers().size() >= 2 && !isPlaying_) {
      const GMUserData& me = meSeat()->getGMUserData();
      // With automatic ready on, a user who is neither ready nor the owner reports ready without
      // being asked. In the other cases the button is displayed.
      if (!mSettings[2] || me.isReady || me.isOwner)
        showBtnReady(true, false);
      else
        GMSendData::getInstance()->ready(tableId_, true);
    }
  }
  if (isPlaying_) rebuildRunningGame(current);
  if (!meSeat())
    for (GMPhomUser* seat : allSeats())
      if (seat->getGMUserData().userId <= 0) seat->setDisplaySisdown();
  forceCloseAllDialog();
}

void GMPhomScene::showListedTable(bool mainCurrency, int seats) {
  // Both callers run this before seatListed, so the number of seats and the table's text are in
  // place when users are seated.
  if (mSettings.size() > 1) mSettings[1] = ruleFlag2_;
  disPlayTable(tableNumber_, bet_, mainCurrency);
  GMCommon::getInstance()->meData.tableValue = tableNumber_;
  changeMAxUSer(seats);
}

void GMPhomScene::seatListed(const std::vector<GMUserData>& records) {
  // The first record is the owner, matching the mark readUsers gives it. An empty list leaves the
  // previous owner.
  if (!records.empty()) ownerId_ = records[0].userId;
  addUser(records);
  if (meSeat()) GMCommon::getInstance()->meData.moneyBlock = bet_ * GMSelectGame::GetkLockCurrentZone();
}

void GMPhomScene::rebuildRunningGame(double current) {
  // Restores the turn state of a game already under way, for joining and reconnecting alike.
  // mIdUserTurn is set right away because getCircleUsers needs both the turn and the previous
  // player to build its circle.
  mIdUserTurn = current;
  // The count arrives relative to the players' share of 13 cards each and may be negative, hence
  // the wide clamp where it is read. With two players 52 - 26 = 26 is added, so -10 becomes 16;
  // with four players nothing is added.
  mNumberCardsCenter = std::clamp(mNumberCardsCenter + 52 - 13 * getNumberUserPlaying(), 0, 52);
  engine::log("mNumberCardsCenter :: %d", mNumberCardsCenter);
  updateLbCardsBOC();
  for (GMPhomUser* seat : seatedUsers()) {
    // My own cards are laid out by the reconnect handler, so they are skipped here.
    if (seat == meSeat()) continue;
    seat->showCardsObserver();
    const auto place = static_cast<size_t>(std::clamp(seat->getIndex(), 0, 3));
    seat->changeToPosition(mPosCardsHand[place], mPosCardsEat[place], mPosCardsFire[place], mPosCardsPhom[place]);
  }
  // The discard that may be taken is known before the turn opens, so that the turn's buttons
  // are decided once, with it.
  GMPhomUser* turn = findUserbyID(seatedUsers(), current);
  GMPhomUser* pre = getUserPre(turn);
  double preId = -1;
  if (turn && pre) {
    // The previous player's last discard is the one on offer. It is fetched before balancing,
    // because the balancing below may move that very sprite into another seat's row.
    mCardLastFire = pre->getCardFireEnd();
    preId = mIdUserPre = pre->getGMUserData().userId;
    // Each pass moves at least one discard; the bound stops a malformed state from looping.
    for (int guard = 0; guard < 52 && checkAutoMoveCardFire(); ++guard) moveCardWhenAnPhom();
  }
  // Cleared so that onTurn treats this as a first turn: with the old value it would close the turn
  // of the same player it is about to open and record that player as the previous one.
  mIdUserTurn = -1;
  mIdUserPre = preId;
  onTurn(current, kTimeThinkingPhom);
  if (preId > 0) mIdUserPre = preId;
}

void GMPhomScene::onGMEventReconnect(GMJsonMessage m) {
  const std::vector<std::string> parts = GMJsonMessageData::split(m.readDataReceiver(), SEPERATOR_DIFF_ARRAY);
  if (!m.getSuccess()) {
    showDialogServer(parts.empty() ? "" : parts[0], nullptr);
    return;
  }
  if (parts.size() < 2) {
    forceCloseAllDialog();
    return;
  }
  // As with joining, the header is a fixed sequence of fields, but in a different order: here the
  // table id and the number of seats come near the end.
  GMJsonMessageData header(parts[0]);
  const GMRejoinHead head = readRejoinHead(header);
  const bool mainCurrency = head.mainCurrency;
  bet_ = head.bet;
  tableNumber_ = head.tableNumber;
  isPlaying_ = head.playing;
  ruleFlag1_ = header.readBool();
  ruleFlag2_ = header.readBool();
  const double current = header.readDouble();
  mNumberCardsCenter = std::clamp(header.readInt(), -52, 52);
  const std::string hand = header.readUTF();
  header.readInt();
  tableId_ = header.readDouble();
  const int seats = header.readInt();
  showListedTable(mainCurrency, seats);
  std::vector<GMUserData> records = readUsers(parts[1], isPlaying_, meId(), false);
  for (const GMUserData& u : records)
    if (!u.isWaiting)
      engine::log("%s : %s - %s -%s", u.userName.c_str(), u.text1.c_str(), u.text2.c_str(), u.text3.c_str());
  seatListed(records);
  if (meSeat()) {
    // My hand is built first, then the taken cards, discards and melds. mCardsHandMe is copied
    // again after the second step, so that it matches the hand as it stands then, and the melds
    // are worked out from that hand before it is sorted.
    meSeat()->me_BuildCardsHandReconnect(GMCardList::ids(hand));
    if (buttons_[kSort]) buttons_[kSort]->setVisible(true);
    mCardsHandMe = meSeat()->hand();
    meSeat()->me_BuildCardsEat_Fire_Phom_Reconnect(mPosCardsEat[0], mPosCardsFire[0], mPosCardsPhom[0]);
    mCardsHandMe = meSeat()->hand();
    me_updatePhomCard();
    layoutMyHand(GMLogicPhom2::getInstance()->me_sortCardsHand(parseGMCard(mCardsHandMe), parseGMPhom(meSeat()->handMelds())), 0);
  }
  if (isPlaying_) rebuildRunningGame(current);
  autoSortBtnUI();
  forceCloseAllDialog();
}

void GMPhomScene::onGMEventUserSitDown(GMJsonMessage m) {
  if (!m.getSuccess()) return;
  GMJsonMessageData data(m.readDataReceiver());
  const GMUserData user = readSeatRecord(data);
  const GMSeatRoster::Sat sat = roster_.sitDown(user, isPlaying_);
  if (sat == GMSeatRoster::Sat::Returned || sat == GMSeatRoster::Sat::Ignored) return;
  GMAudio::getInstance()->userJoinTable();
  if (sat != GMSeatRoster::Sat::Seated || !isPlaying_) return;
  if (isMe(user.userId)) {
    refreshDisplayUser();
    return;
  }
  std::string names = "user in Desk : ";
  for (GMPhomUser* seat : allSeats()) names += seat->getGMUserData().userName + "| ";
  engine::log("%s", names.c_str());
}

void GMPhomScene::onGMEventUserLeaveTable(GMJsonMessage m) {
  if (!m.getSuccess()) return;
  // A seat leaving while the results show keeps its cards in view.
  if (onLeaveNotice(readLeaveNotice(m.readDataReceiver()), mIsEndGame) == Gone::Seat)
    GMAudio::getInstance()->userLeaveTable();
}

void GMPhomScene::onGMEventForceOut(GMJsonMessage m) {
  if (!m.getSuccess()) return;
  const GMForcedOut out = readForcedOut(m.readDataReceiver());
  // A result of Nobody ends here with no message. The owner reads the name of the user who went
  // with a fixed text, while others read the server's text.
  const Gone gone = onForcedOut(out);
  if (gone == Gone::Nobody) return;
  if (gone == Gone::Seat) GMAudio::getInstance()->userLeaveTable();
  if (meSeat() && ownerId_ == meId())
    showGMToast(out.name + " " + GMCommon::getInstance()->getStringforKey("MeKickUser"));
  else
    showGMToast(out.text);
}

void GMPhomScene::onGMEventUserReady(GMJsonMessage m) {
  if (!m.getSuccess()) {
    showGMToast(m.readDataReceiver());
    return;
  }
  GMJsonMessageData data(m.readDataReceiver());
  const double id = data.readDouble();
  const bool ready = data.readBool();
  // Empty seats carry an id that is not positive; id > 0 keeps a malformed message from marking
  // one of them ready. The owner's start condition is checked again in any case.
  if (GMPhomUser* seat = findUserbyID(allSeats(), id); seat && id > 0) {
    seat->getGMUserData().isReady = ready;
    seat->refreshStatus();
  }
  ownerStartsWhenAllReady(mSettings[2]);
}

void GMPhomScene::onGMEventChat(GMJsonMessage m) {
  if (!m.getSuccess()) return;
  showChatOverSeat(m.readDataReceiver(), allSeats());
}

void GMPhomScene::onGMEventChangeSetting(GMJsonMessage m) {
  if (!m.getSuccess()) {
    showGMToast(m.readDataReceiver());
    return;
  }
  GMJsonMessageData data(m.readDataReceiver());
  // Kept because onGameSetting sends it back with the next change of settings.
  settingBet_ = data.readDouble();
  const int seats = data.readInt();
  ruleFlag1_ = data.readBool();
  ruleFlag2_ = data.readBool();
  ruleFlag3_ = data.readBool();
  changeMAxUSer(seats);
  // New rules void the earlier consent, so each seat loses its ready mark. The owner then gets no
  // button, and a seated user either reports ready again automatically or sees the button.
  for (GMPhomUser* seat : allSeats()) {
    seat->getGMUserData().isReady = false;
    seat->refreshStatus();
  }
  const bool owner = meSeat() && ownerId_ == meId();
  if (owner) {
    showBtnReady(false, false);
  } else if (meSeat()) {
    if (mSettings[2]) {
      showBtnReady(false, false);
      GMSendData::getInstance()->ready(tableId_, true);
    } else {
      showBtnReady(true, false);
    }
  }
  if (seats == 2 || seats == 4) maxUsers_ = seats;
  mSettings[0] = seats == 2;
  mSettings[1] = ruleFlag2_;
  GMCommon* c = GMCommon::getInstance();
  // Builds one sentence from translated parts: who changed the settings, two or four seats, and
  // the state of ruleFlag2_.
  showGMToast(c->getStringforKey(owner ? "setting_phom_me" : "setting_phom_owner") + " " +
              c->getStringforKey("setting_phom_changed") + " : " +
              c->getStringforKey(mSettings[0] ? "setting_phom_solo" : "setting_phom_full_user") + ". " +
              c->getStringforKey(ruleFlag2_ ? "setting_phom_law" : "setting_phom_notlaw") + " " +
              c->getStringforKey("setting_phom_taiguiuden") + ".");
}

// ---- the deal and the turns ------------------------------------------------------------------------

void GMPhomScene::onGMEventReceiverListCards(GMJsonMessage m) {
  if (!m.getSuccess()) {
    showGMToast(m.readDataReceiver());
    return;
  }
  // A new deal can arrive before the delayed reset of the previous game has run. Resetting now
  // also cancels that pending reset, which would otherwise clear the new game. It has to come
  // before isPlaying_ is set, because onReset clears that flag.
  if (mIsEndGame || isPlaying_) onReset();
  GMAudio::getInstance()->phom_StartGame();
  showBtnReady(false, false);
  isPlaying_ = true;
  GMJsonMessageData data(m.readDataReceiver());
  const double first = data.readDouble();
  const std::string cards = data.readUTF();
  data.readInt();
  const std::string players = data.readUTF();
  const std::vector<std::string> ids = GMCardList::pieces(players);
  if (ids.size() < 2) return;
  // Dealing marks who takes part; the pile count and the card animation below both read that mark.
  roster_.dealTo(ids);
  refreshDisplayUser();
  // Each player gets nine cards and the first player one more. With four players 52 - 37 = 15
  // remain, which is 51 - 36; with two players 33 remain.
  mNumberCardsCenter = 51 - 9 * getNumberUserPlaying();
  updateLbCardsBOC();
  const float d = runEffectdistributeCard(GMCardList::ids(cards), first);
  if (d >= 0) {
    later(
        d,
        [this, first, d] {
          // If a server message has opened a turn during the animation, it stands. Otherwise the
          // thinking time is shortened by the seconds the deal has used.
          if (!(mIdUserTurn > 0)) onTurn(first, kTimeThinkingPhom - d);
        },
        kTagFirstTurn);
    blockTouchByTime(d);
  }
}

float GMPhomScene::runEffectdistributeCard(const std::vector<int>& cards, double firstId) {
  if (mCardBoc) mCardBoc->setVisible(true);
  bool placeZeroDealt = false;
  if (meSeat() && meSeat()->getGMUserData().inGame) {
    if (cards.empty()) {
      if (mCardBoc) mCardBoc->setVisible(false);
      return -99;
    }
    meSeat()->runEffectdistributeCardsForMe(cards);
    meSeat()->stopAllActions();
    const GMLayoutPoint p = GMLogicPhom2::me_getDefaultPosCardByIndex(-1);
    meSeat()->runAction(engine::MoveTo::create(0.1f, {p.x, p.y}));
    mCardsHandMe = meSeat()->hand();
    // The sort button appears after 0.6 s, within the second the deal takes, and the stack of
    // buttons is arranged again to make room for it.
    later(0.6f, [this] {
      if (buttons_[kSort]) buttons_[kSort]->setVisible(true);
      autoSortBtnUI();
    });
    placeZeroDealt = true;
  }
  // Place 0 is skipped only if my own cards were dealt there. For a spectator it belongs to
  // another player and is dealt like the rest. The player who starts gets ten cards, the others
  // nine.
  for (int place = placeZeroDealt ? 1 : 0; place < 4; ++place) {
    GMPhomUser* seat = findUserbyIndexArr(place);
    if (!seat || !seat->getGMUserData().inGame) continue;
    seat->runEffectdistributeCards(seat->getGMUserData().userId == firstId ? 10 : 9,
                                   mPosCardsHand[static_cast<size_t>(place)]);
  }
  return 1.0f;
}

void GMPhomScene::onTurn(double id, float seconds) {
  // The single point where the turn changes. A total of four discards per player, 16 for four
  // players, means the game is finished: the function returns with mIdUserTurn unchanged, so
  // messages that still follow are credited to the last player.
  int discards = 0;
  for (GMPhomUser* seat : seatedUsers())
    if (seat->getGMUserData().inGame) discards += seat->sizeOfCardsFire();
  if (discards >= 4 * getNumberUserPlaying() && getNumberUserPlaying() > 0) return;
  if (mIdUserTurn > 0)
    if (GMPhomUser* seat = findUserbyID(seatedUsers(), mIdUserTurn)) seat->nextTURN();
  // The old id becomes the previous player before the new one is stored; in the other order both
  // would name the same user. An unset turn keeps mIdUserPre as it was, which rebuildRunningGame
  // uses.
  if (mIdUserTurn > 0) mIdUserPre = mIdUserTurn;
  mIdUserTurn = id;
  if (isMe(id) && meSeat()) {
    refreshButtonUI();
    meSeat()->turnMe(seconds);
    if (engine::UserDefault::getInstance()->getBoolForKey(kVibrate, true)) GMEngine::getInstance()->vibrate(200);
    return;
  }
  // A user who cannot be found still becomes the turn holder, and the buttons are refreshed so
  // that mine disappear.
  if (GMPhomUser* seat = findUserbyID(seatedUsers(), id); seat && id > 0) seat->turnMe(seconds);
  refreshButtonUI();
}

void GMPhomScene::onGMEventNextTURN(GMJsonMessage m) {
  if (!m.getSuccess()) {
    showGMToast(m.readDataReceiver());
    return;
  }
  GMJsonMessageData data(m.readDataReceiver());
  // The message names the card just discarded and the next player. The discard belongs to
  // mIdUserTurn, so it is moved first and onTurn advances the id only at the end.
  const int card = data.readInt();
  const double next = data.readDouble();
  if (meSeat() && isMe(mIdUserTurn)) {
    if (GMCard* mine = meSeat()->me_FindCardHand(card)) fireCardMe(mine);
  } else {
    // With no turn open yet, the player who discarded is taken to be the one before the next
    // player.
    if (!(mIdUserTurn > 0))
      if (GMPhomUser* pre = getUserPre(findUserbyID(seatedUsers(), next))) mIdUserTurn = pre->getGMUserData().userId;
    GMPhomUser* seat = mIdUserTurn > 0 ? findUserbyID(seatedUsers(), mIdUserTurn) : nullptr;
    if (seat) {
      // A player who discards in the lay-down stage with nothing laid is marked mom. The check
      // must precede fireCard: with four players, the twelfth discard would otherwise bring the
      // total to 12 and mark a player who acted while it was still 11.
      if (seat->laidMelds().empty() && checkHaBai() && !seat->getMOM()) {
        engine::log("dorvisk :: force set MOM for user : %s", seat->getGMUserData().userName.c_str());
        seat->setMOM(true);
      }
      fireCard(seat, card);
    } else {
      engine::log("can not find user :: %.0f", mIdUserTurn);
    }
  }
  onTurn(next, kTimeThinkingPhom);
}

void GMPhomScene::fireCard(GMPhomUser* seat, int id) {
  // Shows another player's discard. That hand is not known here, so a free sprite from the seat's
  // pool receives the id and starts at the hand's position. An invalid id or an exhausted pool
  // changes nothing.
  if (!seat || !GMCardId::isValid(id)) return;
  GMCard* card = seat->getCardFreedom();
  if (!card) return;
  const auto place = static_cast<size_t>(std::clamp(seat->getIndex(), 0, 3));
  card->setPosition(mPosCardsHand[place]);
  card->setIndex(id);
  seat->eraseCardHand(card);
  seat->pushbackCardFire(card);
  seat->sortCardsFire(mPosCardsFire[place]);
  // Remembered as the card the next player may take; the take handlers and the arrow work from
  // this pointer.
  mCardLastFire = card;
  GMAudio::getInstance()->phom_FireCard();
}

void GMPhomScene::fireCardMe(GMCard* card) {
  if (!meSeat() || !card) return;
  // The card has to leave the seat's hand, mCardsHandMe and any meld found in the hand before the
  // layout runs. If it stayed in mCardsHandMe, the layout would pull the discarded sprite back
  // into the row.
  meSeat()->eraseCardHand(card);
  eraseCard(mCardsHandMe, card);
  card->setReadyFire(false);
  meSeat()->pushbackCardFire(card);
  for (auto& meld : meSeat()->handMelds()) eraseCard(meld, card);
  meSeat()->me_sortCardsFire(mPosCardsFire[0]);
  mCardLastFire = card;
  me_SortCardsHand();
  if (buttons_[kSort]) buttons_[kSort]->setOpacity(255);
  if (buttons_[kFire]) buttons_[kFire]->setVisible(false);
  // The remaining melds may still be raised from the lay-down choice, so their cards are lowered.
  for (auto& meld : meSeat()->handMelds())
    for (GMCard* c : meld) c->setGMReadyCard(false);
  autoSortBtnUI();
  GMAudio::getInstance()->phom_FireCard();
}

void GMPhomScene::layoutMyHand(const std::vector<int>& order, float time) {
  if (!meSeat()) return;
  std::vector<GMCard*> sorted;
  // Takes cards in the order given, ignoring unknown and repeated ids, and then appends those the
  // order left out, so no card drops out of the row. Order 5, 9 for a hand of 9, 5, 7 gives 5, 9,
  // 7.
  for (int id : order)
    if (GMCard* card = meSeat()->me_FindCardHand(id); card && !contains(sorted, card)) sorted.push_back(card);
  for (GMCard* card : mCardsHandMe)
    if (!contains(sorted, card)) sorted.push_back(card);
  mCardsHandMe = sorted;
  for (size_t i = 0; i < sorted.size(); ++i) {
    GMCard* card = sorted[i];
    const GMCardPlace p = GMLogicPhom2::me_getPlaceCardHand(static_cast<int>(i));
    card->setGMDefautlPos({p.pos.x, p.pos.y});
    // The z-order follows the position in the row, and onTouchEnded uses it to find which of
    // several overlapping cards is on top.
    card->setLocalZOrder(p.z);
    card->setReadyFire(false);
    card->show();
    // A time of 0 places the cards at once, as after a reconnect. Running actions are stopped
    // first, since one of them could move the card away again.
    if (time <= 0) {
      card->stopAllActions();
      card->setScale(1.0f);
      card->setPosition(card->getGMDefautlPos());
    } else {
      card->me_runEffectSortCardHand(time);
    }
  }
}

void GMPhomScene::me_SortCardsHand() {
  // Keeps the present order and only closes the gaps, unlike callbackBtnXepBai, which sorts anew.
  // The layout lowers each card, so the selection is dropped too.
  layoutMyHand(idsOf(mCardsHandMe), 0.2f);
  mCardSelected = nullptr;
}

// ---- draws, takes, lay-downs and lay-offs --------------------------------------------------------------

void GMPhomScene::onGMEventBOCBAI(GMJsonMessage m) {
  if (!m.getSuccess()) return;
  GMJsonMessageData data(m.readDataReceiver());
  const int card = data.readInt();
  mNumberCardsCenter = std::max(0, mNumberCardsCenter - 1);
  updateLbCardsBOC();
  // A positive id is a card for my hand. Without one the draw belongs to the turn holder, and only
  // the movement is displayed.
  if (meSeat() && card > 0) {
    receiverCardMe(card);
    GMAudio::getInstance()->phom_GiveCard();
  } else if (GMPhomUser* seat = mIdUserTurn > 0 ? findUserbyID(seatedUsers(), mIdUserTurn) : nullptr) {
    receiverCard(seat);
    GMAudio::getInstance()->phom_GiveCard();
  }
}

void GMPhomScene::receiverCardMe(int id) {
  if (!GMCardId::isValid(id)) return;
  GMCard* card = meSeat()->getCardFreedom();
  if (!card) return;
  card->setPosition(kPhomPositionCardsCenter);
  card->setIndex(id);
  // The hand size is read before the card is added, so it is the index of the next free slot: with
  // nine cards at 0 to 8, the new one flies to 9.
  const GMLayoutPoint p = GMLogicPhom2::me_getDefaultPosCardByIndex(static_cast<int>(meSeat()->hand().size()));
  card->setGMDefautlPos({p.x, p.y});
  card->setLocalZOrder(kPhomZoderMovingCard);
  const float t =
      GMCommon::getInstance()->smoothlyMoveTime(card->getPosition(), card->getGMDefautlPos(), kPhomTimePer10px) * 0.7f;
  card->runEffectReceiverCardForMe({640, 400}, card->getGMDefautlPos(), t);
  meSeat()->pushbackCardHand(card);
  mCardsHandMe.push_back(card);
  blockTouchByTime(t);
  // The buttons wait for the card to land. By then the hand holds the drawn card and the count of
  // ten selects the discard rules.
  later(t, [this] { refreshButtonUI(); });
  if (buttons_[kDraw]) buttons_[kDraw]->setVisible(false);
  if (buttons_[kEat]) buttons_[kEat]->setVisible(false);
  if (buttons_[kSort]) buttons_[kSort]->setOpacity(255);
  showArrowBocBai({}, false);
  showArrowAnBai({}, false);
  // Drawing gives up the discard on offer. refreshButtonUI may have marked it as taken while
  // offering it, so the mark is removed before the pointer is forgotten.
  if (mCardLastFire) {
    mCardLastFire->setEated(false);
    mCardLastFire = nullptr;
  }
  autoSortBtnUI();
}

// Just an animation: the sprite is not entered in the seat's hand, since the card's identity is
// unknown. When the player discards, fireCard fetches a free sprite again.
void GMPhomScene::receiverCard(GMPhomUser* seat) {
  GMCard* card = seat->getCardFreedom();
  if (!card) return;
  const auto place = static_cast<size_t>(std::clamp(seat->getIndex(), 0, 3));
  card->setLocalZOrder(kPhomZoderGUESTCardEAT - 1);
  card->setPosition(kPhomPositionCardsCenter);
  card->setScale(kScaleCardsPhom);
  card->setGMDefautlPos(mPosCardsHand[place]);
  const float t = GMCommon::getInstance()->smoothlyMoveTime(card->getPosition(), mPosCardsHand[place], kPhomTimePer10px);
  card->runEffectReceiverCard({640, 400}, mPosCardsHand[place], t);
}

void GMPhomScene::onGMEventANBAI(GMJsonMessage m) {
  if (!m.getSuccess()) return;
  GMJsonMessageData data(m.readDataReceiver());
  // The id in the message is skipped; taker and payer come from mIdUserTurn and mIdUserPre. Hence
  // this has to be handled before the turn moves on.
  data.readDouble();
  const bool lastTurn = data.readBool();
  const double gain = data.readDouble();
  const double loss = data.readDouble();
  GMAudio* audio = GMAudio::getInstance();
  if (meSeat() && isMe(mIdUserTurn)) {
    eattingCardMe();
    runEffectMoney(meSeat(), gain);
    if (lastTurn) {
      runEffectTypeWin(meSeat(), 5, kPhomPositionCardsCenter);
      audio->phom_ancaychot();
    } else {
      audio->addMoney();
    }
  } else if (GMPhomUser* taker = mIdUserTurn > 0 ? findUserbyID(seatedUsers(), mIdUserTurn) : nullptr) {
    eattingCard(taker);
    runEffectMoney(taker, gain);
    if (lastTurn) runEffectTypeWin(taker, 5, kPhomPositionCardsCenter);
  }
  // The previous player pays for the lost discard. loss arrives as an amount to subtract, so it is
  // negated and displayed in the losing colour.
  if (GMPhomUser* pre = mIdUserPre > 0 ? findUserbyID(seatedUsers(), mIdUserPre) : nullptr) {
    runEffectMoney(pre, -loss);
    if (pre == meSeat())
      lastTurn ? audio->phom_biancaychot() : audio->subMoney();
    else
      lastTurn ? audio->phom_ancaychot() : audio->addMoney();
  }
  // The take has left the previous player one discard short, so the rows are balanced after the
  // card has changed hands.
  if (checkAutoMoveCardFire()) moveCardWhenAnPhom();
}

void GMPhomScene::eattingCardMe() {
  if (!mCardLastFire || !meSeat()) return;
  GMPhomUser* pre = mIdUserPre > 0 ? findUserbyID(seatedUsers(), mIdUserPre) : nullptr;
  if (!pre) return;
  GMCard* card = mCardLastFire;
  // The card leaves the payer's row before it enters my lists. It then stands both in my hand and
  // among my taken cards: it is played like any other card, yet callbackBtnDownPhom can insist
  // that it is melded.
  pre->eraseCardFire(card);
  pre->sortCardsFire(mPosCardsFire[static_cast<size_t>(std::clamp(pre->getIndex(), 0, 3))]);
  // The sprite belongs to the previous player's pool; it stays there and only changes lists.
  card->setEated(true);
  meSeat()->pushbackCardHand(card);
  meSeat()->pushbackCardEat(card);
  mCardsHandMe.push_back(card);
  // This position serves to measure the flight time; layoutMyHand then assigns the final place by
  // sorted order.
  const GMLayoutPoint p = GMLogicPhom2::me_getDefaultPosCardByIndex(static_cast<int>(meSeat()->hand().size()));
  card->setGMDefautlPos({p.x, p.y});
  const float t =
      GMCommon::getInstance()->smoothlyMoveTime(card->getPosition(), card->getGMDefautlPos(), kPhomTimePer10px);
  mCardLastFire = nullptr;
  showArrowBocBai({}, false);
  showArrowAnBai({}, false);
  // The melds are worked out with the new card included and then guide the sorting. In the reverse
  // order the hand would be arranged around the old melds.
  me_updatePhomCard();
  const std::vector<GMPhomObject2> melds = parseGMPhom(meSeat()->handMelds());
  layoutMyHand(GMLogicPhom2::getInstance()->me_sortCardsHand(parseGMCard(mCardsHandMe), melds), t);
  blockTouchByTime(t + 0.5f);
  GMAudio::getInstance()->phom_EatCard();
  // Half a second beyond the movement, touches return and the buttons are decided for ten cards.
  later(t + 0.5f, [this] { refreshButtonUI(); });
}

void GMPhomScene::eattingCard(GMPhomUser* taker) {
  // Another player's take: the same sprite moves from the payer's discards to the taker's row of
  // taken cards, and both rows are arranged again.
  GMPhomUser* pre = mIdUserPre > 0 ? findUserbyID(seatedUsers(), mIdUserPre) : nullptr;
  if (!pre || !mCardLastFire) return;
  GMCard* card = mCardLastFire;
  taker->pushbackCardEat(card);
  pre->eraseCardFire(card);
  card->setEated(true);
  mCardLastFire = nullptr;
  taker->sortCardsEat(mPosCardsEat[static_cast<size_t>(std::clamp(taker->getIndex(), 0, 3))]);
  pre->sortCardsFire(mPosCardsFire[static_cast<size_t>(std::clamp(pre->getIndex(), 0, 3))]);
  GMAudio::getInstance()->phom_EatCard();
}

std::vector<GMPhomUser*> GMPhomScene::getCircleUsers() const {
  const std::vector<GMPhomSeatState> list = states();
  // An index stays -1 when the id is unset or not seated, and circleOrder then returns an empty
  // circle. checkAutoMoveCardFire reads that as nothing to balance.
  int pre = -1, turn = -1;
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    if (mIdUserPre > 0 && list[static_cast<size_t>(i)].id == mIdUserPre) pre = i;
    if (mIdUserTurn > 0 && list[static_cast<size_t>(i)].id == mIdUserTurn) turn = i;
  }
  std::vector<GMPhomUser*> circle;
  for (int i : circleOrder(list, pre, turn)) circle.push_back(seatedUsers()[static_cast<size_t>(i)]);
  return circle;
}

bool GMPhomScene::checkAutoMoveCardFire() const {
  std::vector<int> counts;
  for (GMPhomUser* seat : getCircleUsers()) counts.push_back(seat->sizeOfCardsFire());
  return needsBalancing(counts);
}

void GMPhomScene::moveCardWhenAnPhom() {
  const std::vector<GMPhomUser*> circle = getCircleUsers();
  if (circle.size() < 2) return;
  std::vector<int> counts;
  for (GMPhomUser* seat : circle) counts.push_back(seat->sizeOfCardsFire());
  // The first seat of the circle is the one after the previous player. Counts 1, 1, 1, 0 become 0,
  // 1, 1, 1, so that seat ends up with the fewest cards, as suits the player whose discard comes
  // next.
  for (auto [from, to] : balanceMoves(counts)) {
    GMPhomUser* giver = circle[static_cast<size_t>(from)];
    GMCard* card = giver->getCardFireEnd();
    if (!card) continue;
    giver->eraseCardFire(card);
    circle[static_cast<size_t>(to)]->pushbackCardFire(card);
  }
  for (GMPhomUser* seat : circle) {
    const auto place = static_cast<size_t>(std::clamp(seat->getIndex(), 0, 3));
    // My discards have their own layout method, so the seat has to be told apart here.
    if (seat == meSeat())
      seat->me_sortCardsFire(mPosCardsFire[place]);
    else
      seat->sortCardsFire(mPosCardsFire[place]);
  }
}

void GMPhomScene::onGMEventHAPHOM(GMJsonMessage m) {
  if (!m.getSuccess()) return;
  GMJsonMessageData data(m.readDataReceiver());
  const double winner = data.readDouble();
  const std::string melds = data.readUTF();
  const int uType = data.readInt();
  const int card = data.readInt();
  // Empty melds are the server's answer that the player has nothing to lay down, and this is where
  // mom is set for me. Melds clear it again. The empty case returns before the winning effects
  // below.
  if (meSeat() && isMe(mIdUserTurn)) {
    if (melds.empty()) {
      meSeat()->setMOM(true);
      return;
    }
    meSeat()->setMOM(false);
    downPhomMe(uType, melds);
    GMAudio::getInstance()->phom_DownPhom();
  } else if (GMPhomUser* seat = mIdUserTurn > 0 ? findUserbyID(seatedUsers(), mIdUserTurn) : nullptr) {
    if (melds.empty()) {
      seat->setMOM(true);
      return;
    }
    seat->setMOM(false);
    downPhom(seat, melds, uType, card);
    GMAudio::getInstance()->phom_DownPhom();
  }
  if (uType > 0) {
    GMPhomUser* won = winner > 0 ? findUserbyID(allSeats(), winner) : nullptr;
    if (!won) return;
    // Marks a winner whose cards are already on the table, so that cbDataEndGame does not display
    // them a second time.
    won->getGMUserData().flag2 = true;
    later(0.25f, [this, won, uType, card] {
      GMAudio* audio = GMAudio::getInstance();
      const engine::Vec2 at = mPosUsers[static_cast<size_t>(std::clamp(won->getIndex(), 0, 3))];
      // Type 1 depends on the leftover card: with one it is badge 0, without one badge 6. Types 11
      // and 12 both get badge 7, and other types display nothing.
      if (uType == 1 && card > 0) {
        runEffectTypeWin(won, 0, at);
        audio->phom_U();
      } else if (uType == 1) {
        runEffectTypeWin(won, 6, at);
        audio->phom_UTron();
      } else if (uType == 11 || uType == 12) {
        runEffectTypeWin(won, 7, at);
        audio->phom_UDen();
      }
    });
  }
}

void GMPhomScene::downPhomMe(int uType, const std::string& text) {
  // The server's melds replace whatever was worked out locally. Ids are sorted so that the sprites
  // of a meld lie in ascending order, and ids not found in my hand are left out.
  meSeat()->handMelds().clear();
  for (const std::string& meldText : GMJsonMessageData::split(text, ";")) {
    std::vector<int> ids = GMCardList::ids(meldText);
    std::sort(ids.begin(), ids.end());
    GMPhomUser::Cards meld;
    for (int id : ids)
      if (GMCard* card = meSeat()->me_FindCardHand(id)) meld.push_back(card);
    if (!meld.empty()) meSeat()->handMelds().push_back(meld);
  }
  // Each laid card must leave the hand, its display copy and the taken cards. A card left behind
  // in the hand would be counted twice by refreshButtonUI, once there and once in the laid melds.
  for (const auto& meld : meSeat()->handMelds()) {
    meSeat()->laidMelds().push_back(meld);
    for (GMCard* card : meld) {
      meSeat()->eraseCardHand(card);
      eraseCard(mCardsHandMe, card);
      meSeat()->eraseCardEat(card);
      card->setReadyFire(false);
    }
  }
  meSeat()->handMelds().clear();
  mCardsHaPhom.clear();
  if (uType > 0) {
    // After a winning lay-down a single remaining card is the discard and is played at once. mIsUu
    // then keeps refreshButtonUI from offering more moves.
    if (meSeat()->hand().size() == 1) fireCardMe(meSeat()->hand().front());
    mIsUu = true;
  }
  meSeat()->me_sortCardsPhomHa(mPosCardsPhom[0], mIsUu ? 0.25f : 0);
  me_SortCardsHand();
  if (buttons_[kFire]) {
    buttons_[kFire]->setVisible(true);
    buttons_[kFire]->setOpacity(150);
  }
  if (buttons_[kSort]) buttons_[kSort]->setOpacity(255);
  if (buttons_[kDown]) buttons_[kDown]->setVisible(false);
  // Runs after the melds have moved, because the cards that may be laid off are those left in the
  // hand, and my new melds count as possible targets.
  doShowBtnGuiBai();
  autoSortBtnUI();
}

void GMPhomScene::downPhom(GMPhomUser* seat, const std::string& text, int uType, int cardId) {
  if (text.empty()) return;
  const auto place = static_cast<size_t>(std::clamp(seat->getIndex(), 0, 3));
  for (const std::string& meldText : GMJsonMessageData::split(text, ";")) {
    std::vector<int> ids = GMCardList::ids(meldText);
    std::sort(ids.begin(), ids.end());
    GMPhomUser::Cards meld;
    for (int id : ids) {
      // Cards already in a laid meld are skipped, so a lay-down that arrives again does not fetch
      // a second set of sprites.
      if (seat->checkInVecPhomHa(id)) continue;
      // A taken card is already face up on the table and keeps its sprite. The others were hidden
      // in the hand, so each gets a free sprite with the id written to it; if none is free, the
      // card is left out.
      GMCard* card = seat->findCardEated(id);
      if (!card) {
        card = seat->getCardFreedom();
        if (!card) continue;
        card->setIndex(id);
      }
      card->setPosition(mPosCardsHand[place]);
      seat->eraseCardHand(card);
      seat->eraseCardEat(card);
      meld.push_back(card);
    }
    if (!meld.empty()) seat->laidMelds().push_back(meld);
  }
  // On a win the leftover card, if any, goes to the discards and the rest of the hand is hidden.
  if (uType > 0) {
    if (cardId > 0) fireCard(seat, cardId);
    for (GMCard* card : seat->hand()) card->setVisible(false);
    mIsUu = true;
  }
  seat->hiddenCardsEat();
  seat->sortCardsPhomHa(mPosCardsPhom[place], mIsUu ? 0.25f : 0);
}

void GMPhomScene::onGMEventGUIPHOM(GMJsonMessage m) {
  if (!m.getSuccess()) return;
  GMJsonMessageData data(m.readDataReceiver());
  const double ownerId = data.readDouble();
  const int id = data.readInt();
  const int index = data.readInt();
  // The giver is the turn holder, found among the seated users, whereas the meld's owner is looked
  // up among all seats.
  GMPhomUser* giver = mIdUserTurn > 0 ? findUserbyID(seatedUsers(), mIdUserTurn) : nullptr;
  GMPhomUser* owner = ownerId > 0 ? findUserbyID(allSeats(), ownerId) : nullptr;
  if (!giver || !owner || !GMCardId::isValid(id)) return;
  if (giver == meSeat()) {
    // Makes up for the card that leaves my hand, so that the count of ten in refreshButtonUI holds
    // after a lay-off.
    ++mNumberPhomGui;
    engine::log("mNumberPhomGui++");
    if (buttons_[kSort]) buttons_[kSort]->setOpacity(255);
  }
  GMCard* card = giver->me_FindCardHand(id);
  // My own card has a known sprite, which is taken out of both hand lists. For another player a
  // free sprite is given the id instead.
  if (card && giver == meSeat()) {
    giver->eraseCardHand(card);
    eraseCard(mCardsHandMe, card);
    card->setReadyFire(false);
  } else {
    card = giver->getCardFreedom();
    if (!card) return;
    card->setPosition(mPosCardsHand[static_cast<size_t>(std::clamp(giver->getIndex(), 0, 3))]);
    card->setIndex(id);
  }
  // Marks the card as a guest in this meld, so that it is not counted as one of the owner's own
  // ten.
  card->setCardDuocGui(true);
  auto& melds = owner->laidMelds();
  if (index >= 0 && index < static_cast<int>(melds.size())) {
    auto& meld = melds[static_cast<size_t>(index)];
    // Asks where the card fits into the meld. A meld of three accepts positions 0 to 3, where 3
    // appends. With a bad meld index or position the mark is undone below and the sprite hidden.
    const int at = GMLogicPhom::getInstance()->checkGuiPhomResponse(idsOf(meld), id);
    if (at >= 0 && at <= static_cast<int>(meld.size())) {
      meld.insert(meld.begin() + at, card);
      owner->sortCardsPhomHa(mPosCardsPhom[static_cast<size_t>(std::clamp(owner->getIndex(), 0, 3))], 0);
      if (giver == meSeat()) me_SortCardsHand();
      GMAudio::getInstance()->phom_SendCard();
      return;
    }
  }
  card->setCardDuocGui(false);
  card->setVisible(false);
}

// ---- the end of a game -------------------------------------------------------------------------------

void GMPhomScene::onGMEventENDGAME(GMJsonMessage m) {
  if (!m.getSuccess()) {
    // A failed end message closes the table. The text is read first and copied into the callback,
    // which runs later, when the lobby comes up.
    GMSendData::getInstance()->leaveTable(tableId_);
    const std::string text = m.readDataReceiver();
    backToLobby("");
    // The lobby that takes over shows the server's text when it comes up.
    if (auto* lobby = dynamic_cast<GMBaseScene*>(engine::Director::getInstance()->getNextScene()); lobby && lobby != this)
      lobby->setCallBackOnEnter([lobby, text] { lobby->showGMToast(text); });
    return;
  }
  mIsEndGame = true;
  // Scheduled before the message is parsed, so an incomplete message still leads to a reset. The
  // delay leaves room for the badges, which remove themselves after about four seconds.
  later(5.5f, [this] { onReset(); });
  hideAllButtons(false);
  for (GMPhomUser* seat : seatedUsers()) {
    seat->nextTURN();
    if (seat->getGMUserData().isReady) {
      seat->getGMUserData().isReady = false;
      seat->refreshStatus();
    }
  }
  showArrowBocBai({}, false);
  showArrowAnBai({}, false);
  const GMPhomEndGame end = GMPhomEndGame::parse(m.readDataReceiver());
  if (!end.complete) return;
  switchOwnerTable(end.ownerId);
  // mIsUu is already set if the winning lay-down was displayed when it happened; then this block
  // is skipped and the badge does not appear twice.
  if (!mIsUu) {
    // Type 2 reveals the cards of each listed seat and gives the winner badge 8. The other
    // non-zero types display the winner's leftover card and a badge chosen by runEffectUEndGame.
    if (end.type == 2) {
      mIsUu = true;
      for (const GMUserPhomEndGame& r : end.records) {
        GMPhomUser* seat = r.userId > 0 ? findUserbyID(seatedUsers(), r.userId) : nullptr;
        if (!seat) continue;
        const auto place = static_cast<size_t>(std::clamp(seat->getIndex(), 0, 3));
        seat->showCardEndGame(r.cards, seat->getPosition());
        if (r.isWinner) {
          seat->getGMUserData().flag2 = true;
          runEffectTypeWin(seat, 8, mPosUsers[place]);
          GMAudio::getInstance()->phom_UKhan();
        }
      }
    } else if (end.type != 0) {
      if (GMPhomUser* seat = end.winnerId > 0 ? findUserbyID(seatedUsers(), end.winnerId) : nullptr) {
        mIsUu = true;
        const int leftover = seat->getCardsWhenUuEndGame(end.special.cards);
        seat->getGMUserData().flag2 = true;
        if (leftover > 0) {
          // Only a card the winner really holds goes to the discards.
          if (seat == meSeat()) {
            if (GMCard* card = meSeat()->me_FindCardHand(leftover)) fireCardMe(card);
          } else {
            fireCard(seat, leftover);
          }
        }
        const int type = end.type;
        later(0.2f, [this, seat, type, leftover] { runEffectUEndGame(seat, type, leftover); });
      }
    }
  }
  // Balances and leavers are settled at once, while the results wait 0.2 s after a win. The
  // records are copied into the delayed call because end is gone by then.
  processDataEndGame(end.records);
  if (mIsUu) {
    const auto records = end.records;
    const auto special = end.special;
    const int type = end.type;
    later(0.2f, [this, records, special, type] { cbDataEndGame(records, special, type); });
  } else {
    cbDataEndGame(end.records, end.special, end.type);
  }
}

void GMPhomScene::runEffectUEndGame(GMPhomUser* seat, int type, int card) {
  GMAudio* audio = GMAudio::getInstance();
  // The sound depends only on the leftover card, whereas type 12 overrides the badge: type 12
  // gives badge 7, otherwise a card above 0 gives 0 and no card gives 6.
  card < 1 ? audio->phom_UTron() : audio->phom_U();
  runEffectTypeWin(seat, type == 12 ? 7 : (card > 0 ? 0 : 6), mPosUsers[static_cast<size_t>(std::clamp(seat->getIndex(), 0, 3))]);
  if (seat != meSeat())
    for (GMCard* c : seat->hand()) c->setVisible(false);
}

void GMPhomScene::processDataEndGame(const std::vector<GMUserPhomEndGame>& records) {
  GMCommon* common = GMCommon::getInstance();
  for (const GMUserPhomEndGame& r : records) {
    GMPhomUser* seat = r.userId > 0 ? findUserbyID(allSeats(), r.userId) : nullptr;
    if (!seat) continue;
    GMUserData& u = seat->getGMUserData();
    u.money = seat == meSeat() ? u.money + r.moneyChange : r.money;
    u.flag1 = r.notEnoughMoney;
    // Written as a negated comparison so that it catches a value that is not a number as well as a
    // negative one.
    if (!(u.money >= 0)) u.money = 0;
    seat->refreshMoney();
    // Leavers are only marked here. They keep their seats while the results are on view, and
    // onReset removes them.
    if (r.isLeave) {
      roster_.markLeaving(seat);
      engine::log("user will leave table :: %s", u.userName.c_str());
    }
    if (r.notEnoughMoney) {
      roster_.markLeaving(seat);
      if (seat == meSeat()) setMeNotEnoughMoney(true);
      engine::log("user notEnoughMoney :: %s - ID :: %.0f", u.userName.c_str(), u.userId);
    }
    // The new balance also goes to the shared account data, into the field for the currency in
    // play, so that other screens see it.
    if (seat == meSeat()) (common->meData.isRealMoney ? common->meData.money : common->meData.moneyFree) = u.money;
  }
}

void GMPhomScene::cbDataEndGame(const std::vector<GMUserPhomEndGame>& records, const GMUserPhomEndGame& special,
                                int type) {
  if (records.empty()) return;
  if (!meSeat() || !meSeat()->getGMUserData().inGame) GMAudio::getInstance()->phom_nhat();
  const std::vector<GMUserPhomEndGame> ranked = GMPhomEndGame::ranked(records);
  for (size_t i = 0; i < ranked.size(); ++i) {
    const GMUserPhomEndGame& r = ranked[i];
    GMPhomUser* seat = r.userId > 0 ? findUserbyID(allSeats(), r.userId) : nullptr;
    if (!seat) continue;
    const auto place = static_cast<size_t>(std::clamp(seat->getIndex(), 0, 3));
    seat->refreshMoney();
    // Only an ordinary end has ranks. A mom seat gets no rank badge or score: badge 9 appears if
    // the special record names it, and otherwise my own seat just hears a sound.
    if (type == 0) {
      if (seat->getMOM()) {
        if (r.userId == special.userId)
          runEffectTypeWin(seat, 9, seat->getPosition());
        else if (seat == meSeat())
          GMAudio::getInstance()->phom_mom();
      } else {
        runEffectTypeWin(seat, GMPhomEndGame::rankBadge(static_cast<int>(i), static_cast<int>(ranked.size())),
                         seat->getPosition());
        runEffectScoreEndGame(seat, GMPhomUser::getScoreCardsHand(r.cards), mPosCardsPhom[place]);
      }
    }
    runEffectMoney(seat, r.moneyChange);
    // My cards are already face up, and a winner with flag2 has laid them down, so only the other
    // hands are revealed.
    if (seat != meSeat() && !seat->getGMUserData().flag2) seat->showCardEndGame(r.cards, seat->getPosition());
  }
}

void GMPhomScene::runEffectTypeWin(GMPhomUser* seat, int type, const engine::Vec2& position) {
  engine::Node* effects = seat ? seat->getRootNodeEffects() : nullptr;
  // The type indexes the two tables of ten entries below, so the range is checked first.
  if (!effects || type < 0 || type > 9) return;
  static const bool kLight[] = {true, true, false, false, false, true, true, true, true, true};
  static const float kScale[] = {0.75f, 1, 1, 1, 1, 1, 0.7f, 0.7f, 0.7f, 0.8f};
  engine::Sprite* badge = badgeSprite(type);
  if (!badge) return;
  badge->setPosition(effects->convertToNodeSpace(position));
  badge->setName("badge");
  effects->addChild(badge);
  if (kLight[type]) {
    if (engine::Sprite* light = GMImageManager::getInstance()->sprite(kKeyPhom, "phom_light_effect.png")) {
      light->setPosition(badge->getContentSize().width / 2, badge->getContentSize().height / 2);
      light->setOpacity(0);
      badge->addChild(light, -1);
      light->runAction(engine::RepeatForever::create(
          engine::Sequence::create(engine::RotateTo::create(3, 180), engine::RotateTo::create(3, 360))));
      light->runAction(engine::Sequence::create(engine::DelayTime::create(1), engine::FadeIn::create(0.5f)));
    }
  }
  // The badge starts at three times its final size and bounces down: type 6 goes from 2.1 to 0.7.
  // It lasts one second of movement and three of rest, then removes itself together with the
  // light.
  badge->setScale(3 * kScale[type]);
  badge->runAction(engine::Sequence::create(engine::EaseBounceOut::create(engine::ScaleTo::create(1, kScale[type])),
                                            engine::DelayTime::create(3), engine::RemoveSelf::create()));
  // Sounds belong to my own result only. Types not listed stay silent here because their callers
  // play the sound themselves.
  if (seat != meSeat()) return;
  GMAudio* audio = GMAudio::getInstance();
  switch (type) {
    case 1: audio->phom_nhat(); break;
    case 2: audio->phom_nhi(); break;
    case 3: audio->phom_ba(); break;
    case 4: audio->phom_bet(); break;
    case 9: audio->phom_nhat(); break;
    default: break;
  }
}

void GMPhomScene::runEffectScoreEndGame(GMPhomUser* seat, int points, const engine::Vec2& position) {
  // Shows a seat's points on a plate for three seconds. The position is given in scene coordinates
  // and converted, as the plate hangs on the effects node.
  engine::Node* effects = seat ? seat->getRootNodeEffects() : nullptr;
  if (!effects) return;
  engine::Sprite* plate = GMImageManager::getInstance()->sprite(kKeyBinh, "chi_bg_chi.png");
  if (!plate) return;
  plate->setPosition(effects->convertToNodeSpace(position));
  plate->setName("score");
  effects->addChild(plate);
  if (engine::Label* label = engine::Label::createWithTTF(
          std::to_string(points) + " " + GMCommon::getInstance()->getStringforKey("scores_end"), kFontSystem2ItalicBold, 44)) {
    label->setTextColor(kColorEffectText);
    label->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
    label->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
    plate->addChild(label);
  }
  plate->runAction(engine::Sequence::create(engine::DelayTime::create(3), engine::RemoveSelf::create()));
}

void GMPhomScene::runEffectMoney(GMPhomUser* seat, double amount) {
  engine::Node* effects = seat ? seat->getRootNodeEffects() : nullptr;
  if (!effects) return;
  const int place = seat->getIndex();
  // The text grows away from the nearer screen edge: places 0 and 3 write to the right of the
  // seat, 1 and 2 to the left, with the anchor switched to match. With a distance of 80 and a seat
  // at x = 90, the text starts at 170.
  const bool leftSide = place == 0 || place == 3;
  const engine::Vec2 at{seat->getPositionX() + (leftSide ? mDistanceMoney : -mDistanceMoney), seat->getPositionY()};
  engine::Vec2 local = effects->convertToNodeSpace(at);
  local.y -= 85;
  // A new amount replaces the one still floating, so a take and the final result do not overlap.
  // The name is how the old label is found.
  if (engine::Node* old = effects->getChildByName("runEffectMoney")) old->removeFromParent();
  engine::Label* label = engine::Label::createWithTTF(GMCommon::convertSmartMoney(amount), kFontSystem2ItalicBold, 44);
  if (!label) return;
  label->setName("runEffectMoney");
  label->setAnchorPoint({leftSide ? 0.0f : 1.0f, 0.5f});
  label->setTextColor(amount >= 0 ? kColorMoneyWin : kColorMoneyLoss);
  label->enableOutline(engine::Color4B(0, 0, 0, 255), 2);
  label->setPosition(local);
  effects->addChild(label);
  label->runAction(engine::Sequence::create(engine::EaseExponentialOut::create(engine::MoveBy::create(2, {0, 150})),
                                            engine::DelayTime::create(1), engine::RemoveSelf::create()));
}

void GMPhomScene::onReset() {
  // Drops each pending delayed call, including a touch release that has not run, so touches have
  // to be enabled again right here.
  stopAllActions();
  setIsTouch(true);
  if (getMeNotEnoughMoney()) {
    cbMeNotEnoughMoney();
    return;
  }
  mIdUserTurn = mIdUserPre = -1;
  mCardSelected = mCardLastFire = nullptr;
  // Cleared before the seats are rearranged: refreshDisplayUser places my seat at the table, not
  // beside the hand, only when no game is running.
  mIsEndGame = mIsUu = isPlaying_ = false;
  mCardsHandMe.clear();
  mCardsHaPhom.clear();
  mCardsGuiPhom.clear();
  leaveState_ = -1;
  mNumberPhomGui = 0;
  noMeldSent_ = false;
  const std::vector<GMBaseUser*> leaving = roster_.takeLeavers();
  if (!leaving.empty()) GMAudio::getInstance()->userLeaveTable();
  for (GMBaseUser* seat : leaving) {
    if (seat == meSeat()) {
      onMeLeftTable();
      return;
    }
    roster_.standUp(seat->getGMUserData().userId, false);
  }
  roster_.seatSpectators();
  refreshDisplayUser();
  for (GMPhomUser* seat : allSeats()) {
    seat->resetCardEndGame();
    if (seat->getGMUserData().userId > 0) seat->refreshMoney();
  }
  if (GMPhomUser* bottom = findUserbyIndexArr(0)) {
    bottom->stopAllActions();
    bottom->runAction(engine::MoveTo::create(0.15f, mPosUsers[0]));
  }
  if (mCardBoc) mCardBoc->setVisible(false);
  for (GMPhomUser* seat : allSeats()) {
    if (seat->getGMUserData().userId > 0 && seat->getGMUserData().userId == ownerId_) seat->getGMUserData().isOwner = true;
    seat->refreshStatus();
  }
  hideAllButtons(false);
  if (!meSeat()) return;
  const GMUserData& me = meSeat()->getGMUserData();
  const bool owner = ownerId_ == meId();
  if (!owner && !me.isReady) showBtnReady(true, false);
  // The owner does not declare ready, hence the + 1: with four seated and three ready the game
  // starts by itself if automatic ready is on.
  if (owner && getNumberUserReady() >= 1) {
    showBtnReady(true, true);
    if (mSettings[2] && getNumberUserReady() + 1 == static_cast<int>(seatedUsers().size())) callbackBtnReady();
  }
  // Reports ready for a user who is not the owner and hides the button that was displayed just
  // above.
  if (mSettings[2] && !owner && !me.isReady) {
    GMSendData::getInstance()->ready(tableId_, true);
    showBtnReady(false, false);
  }
}

// ---- the player's buttons and touches -------------------------------------------------------------------

GMButtonFrame* GMPhomScene::createButtonUI(int kind, const std::string& text, void (GMPhomScene::*callback)()) {
  GMButtonFrame* button = makeTableButton(kKeyPhom, "phom_button_" + std::to_string(kind) + ".png", text,
                                          [this, callback] { (this->*callback)(); });
  if (!button) return nullptr;
  addChild(button, 200);
  // Only buttons with text enter mListBtn, the list that autoSortBtnUI stacks and hideAllButtons
  // hides.
  if (!text.empty()) mListBtn.push_back(button);
  return button;
}

void GMPhomScene::initButtonUI() {
  struct Def {
    Button slot;
    int kind;
    const char* key;
    void (GMPhomScene::*callback)();
  };
  // The order of this table is the order of the stack from the bottom up, because createButtonUI
  // appends to mListBtn.
  const Def defs[] = {
      {kSort, 1, "mBtnSortCard", &GMPhomScene::callbackBtnXepBai},
      {kFire, 2, "mBtnFire", &GMPhomScene::callbackBtnFire},
      {kDraw, 2, "mBtnReceiverCard", &GMPhomScene::callbackBtnReceiverCard},
      {kEat, 3, "mBtnEat", &GMPhomScene::callbackBtnEat},
      {kDown, 3, "mBtnDownPhom", &GMPhomScene::callbackBtnDownPhom},
      {kGui, 3, "mBtnGuiPhom", &GMPhomScene::callbackBtnGuiPhom},
      {kUu, 2, "mBtnUu", &GMPhomScene::callbackBtnUu},
      {kWaitUuTron, 3, "mBtnWaitUuTron", &GMPhomScene::callbackBtnWaitUuTron},
  };
  for (const Def& d : defs)
    buttons_[d.slot] = createButtonUI(d.kind, GMCommon::getInstance()->getStringforKey(d.key), d.callback);
}

// Places visible buttons at y = 60, 140, 220 and so on; hidden ones take no slot. Call it after
// buttons are shown or hidden, or gaps and overlaps remain.
void GMPhomScene::autoSortBtnUI() {
  int i = 0;
  const float x = getVisibleSize().width - 82;
  for (GMButtonFrame* button : mListBtn)
    if (button->isVisible()) button->setPosition({x, 60.0f + 80.0f * static_cast<float>(i++)});
}

void GMPhomScene::hideAllButtons(bool keepSort) {
  for (GMButtonFrame* button : mListBtn)
    if (!keepSort || button != buttons_[kSort]) button->setVisible(false);
}

void GMPhomScene::blockTouchByTime(float t) {
  // The release is tagged, so a second block replaces the first one's release and the latest call
  // decides when touches return.
  setIsTouch(false);
  later(t, [this] { setIsTouch(true); }, kTagBlockTouch);
}

bool GMPhomScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
  GMBaseGameScene::onTouchBegan(touch, event);
  return !mIsEndGame && isTouch_;
}

void GMPhomScene::onTouchEnded(engine::Touch* touch, engine::Event*) {
  const engine::Vec2 at = touch->getLocation();
  // While its button is visible, the pile works as a second draw button, and in the same way the
  // offered discard as a take button. The test for the button keeps taps outside the right moment
  // from sending requests.
  if (buttons_[kDraw] && buttons_[kDraw]->isVisible() && mCardBoc && mCardBoc->getBoundingBox().containsPoint(at)) {
    callbackBtnReceiverCard();
    return;
  }
  if (mCardLastFire && buttons_[kEat] && buttons_[kEat]->isVisible() && mCardLastFire->getBoundingBox().containsPoint(at)) {
    callbackBtnEat();
    return;
  }
  if (!meSeat()) return;
  // Works on a copy, sorted from the top card down, so that overlapping cards give the tap to the
  // one seen and the hand keeps its order.
  std::vector<GMCard*> cards = meSeat()->hand();
  std::stable_sort(cards.begin(), cards.end(), [](GMCard* a, GMCard* b) { return a->getLocalZOrder() > b->getLocalZOrder(); });
  for (GMCard* card : cards) {
    if (!card->isVisible() || !card->getBoundingBox().containsPoint(at)) continue;
    // The visible button sets the meaning of a tap: laying off comes before laying down, and both
    // allow several raised cards. Without either, a tap picks the one card to discard.
    if (buttons_[kGui] && buttons_[kGui]->isVisible())
      doTouchCardList(mCardsGuiPhom, card);
    else if (buttons_[kDown] && buttons_[kDown]->isVisible())
      doTouchCardList(mCardsHaPhom, card);
    else
      doTouchCardFire(card);
    return;
  }
}

void GMPhomScene::doTouchCardFire(GMCard* card) {
  if (!meSeat()) return;
  mCardSelected = card;
  if (card->getReadyFire()) {
    card->setGMReadyCard(false);
    if (buttons_[kFire]) buttons_[kFire]->setOpacity(150);
    return;
  }
  card->setGMReadyCard(true);
  if (buttons_[kFire]) buttons_[kFire]->setOpacity(250);
  // Keeps a single card raised in discard mode, which is what GetCurrentCard needs to return a
  // selection.
  for (GMCard* other : meSeat()->hand())
    if (other != card && other->getReadyFire()) other->setGMReadyCard(false);
}

void GMPhomScene::doTouchCardList(std::vector<GMCard*>& list, GMCard* card) {
  if (card->getReadyFire()) {
    card->setGMReadyCard(false);
    eraseCard(list, card);
  } else {
    card->setGMReadyCard(true);
    if (!contains(list, card)) list.push_back(card);
  }
  // Exactly one raised card may also be discarded, so it becomes the selection and the button
  // lights up. With none or several the button is dimmed.
  if (list.size() == 1) {
    if (buttons_[kFire]) buttons_[kFire]->setOpacity(255);
    mCardSelected = list.front();
  } else if (buttons_[kFire]) {
    buttons_[kFire]->setOpacity(150);
  }
}

GMCard* GMPhomScene::GetCurrentCard() const {
  if (!meSeat()) return nullptr;
  // Returns a card only if exactly one is raised. Two raised cards, as with a raised meld, are no
  // choice of a discard, so the result is null.
  GMCard* raised = nullptr;
  for (GMCard* card : meSeat()->hand()) {
    if (!card->getReadyFire()) continue;
    if (raised) return nullptr;
    raised = card;
  }
  return raised;
}

bool GMPhomScene::checkCardFire(GMCard* card) const {
  if (!meSeat() || !card) return false;
  return GMLogicPhom2::getInstance()->checkFireCard(card->getIndex(), parseGMCard(meSeat()->hand()));
}

void GMPhomScene::me_updatePhomCard() {
  if (!meSeat()) return;
  auto& melds = meSeat()->handMelds();
  // Rebuilds the melds from the current hand alone; laid melds are not touched. The engine works
  // on ids, so each result is turned back into the sprites of the hand.
  melds.clear();
  for (const GMPhomObject2& meld : GMLogicPhom2::getInstance()->findPhom(parseGMCard(meSeat()->hand()))) {
    GMPhomUser::Cards cards;
    for (const PhomCard2& c : meld.getCards())
      if (GMCard* card = findGMCardByIndex(meSeat()->hand(), c.serverValue)) cards.push_back(card);
    if (!cards.empty()) melds.push_back(cards);
  }
}

int GMPhomScene::takenCount(bool handOnly) const {
  if (!meSeat()) return 0;
  // getEated is added as 0 or 1. handOnly leaves out laid melds and tells whether a taken card
  // still waits to be melded.
  int n = 0;
  for (GMCard* card : meSeat()->hand()) n += card->getEated();
  if (!handOnly)
    for (const auto& meld : meSeat()->laidMelds())
      for (GMCard* card : meld) n += card->getEated();
  return n;
}

void GMPhomScene::refreshButtonUI() {
  // After a win or the end of a game the buttons are no longer changed from here, even if a
  // delayed call still arrives.
  if (!meSeat() || mIsEndGame || mIsUu) return;
  GMPhomButtonInput in;
  in.myTurn = isMe(mIdUserTurn);
  if (!in.myTurn) {
    hideAllButtons(true);
    showArrowBocBai({}, false);
    showArrowAnBai({}, false);
    autoSortBtnUI();
    return;
  }
  if (buttons_[kSort]) buttons_[kSort]->setOpacity(255);
  int cards = static_cast<int>(meSeat()->hand().size()) + mNumberPhomGui;
  for (const auto& meld : meSeat()->laidMelds())
    for (GMCard* card : meld) cards += !card->getCardDuocGui();
  in.cards = cards;
  mCardSelected = GetCurrentCard();
  in.selected = mCardSelected != nullptr;
  in.selectedRaised = mCardSelected && mCardSelected->getReadyFire();
  in.layDownStage = checkHaBai();
  in.takenCount = takenCount(false);
  in.takenInHand = takenCount(true);
  in.laidMelds = !meSeat()->laidMelds().empty();
  in.mom = meSeat()->getMOM();
  in.backTurn = IsBackTurn();
  const std::vector<GMPhomObject2> laid = parseGMPhom(meSeat()->laidMelds());
  // Melds and the winning check are worked out only with ten cards. me_updatePhomCard has to come
  // first, as checkUu is given the melds it finds.
  if (cards == 10) {
    me_updatePhomCard();
    const std::vector<GMPhomObject2> melds = parseGMPhom(meSeat()->handMelds());
    const GMUuData2 u = GMLogicPhom2::getInstance()->checkUu(parseGMCard(meSeat()->hand()), melds, laid);
    in.uType = static_cast<int>(u.getUType());
    in.uCard = u.getCard();
    in.handMelds = !meSeat()->handMelds().empty();
  }
  in.lastFire = mCardLastFire != nullptr;
  in.canEat = mCardLastFire && GMLogicPhom2::getInstance()->checkEatCard(mCardLastFire->getIndex(), parseGMCard(meSeat()->hand()));

  const GMPhomButtonPlan plan = planButtons(in);
  if (buttons_[kFire]) {
    buttons_[kFire]->setVisible(plan.fire);
    buttons_[kFire]->setOpacity(static_cast<uint8_t>(plan.fireOpacity));
  }
  if (buttons_[kDraw]) buttons_[kDraw]->setVisible(plan.draw);
  showArrowBocBai(mCardBoc ? mCardBoc->getPosition() : kPhomPositionCardsCenter, plan.draw);
  // Claiming sends the request straight away and offering waits for a tap; either way the lay-down
  // and take buttons below are not touched.
  if (plan.claimUu) {
    callbackBtnUu();
    return;
  }
  if (plan.offerUu) {
    doShowBtnU();
    return;
  }
  if (in.layDownStage && cards == 10) {
    if (buttons_[kDown]) buttons_[kDown]->setVisible(plan.downPhom);
    // Lowers the earlier selection before the melds are raised, so the raised cards are exactly
    // the proposed melds.
    if (plan.raiseMelds) {
      for (GMCard* card : meSeat()->hand())
        if (card->getReadyFire()) card->setGMReadyCard(false);
      mCardSelected = nullptr;
    }
    // The proposal fills the list that taps then edit and that callbackBtnDownPhom sends, so it
    // starts empty on each refresh.
    mCardsHaPhom.clear();
    for (const auto& meld : meSeat()->handMelds())
      for (GMCard* card : meld) {
        card->setGMReadyCard(true);
        mCardsHaPhom.push_back(card);
      }
    if (plan.sendNoMeld && !noMeldSent_) {
      // Once a game: the seat turns mom only when the server answers.
      noMeldSent_ = true;
      GMSendData::getInstance()->downPHOM(tableId_, 0, "", 0);
    }
    if (plan.autoLastFire) autoFireCardBackTurn();
    if (plan.offerGui) doShowBtnGuiBai();
  }
  if (mCardLastFire) {
    if (buttons_[kEat]) buttons_[kEat]->setVisible(plan.eat);
    // The mark is tentative: it follows whether the card can be taken, and drawing removes it
    // again.
    mCardLastFire->setEated(plan.eatMark);
    showArrowAnBai(mCardLastFire->getGMDefautlPos(), plan.eat);
  }
  autoSortBtnUI();
}

void GMPhomScene::doShowBtnU() {
  if (buttons_[kUu]) buttons_[kUu]->setVisible(true);
  if (buttons_[kWaitUuTron]) buttons_[kWaitUuTron]->setVisible(true);
  // Sorting and discarding are hidden until the player has chosen, since both would interfere with
  // the raised melds.
  if (buttons_[kSort]) buttons_[kSort]->setVisible(false);
  if (buttons_[kFire]) buttons_[kFire]->setVisible(false);
  autoSortBtnUI();
  if (meSeat())
    for (const auto& meld : meSeat()->handMelds())
      for (GMCard* card : meld) card->setGMReadyCard(true);
}

void GMPhomScene::closeUuChoice() {
  if (buttons_[kUu]) buttons_[kUu]->setVisible(false);
  if (buttons_[kWaitUuTron]) buttons_[kWaitUuTron]->setVisible(false);
  if (buttons_[kSort]) {
    // Undoes doShowBtnU after either choice. The discard button is bright only if a card is
    // selected.
    buttons_[kSort]->setVisible(true);
    buttons_[kSort]->setOpacity(255);
  }
  if (buttons_[kFire]) {
    buttons_[kFire]->setVisible(true);
    buttons_[kFire]->setOpacity(mCardSelected ? 255 : 150);
  }
  autoSortBtnUI();
}

void GMPhomScene::callbackBtnWaitUuTron() {
  closeUuChoice();
  if (meSeat())
    for (const auto& meld : meSeat()->handMelds())
      for (GMCard* card : meld) card->setGMReadyCard(false);
}

void GMPhomScene::callbackBtnUu() {
  // Also called directly by refreshButtonUI when a win is claimed automatically. The check runs
  // again on the present hand, so type and leftover card agree with the melds that are sent.
  closeUuChoice();
  if (!meSeat()) return;
  std::vector<std::vector<int>> ids;
  for (const auto& meld : meSeat()->handMelds()) ids.push_back(idsOf(meld));
  const GMUuData2 u = GMLogicPhom2::getInstance()->checkUu(parseGMCard(meSeat()->hand()), parseGMPhom(meSeat()->handMelds()),
                                                           parseGMPhom(meSeat()->laidMelds()));
  GMSendData::getInstance()->downPHOM(tableId_, static_cast<int>(u.getUType()), meldsText(ids), u.getCard());
}

void GMPhomScene::autoFireCardBackTurn() {
  if (!meSeat() || meSeat()->hand().empty()) return;
  // With the lay-down button hidden, callbackBtnFire does not run its checks for a pending
  // lay-down.
  hideAllButtons(false);
  GMCard* last = meSeat()->hand().back();
  later(0.5f, [this, last] {
    // Half a second later the card may be gone, so it must still be in the hand before it is
    // selected and discarded.
    if (!meSeat() || !contains(meSeat()->hand(), last)) return;
    mCardSelected = last;
    callbackBtnFire();
  });
}

void GMPhomScene::callbackBtnXepBai() {
  if (!meSeat()) return;
  // Finds the melds anew and sorts the hand around them. The layout lowers the cards, so the
  // selection is dropped.
  me_updatePhomCard();
  const std::vector<GMPhomObject2> melds = parseGMPhom(meSeat()->handMelds());
  layoutMyHand(GMLogicPhom2::getInstance()->me_sortCardsHand(parseGMCard(mCardsHandMe), melds), 0.2f);
  mCardSelected = nullptr;
  GMAudio::getInstance()->phom_SortCard();
}

void GMPhomScene::callbackBtnFire() {
  if (!meSeat() || !mCardSelected) return;
  const bool down = buttons_[kDown] && buttons_[kDown]->isVisible();
  // While a lay-down is on offer, a taken card in the hand has to be melded first, so the discard
  // is refused with a message.
  if (down && takenCount(true) > 0) {
    showGMToast(GMCommon::getInstance()->getStringforKey("haphom_first_firecard"));
    return;
  }
  if (!checkCardFire(mCardSelected)) {
    showGMToast(GMCommon::getInstance()->getStringforKey("fire_card_fail"));
    return;
  }
  meSeat()->nextTURN();
  // Discarding instead of laying down gives up the melds. That is reported once per game, and
  // before the discard, so the server sees the two in order.
  if (down && !meSeat()->getMOM() && !noMeldSent_) {
    noMeldSent_ = true;
    GMSendData::getInstance()->downPHOM(tableId_, 0, "", 0);
  }
  if (buttons_[kFire]) buttons_[kFire]->setVisible(false);
  if (buttons_[kSort]) buttons_[kSort]->setOpacity(150);
  // Sends the request only; the card stays in the hand until onGMEventNextTURN brings it back.
  GMSendData::getInstance()->fireCard(4, tableId_, mCardSelected->getIndex());
}

void GMPhomScene::callbackBtnReceiverCard() {
  if (buttons_[kDraw]) buttons_[kDraw]->setVisible(false);
  if (buttons_[kEat]) buttons_[kEat]->setVisible(false);
  if (buttons_[kSort]) buttons_[kSort]->setOpacity(150);
  showArrowBocBai({}, false);
  showArrowAnBai({}, false);
  // The offer ends with the request, so mCardLastFire is cleared here. callbackBtnEat keeps it,
  // because eattingCardMe needs the card when the answer arrives.
  if (mCardLastFire) {
    mCardLastFire->setEated(false);
    mCardLastFire = nullptr;
  }
  GMSendData::getInstance()->receiverCard(tableId_);
}

void GMPhomScene::callbackBtnEat() {
  if (buttons_[kEat]) buttons_[kEat]->setVisible(false);
  showArrowBocBai({}, false);
  showArrowAnBai({}, false);
  if (buttons_[kDraw]) buttons_[kDraw]->setVisible(false);
  if (buttons_[kSort]) buttons_[kSort]->setOpacity(150);
  autoSortBtnUI();
  GMSendData::getInstance()->eattingCard(tableId_);
}

void GMPhomScene::callbackBtnDownPhom() {
  if (!meSeat()) return;
  const std::string refused = GMCommon::getInstance()->getStringforKey("do_not_haphom");
  const std::vector<GMCard*>& s = mCardsHaPhom;
  if (s.empty()) return showGMToast(refused);
  // Each taken card in the hand must be among the raised ones, otherwise the lay-down is refused.
  for (GMCard* card : meSeat()->hand())
    if (card->getEated() && !contains(s, card)) return showGMToast(refused);
  const auto found = GMLogicPhom2::getInstance()->findPhom(parseGMCard(s));
  if (found.empty()) return showGMToast(refused);
  std::vector<GMPhomUser::Cards> melds;
  std::vector<std::vector<int>> ids;
  size_t count = 0;
  for (const GMPhomObject2& meld : found) {
    GMPhomUser::Cards cards;
    std::vector<int> meldIds;
    for (const PhomCard2& c : meld.getCards())
      if (GMCard* card = meSeat()->me_FindCardHand(c.serverValue)) {
        cards.push_back(card);
        meldIds.push_back(c.serverValue);
      }
    count += cards.size();
    melds.push_back(cards);
    ids.push_back(meldIds);
  }
  // The melds found must use each raised card. Four raised cards with one run of three give 3
  // against 4, and the request is refused.
  if (count != s.size()) return showGMToast(refused);
  if (buttons_[kDown]) buttons_[kDown]->setVisible(false);
  if (buttons_[kSort]) buttons_[kSort]->setOpacity(150);
  // Stores the melds as chosen but leaves the cards in the hand; downPhomMe moves them when the
  // server confirms.
  meSeat()->handMelds() = melds;
  GMSendData::getInstance()->downPHOM(tableId_, 0, meldsText(ids), 0);
}

std::vector<GMPhomSeatMelds> GMPhomScene::seatMelds() const {
  std::vector<GMPhomSeatMelds> seats;
  for (GMPhomUser* seat : allSeats()) {
    GMPhomSeatMelds s;
    s.userId = requestId(seat->getGMUserData().userId);
    // Melds keep the order of laidMelds. The index in a lay-off plan is sent to the server, and
    // onGMEventGUIPHOM uses such an index on the same list.
    for (const auto& meld : seat->laidMelds()) s.melds.push_back(idsOf(meld));
    seats.push_back(s);
  }
  return seats;
}

void GMPhomScene::checkGuiPhom() {
  mListPhomGui.clear();
  if (!meSeat()) return;
  std::vector<int> free;
  for (GMCard* card : meSeat()->hand()) {
    // Cards that belong to a meld in the hand are not considered, so a lay-off does not break up
    // one of my own melds.
    bool inMeld = false;
    for (const auto& meld : meSeat()->handMelds()) inMeld = inMeld || contains(meld, card);
    if (!inMeld) free.push_back(card->getIndex());
  }
  mListPhomGui = GMLogicPhom::getInstance()->processGuiPhom(seatMelds(), free);
}

std::vector<GMDataPhomGui> GMPhomScene::processGuiPhom(const std::vector<GMCard*>& cards) const {
  return GMLogicPhom::getInstance()->processGuiPhom(seatMelds(), idsOf(cards));
}

void GMPhomScene::doShowBtnGuiBai() {
  // A mom player gets no offer, nor does a hand with no card that fits a laid meld.
  if (!meSeat() || meSeat()->getMOM()) return;
  checkGuiPhom();
  if (mListPhomGui.empty()) return;
  if (buttons_[kGui]) buttons_[kGui]->setVisible(true);
  if (buttons_[kSort]) buttons_[kSort]->setOpacity(255);
  mCardsGuiPhom.clear();
  for (GMCard* card : meSeat()->hand()) {
    const bool planned = std::any_of(mListPhomGui.begin(), mListPhomGui.end(),
                                     [card](const GMDataPhomGui& g) { return g.cardId == card->getIndex(); });
    if (!planned) continue;
    card->setGMReadyCard(true);
    mCardsGuiPhom.push_back(card);
  }
  // A single planned card may be laid off or discarded, so the discard button is lit as well and
  // the card is already selected.
  if (mCardsGuiPhom.size() == 1 && buttons_[kFire]) {
    buttons_[kFire]->setVisible(true);
    buttons_[kFire]->setOpacity(255);
    mCardSelected = mCardsGuiPhom.front();
  }
  autoSortBtnUI();
}

void GMPhomScene::callbackBtnGuiPhom() {
  const std::string refused = GMCommon::getInstance()->getStringforKey("do_not_guiphom");
  if (mCardsGuiPhom.empty()) return showGMToast(refused);
  const std::vector<GMDataPhomGui> plan = processGuiPhom(mCardsGuiPhom);
  // Each raised card needs a place in the plan. Three raised cards with two placements are refused
  // as a whole, not sent in part.
  if (plan.size() < mCardsGuiPhom.size()) return showGMToast(refused);
  if (buttons_[kGui]) buttons_[kGui]->setVisible(false);
  if (buttons_[kSort]) buttons_[kSort]->setOpacity(150);
  if (buttons_[kFire]) buttons_[kFire]->setOpacity(150);
  autoSortBtnUI();
  // One request per card. The sprites move as onGMEventGUIPHOM answers each of them.
  for (const GMDataPhomGui& g : plan) GMSendData::getInstance()->guiPHOM(tableId_, g.userId, g.cardId, g.meldIndex);
}

// ---- settings ------------------------------------------------------------------------------------------

void GMPhomScene::onGameSetting() {
  const bool owner = meSeat() && ownerId_ == meId();
  GMDialogSettingPhom* dialog = GMDialogSettingPhom::create(this, owner, mSettings[0], mSettings[1], mSettings[2]);
  if (!dialog) return;
  addChild(dialog, kZoderShadowExtend + 1);
  dialog->setPosition(getVisibleSize().width / 2, getVisibleSize().height / 2);
  dialog->setCallBackOnConfirmSetting([this](bool changed, bool solo, bool taiGui, bool autoReady) {
    mSettings[2] = autoReady;
    engine::UserDefault::getInstance()->setBoolForKey(kAutoReady, autoReady);
    engine::UserDefault::getInstance()->flush();
    if (meSeat()) {
      const GMUserData& me = meSeat()->getGMUserData();
      if (!me.isReady && ownerId_ != meId() && autoReady && !isPlaying_) {
        showBtnReady(false, false);
        GMSendData::getInstance()->ready(tableId_, true);
      }
    }
    // Sent only if the dialog reports a change. The two-seat choice travels as 2 or 4, the same
    // numbers changeMAxUSer accepts when the server announces the setting.
    if (changed) GMSendData::getInstance()->changeSettingPhom(tableId_, solo ? 2 : 4, settingBet_, true, true, taiGui);
  });
  dialog->show();
}
