/*
 * Runs one Ba Cay table: server messages arrive at the onGMEvent handlers, are unpacked by
 * GMBaCayParse, and change seats, buttons, cards and pot. A hand goes from start and betting
 * through deal and card turning to the end screen, after which a delayed onReset readies the
 * table. The flags isPlaying_ and endShown_ tell the phases apart, and many handlers choose by
 * them. The seats in seats_ stay for the scene's life, while seated_ lists the occupied ones in
 * table order and me_ points to the player's own, or is null for an onlooker. Button presses
 * mostly just send a request; money and stakes change when the server's answer arrives.
 */
#include "games/bacay/GMBaCayScene.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "core/GMAudio.h"
#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionEase.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "games/betting/BettingSeats.h"
#include "games/bacay/GMBaCayLayout.h"
#include "games/bacay/GMBaCayView.h"
#include "games/betting/GMBetAmounts.h"
#include "games/betting/GMCardInGameBaCay.h"
#include "games/betting/GMDialogSettingLieng.h"
#include "games/betting/GMFrameBet.h"
#include "games/bacay/GMLayerDanhBien.h"
#include "games/bacay/GMSliderBetBacay.h"
#include "net/GMCommandID.h"
#include "net/GMSendData.h"
#include "table/GMInviteOwner.h"
#include "ui/GMActionText.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMHooks.h"
#include "ui/GMSliderFrame.h"

namespace {

using Layout = GMBaCayLayout::Place;

// Opacity out of 255 for a button that looks inactive. Opacity alone does not stop presses;
// setButtonOn does that.
constexpr int kDimmed = 150;
// Where the chicken button is built and where it is put back after a stake, at the end of betting
// and on a rejoin.
const engine::Vec2 kPotChicken{640, 380};

GMAudio* audio() { return GMAudio::getInstance(); }
GMCommon* common() { return GMCommon::getInstance(); }
GMSendData* send() { return GMSendData::getInstance(); }
std::string text(const std::string& key) { return GMCommon::getInstance()->getStringforKey(key); }

// Clamps the index, so a bad one yields an end place instead of reading outside the array: 12
// gives place 8 and -3 gives place 0.
const Layout& placeOf(int index) {
  return GMBaCayLayout::places()[static_cast<size_t>(std::clamp(index, 0, GMBaCayLayout::kPlaces - 1))];
}

// Builds a one-shot timer that does nothing until a node runs it. Run on the scene, it is
// cancelled by stopAllActions, so a pending callback does not outlast clearHand.
engine::FiniteTimeAction* later(float seconds, std::function<void()> call) {
  return engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(call)));
}

}  // namespace

// ---- life ------------------------------------------------------------------------------------

GMBaCayScene* GMBaCayScene::create() {
  // A failed allocation gives null here, and the short circuit below then keeps init from being
  // called on it.
  auto* scene = new (std::nothrow) GMBaCayScene();
  return engine::autoreleaseOrDelete(scene, scene && scene->init());
}

GMBaCayScene::~GMBaCayScene() {
  // Gives back the reference createButton took for each entry of buttons_.
  for (GMButtonFrame* button : buttons_) button->release();
}

bool GMBaCayScene::init() {
  // The base must be set up first; if it fails, nothing here is touched. The owner id of -1
  // matches no real user, as the handlers take only ids above 0 as users.
  if (!GMBaseGameScene::init()) return false;
  ownerId_ = -1;
  leaveState_ = -1;
  isTouch_ = true;
  return true;
}

double GMBaCayScene::myId() const { return common()->meData.userId; }
// True just for someone who has a seat and is dealt into the current hand. An onlooker has no me_,
// and a player who sat down during a hand has inGame false, so both get false.
bool GMBaCayScene::mePlaying() const { return me_ && me_->getGMUserData().inGame; }
// Compares with ownerId_, not with the seat's isOwner flag. The two can differ during a hand,
// because switchOwnerTable then updates the id alone.
bool GMBaCayScene::meBanker() const { return me_ && me_->getGMUserData().userId == ownerId_; }
engine::Vec2 GMBaCayScene::seatPos(const GMBaCayUser* seat) const { return seat ? seat->getPosition() : engine::Vec2(); }

GMFrameBet* GMBaCayScene::getFrameBet(int place) const { return view_.frame(place); }

GMButtonFrame* GMBaCayScene::createButton(int type, const std::string& caption, std::function<void()> callback) {
  // Type 4 is a picture button with its own key and no caption. The other types choose their
  // picture by number, so type 2 loads phom_button_2.png.
  GMButtonFrame* button = type == 4 ? makeTableButton(kKeyLieng, "lieng_gopga.png", "", std::move(callback))
                                    : makeTableButton(kKeyPhom, "phom_button_" + std::to_string(type) + ".png", caption,
                                                      std::move(callback));
  if (!button) return nullptr;
  addChild(button, 9);
  // An extra reference besides the parent's, so the pointers in buttons_ stay valid until the
  // destructor releases them.
  button->retain();
  buttons_.push_back(button);
  return button;
}

void GMBaCayScene::onEnter() {
  setEnableReadyButton(false);  // the server starts every hand itself
  GMBaseGameScene::onEnter();
  isTouch_ = false;
  // A scene can be entered more than once. Without this guard a second entry would add another set
  // of seats, buttons and touch listeners over the first.
  if (built_) return;
  built_ = true;
  addTableBackground();
  // Must exist before buildSeats, which hands it to each seat as the parent of the seat's side bet
  // buttons. Its order of 11 puts it above the ordinary buttons at 9.
  if ((danhBienLayer_ = GMLayerDanhBien::create())) addChild(danhBienLayer_, 11);
  buildSeats();

  view_.buildTexts(text("binh_will_start"));
  if ((dealer_ = GMCardInGameBaCay::create())) {
    // The dealer calls back into the scene when its dealing is over, and cbAfterDealCard then
    // lights the turn button.
    dealer_->setCallbackAfterDealCard([this] { cbAfterDealCard(); });
    addChild(dealer_, 4);
  }
  buildButtons();
  betTime_ = startInt_ = peelCount_ = 0;
  chickenPot_ = 0;
  isOut_ = isDatCuoc_ = registerOut_ = false;
  addGMEventUpdateDisPlayMoney();

  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
  listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
  listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

// Creates the nine seats, seat k starting at place k. They are never rebuilt: users come and go by
// filling and emptying them, and arranging the table moves the seat objects between places.
void GMBaCayScene::buildSeats() {
  for (int k = 0; k < GMBaCayLayout::kPlaces; ++k) {
    const Layout& place = placeOf(k);
    GMBaCayUser* seat = GMBaCayUser::create();
    // A seat that could not be created is left out, so seats_ may be shorter than kPlaces, or even
    // empty.
    if (!seat) continue;
    seat->initWithGame3c();
    seat->setPosition(place.seat);
    seat->setIndex(k);
    seat->setCallBackOnSitdown([this] { cbMySitDown(); });
    seat->setCallBackOnStandup([this](GMBaseUser* s) { cbUserStandup(s); });
    seat->setCallBackOnInvite([this](GMBaseUser* s) { cbInvite(s); });
    seat->setCallBackOnInfo([this](GMBaseUser* s) { cbInFo(s); });
    addChild(seat, 3);
    // The buttons name their seat directly: a button's place would go stale as seats swap places.
    using Touch = engine::ui::Widget::TouchEventType;
    // Wraps a plain call as a touch handler that reacts to the ENDED phase alone. A press also
    // reports its beginning and its moves, and without the filter one press would send several
    // requests.
    auto ended = [](std::function<void()> call) {
      return [call = std::move(call)](engine::Ref*, Touch t) {
        if (t == Touch::ENDED) call();
      };
    };
    // If the side bet layer could not be created, the scene itself serves as the parent. The false
    // and true in the handlers select the single and the double side bet.
    seat->initButton(danhBienLayer_ ? static_cast<engine::Node*>(danhBienLayer_) : this, lmoneyTable,
                     ended([this, seat] { callbackBtnBien(seat, false); }),
                     ended([this, seat] { callbackBtnBien(seat, true); }), ended([this, seat] { callbackBtnKeCua(seat); }));
    seat->showBtn(false);
    seat->datGa(false);
    seat->setDefaulPosCardHand(place.hand);
    common()->autoScaleNode(seat);
    seats_.push_back(seat);
  }
  view_.buildFrames();
}

void GMBaCayScene::buildButtons() {
  // Shares its position with the side bet button below. The two belong to different phases:
  // closeBetting hides the side bet button when the cards are dealt and this one appears.
  if ((turnButton_ = createButton(1, text("btnLatBai"), [this] { callbackBtnLatBai(); }))) turnButton_->setPosition({100, 50});
  if ((betButton_ = createButton(2, text("btnDatCuoc"), [this] { callbackBtnDatCuoc(); }))) betButton_->setPosition({1180, 50});
  if ((chickenButton_ = createButton(4, "", [this] { callbackBtnDanhGa(); }))) {
    chickenButton_->setPosition(kPotChicken);
    // Lowered from the 9 given by createButton to 3, below the dealer's cards at 4.
    chickenButton_->setLocalZOrder(3);
  }
  if ((danhBienButton_ = createButton(3, text("btnDanhBien"), [this] { onBtnDanhBien(); }))) {
    danhBienButton_->setPosition({100, 50});
    danhBienButton_->setLocalZOrder(3);
  }
  if ((slider_ = GMSliderBetBacay::create())) {
    slider_->setCallbackSliderBet([this](double amount) { callbackSliderBet(amount); });
    // The slider's own width sets its x, so that it ends at the right edge of a 1280 wide table: a
    // width of 300 gives x 980. Without an inner slider the width counts as 0.
    const float width = slider_->slider() ? slider_->slider()->getContentSize().width : 0;
    slider_->setPosition(1280 - width, 150);
    slider_->setVisible(false);
    addChild(slider_, 8);
  }
  view_.buildPot();
}

void GMBaCayScene::registerGMEvent() {
  GMBaseGameScene::registerGMEvent();
  using Handler = void (GMBaCayScene::*)(GMJsonMessage);
  // Pairs each server command with its member function. A new command needs just one more row
  // here, as the loop below does the registering.
  const std::pair<const char*, Handler> handlers[] = {
      {cmdEnterTableNew, &GMBaCayScene::onGMEventEnterTableNew},
      {cmdDataTableGuest, &GMBaCayScene::onGMEventDataTableGuest},
      {cmdUserLeaveTable, &GMBaCayScene::onGMEventUserLeaveTable},
      {cmdUserSitDown, &GMBaCayScene::onGMEventUserSitDown},
      {cmdReceiverListCards, &GMBaCayScene::onGMEventReceiverListCards},
      {cmdStartGame, &GMBaCayScene::onGMEventSTARTGAME},
      {cmdEndGame, &GMBaCayScene::onGMEventENDGAME},
      {cmdReconnect, &GMBaCayScene::onGMEventReconnect},
      {cmdLatBai, &GMBaCayScene::onGMEventLatBai},
      {cmdKeCua, &GMBaCayScene::onGMEventKeCua},
      {cmdDanhBien, &GMBaCayScene::onGMEventDanhBien},
      {cmdDatGa, &GMBaCayScene::onGMEventDatGa},
      {cmdMuaChuong, &GMBaCayScene::onGMEventMuaChuong},
      {cmdBanChuong, &GMBaCayScene::onGMEventBanChuong},
      {cmdChat, &GMBaCayScene::onGMEventChat},
      {cmdForceOut, &GMBaCayScene::onGMEventForceOut},
      {cmdBet, &GMBaCayScene::onGMEventBET},
  };
  for (const auto& entry : handlers) {
    // Copied into a local so the lambda holds the member pointer by value; the table of handlers
    // is gone once this function returns, long before messages arrive.
    const Handler handler = entry.second;
    addGMEvent(entry.first, [this, handler](GMJsonMessage m) { (this->*handler)(std::move(m)); });
  }
}

bool GMBaCayScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
  GMBaseGameScene::onTouchBegan(touch, event);
  // Claims the touch whatever the base class answered, because a one by one listener gets the move
  // and end of a touch only if it accepted the beginning.
  return true;
}

void GMBaCayScene::onGameSetting() {
  // The settings dialog stays shut while the bet slider is up, so it cannot cover a stake being
  // chosen.
  if (slider_ && slider_->isVisible()) return;
  GMDialogSettingLieng::showOver(this, ownerId_ == myId());
}

// Besides drawing the title it stores the table bet. Every side bet and stake limit is worked out
// from bet_, so this has to run before any of them is restored or sent.
void GMBaCayScene::drawTitle(int tableNumber, double bet, bool realMoney) {
  tableNumber_ = tableNumber;
  bet_ = bet;
  realMoney_ = realMoney;
  disPlayTable(tableNumber, bet, realMoney);
}

void GMBaCayScene::leaveToLobby() { backToLobby(""); }

// ---- seats -----------------------------------------------------------------------------------

int GMBaCayScene::getNumberUserPlaying() const {
  return countSeats(seated_, [](const GMUserData& u) { return u.inGame; });
}

// Reduces the seats to the flags seatOrder needs and turns its indexes back into seats. With
// seated_ holding A, B, C and an order of 2, 0, 1 the result is C, A, B. The list seated_ itself
// is not reordered.
std::vector<GMBaCayUser*> GMBaCayScene::smartSortUser() const {
  std::vector<GMBaCayLayout::Seated> seated;
  for (GMBaCayUser* seat : seated_) seated.push_back({seat == me_, seat->getGMUserData().inGame});
  std::vector<GMBaCayUser*> order;
  for (int i : GMBaCayLayout::seatOrder(seated, me_ != nullptr)) order.push_back(seated_[static_cast<size_t>(i)]);
  return order;
}

void GMBaCayScene::swap2UserPhom(GMBaCayUser* a, GMBaCayUser* b) { BettingSeats::swapPlaces(a, b); }

void GMBaCayScene::refreshDisplayUser() {
  BettingSeats::arrangeSeats(smartSortUser(), seats_, me_, isPlaying_, placeOf(0).seat);
}

void GMBaCayScene::resetAllUser() { BettingSeats::clearSeats(seats_, seated_); }

void GMBaCayScene::addUser(const std::vector<GMUserData>& users) {
  // me_ has to be set before the seats are arranged, since smartSortUser recognises the player's
  // seat by comparing with it.
  me_ = BettingSeats::seatUsers(users, seats_, seated_, myId());
  refreshDisplayUser();
}

void GMBaCayScene::switchOwnerTable(double id) {
  // Leave messages pass their new owner id straight in, so an id of 0 or less means no change of
  // owner.
  if (!(id > 0)) return;
  const double former = ownerId_;
  ownerId_ = id;
  // In the middle of a hand just the id changes. Once the end is shown the marks may move at once,
  // because the hand is already settled.
  if (isPlaying_ && !endShown_) return;  // the marks follow at the reset
  // The old mark is removed first, and only if the owner really changed; the same owner named
  // again is simply marked once more.
  if (former > 0 && former != id) BettingSeats::markOwner(findUserbyID(former), false);
  BettingSeats::markOwner(findUserbyID(id), true);
  if (id == myId()) hideAllButtons();
}

void GMBaCayScene::onMySitDownSuccess() { BettingSeats::showInvites(seats_); }

void GMBaCayScene::cbMySitDownSuccess() {
  forceCloseAllDialog();
  onMySitDownSuccess();
}

// When standUp returns true the player's own pointer is cleared before going to the lobby, so that
// later checks treat him as unseated.
void GMBaCayScene::cbUserStandup(GMBaseUser* seat) {
  if (BettingSeats::standUp(seat, me_)) {
    me_ = nullptr;
    leaveToLobby();
    return;
  }
  // The last one left at the table becomes its owner, and with nobody to play against every button
  // is hidden.
  if (me_ && getNumberUser() == 1) {
    hideAllButtons();
    me_->getGMUserData().isOwner = true;
    ownerId_ = myId();
  }
}

void GMBaCayScene::removeSeatOf(double userId) {
  GMBaCayUser* seat = userId > 0 ? findUserbyID(userId) : nullptr;
  // An id without a seat belongs to an onlooker, so the observer list is updated instead.
  if (!seat) {
    engine::log("+++ removeUserObServer +++");
    removeUserObServer(userId);
    return;
  }
  seat->onUserStandUpNotResetCards_3cay();
  std::erase(seated_, seat);
  // The seat is also taken out of leavers_. Otherwise the next reset would stand it up a second
  // time, perhaps after somebody new had sat down there.
  std::erase(leavers_, seat);
  // During a hand the others keep their places, since stake frames and points are shown by place
  // number. The rearranging then happens at the reset.
  if (!isPlaying_) refreshDisplayUser();
}

void GMBaCayScene::afterLeave() {
  if (!isPlaying_ && getNumberUser() <= 1) showTextWait(false, "");
}

void GMBaCayScene::hideAllButtons() {
  // Covers just the buttons made by createButton. The slider, the side bet layer and the buttons
  // on the seats are handled separately.
  for (GMButtonFrame* button : buttons_) button->setVisible(false);
}

void GMBaCayScene::setButtonOn(GMButtonFrame* button, bool on) {
  if (!button) return;
  // Both calls are needed: one decides whether the button accepts presses, the other how it looks.
  button->setEnabled(on);
  button->setBright(on);
}

// Turns parsed users into seat data and, as a side effect, takes ownerId_ from the user marked as
// owner. If none is marked, the former id stays. The stake goes into number2 and the cards into
// text6, from where the rejoin code reads them.
std::vector<GMUserData> GMBaCayScene::usersOf(const std::vector<GMBaCayParse::TableUser>& users) {
  std::vector<GMUserData> out;
  for (const GMBaCayParse::TableUser& u : users) {
    GMUserData user;
    user.userId = u.id;
    user.userName = u.name;
    user.avatar = u.avatar;
    user.money = u.money;
    user.isWaiting = u.waiting;
    user.isOwner = u.owner;
    user.isReady = u.owner;
    user.inGame = u.playing;
    user.number2 = u.bet;
    user.text6 = u.cards;
    if (u.owner) ownerId_ = u.id;
    out.push_back(user);
  }
  return out;
}

// ---- table events ----------------------------------------------------------------------------

void GMBaCayScene::onGMEventEnterTableNew(GMJsonMessage message) {
  const std::string body = message.readDataReceiver();
  if (!message.getSuccess()) {
    showDialogServer(body, [this] {
      // The server is told to release the table before the scene is left. This runs when the
      // dialog calls back, not when the message arrives.
      GMSendData::getInstance()->leaveTable(tableId_);
      leaveToLobby();
    });
    return;
  }
  const GMBaCayParse::NewTable table = GMBaCayParse::newTable(body);
  isPlaying_ = false;
  tableId_ = table.tableId;
  common()->meData.tableId = tableId_;
  lmoneyTable = table.tableBet;
  drawTitle(table.tableNumber, table.tableBet, table.realMoney);
  // Without seats there is nowhere to put the player, so the handler stops after storing the
  // table's data.
  if (seats_.empty()) return;
  // Whoever opens a table is alone at it, so he takes the first seat and becomes its owner without
  // waiting for another message.
  me_ = seats_[0];
  ownerId_ = myId();
  GMUserData user;
  user.userId = myId();
  user.userName = common()->meData.displayName;
  user.money = table.money;
  user.isReady = true;
  user.isOwner = true;
  user.isWaiting = false;
  me_->onUserSitdownSuccess(user);
  me_->refreshStatus();
  seated_.push_back(me_);
  cbMySitDownSuccess();
  forceCloseAllDialog();
}

void GMBaCayScene::onGMEventDataTableGuest(GMJsonMessage message) {
  const std::string body = message.readDataReceiver();
  if (!message.getSuccess()) {
    showDialogServer(GMBaCayParse::failText(body), [this] {
      // Checked when the dialog calls back: with somebody seated the table is already in use and
      // is kept, while an empty one is left.
      if (!seated_.empty()) return;
      send()->leaveTable(tableId_);
      leaveToLobby();
    });
    return;
  }
  // Clears the remains of an earlier hand before the new table data is used. It also sets
  // isPlaying_ to false, which is why the message's value is stored after it.
  onReset();
  const GMBaCayParse::GuestTable table = GMBaCayParse::guestTable(body, myId());
  if (!table.valid) {
    forceCloseAllDialog();
    return;
  }
  tableId_ = table.tableId;
  common()->meData.tableId = tableId_;
  // Set before addUser, because arranging the seats depends on whether a hand is running.
  isPlaying_ = table.inPlay;
  lmoneyTable = table.tableBet;
  drawTitle(table.tableNumber, table.tableBet, table.realMoney);
  addUser(usersOf(table.users));
  if (isPlaying_) {
    showTextWait(true, "Trận đấu đang diễn ra");
    for (GMBaCayUser* seat : seated_)
      if (seat->getGMUserData().inGame && dealer_) dealer_->onGuestConnect(seat);
  }
  BettingSeats::showSitDownSlots(seats_, me_);
  if (!isPlaying_ && getNumberUser() > 1) showTextWait(true, text("binh_will_start"));
  forceCloseAllDialog();
}

void GMBaCayScene::onGMEventUserSitDown(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  const GMBaCayParse::SitDown sat = GMBaCayParse::sitDown(message.readDataReceiver());
  if (!(sat.id > 0)) return;
  // A user who already has a seat is not seated twice; his seat is kept, and keepSeat gets the
  // list of leavers along with the seated ones.
  if (GMBaCayUser* seat = findUserbyID(sat.id)) {
    BettingSeats::keepSeat(seat, leavers_, seated_);
    return;
  }
  audio()->userJoinTable();
  GMUserData user = BettingSeats::newcomer(sat, isPlaying_);
  // Somebody who arrives during a hand is not part of it, and must not count in
  // getNumberUserPlaying or pass mePlaying.
  if (isPlaying_) user.inGame = false;
  // A seat whose user id is 0 is free, so searching for 0 finds a place for the newcomer.
  if (GMBaCayUser* seat = findUserbyID(0)) {
    seat->onUserSitdownSuccess(user);
    seat->refreshStatus();
    seated_.push_back(seat);
    if (!isPlaying_ || sat.id == myId()) {
      refreshDisplayUser();
    } else {
      std::string names;
      for (GMBaCayUser* s : seats_) names += s->getGMUserData().userName + "| ";
      engine::log("user in Desk : %s", names.c_str());
    }
    if (sat.id == myId()) {
      me_ = seat;
      cbMySitDownSuccess();
    }
  } else {
    // With no free seat the user waits in queued_ until a reset, where leavers are stood up before
    // the queue is served.
    queued_.push_back(user);
  }
  if (!isPlaying_ && getNumberUser() > 1 && me_) showTextWait(true, text("binh_will_start"));
}

void GMBaCayScene::onGMEventUserLeaveTable(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  const GMBaCayParse::Leave leave = GMBaCayParse::leave(message.readDataReceiver());
  // Kind 0 is a real departure. The other kinds answer the player's own wish to leave after the
  // hand, so the same message about somebody else is ignored.
  if (leave.kind != 0) {
    if (leave.userId != myId()) return;
    forceCloseAllDialog();
    registerOut_ = true;
    leaveState_ = leave.kind == 1 ? 1 : -1;
    showGMToast(text(leave.kind == 1 ? "register_leave_table" : "cancel_leave_table"));
    return;
  }
  if (leave.userId == myId()) {
    leaveToLobby();
    return;
  }
  // Looked up before the removal, because afterwards the id no longer has a seat. The leaving
  // sound is played for seated users, not for onlookers.
  const bool seated = leave.userId > 0 && findUserbyID(leave.userId);
  removeSeatOf(leave.userId);
  if (seated) audio()->userLeaveTable();
  // Comes after the removal so that the new owner is marked among those who remain.
  switchOwnerTable(leave.newOwnerId);
  afterLeave();
}

void GMBaCayScene::onGMEventForceOut(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  const GMBaCayParse::ForceOut out = GMBaCayParse::forceOut(message.readDataReceiver());
  if (out.userId == myId()) {
    OwerKickedMe();
    return;
  }
  removeSeatOf(out.userId);
  switchOwnerTable(out.newOwnerId);
  afterLeave();
  // meBanker is evaluated after switchOwnerTable, so the wording follows the owner named in this
  // message. The banker reads the name with a fixed text, the rest read the server's message.
  showGMToast(meBanker() ? out.name + " " + text("MeKickUser") : out.message);
}

void GMBaCayScene::onGMEventChat(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  showChatOverSeat(message.readDataReceiver(), seats_);
}

// ---- the hand --------------------------------------------------------------------------------

void GMBaCayScene::onGMEventSTARTGAME(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  const GMBaCayParse::Start start = GMBaCayParse::start(message.readDataReceiver());
  onReset();
  // Has to follow onReset, which clears this flag.
  isPlaying_ = true;
  forceCloseAllDialog();
  if (start.players.size() < 2) return;
  betTime_ = start.betTimeMs;
  startInt_ = start.kept;
  // Orders the seats and sets who is in the hand. The steps below rely on it, since openBetting
  // and the stake limit count the inGame flags.
  seatForHand(start.players);
  // Whole seconds, rounded down: 15900 ms gives 15. A negative time counts as 0.
  const int seconds = std::max(0, betTime_ / 1000);
  if (GMBaCayUser* banker = findUserbyID(ownerId_)) {
    banker->turnMe(static_cast<float>(seconds));
    banker->getGMUserData().isOwner = true;
  }
  showTextTimeEnd(true, seconds, 0);
  showTextWait(false, "");
  view_.showPot(true);
  showGa(true);
  // showGa has just enabled the button. It is turned off again here, and openBetting turns it on
  // for those who are in the hand, so an onlooker sees it without being able to press it.
  setButtonOn(chickenButton_, false);
  openBetting();
}

// Rebuilds seated_ with the hand's players first, in the server's order, and the onlookers after
// them. With A, B, C seated and ids C, A the result is C, A, B, where B is marked as waiting.
void GMBaCayScene::seatForHand(const std::vector<double>& ids) {
  std::vector<GMBaCayUser*> players;
  for (double id : ids) {
    GMBaCayUser* seat = id > 0 ? findUserbyID(id) : nullptr;
    // Skips ids without a seat and repeated ids, so that no seat is listed twice.
    if (!seat || std::find(players.begin(), players.end(), seat) != players.end()) continue;
    GMUserData& user = seat->getGMUserData();
    user.isWaiting = false;
    user.inGame = true;
    user.isReady = false;
    seat->refreshStatus();
    players.push_back(seat);
    // Taking each player out leaves just the onlookers in seated_, which the next loop relies on.
    std::erase(seated_, seat);
  }
  for (GMBaCayUser* seat : seated_) {
    GMUserData& user = seat->getGMUserData();
    user.isWaiting = true;
    user.inGame = false;
    user.isReady = false;
    seat->refreshStatus();
  }
  players.insert(players.end(), seated_.begin(), seated_.end());
  seated_ = players;
  refreshDisplayUser();
}

// Shows each viewer what he may do: an onlooker gets a notice, the banker waits for the others'
// stakes, and any other player gets the slider and bet button. The banker may still stake on the
// chicken pot.
void GMBaCayScene::openBetting() {
  if (!mePlaying()) {
    showTextWait(true, text("thongBao_tran_dau_dang_dien_ra"));
    return;
  }
  setButtonOn(chickenButton_, true);
  if (meBanker()) {
    showTextWait(true, text("thongbao_doi_dat_cuoc"));
    return;
  }
  showTextWait(true, text("thongbao_doi_chia_bai"));
  // Stays 0 if no seat carries the owner flag; the start handler sets the flag on the banker
  // before calling this.
  double bankerMoney = 0;
  for (GMBaCayUser* seat : seated_)
    if (seat->getGMUserData().isOwner) bankerMoney = seat->getGMUserData().money;
  const double myMoney = me_->getGMUserData().money;
  // The limit takes in the banker's money and the number of players as well as the player's own
  // money. That number includes the banker, who is in the hand too.
  const double cap = GMBetAmounts::stakeCap(bet_, bankerMoney, getNumberUserPlaying(), myMoney);
  engine::log("moneyCanBet: %f -  mUserMe->getGMUserData().lMoney: %f", cap, myMoney);
  if (slider_) {
    slider_->setRaiseMoney(bet_, cap);
    slider_->setVisible(true);
  }
  if (betButton_) {
    betButton_->setVisible(true);
    betButton_->setOpacity(255);
  }
}

void GMBaCayScene::callbackSliderBet(double amount) {
  engine::log("betValue: %.0f", amount);
  // Just the look changes. A press at amount 0 still works, and callbackBtnDatCuoc then stakes the
  // table bet.
  if (mePlaying() && betButton_) betButton_->setOpacity(amount <= 0 ? kDimmed : 255);
}

void GMBaCayScene::callbackBtnDatCuoc() {
  const double value = slider_ ? slider_->getValue() : 0;
  // A slider left at 0, or no slider, means the table bet: with bet_ at 500 and the slider at 0
  // the request says 500, and with the slider at 1200 it says 1200.
  const double amount = value != 0 ? value : bet_;
  myBet_ = amount;
  send()->bet(common()->meData.gameId, tableId_, amount);
  // The controls go away at once, so the stake cannot be sent twice while the answer is on its
  // way. A refusal brings them back in onGMEventBET.
  if (slider_) slider_->setVisible(false);
  if (betButton_) betButton_->setVisible(false);
  audio()->buttonClick();
}

void GMBaCayScene::debit(GMBaCayUser* seat, double amount) {
  if (!seat) return;
  GMUserData& user = seat->getGMUserData();
  const double after = user.money - amount;
  // The animation needs both the old and the new sum, so it starts before the stored money is
  // overwritten: 3000 less 500 runs from 3000 to 2500.
  seat->effectUpdateMoney(user.money, after);
  user.money = after;
}

// Called when the player's money no longer covers the table bet. With hideBacks set, the buttons
// for backing other players disappear as well.
void GMBaCayScene::dimSideBets(bool hideBacks) {
  setButtonOn(chickenButton_, false);
  if (danhBienButton_) danhBienButton_->setOpacity(kDimmed);
  if (!hideBacks) return;
  for (GMBaCayUser* seat : seated_)
    if (seat->getGMUserData().inGame) seat->showKeCua(false);
}

void GMBaCayScene::onGMEventBET(GMJsonMessage message) {
  const std::string body = message.readDataReceiver();
  if (!message.getSuccess()) {
    showGMToast(GMBaCayParse::failText(body));
    // A refused stake gives the controls back while the hand is still taking stakes.
    const bool betting = isPlaying_ && !endShown_ && dealer_ && dealer_->dealtCount() == 0;
    // The controls return just to a player who is not the banker, and only until the first card is
    // dealt. myBet_ goes back to 0, so the refused amount is not drawn later as his stake.
    if (mePlaying() && betting && !meBanker()) {
      if (betButton_ && !betButton_->isVisible()) betButton_->setVisible(true);
      if (slider_ && !slider_->isVisible()) slider_->setVisible(true);
      myBet_ = 0;
    }
    return;
  }
  const GMBaCayParse::Bet bet = GMBaCayParse::bet(body);
  GMBaCayUser* seat = bet.userId > 0 ? findUserbyID(bet.userId) : nullptr;
  if (!seat || !seat->getGMUserData().inGame) return;
  // Kept with the seat because backing bets are added to it and the deal compares it with the
  // server's figure.
  seat->getGMUserData().number2 = bet.amount;
  debit(seat, bet.amount);
  setValueBetUser(seat, bet.amount);
  if (isMe(seat)) {
    isDatCuoc_ = true;
    // Side bets are made between players other than the banker. With two in the hand there is no
    // such opponent, so the button needs at least three.
    if (!meBanker() && getNumberUserPlaying() > 2 && danhBienButton_) danhBienButton_->setVisible(true);
  } else if (bet.userId != ownerId_ && me_ && !meBanker() && mePlaying()) {
    // Another player's stake can be backed once it is placed. The banker is not offered this,
    // since he plays against those stakes himself.
    seat->showKeCua(true);
  }
  // With a table bet of 1000 and 900 left, no further side bet can be paid, so the controls are
  // dimmed.
  if (me_ && me_->getGMUserData().money < bet_) dimSideBets(false);
}

// Ends the stake phase on screen. Used at the deal and on both rejoin paths, so it tolerates
// controls that were never created or are already hidden.
void GMBaCayScene::closeBetting() {
  for (GMBaCayUser* seat : seated_) seat->showKeCua(false);
  if (slider_) slider_->setVisible(false);
  if (betButton_) betButton_->setVisible(false);
  if (danhBienButton_) danhBienButton_->setVisible(false);
  if (danhBienLayer_ && danhBienLayer_->isVisible()) danhBienLayer_->setVisible(false);
  showTextWait(false, "");
  if (chickenButton_) {
    setButtonOn(chickenButton_, false);
    chickenButton_->stopAllActions();
  }
}

void GMBaCayScene::onGMEventReceiverListCards(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  const GMBaCayParse::Deal deal = GMBaCayParse::deal(message.readDataReceiver());
  for (const GMBaCayParse::Stake& stake : deal.stakes) {
    GMBaCayUser* seat = stake.userId > 0 ? findUserbyID(stake.userId) : nullptr;
    // The banker places no stake, so no frame is filled for him.
    if (!seat || stake.userId == ownerId_) continue;
    // Takes the larger figure, so a stake already raised by backing does not shrink on screen:
    // 1000 from the message and 1500 at the seat shows 1500.
    setValueBetUser(seat, std::max(stake.amount, seat->getGMUserData().number2));
  }
  // An onlooker, or a seated player sitting this hand out, sees the others' backs.
  if (me_ && deal.myCards.empty() && mePlaying()) return;
  // The dealer must have the seats and the player's own cards before dealCard starts. With no own
  // cards in the message it still deals for the seats given.
  if (dealer_) {
    dealer_->setDealCard(seated_, deal.myCards);
    dealer_->setIsGameBacay(true);
    dealer_->dealCard();
  }
  if (mePlaying() && turnButton_) {
    // Shown dimmed for now; cbAfterDealCard brings it to full opacity when the cards have arrived.
    turnButton_->setVisible(true);
    turnButton_->setOpacity(kDimmed);
  }
  closeBetting();
  isPlaying_ = true;
  // Keeps touches out for 1.75 seconds after the deal has started.
  blockTouchByTime(1.75f);
}

void GMBaCayScene::cbAfterDealCard() {
  showTextWait(true, text("thongbao_doi_lat_bai"));
  if (!mePlaying() || !turnButton_) return;
  GMButtonFrame* button = turnButton_;
  // The timer runs on the button itself and not on the scene, and its callback uses nothing but
  // that button.
  button->runAction(later(0.5f, [button] {
    button->setVisible(true);
    button->setOpacity(255);
  }));
}

// The cards turn at once, without waiting for the server. The same dealer call also comes from
// onGMEventLatBai and showResult, so it may be made again for cards already turned.
void GMBaCayScene::callbackBtnLatBai() {
  if (turnButton_) turnButton_->setVisible(false);
  if (dealer_) dealer_->latBai();
}

void GMBaCayScene::cbNanbaiSuccess() {
  // Counts peeled cards. The first two calls raise the count to 1 and 2, the third dims the turn
  // button and starts again from 0.
  if (++peelCount_ > 2) {
    if (turnButton_) turnButton_->setOpacity(kDimmed);
    peelCount_ = 0;
  }
}

void GMBaCayScene::onGMEventLatBai(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  const GMBaCayParse::Turn turn = GMBaCayParse::turn(message.readDataReceiver());
  GMBaCayUser* seat = turn.userId > 0 ? findUserbyID(turn.userId) : nullptr;
  if (!seat || !dealer_) return;
  if (isMe(seat)) {
    // The dealer has held the player's own cards since the deal, so the message's card list is
    // needed only for the others.
    dealer_->latBai();
    return;
  }
  seat->setCardShow(true);
  dealer_->showAllCardHandByUser(seat, turn.cards);
}

void GMBaCayScene::showPoint(GMBaCayUser* seat, int points) {
  if (seat) view_.showPoint(seat->getIndex(), points);
}

void GMBaCayScene::onGMEventENDGAME(GMJsonMessage message) {
  const std::string body = message.readDataReceiver();
  if (!message.getSuccess()) {
    send()->leaveTable(tableId_);
    // The server's own text, shown on the lobby once it is up.
    const auto& makeLobby = GMHooks::get().tableLobby;
    // Without a lobby maker, or if it returns null, the scene stays up and the table is just left
    // on the server side.
    if (GMBaseScene* lobby = makeLobby ? makeLobby() : nullptr) {
      // The text is captured by value and shown when the lobby is entered, because this scene has
      // been replaced by then.
      lobby->setCallBackOnEnter([lobby, body] { lobby->showGMToast(body); });
      common()->replaceScene(this, lobby);
    }
    send()->enterZone(common()->meData.gameId, 0);
    return;
  }
  // From here on owner changes are marked at once and a refused stake no longer brings the bet
  // controls back.
  endShown_ = true;
  showTextTimeEnd(false, 0, 0);
  showTextWait(false, "");
  // Has to come before the timers started below, or it would cancel them. It ends what is still
  // pending from the hand, such as the touch block.
  stopAllActions();
  hideAllButtons();
  view_.clearKeCuaMarkers();
  // Leaves the result on view for four seconds. The timer starts before the message is parsed, so
  // the table is cleared even when the result turns out invalid.
  runAction(later(4.0f, [this] { onReset(); }));

  const GMBaCayParse::End end = GMBaCayParse::end(body);
  if (!end.valid) return;
  // Set before the results are shown, since showResult marks the owner by comparing each id with
  // ownerId_.
  if (end.newOwnerId > 0) ownerId_ = end.newOwnerId;
  if (end.potWinnerId > 0)
    if (GMBaCayUser* winner = findUserbyID(end.potWinnerId)) {
      runEffectAnGa(winner->getPosition());
      runEffectChipOut(winner);
      runUpdateMoneyCenterPot(0);
    }
  engine::log("Thông Báo: %s", end.notice.c_str());
  for (const GMBaCayParse::Result& result : end.results) showResult(result);
  for (GMBaCayUser* seat : seats_) {
    // flag1 was set by showResult for those out of money. They join the leavers and are stood up
    // at the reset, so their cards stay visible until then.
    if (!seat->getGMUserData().flag1 || !(seat->getGMUserData().userId > 0)) continue;
    if (std::find(leavers_.begin(), leavers_.end(), seat) == leavers_.end()) leavers_.push_back(seat);
    if (isMe(seat)) setMeNotEnoughMoney(true);
  }
  if (end.newOwnerId > 0 && end.newOwnerId == myId() && getNumberUser() >= 2) {
    const double banker = end.newOwnerId;
    // Three seconds is before the reset at four, whose stopAllActions would otherwise cancel the
    // offer to sell the bank.
    runAction(later(3.0f, [this, banker] { showNhanChuong(banker); }));
  }
}

void GMBaCayScene::showResult(const GMBaCayParse::Result& result) {
  GMBaCayUser* seat = result.userId > 0 ? findUserbyID(result.userId) : nullptr;
  if (!seat) return;
  GMUserData& user = seat->getGMUserData();
  user.isOwner = result.userId == ownerId_;
  user.isReady = result.leaves;
  // The shown balance does not go below zero: -200 from the server becomes 0.
  const double money = std::max(0.0, result.money);
  // Animates from the old balance to the new one, so the old value must still be stored at this
  // point.
  seat->effectUpdateMoney(user.money, money);
  user.money = money;
  user.flag1 = result.outOfMoney;
  runEffectMoney(result.change, seat->getPosition() + engine::Vec2(80, 0));
  seat->refreshMoney();
  if (isMe(seat)) {
    (realMoney_ ? common()->meData.money : common()->meData.moneyFree) = money;
    // Turns the player's own cards if he has not done so, while the others' cards are taken from
    // the result below.
    if (dealer_) dealer_->latBai();
  }
  // A value of -1 means there are no points to show for this seat.
  if (result.points != -1) showPoint(seat, result.points);
  if (!isMe(seat) && !result.cards.empty() && dealer_) dealer_->showAllCardHandByUser(seat, result.cards);
  if (isMe(seat)) result.change > 0 ? audio()->addMoney() : audio()->subMoney();
  // Listed once at most, so the reset does not stand the same seat up twice.
  if (result.leaves && std::find(leavers_.begin(), leavers_.end(), seat) == leavers_.end()) leavers_.push_back(seat);
}

void GMBaCayScene::clearHand() {
  // Cancels every timer on the scene, including the reset after the end, the bank offer and the
  // late stake of a rejoin. None of them may fire into the next hand.
  stopAllActions();
  removeChildByTag(kTagTouchBlock);
  view_.clearPot();
  if (turnButton_) {
    turnButton_->setVisible(false);
    turnButton_->setOpacity(255);
  }
  endShown_ = isPlaying_ = false;
  myBet_ = chickenPot_ = 0;
  betTime_ = startInt_ = peelCount_ = 0;
  isDatCuoc_ = false;
  view_.clearChips();
}

// Expects clearHand to have run, since arranging the seats depends on isPlaying_ being false.
void GMBaCayScene::resetSeats() {
  refreshDisplayUser();
  view_.clearFrames();
  if (dealer_) dealer_->resetCardEndGame();
  for (GMBaCayUser* seat : seats_) {
    seat->onResetGame_Lieng();
    GMUserData& user = seat->getGMUserData();
    // Sets the mark from ownerId_, which is how an owner change received during a hand becomes
    // visible. An empty seat with id 0 is not marked.
    if (user.userId > 0 && user.userId == ownerId_) user.isOwner = true;
    seat->refreshStatus();
    seat->onResetGame3Cay();
  }
}

void GMBaCayScene::onReset() {
  clearHand();
  registerOut_ = false;
  bool meLeaves = false;
  // Those who were to leave are stood up now, before the queue is served, so their seats can go to
  // waiting users. If the player himself is among them the loop stops, as the whole table is about
  // to be left.
  for (GMBaCayUser* seat : leavers_) {
    if (isMe(seat)) {
      meLeaves = true;
      break;
    }
    seat->onUserStandUpNotResetCards_3cay();
    std::erase(seated_, seat);
  }
  if (danhBienLayer_ && danhBienLayer_->isVisible()) danhBienLayer_->shadow_disappearance();
  // Emptied before the early return too, so that no old entry is handled at a later reset.
  leavers_.clear();
  if (meLeaves) {
    leaveToLobby();
    return;
  }
  // Whoever finds no free seat stays queued for the next reset rather than being dropped.
  std::erase_if(queued_, [this](const GMUserData& user) {
    // The search also acts: a waiting user who finds a free seat is seated here, and returning
    // true removes him from the queue. With one free seat and two waiting, the first sits down and
    // the second stays queued.
    GMBaCayUser* seat = findUserbyID(0);
    if (!seat) return false;
    seat->onUserSitdownSuccess(user);
    seat->refreshStatus();
    seated_.push_back(seat);
    return true;
  });
  // Runs after the queue has been served so that the newcomers are arranged and refreshed with the
  // rest.
  resetSeats();
  if (getNumberUser() > 1 && !isPlaying_) showTextWait(true, text("binh_will_start"));
}

void GMBaCayScene::onResetReconnect() {
  // The leave registration survives a rejoin; nobody is stood up and the queue stays.
  clearHand();
  leavers_.clear();
  if (danhBienLayer_ && danhBienLayer_->isVisible()) danhBienLayer_->shadow_disappearance();
  resetSeats();
}

void GMBaCayScene::onGMEventReconnect(GMJsonMessage message) {
  const std::string body = message.readDataReceiver();
  if (!message.getSuccess()) {
    showDialogServer(GMBaCayParse::failText(body), nullptr);
    return;
  }
  onResetReconnect();
  const GMBaCayParse::Rejoin state = GMBaCayParse::rejoin(body);
  if (!state.valid) {
    forceCloseAllDialog();
    return;
  }
  tableId_ = state.tableId;
  common()->meData.tableId = tableId_;
  lmoneyTable = state.tableBet;
  drawTitle(state.tableNumber, state.tableBet, state.realMoney);
  // Fills the seats and sets me_, ownerId_ and the inGame flags. Everything restored below looks
  // seats up by id and asks mePlaying, so it has to come later.
  addUser(usersOf(state.users));
  // An owner named for the whole table takes precedence over the one usersOf found among the
  // users.
  if (state.ownerId > 0) ownerId_ = state.ownerId;
  if (!state.inPlay) {
    forceCloseAllDialog();
    return;
  }
  restoreSideBets(state);
  chickenPot_ = state.chickenPot;
  runUpdateMoneyCenterPot(chickenPot_);
  if (!state.dealt) {
    // Whole seconds left for staking: 7400 ms gives 7, and a negative rest gives 0.
    resumeBetting(std::max(0, state.remainingMs / 1000));
  } else {
    resumeDealt();
  }
  isPlaying_ = true;
  forceCloseAllDialog();
}

void GMBaCayScene::restoreSideBets(const GMBaCayParse::Rejoin& state) {
  // Finds the seat for a side bet, but yields null unless both the player and that seat are in the
  // hand. Each list below can thus skip entries that do not concern him.
  auto both = [this](double userId) -> GMBaCayUser* {
    GMBaCayUser* seat = userId > 0 ? findUserbyID(userId) : nullptr;
    return seat && mePlaying() && seat->getGMUserData().inGame ? seat : nullptr;
  };
  for (const GMBaCayParse::Stake& back : state.keCua)
    if (GMBaCayUser* seat = both(back.userId)) showKeCua(seat);
  for (const GMBaCayParse::Stake& agreed : state.danhBien)
    if (GMBaCayUser* seat = both(agreed.userId)) {
      seat->showDanhBien(true, bet_);
      // An amount above the table bet means the doubled side bet. With bet_ at 1000 and 2000
      // agreed, the double button stays, disabled, as a sign of the agreement, and the single one
      // is hidden.
      GMButtonFrame* kept = agreed.amount > bet_ ? seat->danhBienDoubleButton() : seat->danhBienButton();
      GMButtonFrame* other = agreed.amount > bet_ ? seat->danhBienButton() : seat->danhBienDoubleButton();
      if (other) other->setVisible(false);
      if (kept) kept->setEnabled(false);
    }
  for (const GMBaCayParse::Stake& offer : state.offers)
    if (GMBaCayUser* seat = both(offer.userId)) {
      if (danhBienLayer_ && !danhBienLayer_->isVisible()) danhBienLayer_->shadow_appearance();
      // An open offer blinks on the offering user's seat, on the button that matches its amount,
      // as it does when the offer arrives live.
      seat->blinkButton(offer.amount > bet_ ? GMBaCayUser::kDanhBienDouble : GMBaCayUser::kDanhBien, bet_);
    }
  if (mePlaying() && chickenButton_) {
    // Enables the button, so the checks after it turn it off again if the stake is already paid or
    // the cards are dealt.
    showGa(true);
    if (state.myChickenStake > 0) {
      setButtonOn(chickenButton_, false);
      chickenButton_->setPosition(kPotChicken);
    } else if (state.dealt) {
      setButtonOn(chickenButton_, false);
    }
  }
}

void GMBaCayScene::resumeBetting(int seconds) {
  showTextTimeEnd(true, seconds, 0);
  showTextWait(false, "");
  view_.showPot(true);
  if (mePlaying()) {
    for (GMBaCayUser* seat : seated_)
      if (!isMe(seat) && seat->getGMUserData().inGame && !meBanker() && seat->getGMUserData().userId != ownerId_)
        seat->showKeCua(true);
    if (meBanker()) {
      showTextWait(true, text("thongbao_doi_dat_cuoc"));
    } else {
      showTextWait(true, text("thongbao_doi_chia_bai"));
      const double myStake = me_->getGMUserData().number2;
      // A stake of 0 means the player had not bet before he dropped out, so he gets the controls
      // back. Otherwise his stake is drawn again.
      if (myStake == 0) {
        if (slider_) {
          slider_->setRaiseMoney(bet_, GMBetAmounts::rejoinStakeCap(bet_, me_->getGMUserData().money));
          slider_->setVisible(true);
        }
        if (betButton_) {
          betButton_->setVisible(true);
          // Stays dim until the slider reports an amount above 0, but a press already works and
          // stakes the table bet.
          betButton_->setOpacity(kDimmed);
        }
      } else {
        setValueBetUser(me_, myStake);
      }
    }
    if (getNumberUserPlaying() >= 3 && danhBienButton_) danhBienButton_->setVisible(true);
  }
  // The stake the player did not place in time is the table bet, whatever the slider shows.
  runAction(later(static_cast<float>(std::max(0, seconds - 1)), [this] {
    // Runs a second before the time is up: 7 seconds left gives a delay of 6, and 1 or 0 gives
    // none. A bet button still visible shows that no stake was sent, since callbackBtnDatCuoc
    // hides it.
    if (mePlaying() && !meBanker() && betButton_ && betButton_->isVisible())
      send()->bet(common()->meData.gameId, tableId_, bet_);
    if (mePlaying()) {
      closeBetting();
      if (chickenButton_) chickenButton_->setPosition(kPotChicken);
      isPlaying_ = true;
    }
  }));
}

void GMBaCayScene::resumeDealt() {
  // Comes first because closeBetting also clears the wait text, which is set anew two steps later.
  closeBetting();
  if (chickenButton_) chickenButton_->setPosition(kPotChicken);
  showTextWait(true, text("thongbao_doi_lat_bai"));
  for (GMBaCayUser* seat : seated_)
    if (seat->getGMUserData().inGame) setValueBetUser(seat, seat->getGMUserData().number2);
  if (me_ && dealer_) {
    std::vector<GMBaCayUser*> seats(seated_.begin(), seated_.end());
    // The player's cards come from text6, where usersOf put them. Nothing is rebuilt for someone
    // without a seat.
    dealer_->onMeReconnect(seats, me_->getGMUserData().text6);
    if (turnButton_ && mePlaying()) {
      turnButton_->setVisible(true);
      turnButton_->setOpacity(kDimmed);
    }
  }
}

// ---- side bets -------------------------------------------------------------------------------

void GMBaCayScene::callbackBtnKeCua(GMBaCayUser* seat) {
  // Backs the stake of the given seat with one table bet. Nothing is debited yet; that happens in
  // onGMEventKeCua.
  send()->keCua(tableId_, seat ? seat->getGMUserData().userId : 0, bet_);
}

void GMBaCayScene::onBtnDanhBien() {
  for (GMBaCayUser* seat : seated_) {
    const GMUserData& user = seat->getGMUserData();
    // Offers the side bet buttons on opponents in the hand, leaving out the player himself and the
    // banker.
    if (!isMe(seat) && user.inGame && user.userId != ownerId_) seat->showDanhBien(true, bet_);
  }
  if (danhBienLayer_) danhBienLayer_->shadow_appearance();
}

void GMBaCayScene::callbackBtnBien(GMBaCayUser* seat, bool doubled) {
  if (!seat) return;
  GMButtonFrame* pressed = doubled ? seat->danhBienDoubleButton() : seat->danhBienButton();
  GMButtonFrame* other = doubled ? seat->danhBienButton() : seat->danhBienDoubleButton();
  // Both buttons are disabled as soon as one is pressed, so a seat gets one request, single or
  // double.
  if (other) other->setEnabled(false);
  if (pressed) {
    pressed->stopAllActions();
    pressed->setEnabled(false);
  }
  const double userId = seat->getGMUserData().userId;
  if (!(userId > 0)) return;
  const double amount = doubled ? 2 * bet_ : bet_;
  // If this seat is waiting for an answer, its user is sent as the one who offered and the player
  // as the one who accepts. Otherwise the player makes the offer. The order of the two ids carries
  // this difference.
  if (seat->getWaitingAccept()) {
    send()->danhBien(tableId_, userId, myId(), amount);
  } else {
    send()->danhBien(tableId_, myId(), userId, amount);
  }
}

void GMBaCayScene::callbackBtnDanhGa() {
  // isDatCuoc_ is set by the server's confirmation, not by the press, so the chicken stake has to
  // wait for it. The banker places no stake and is exempt.
  if (!isDatCuoc_ && !meBanker()) {
    showGMToast(text("thongbao_chuadatcuoc"));
    return;
  }
  if (mePlaying() && chickenButton_) {
    // Disabled before the answer arrives, which keeps a second press from sending the stake twice.
    setButtonOn(chickenButton_, false);
    chickenButton_->stopAllActions();
    chickenButton_->setPosition(kPotChicken);
  }
  send()->datGa(tableId_, myId());
}

void GMBaCayScene::onGMEventKeCua(GMJsonMessage message) {
  const std::string body = message.readDataReceiver();
  if (!message.getSuccess()) {
    showGMToast(GMBaCayParse::failText(body));
    return;
  }
  const GMBaCayParse::KeCua back = GMBaCayParse::keCua(body);
  GMBaCayUser* seat = back.userId > 0 ? findUserbyID(back.userId) : nullptr;
  if (!seat) return;
  if (me_ && !meBanker()) {
    showKeCua(seat);
    // Removes the backing button from that seat, as its stake has now been backed.
    seat->showKeCua(false);
    std::string toast = text("thongbao_kecuaok");
    GMCommon::replaceString(toast, "#1", seat->getGMUserData().userName);
    GMCommon::replaceString(toast, "#2", GMCommon::convertMoney(back.amount));
    showGMToast(toast);
    // The backer pays, while the backed seat below just shows a larger stake.
    debit(me_, back.amount);
  }
  GMUserData& user = seat->getGMUserData();
  // Adds to the existing stake instead of replacing it: 1000 backed with 1000 shows 2000. The deal
  // keeps this sum if the server's figure is smaller.
  user.number2 += back.amount;
  setValueBetUser(seat, user.number2);
  if (me_ && me_->getGMUserData().money < bet_) dimSideBets(false);
}

void GMBaCayScene::onGMEventDanhBien(GMJsonMessage message) {
  const std::string body = message.readDataReceiver();
  if (!message.getSuccess()) {
    showGMToast(GMBaCayParse::failText(body));
    return;
  }
  const GMBaCayParse::DanhBien bet = GMBaCayParse::danhBien(body);
  GMBaCayUser* from = bet.fromId > 0 ? findUserbyID(bet.fromId) : nullptr;
  GMBaCayUser* to = bet.toId > 0 ? findUserbyID(bet.toId) : nullptr;
  // Status 0 is an open offer and concerns just the user it was made to.
  if (bet.status == 0) {
    if (!me_ || !from || bet.toId != myId()) return;
    const double money = me_->getGMUserData().money;
    // The offer is not shown if the player cannot cover it, or while he is still choosing his own
    // stake, which a visible bet button indicates.
    if (money < bet_ || money < bet.amount || (betButton_ && betButton_->isVisible())) return;
    if (danhBienLayer_ && !danhBienLayer_->isVisible()) danhBienLayer_->shadow_appearance();
    from->blinkButton(bet.amount > bet_ ? GMBaCayUser::kDanhBienDouble : GMBaCayUser::kDanhBien, bet_);
    return;
  }
  if (bet.status == 1) {
    if (!from || !to) return;
    // The agreement is marked on the opponent's seat, never on the player's own. Users watching a
    // bet between two others see it on both seats.
    if (!isMe(to)) to->danhBien(true, bet.amount);
    if (!isMe(from)) from->danhBien(true, bet.amount);
    if (isMe(to) && danhBienLayer_) danhBienLayer_->shadow_disappearance();
    if (isMe(to) || isMe(from)) {
      // Only the player's own balance is reduced here; the opponent's shown money is left as it
      // is.
      debit(me_, bet.amount);
      if (me_->getGMUserData().money < bet_) dimSideBets(true);
    }
    return;
  }
  // Any status other than 0 and 1 means the side bet did not come about.
  if (from) showGMToast(text("thongBao_khong_the_danh_bien"));
}

void GMBaCayScene::onGMEventDatGa(GMJsonMessage message) {
  const std::string body = message.readDataReceiver();
  if (!message.getSuccess()) {
    showDialogServer(GMBaCayParse::failText(body), nullptr);
    return;
  }
  GMBaCayUser* seat = findUserbyID(GMBaCayParse::userOf(body));
  if (!seat || !(seat->getGMUserData().userId > 0)) return;  // nobody seated by that id
  // Each chicken stake is one table bet, so three payers at 1000 bring the pot to 3000. The total
  // must be raised before it is passed on for display below.
  chickenPot_ += bet_;
  runEffectChipIn(seat);
  runUpdateMoneyCenterPot(chickenPot_);
  seat->datGa(true);
  debit(seat, bet_);
  engine::log("----------------------mm = %.0f", seat->getGMUserData().money);
  if (!isMe(seat)) return;
  if (chickenButton_) {
    setButtonOn(chickenButton_, false);
    chickenButton_->stopAllActions();
  }
  // Draws the player's main stake again. myBet_ is 0 if he placed none through the button, and
  // nothing is drawn then.
  if (myBet_ > 0) setValueBetUser(me_, myBet_);
  if (bet_ > me_->getGMUserData().money) dimSideBets(true);
}

void GMBaCayScene::onGMEventBanChuong(GMJsonMessage message) {
  const std::string body = message.readDataReceiver();
  if (!message.getSuccess()) {
    showDialogServer(GMBaCayParse::failText(body), nullptr);
    return;
  }
  const double bankerId = GMBaCayParse::userOf(body);
  GMBaCayUser* banker = bankerId > 0 ? findUserbyID(bankerId) : nullptr;
  if (!banker || !me_) return;
  GMInviteOwner* dialog = GMInviteOwner::create(this);
  if (!dialog) return;
  addChild(dialog, kZoderShadow + 1);
  dialog->setPosition(getVisibleSize().width / 2, getVisibleSize().height / 2);
  dialog->setGMContent(banker->getGMUserData().userName + " " + text("thongBao_ban_chuong"));
  // The seller's id is captured by value and sent with the player's own id as the buyer. The owner
  // does not change until onGMEventMuaChuong brings the sale.
  dialog->setCallBackOnConfirm([this, bankerId] { send()->muaChuong(tableId_, bankerId, myId()); });
  dialog->show();
}

void GMBaCayScene::showNhanChuong(double bankerId) {
  // Checked again because this runs three seconds after the end of the hand, and others may have
  // left since.
  if (getNumberUser() < 2) return;
  GMInviteOwner* dialog = GMInviteOwner::create(this);
  if (!dialog) return;
  addChild(dialog, kZoderShadow + 1);
  dialog->setPosition(getVisibleSize().width / 2, getVisibleSize().height / 2);
  dialog->setGMContent(text("thongBao_nhan_chuong"));
  dialog->setCallBackOwner([this, bankerId] { send()->banChuong(tableId_, bankerId); });
  dialog->show();
}

void GMBaCayScene::onGMEventMuaChuong(GMJsonMessage message) {
  const std::string body = message.readDataReceiver();
  if (!message.getSuccess()) {
    showDialogServer(GMBaCayParse::failText(body), nullptr);
    return;
  }
  const GMBaCayParse::BankSale sale = GMBaCayParse::bankSale(body);
  if (sale.toId > 0) ownerId_ = sale.toId;
  // The bank has been sold, so any offer dialog still open is out of date and is closed.
  forceCloseAllDialog();
  for (GMBaCayUser* seat : seated_) {
    GMUserData& user = seat->getGMUserData();
    // The two parties get the absolute balances from the message, not a difference, so earlier
    // local debits cannot add up to an error. Other seats are just refreshed.
    if (user.userId == sale.fromId) {
      user.money = sale.fromMoney;
      user.isOwner = false;
    }
    if (user.userId == sale.toId) {
      user.isOwner = true;
      user.money = sale.toMoney;
    }
    seat->refreshMoney();
    seat->refreshStatus();
  }
}

void GMBaCayScene::showKeCua(GMBaCayUser* seat) {
  if (!seat) return;
  seat->dimAvatar(false);
  view_.markKeCua(seat->getPosition());
}

void GMBaCayScene::runEffectChipIn(GMBaCayUser* seat) {
  if (seat) view_.chipsIn(seat->getPosition());
}

void GMBaCayScene::runEffectChipOut(GMBaCayUser* seat) {
  // A local whose address is passed on, so chipsOut must not keep the pointer after it returns.
  // Without a seat it receives null instead.
  const engine::Vec2 to = seatPos(seat);
  view_.chipsOut(seat ? &to : nullptr, isMe(seat));
}

void GMBaCayScene::runEffectAnGa(const engine::Vec2& at) { view_.showAnGa(at); }

// ---- table effects ---------------------------------------------------------------------------

void GMBaCayScene::setValueBetUser(GMBaCayUser* seat, double amount) {
  // The frame is chosen by the seat's current place, which is why seats should not change places
  // while stakes are shown.
  if (seat) view_.showStake(seat->getIndex(), amount);
}

void GMBaCayScene::showTextWait(bool show, const std::string& shown) { view_.showWait(show, shown); }

void GMBaCayScene::showTextTimeEnd(bool show, int seconds, float delay) {
  view_.showCountdown(show, seconds, delay, [this] { showTextWait(false, ""); });
}

void GMBaCayScene::showGa(bool show) {
  if (!chickenButton_) return;
  chickenButton_->setVisible(show);
  setButtonOn(chickenButton_, show);
  // Stops an animation still running on the button, so it cannot go on changing it after its state
  // was set.
  chickenButton_->stopAllActions();
}

void GMBaCayScene::runUpdateMoneyCenterPot(double amount) { view_.countPot(amount); }

void GMBaCayScene::runEffectMoney(double amount, const engine::Vec2& at) { BettingSeats::floatMoney(this, amount, at); }

void GMBaCayScene::blockTouchByTime(float seconds) {
  // Drops an earlier block's timer first. A 1.75 second block repeated after one second then ends
  // at 2.75, instead of being lifted early by the first timer.
  stopActionByTag(kTagTouchBlock);
  isTouch_ = false;
  engine::Action* block = later(seconds, [this] { setIsTouch(true); });
  block->setTag(kTagTouchBlock);
  runAction(block);
}

// ---- background ------------------------------------------------------------------------------

void GMBaCayScene::applicationDidEnterBackground() {
  // Nothing is sent if a leave registration has already been answered or the scene has already
  // reported going to the background.
  if (registerOut_ || isOut_) return;
  if (!me_ || !mePlaying()) {
    leaveToLobby();
  }
  if (tableId_ > 0) send()->leaveTable(tableId_);
  isOut_ = true;
}

void GMBaCayScene::applicationWillEnterForeground() {
  isOut_ = false;
  // A finished hand is cleared at once instead of waiting for its timer. This also resets
  // registerOut_, so the check after it sees the new value.
  if (endShown_) onReset();
  if (registerOut_) return;
  if (mePlaying()) send()->leaveTable(tableId_);
}
