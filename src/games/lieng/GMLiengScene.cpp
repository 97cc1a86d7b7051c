#include "games/lieng/GMLiengScene.h"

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
#include "games/betting/GMBaCayCard.h"
#include "games/betting/GMBaCayParse.h"
#include "games/betting/GMCardInGameBaCay.h"
#include "games/betting/GMDialogSettingLieng.h"
#include "games/betting/GMFrameBet.h"
#include "games/lieng/GMLiengBuyIn.h"
#include "games/lieng/GMLiengParse.h"
#include "games/lieng/GMLiengPopupOpenCard.h"
#include "games/lieng/GMLiengRules.h"
#include "games/lieng/GMLiengView.h"
#include "games/betting/GMSliderBet.h"
#include "games/phom_maubinh/GMSeatOrder.h"
#include "net/GMCommandID.h"
#include "net/GMJsonMessageData.h"
#include "net/GMSendData.h"
#include "ui/GMActionText.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMCheckBoxFrame.h"

namespace {

constexpr engine::Color4B kBlack{0, 0, 0, 255};
constexpr int kTagCallLabel = 0;

GMAudio* audio() { return GMAudio::getInstance(); }
GMCommon* common() { return GMCommon::getInstance(); }
GMSendData* send() { return GMSendData::getInstance(); }
double myId() { return GMCommon::getInstance()->meData.userId; }
std::string text(const char* key) { return GMCommon::getInstance()->getStringforKey(key); }

// Whole seconds of a turn given in ms, within what a turn timer can show.
float turnSeconds(int ms) { return static_cast<float>(std::clamp(ms / 1000, 0, 600)); }

double& balanceInUse() {
  GM_ME_Data& me = GMCommon::getInstance()->meData;
  return me.isRealMoney ? me.money : me.moneyFree;
}

GMUserData userOf(const GMLiengParse::User& u) {
  GMUserData d;
  d.userId = u.id;
  d.userName = u.name;
  d.avatar = u.avatar;
  d.money = u.money;
  d.isReady = false;
  d.isOwner = u.owner;
  d.isWaiting = u.waiting;
  d.seatValue = u.value;
  d.inGame = u.playing;
  d.value1 = u.lastAction;
  d.number1 = u.moneyStart;
  d.number2 = u.bet;
  d.text6 = u.cards;
  return d;
}

}  // namespace

GMLiengScene* GMLiengScene::create() {
  auto* scene = new (std::nothrow) GMLiengScene();
  return engine::autoreleaseOrDelete(scene, scene && scene->init());
}

GMLiengScene::~GMLiengScene() {
  for (GMCard* card : turned_) card->release();
  for (GMButtonFrame* button : buttons_) button->release();
}

bool GMLiengScene::init() {
  if (!GMBaseGameScene::init()) return false;
  ownerId_ = -1;
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
  listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
  isTouch_ = true;
  return true;
}

// ---- layout ------------------------------------------------------------------------------------

GMButtonFrame* GMLiengScene::createButton(int kind, const std::string& caption, std::function<void()> callback) {
  const std::string key = kind < 0 ? kKeyPoker : kind == 10 ? kKeyLieng : kKeyPhom;
  const std::string frame = kind < 0    ? "ico_save_money.png"
                            : kind == 10 ? "lieng_btnLat.png"
                                         : "phom_button_" + std::to_string(kind) + ".png";
  GMButtonFrame* button = GMButtonFrame::create(key, frame, key, frame);
  if (!button) return nullptr;
  if (kind >= 0) {
    button->setCascadeOpacityEnabled(true);
    if (engine::Label* label = engine::Label::createWithTTF(caption, kFontSystem2BigBold, kind == 10 ? 30 : 24)) {
      label->enableOutline(kBlack, 2);
      label->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
      button->addChild(label, 0, kTagCallLabel);
    }
  }
  button->addTouchEventListener([button, callback = std::move(callback)](engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (button->getOpacity() < 200) return;
    using T = engine::ui::Widget::TouchEventType;
    button->setScale(type == T::BEGAN ? 1.05f : 1.0f);
    if (type == T::ENDED && callback) callback();
  });
  addChild(button, 3);
  button->setVisible(false);
  button->setPosition({640, -400});
  button->retain();
  buttons_.push_back(button);
  return button;
}

void GMLiengScene::initButtonUI() {
  const engine::Size size = getVisibleSize();
  const float w = size.width, h = size.height;
  auto place = [](GMButtonFrame* b, float x, float y) {
    if (!b) return;
    b->setPosition({x, y});
    b->setLocalZOrder(199);
  };
  place(btnLat_ = createButton(10, text("btnLatBai"), [this] { callbackBtnLatBai(); }), w / 2 + 120, 110);
  place(btnTo_ = createButton(2, text("btnTo"), [this] { callbackBtnTo(); }), w - 100, h / 2 - 350);
  // 220 px left of the raise button: the table's buttons are 200 px wide, and closer the raise
  // button would hide under the call button.
  place(btnTheo_ = createButton(3, text("btnTheo"), [this] { callbackBtnTheo(); }), w - 320, h / 2 - 350);
  place(btnBo_ = createButton(1, text("btnUp"), [this] { callbackBtnBo(); }), 100, h / 2 - 350);
  if ((slider_ = GMSliderBet::create())) {
    slider_->setCallbackSliderBet([this](double value) { callbackSliderBet(value); });
    slider_->setPosition(w - slider_->getContentSize().width, 150);
    addChild(slider_, 8);
  }
  view_.buildPot(w);
  place(btnSave_ = createButton(-1, "", [this] { callbackBtnSaveMoney(); }), w / 2 - 90, 120);
}

void GMLiengScene::createCheckbox() {
  const float w = getVisibleSize().width;
  auto box = [this](const std::string& caption, float x, float y) -> GMCheckBoxFrame* {
    GMCheckBoxFrame* b = GMCheckBoxFrame::create(kKeyRes, "remember1.png", kKeyRes, "remember2.png");
    if (!b) return nullptr;
    b->setPosition({x, y});
    b->setVisible(false);
    addChild(b, 3);
    if (engine::Label* label = engine::Label::createWithTTF(caption, kFontSystem2BigBold, 36)) {
      label->setAnchorPoint({0, 0.5f});
      label->setPosition(75, 28);
      label->enableOutline(kBlack, 2);
      label->setTextColor(kColorEffectText);
      b->addChild(label);
    }
    boxes_.push_back(b);
    return b;
  };
  using E = engine::ui::CheckBox::EventType;
  if ((boxFold_ = box(text("btnUp"), 100, 50)))
    boxFold_->addEventListener([this](engine::Ref*, E e) { onAutoFold(e == E::SELECTED); });
  if ((boxCall_ = box(text("cb_theo_moi_cuoc"), w - 220, 50)))
    boxCall_->addEventListener([this](engine::Ref*, E e) { onAutoCall(e == E::SELECTED); });
}

void GMLiengScene::onEnter() {
  setEnableReadyButton(false);
  GMBaseGameScene::onEnter();
  lastBet_ = myRaise_ = winner_ = 0;
  myCards_.clear();
  if (built_) return;
  built_ = true;
  const engine::Size size = getVisibleSize();
  const engine::Vec2 centre{size.width / 2, size.height / 2};
  view_.buildFelt(common()->GetCurrentZone(), centre);

  for (int i = 0; i < kSeats; ++i) {
    GMBaCayUser* seat = GMBaCayUser::create();
    if (!seat) continue;
    addChild(seat, 3);
    seat->setPosition(kSeatPlaces[i]);
    seat->setIndex(i);
    seat->setCallBackOnSitdown([this] { cbMySitDown(); });
    seat->setCallBackOnStandup([this](GMBaseUser* s) { cbUserStandup(s); });
    seat->setCallBackOnInvite([this](GMBaseUser* s) { cbInvite(s); });
    seat->setCallBackOnInfo([this](GMBaseUser* s) { cbInFo(s); });
    seat->setDefaulPosCardHand(kHandPlaces[i]);
    common()->autoScaleNode(seat);
    seats_.push_back(seat);
    view_.addFrame(i, kBetPlaces[i]);
  }

  view_.buildTexts(text("binh_will_start"), size.width);
  if ((buyIn_ = GMLiengBuyIn::create())) {
    buyIn_->setPosition(centre);
    buyIn_->setCallBackOnAgree([this] { onAgreeBuyIn(); });
    buyIn_->setCallBackOnClose([this] { callBackDialogExtendOnClose(); });
    addChild(buyIn_, kZoderShadowExtend + 1);
  }
  if ((openCard_ = GMLiengPopupOpenCard::create())) {
    openCard_->setPosition(centre);
    openCard_->setCallBackOnChoiceCard([this](int id, int position) { callback_LatBai(id, position); });
    addChild(openCard_, 8);
  }
  isTouch_ = false;
  view_.clearChips();
  lastChipCount_ = 0;
  if ((dealer_ = GMCardInGameBaCay::create())) {
    dealer_->setCallbackAfterDealCard([this] { callbackAfterDealCard(); });
    addChild(dealer_, 4);
    dealer_->initListCard();
  }
  initButtonUI();
  createCheckbox();
  alwaysCall_ = alwaysFold_ = isOut_ = registerOut_ = isBuyEndGame_ = false;
  firstTurn_ = true;
  addGMEventUpdateDisPlayMoney();
  // Until a table state says otherwise every seat is free to take.
  showSitDownSlots();
}

void GMLiengScene::showSitDownSlots() { BettingSeats::showSitDownSlots(seats_, me_); }

void GMLiengScene::takeTable(bool realMoney, const std::vector<GMLiengParse::User>& users) {
  disPlayTable(tableNumber_, bet_, realMoney);
  GMLiengBuyIn::lminMoney = 2 * bet_;
  std::vector<GMUserData> records;
  for (const auto& u : users) records.push_back(userOf(u));
  if (!users.empty()) ownerId_ = users.front().id;
  addUser(records);
  if (me_) common()->meData.tableId = tableId_;
}

void GMLiengScene::registerGMEvent() {
  GMBaseGameScene::registerGMEvent();
  using Handler = void (GMLiengScene::*)(GMJsonMessage);
  const std::pair<const char*, Handler> handlers[] = {
      {cmdEnterTableNew, &GMLiengScene::onGMEventEnterTableNew}, {cmdDataTableGuest, &GMLiengScene::onGMEventDataTableGuest},
      {cmdUserLeaveTable, &GMLiengScene::onGMEventUserLeaveTable}, {cmdUserSitDown, &GMLiengScene::onGMEventUserSitDown},
      {cmdUserReady, &GMLiengScene::onGMEventUserReady},         {cmdStartGame, &GMLiengScene::onGMEventSTARTGAME},
      {cmdEndGame, &GMLiengScene::onGMEventENDGAME},             {cmdReconnect, &GMLiengScene::onGMEventReconnect},
      {cmdLatBai, &GMLiengScene::onGMEventLatBai},               {cmdBet, &GMLiengScene::onGMEventBET},
      {cmdBringMoney, &GMLiengScene::onGMEventSaveMoney},        {cmdForceOut, &GMLiengScene::onGMEventForceOut},
      {cmdChat, &GMLiengScene::onGMEventChat},
  };
  for (const auto& [cmd, handler] : handlers)
    addGMEvent(cmd, [this, handler = handler](GMJsonMessage m) { (this->*handler)(std::move(m)); });
}

// ---- seats -------------------------------------------------------------------------------------

int GMLiengScene::getNumberUserReady() const {
  return countSeats(seats_, [](const GMUserData& u) { return u.isReady; });
}

int GMLiengScene::getNumberUserPlaying() const {
  return static_cast<int>(std::count_if(seated_.begin(), seated_.end(), [](GMBaCayUser* s) { return s->getGMUserData().inGame; }));
}

GMBaCayUser* GMLiengScene::getUserPre(GMBaCayUser* seat) const {
  if (!seat || seated_.size() < 2) return nullptr;
  auto it = std::find(seated_.begin(), seated_.end(), seat);
  if (it == seated_.end()) return nullptr;
  return it == seated_.begin() ? seated_.back() : *(it - 1);
}

bool GMLiengScene::isMePlaying() const { return me_ && me_->getGMUserData().inGame; }

void GMLiengScene::setValueBetUser(GMBaCayUser* seat, double amount) {
  if (seat) view_.showStake(seat->getIndex(), amount);
}

void GMLiengScene::onMySitDownSuccess() { BettingSeats::showInvites(seats_); }

void GMLiengScene::cbMySitDownSuccess() {
  forceCloseAllDialog();
  onMySitDownSuccess();
}

void GMLiengScene::switchOwnerTable(double id) {
  if (!(id > 0)) return;
  const double former = ownerId_;
  ownerId_ = id;
  if (isPlaying_ && !endShown_) return;
  if (former != id) BettingSeats::markOwner(findUserbyID(former), false);
  GMBaCayUser* owner = findUserbyID(id);
  BettingSeats::markOwner(owner, true);
  if (owner && owner == me_) {
    showBtnReady(false, false);
    if (getNumberUserReady() > 0) showBtnReady(true, true);
    for (GMButtonFrame* b : buttons_) b->setVisible(false);
  }
}

void GMLiengScene::swap2UserPhom(GMBaCayUser* a, GMBaCayUser* b) { BettingSeats::swapPlaces(a, b); }

std::vector<GMBaCayUser*> GMLiengScene::smartSortUser() const { return ::smartSortUser(seated_, me_); }

void GMLiengScene::refreshDisplayUser() { BettingSeats::arrangeSeats(smartSortUser(), seats_, me_, isPlaying_, kSeatPlaces[0]); }

void GMLiengScene::resetAllUser() { BettingSeats::clearSeats(seats_, seated_); }

void GMLiengScene::addUser(const std::vector<GMUserData>& users) {
  me_ = BettingSeats::seatUsers(users, seats_, seated_, myId());
  refreshDisplayUser();
}

void GMLiengScene::showTextWait(bool show) {
  if (me_) view_.showWait(show, text("binh_will_start"));
}

void GMLiengScene::showTextTimeEnd(bool show, int seconds, float delay) { view_.showCountdown(show, seconds, delay); }

void GMLiengScene::hidenUI() {
  for (GMButtonFrame* b : buttons_) b->setVisible(false);
  if (btnLat_) btnLat_->setVisible(true);
  showTextWait(false);
  showTextTimeEnd(false, 0, 0);
  if (slider_) slider_->setVisible(false);
}

void GMLiengScene::dim() { shadow_appearanceExtend(); }

void GMLiengScene::onAgreeBuyIn() {
  if (!buyIn_) return;
  const double amount = buyIn_->getValue();
  if (isBuyEndGame_) {
    send()->requestBringMoney(tableId_, amount);
    isBuyEndGame_ = false;
  } else if (buyIn_->isBuyInMode()) {
    if (!seated_.empty())
      send()->sitDown(tableId_, amount);
    else
      send()->enterNewTable(common()->meData.tableValue, tableNumber_, GMLiengBuyIn::lminMoney / 2, amount);
    showDialogWaiting();
  } else {
    send()->requestBringMoney(tableId_, amount);
  }
}

void GMLiengScene::cbMySitDown() {
  if (buyIn_ && buyIn_->showBuyInBox(bet_, true)) dim();
}

void GMLiengScene::callbackBtnSaveMoney() {
  if (buyIn_ && buyIn_->showBuyInBox(bet_, false)) dim();
  audio()->buttonClick();
}

void GMLiengScene::cbUserStandup(GMBaseUser* seat) {
  if (BettingSeats::standUp(seat, me_)) {
    me_ = nullptr;
    leaveToLobby();
    return;
  }
  if (me_ && getNumberUser() == 1) {
    for (GMButtonFrame* b : buttons_) b->setVisible(false);
    me_->getGMUserData().isOwner = true;
    ownerId_ = myId();
  }
}

void GMLiengScene::leaveToLobby() { backToLobby(""); }

void GMLiengScene::onGameSetting() {
  if (slider_ && slider_->isVisible()) return;
  GMDialogSettingLieng::showOver(this, ownerId_ == myId());
}

void GMLiengScene::standUpOther(double userId) {
  GMBaCayUser* seat = userId > 0 ? findUserbyID(userId) : nullptr;
  if (!seat) {
    engine::log("+++ removeUserObServer +++");
    removeUserObServer(userId);
    return;
  }
  seat->onUserStandUpNotResetCards();
  std::erase(seated_, seat);
  if (!isPlaying_) refreshDisplayUser();
  audio()->userLeaveTable();
}

// ---- table events ------------------------------------------------------------------------------

void GMLiengScene::onGMEventEnterTableNew(GMJsonMessage message) {
  const std::string body = message.readDataReceiver();
  if (!message.getSuccess()) {
    showDialogServer(body, [this] {
      const double table = tableId_;
      leaveToLobby();
      send()->leaveTable(table);
    });
    return;
  }
  const GMBaCayParse::NewTable t = GMBaCayParse::newTable(body);
  isPlaying_ = false;
  tableId_ = t.tableId;
  common()->meData.tableId = tableId_;
  bet_ = t.tableBet;
  tableNumber_ = t.tableNumber;
  disPlayTable(tableNumber_, bet_, t.realMoney);
  if (seats_.empty()) return;
  resetAllUser();
  me_ = seats_[0];
  GMUserData user;
  user.userId = myId();
  user.userName = common()->meData.displayName;
  user.money = t.money;
  user.isReady = false;
  user.isOwner = true;
  user.isWaiting = false;
  ownerId_ = user.userId;
  me_->onUserSitdownSuccess(user);
  me_->refreshStatus();
  me_->setMoneyStart(t.money);
  seated_.push_back(me_);
  cbMySitDownSuccess();
  forceCloseAllDialog();
}

void GMLiengScene::onGMEventDataTableGuest(GMJsonMessage message) {
  const std::string body = message.readDataReceiver();
  if (!message.getSuccess()) {
    const bool nobody = seated_.empty();
    showDialogServer(GMBaCayParse::failText(body), [this, nobody] {
      if (!nobody) return;
      const double table = tableId_;
      leaveToLobby();
      send()->leaveTable(table);
    });
    return;
  }
  onReset();
  const GMLiengParse::TableState t = GMLiengParse::tableState(body, myId());
  if (!t.valid) {
    forceCloseAllDialog();
    return;
  }
  tableId_ = t.tableId;
  bet_ = t.tableBet;
  isPlaying_ = t.inPlay;
  maxUsers_ = t.seats;
  tableText_ = t.text;
  tableNumber_ = t.tableNumber;
  takeTable(t.realMoney, t.users);
  double pot = 0;
  for (const auto& u : t.users) pot += u.bet;
  for (GMBaCayUser* seat : seated_) seat->setMoneyStart(seat->getGMUserData().money + seat->getGMUserData().number2);
  if (isPlaying_) {
    runUpdateMoneyCenterPot(pot);
    for (GMBaCayUser* seat : seated_) {
      if (!seat->getGMUserData().inGame) continue;
      if (dealer_) dealer_->onGuestConnect(seat);
      setValueBetUser(seat, seat->getGMUserData().number2);
      showStatus(seat, seat->getGMUserData().value1);
    }
  }
  showSitDownSlots();
  if (!isPlaying_ && getNumberUser() > 1 && me_ && !me_->getGMUserData().isWaiting) showTextWait(true);
  forceCloseAllDialog();
}

void GMLiengScene::onGMEventUserLeaveTable(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  const GMBaCayParse::Leave leave = GMBaCayParse::leave(message.readDataReceiver());
  if (leave.kind != 0) {
    if (leave.userId != myId()) return;
    forceCloseAllDialog();
    registerOut_ = true;
    showGMToast(text(leave.kind == 1 ? "register_leave_table" : "cancel_leave_table"));
    return;
  }
  if (leave.userId == myId()) {
    me_ = nullptr;
    leaveToLobby();
    return;
  }
  standUpOther(leave.userId);
  switchOwnerTable(leave.newOwnerId);
  if (!isPlaying_ && getNumberUser() <= 1) showTextWait(false);
}

void GMLiengScene::onGMEventUserSitDown(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  const GMBaCayParse::SitDown s = GMBaCayParse::sitDown(message.readDataReceiver());
  if (!(s.id > 0)) return;
  if (GMBaCayUser* seated = findUserbyID(s.id)) {
    BettingSeats::keepSeat(seated, leavers_, seated_);
    return;
  }
  audio()->userJoinTable();
  GMUserData user = BettingSeats::newcomer(s, isPlaying_);
  if (GMBaCayUser* seat = findUserbyID(0)) {
    seated_.push_back(seat);
    seat->onUserSitdownSuccess(user);
    seat->refreshStatus();
    seat->setMoneyStart(s.money);
    if (!isPlaying_ || s.id == myId()) {
      refreshDisplayUser();
    } else {
      std::string line = "user in Desk : ";
      for (GMBaCayUser* other : seats_) line += other->getGMUserData().userName + "| ";
      engine::log("%s", line.c_str());
    }
    if (s.id == myId()) {
      me_ = seat;
      cbMySitDownSuccess();
      if (isPlaying_) refreshDisplayUser();
    }
  } else {
    observers_.push_back(user);
  }
  if (!isPlaying_ && getNumberUser() > 1 && me_) showTextWait(true);
}

void GMLiengScene::onGMEventUserReady(GMJsonMessage message) {
  const std::string body = message.readDataReceiver();
  if (!message.getSuccess()) {
    showDialogServer(body, nullptr);
    return;
  }
  GMJsonMessageData fields(body);
  const double id = fields.readDouble();
  const bool ready = fields.readBool();
  if (GMBaCayUser* seat = id > 0 ? findUserbyID(id) : nullptr) {
    seat->getGMUserData().isReady = ready;
    seat->refreshStatus();
  }
  if (me_ && ownerId_ == myId() && getNumberUserReady() > 0) showBtnReady(true, true);
}

void GMLiengScene::onGMEventForceOut(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  const GMBaCayParse::ForceOut f = GMBaCayParse::forceOut(message.readDataReceiver());
  if (f.userId == myId()) {
    OwerKickedMe();
    return;
  }
  standUpOther(f.userId);
  switchOwnerTable(f.newOwnerId);
  if (!isPlaying_ && getNumberUser() < 2) showTextWait(false);
  showGMToast(ownerId_ == myId() ? f.name + " " + text("MeKickUser") : f.message);
}

void GMLiengScene::onGMEventChat(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  showChatOverSeat(message.readDataReceiver(), seats_);
}

void GMLiengScene::onGMEventSaveMoney(GMJsonMessage message) {
  const std::string body = message.readDataReceiver();
  if (!message.getSuccess()) {
    showDialogServer(GMBaCayParse::failText(body), nullptr);
    return;
  }
  const GMLiengParse::Saved s = GMLiengParse::saved(body);
  GMBaCayUser* seat = s.userId > 0 ? findUserbyID(s.userId) : nullptr;
  if (!seat) return;
  seat->effectUpdateMoney(seat->getGMUserData().money, s.money);
  seat->getGMUserData().money = s.money;
  seat->setMoneyStart(s.money);
}

void GMLiengScene::showKnownCards(GMBaCayUser* seat, const std::string& cards) {
  if (!dealer_ || cards.empty()) return;
  const std::vector<std::string> ids = GMLiengParse::cardIds(cards);
  const std::vector<GMBaCayCard*> hand = dealer_->listCardHandByID(seat->getIndex());
  for (size_t i = 0; i < hand.size() && i < ids.size(); ++i) {
    const int id = GMJsonMessageData::toInt(ids[i]);
    if (hand[i]->getIndex() < 1 && id > 0) hand[i]->setIndex_Swicth_TEP_BICH(id);
  }
}

void GMLiengScene::onGMEventReconnect(GMJsonMessage message) {
  const std::string body = message.readDataReceiver();
  if (!message.getSuccess()) {
    showDialogServer(GMBaCayParse::failText(body), nullptr);
    return;
  }
  const GMLiengParse::Rejoin r = GMLiengParse::rejoin(body);
  if (!r.valid) {
    forceCloseAllDialog();
    return;
  }
  bet_ = r.tableBet;
  tableId_ = r.tableId;
  tableNumber_ = r.tableNumber;
  maxUsers_ = r.seats;
  isPlaying_ = r.inPlay;
  currentTurn_ = r.currentTurn;
  takeTable(r.realMoney, r.users);
  std::vector<GMLiengRules::Better> bets;
  for (const auto& u : r.users) bets.push_back({u.id, u.bet, u.playing, u.lastAction == GMLiengRules::kFold});
  for (GMBaCayUser* seat : seated_) seat->setMoneyStart(seat->getGMUserData().number1);
  if (isPlaying_) {
    // The player's own ids stay his cards, so he can still turn them up.
    myCards_ = r.myCards;
    myCardIds_ = GMLiengParse::cardIds(r.myCards);
    if (dealer_) dealer_->onMeReconnect(seated_, r.myCards);
    runUpdateMoneyCenterPot(r.pot);
    lastBet_ = GMLiengRules::toMatchAfterRejoin(bets, myId());
    for (GMBaCayUser* seat : seated_) {
      const GMUserData& u = seat->getGMUserData();
      if (!u.inGame) continue;
      setValueBetUser(seat, u.number2);
      showStatus(seat, u.value1);
      if (u.value1 == GMLiengRules::kFold) seat->setIsFold(true);
      if (u.value1 != 0 && u.value1 != GMLiengRules::kYield) firstTurn_ = false;
      if (seat != me_) showKnownCards(seat, u.text6);
      if (u.userId != currentTurn_) continue;
      if (seat != me_) {
        seat->turnMe(turnSeconds(r.turnMs));
        if (me_) showBoxes();
      } else {
        myTurn(lastBet_, 0);
      }
    }
  }
  showSitDownSlots();
  if (!isPlaying_ && getNumberUser() > 1) showTextWait(true);
  forceCloseAllDialog();
}

// ---- reset, background -------------------------------------------------------------------------

void GMLiengScene::onReset() {
  stopAllActions();
  view_.clearBadges();
  view_.clearChips();
  if (openCard_ && openCard_->isVisible()) {
    openCard_->stopAllActions();
    openCard_->setVisible(false);
    openCard_->setIsTouch(false);
  }
  isBuyEndGame_ = registerOut_ = false;
  for (int tag : {kTagBlock, 3, 777})
    while (engine::Node* child = getChildByTag(tag)) child->removeFromParent();
  isTouch_ = true;
  view_.blankPot();
  hidenUI();
  alwaysCall_ = alwaysFold_ = false;
  for (GMCheckBoxFrame* box : boxes_) {
    box->setVisible(false);
    box->setSelected(false);
  }
  lastChipCount_ = 0;
  for (GMCard* card : turned_) card->release();
  turned_.clear();
  if (btnLat_) {
    btnLat_->setVisible(false);
    btnLat_->setOpacity(255);
  }
  view_.showPot(false);
  endShown_ = false;
  isPlaying_ = false;
  lastBet_ = myRaise_ = 0;
  myCardIds_.clear();
  myCards_.clear();
  dealt_ = false;
  firstTurn_ = true;

  bool meLeaves = false;
  for (GMBaCayUser* seat : leavers_) {
    seat->onUserStandUpNotResetCards();
    std::erase(seated_, seat);
    if (seat == me_) {
      meLeaves = true;
      break;
    }
  }
  if (me_ && !meLeaves && bet_ > me_->getGMUserData().money) {
    if (buyIn_ && buyIn_->rememberSelected()) {
      send()->requestBringMoney(tableId_, 5 * bet_);
    } else if (buyIn_ && buyIn_->showBuyInBox(bet_, true)) {
      isBuyEndGame_ = true;
      dim();
    }
  }
  if (meLeaves) {
    me_ = nullptr;
    leavers_.clear();
    leaveToLobby();
    return;
  }
  if (me_ && btnSave_) btnSave_->setVisible(true);
  leavers_.clear();
  for (const GMUserData& user : observers_) {
    GMBaCayUser* seat = findUserbyID(0);
    if (!seat) break;
    seated_.push_back(seat);
    seat->onUserSitdownSuccess(user);
    seat->setMoneyStart(user.money);
  }
  observers_.clear();
  refreshDisplayUser();
  view_.clearFrames();
  if (dealer_) dealer_->resetCardEndGame();
  for (GMBaCayUser* seat : seats_) {
    seat->onResetGame_Lieng();
    if (seat->getGMUserData().userId > 0 && seat->getGMUserData().userId == ownerId_) seat->getGMUserData().isOwner = true;
    seat->refreshStatus();
  }
  if (getNumberUser() >= 2) showTextWait(true);
}

void GMLiengScene::applicationDidEnterBackground() {
  if (registerOut_ || isOut_) return;
  const double table = tableId_;
  if (!isMePlaying()) leaveToLobby();
  if (table > 0) send()->leaveTable(table);
  isOut_ = true;
}

void GMLiengScene::applicationWillEnterForeground() {
  isOut_ = false;
  if (endShown_) onReset();
  if (!registerOut_ && isMePlaying()) send()->leaveTable(tableId_);
}

// ---- the game ----------------------------------------------------------------------------------

void GMLiengScene::blockTouchByTime(float seconds) {
  isTouch_ = false;
  stopActionByTag(kTagBlock);
  engine::Action* unblock =
      engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create([this] { isTouch_ = true; }));
  unblock->setTag(kTagBlock);
  runAction(unblock);
}

void GMLiengScene::onGMEventSTARTGAME(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  if (endShown_) onReset();
  if (btnSave_) btnSave_->setVisible(false);
  showTextWait(false);
  isPlaying_ = true;
  view_.showPot(true);
  const GMLiengParse::Start s = GMLiengParse::start(message.readDataReceiver());
  currentTurn_ = s.firstId;
  myCards_ = s.myCards;
  myCardIds_ = s.myCardIds;
  myPoint_ = s.myPoint;
  audio()->bacay_start();
  if (s.players.size() < 2) return;
  std::vector<GMBaCayUser*> players;
  for (double id : s.players) {
    GMBaCayUser* seat = id > 0 ? findUserbyID(id) : nullptr;
    if (!seat || std::find(players.begin(), players.end(), seat) != players.end()) continue;
    GMUserData& u = seat->getGMUserData();
    u.isWaiting = false;
    u.inGame = true;
    u.isReady = false;
    seat->refreshStatus();
    players.push_back(seat);
    std::erase(seated_, seat);
    seat->setMoneyStart(u.money);
    const double after = std::max(0.0, u.money - bet_);
    seat->effectUpdateMoney(u.money, after);
    u.money = after;
    setValueBetUser(seat, bet_);
  }
  for (GMBaCayUser* seat : seated_) {
    GMUserData& u = seat->getGMUserData();
    u.isWaiting = true;
    u.inGame = false;
    u.isReady = false;
    seat->refreshStatus();
  }
  players.insert(players.end(), seated_.begin(), seated_.end());
  seated_ = players;
  refreshDisplayUser();
  runUpdateMoneyCenterPot(bet_ * getNumberUserPlaying());
  if (dealer_) {
    dealer_->setDealCard(seats_, myCards_);
    dealer_->dealCard();
  }
  blockTouchByTime(1.75f);
  if (GMBaCayUser* first = findUserbyID(currentTurn_)) first->turnMe(turnSeconds(s.turnMs));
}

void GMLiengScene::showBoxes() {
  if (!isMePlaying()) return;
  if (boxFold_) {
    boxFold_->setVisible(true);
    boxFold_->setSelected(alwaysFold_);
  }
  if (boxCall_) {
    boxCall_->setVisible(true);
    boxCall_->setSelected(alwaysCall_);
  }
}

void GMLiengScene::hideBoxes() {
  for (GMCheckBoxFrame* box : boxes_) box->setVisible(false);
}

void GMLiengScene::callbackAfterDealCard() {
  if (!isMePlaying()) return;
  runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::CallFunc::create([this] {
    if (!isMePlaying() || endShown_) return;
    showBoxes();
    if (currentTurn_ == myId()) myTurn(0, 0);
    showPoint(me_, myPoint_);
    if (btnLat_) {
      btnLat_->setVisible(true);
      btnLat_->setOpacity(turned_.size() >= 2 ? 150 : 255);
    }
  })));
}

std::string GMLiengScene::callButtonText() const {
  auto* label = btnTheo_ ? dynamic_cast<engine::Label*>(btnTheo_->getChildByTag(kTagCallLabel)) : nullptr;
  return label ? label->getString() : "";
}

void GMLiengScene::myTurn(double amount, int) {
  if (!isMePlaying()) return;
  if (openCard_ && openCard_->isVisible()) {
    openCard_->stopAllActions();
    openCard_->setVisible(false);
    openCard_->setIsTouch(false);
  }
  for (GMButtonFrame* b : buttons_) {
    b->setVisible(true);
    b->setOpacity(255);
  }
  hideBoxes();
  if (auto* label = btnTheo_ ? dynamic_cast<engine::Label*>(btnTheo_->getChildByTag(kTagCallLabel)) : nullptr)
    label->setString(text(firstTurn_ ? "btnNhuong" : "btnCall"));
  if (btnSave_) btnSave_->setVisible(false);
  if (btnLat_ && turned_.size() >= 2) btnLat_->setOpacity(150);
  std::vector<double> opponents;
  for (GMBaCayUser* seat : seated_)
    if (seat != me_ && seat->getGMUserData().inGame && !seat->getIsFold()) opponents.push_back(seat->getGMUserData().money);
  const double money = me_->getGMUserData().money;
  const GMLiengRules::RaiseRange range = GMLiengRules::raiseRange(bet_, money, amount, lastBet_, opponents);
  if (slider_) {
    slider_->setVisible(range.offered);
    if (range.offered) slider_->setRaiseMoney(range.lower, range.upper);
  }
  const bool canRaise = range.offered && slider_ && amount < slider_->getValue();
  if (btnTo_) btnTo_->setOpacity(canRaise ? 255 : 150);
}

void GMLiengScene::callbackSliderBet(double value) {
  engine::log("betValue: %.0f", value);  // whole numbers, as the text always read
  if (me_ && currentTurn_ == myId() && btnTo_) btnTo_->setOpacity(value <= 0 ? 150 : 255);
}

void GMLiengScene::callbackBtnTo() {
  hidenUI();
  const double value = slider_ ? slider_->getValue() : 0;
  myRaise_ = value > 0 ? value : bet_;
  send()->bet(kGameId, tableId_, myRaise_);
  if (me_) me_->nextTURN();
  audio()->buttonClick();
}

void GMLiengScene::callbackBtnTheo() {
  hidenUI();
  send()->bet(kGameId, tableId_, 0);
  if (me_) me_->nextTURN();
  audio()->buttonClick();
}

void GMLiengScene::callbackBtnBo() {
  hidenUI();
  if (btnLat_) btnLat_->setVisible(false);
  send()->bet(kGameId, tableId_, -1);
  if (me_) me_->nextTURN();
  audio()->buttonClick();
}

void GMLiengScene::onAutoFold(bool selected) {
  alwaysFold_ = selected;
  if (selected && boxCall_ && boxCall_->isSelected()) {
    boxCall_->setSelected(false);
    alwaysCall_ = false;
  }
}

void GMLiengScene::onAutoCall(bool selected) {
  alwaysCall_ = selected;
  if (selected && boxFold_ && boxFold_->isSelected()) {
    boxFold_->setSelected(false);
    alwaysFold_ = false;
  }
}

void GMLiengScene::callbackBtnLatBai() {
  if (openCard_ && !openCard_->getIsTouch()) openCard_->showView(myCards_, turned_);
  audio()->buttonClick();
}

void GMLiengScene::callback_LatBai(int cardId, int position) {
  if (turned_.size() >= 2) return;
  if (GMBaCayCard* card = dealer_ ? dealer_->getMyCardByID(cardId) : nullptr) {
    if (std::find(turned_.begin(), turned_.end(), card) != turned_.end()) return;
    card->runAction(engine::MoveBy::create(0.2f, {0, 20}));
    card->retain();
    turned_.push_back(card);
  }
  send()->latBai(tableId_, cardId, position);
  if (turned_.size() >= 2 && btnLat_) btnLat_->setOpacity(150);
  audio()->buttonClick();
}

void GMLiengScene::onGMEventLatBai(GMJsonMessage message) {
  const std::string body = message.readDataReceiver();
  if (!message.getSuccess()) {
    showDialogServer(GMBaCayParse::failText(body), nullptr);
    return;
  }
  const GMLiengParse::Turned t = GMLiengParse::turned(body);
  GMBaCayUser* seat = t.userId > 0 ? findUserbyID(t.userId) : nullptr;
  if (!seat || !dealer_) return;
  const std::vector<GMBaCayCard*> hand = dealer_->listCardHandByID(seat->getIndex());
  if (t.position < 0 || t.position >= static_cast<int>(hand.size()) || !hand[static_cast<size_t>(t.position)]) return;
  hand[static_cast<size_t>(t.position)]->setIndex_Swicth_TEP_BICH(t.cardId);
  audio()->bacay_latbai();
}

void GMLiengScene::onGMEventBET(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  const GMLiengParse::Bet b = GMLiengParse::bet(message.readDataReceiver());
  engine::log("curCallMoney: %f", b.amount);
  engine::log("minCurCallMoney: %f", b.minAmount);
  engine::log("type: %d", b.type);
  engine::log("totalCallCurPlayer: %f", b.userTotal);
  engine::log("totalCallTable: %f", b.pot);
  engine::log("lCurTurn: %.0f", b.nextId);
  engine::log("lastBetMoney: %f", b.toMatch);
  engine::log("totalRoundCurrPlayer: %d", b.roundOfUser);
  currentTurn_ = b.nextId;
  lastBet_ = b.toMatch;
  runUpdateMoneyCenterPot(b.pot);
  int type = b.type;
  if (GMBaCayUser* seat = b.userId > 0 ? findUserbyID(b.userId) : nullptr) {
    seat->nextTURN();
    double after = seat->getMoneyStart() - b.userTotal;
    if (after <= 0) after = 0;
    const bool allIn = after == 0 && type >= 0;
    const GMLiengRules::Shown shown = GMLiengRules::showBet(firstTurn_, type, allIn);
    showStatus(seat, shown.badge);
    if (shown.chips) runEffectChipIn(seat, b.amount, type);
    firstTurn_ = shown.firstTurn;
    if (allIn) type = GMLiengRules::kAllIn;
    if (type >= 0 || shown.badge == GMLiengRules::kYield) {
      seat->effectUpdateMoney(seat->getGMUserData().money, after);
      seat->getGMUserData().money = after;
    }
    setValueBetUser(seat, b.userTotal);
    if (type < 0) {
      seat->setIsFold(true);
      if (seat == me_) {
        hidenUI();
        if (btnLat_) btnLat_->setOpacity(150);
        if (dealer_)
          for (GMBaCayCard* card : dealer_->listCardHandByID(0)) card->enableShadown(true);
      } else if (dealer_) {
        dealer_->upBai(seat);
      }
    }
    if (isMePlaying() && seat != me_) showBoxes();
  }
  if (GMBaCayUser* next = b.nextId > 0 ? findUserbyID(b.nextId) : nullptr) next->turnMe(20);
  if (me_ && b.nextId == myId()) {
    if (alwaysCall_) {
      runAction(engine::Sequence::create(engine::DelayTime::create(1), engine::CallFunc::create([this] { callbackBtnTheo(); })));
      return;
    }
    if (alwaysFold_) {
      runAction(engine::Sequence::create(engine::DelayTime::create(1), engine::CallFunc::create([this] { callbackBtnBo(); })));
      return;
    }
    myTurn(lastBet_, type);
  }
  if (type != 0) firstTurn_ = false;
}

// ---- badges and effects ------------------------------------------------------------------------

void GMLiengScene::showStatus(GMBaCayUser* seat, int type) {
  if (!seat || type < -1 || GMLiengRules::actionFrame(type).empty()) return;
  seat->dimAvatar(false);
  view_.showBadge(seat->getPosition(), type);
}

void GMLiengScene::showPoint(GMBaCayUser* seat, int point) {
  if (!seat || point < 0) return;
  const int index = std::clamp(seat->getIndex(), 0, kSeats - 1);
  const engine::Vec2 shift = index == 0 && seat == me_ ? engine::Vec2{42, 15} : engine::Vec2{27, 15};
  view_.showPoint(kPointPlaces[index] + shift, point);
}

void GMLiengScene::runEffectChipIn(GMBaCayUser* seat, double amount, int type) {
  if (!seat) return;
  double unit = GMLiengBuyIn::lminMoney;
  if (!(unit > 0)) {
    // The stand-in unit is the table bet; it is not written back, so later buy-ins keep theirs.
    engine::log("runEffectChipIn :: error");
    unit = bet_;
  }
  engine::log("runEffectChipIn : %.0f - %.0f", amount, unit);
  const int n = GMLiengRules::chipCount(amount, unit, type, lastChipCount_);
  if (n < 0) return;
  lastChipCount_ = n;
  view_.chipsIn(seat->getPosition(), n);
}

void GMLiengScene::runEffectChipOut() {
  GMBaCayUser* seat = winner_ > 0 ? findUserbyID(winner_) : nullptr;
  const engine::Vec2 to = seat ? seat->getPosition() : engine::Vec2();
  view_.chipsOut(seat ? &to : nullptr);
  winner_ = 0;
}

void GMLiengScene::runUpdateMoneyCenterPot(double amount) { view_.countPot(amount); }

void GMLiengScene::runEffectMoney(double amount, const engine::Vec2& position) {
  BettingSeats::floatMoney(this, amount, position);
}

void GMLiengScene::runEffectTypeWin(int type, const engine::Vec2& position) {
  if (type == 1) view_.showWinLight(position);
}

// ---- end of a game -----------------------------------------------------------------------------

void GMLiengScene::onGMEventENDGAME(GMJsonMessage message) {
  const std::string body = message.readDataReceiver();
  if (!message.getSuccess()) {
    const double table = tableId_;
    backToLobby("");
    send()->leaveTable(table);
    return;
  }
  endShown_ = true;
  showTextTimeEnd(false, 0, 0);
  showTextWait(false);
  for (GMCard* card : turned_) {
    card->stopAllActions();
    card->setPosition(card->getPosition().x, card->getGMDefautlPos().y);
  }
  hidenUI();
  hideBoxes();
  if (btnLat_) btnLat_->setVisible(false);
  view_.showPot(true);
  runAction(engine::Sequence::create(engine::DelayTime::create(5), engine::CallFunc::create([this] { onReset(); })));

  const GMLiengParse::End e = GMLiengParse::end(body);
  if (e.valid) {
    runUpdateMoneyCenterPot(e.pot);
    showLastAction(e);
    if (e.newOwnerId > 0) ownerId_ = e.newOwnerId;
    for (const GMLiengParse::EndRecord& r : e.records) showEndRecord(r);
    for (GMBaCayUser* seat : seats_) {
      if (!seat->getGMUserData().flag1 || !(seat->getGMUserData().userId > 0)) continue;
      if (std::find(leavers_.begin(), leavers_.end(), seat) == leavers_.end()) leavers_.push_back(seat);
      if (seat == me_) setMeNotEnoughMoney(true);
    }
  }
  runAction(engine::Sequence::create(engine::DelayTime::create(2), engine::CallFunc::create([this] {
    runEffectChipOut();
    audio()->binh_endgame();
  })));
}

// The last action of the hand comes with its end: its chips, stake and badge.
void GMLiengScene::showLastAction(const GMLiengParse::End& e) {
  if (GMBaCayUser* seat = e.lastUserId > 0 ? findUserbyID(e.lastUserId) : nullptr) {
    int type = e.lastType;
    if (type > -1) runEffectChipIn(seat, e.lastAmount, type);
    setValueBetUser(seat, e.lastAmount);
    GMUserData& u = seat->getGMUserData();
    u.money = std::max(0.0, u.money - e.lastAmount);
    if (u.money == 0 && type >= 0) type = GMLiengRules::kAllIn;
    showStatus(seat, type);
    if (type < 0 && seat != me_ && dealer_) dealer_->upBai(seat);
  }
}

void GMLiengScene::showEndRecord(const GMLiengParse::EndRecord& r) {
  GMBaCayUser* seat = findUserbyID(r.userId);
  if (!seat) return;
  seat->nextTURN();
  setValueBetUser(seat, r.bet);
  GMUserData& u = seat->getGMUserData();
  u.isOwner = r.userId == ownerId_;
  u.isReady = r.leaves;
  const double money = std::max(0.0, r.money);
  seat->effectUpdateMoney(u.money, money);
  u.money = money;
  seat->setMoneyStart(money);
  u.flag1 = r.outOfMoney;
  if (seat == me_) balanceInUse() = std::max(0.0, r.balance);
  if (r.point != -1) showPoint(seat, r.point);
  runEffectTypeWin(r.change > 0 ? 1 : 0, seat->getPosition());
  if (seat == me_) {
    if (r.change > 0) audio()->addMoney();
    else audio()->subMoney();
  }
  if (r.change > 0) winner_ = r.userId;
  const int index = seat->getIndex();
  runEffectMoney(r.change, index == 2 || index == 3 ? seat->getPosition() : seat->getPosition() + engine::Vec2{120, 0});
  if (seat != me_ && !r.cards.empty() && dealer_) dealer_->showAllCardHandByUser(seat, r.cards);
  if (r.leaves && std::find(leavers_.begin(), leavers_.end(), seat) == leavers_.end()) leavers_.push_back(seat);
}
