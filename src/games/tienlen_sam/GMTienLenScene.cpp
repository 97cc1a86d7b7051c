#include "games/tienlen_sam/GMTienLenScene.h"

#include <algorithm>
#include <new>

#include "core/GMAudio.h"
#include "core/GMCardId.h"
#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMEngine.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionEase.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserDefault.h"
#include "games/tienlen_sam/GMCardInGameTLMN.h"
#include "games/tienlen_sam/GMDialogSettingTLMN.h"
#include "games/tienlen_sam/GMLogicTienLen.h"
#include "games/tienlen_sam/GMSamCard.h"
#include "games/tienlen_sam/GMTLUser.h"
#include "lobby/GMLobbyScene.h"
#include "lobby/GMSelectGame.h"
#include "net/GMJsonMessageData.h"
#include "net/GMSendData.h"
#include "table/GMTableRecords.h"
#include "table/GMUserEndGame.h"
#include "ui/GMButtonFrame.h"

namespace {

constexpr float kTurnSeconds = 25;
constexpr float kResultsSeconds = 4;
constexpr int kSeatCount = 4;

std::vector<std::string> parts(const std::string& body, const std::string& separator) {
  return GMJsonMessageData::split(body, separator[0]);
}

engine::Sprite* sheetSprite(const std::string& key, const std::string& frame) {
  engine::Sprite* sprite = GMImageManager::getInstance()->sprite(key, frame);
  if (sprite) sprite->setName(frame);
  return sprite;
}

// A light that turns for ever behind a banner, fading in after `delay`.
void addTurningLight(engine::Sprite* banner, float scale, float delay, float fade) {
  engine::Sprite* light = sheetSprite(kKeyPhom, "phom_light_effect.png");
  if (!banner || !light) return;
  const engine::Size size = banner->getContentSize();
  light->setPosition(size.width / 2, size.height / 2);
  light->setScale(scale);
  light->setOpacity(0);
  banner->addChild(light, -1);
  light->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::RotateTo::create(3, 180), engine::RotateTo::create(3, 360))));
  light->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeIn::create(fade)));
}

// A banner at a side seat would hang past the screen edge: its centre moves in just enough.
engine::Vec2 onScreen(engine::Sprite* banner, engine::Vec2 at) {
  const float half = banner->getContentSize().width * banner->getScaleX() / 2;
  const float width = engine::Director::getInstance()->getVisibleSize().width;
  if (half * 2 < width) at.x = std::clamp(at.x, half, width - half);
  return at;
}

void addPlate(engine::Sprite* banner) {
  engine::Sprite* plate = sheetSprite(kKeyBinh, "chi_bg_chi.png");
  if (!banner || !plate) return;
  const engine::Size size = banner->getContentSize();
  plate->setPosition(size.width / 2, size.height / 2);
  banner->addChild(plate, -1);
}

}  // namespace

std::vector<std::string> GMTienLenScene::splitIds(const std::string& text) {
  std::vector<std::string> out;
  for (const std::string& part : GMCommon::splitString(text, "#"))
    if (!part.empty()) out.push_back(part);
  return out;
}

GMTienLenScene* GMTienLenScene::create() {
  auto* scene = new (std::nothrow) GMTienLenScene();
  return engine::autoreleaseOrDelete(scene, scene && scene->init());
}

bool GMTienLenScene::init() {
  if (!GMBaseGameScene::init()) return false;
  setIsTouch(true);
  return true;
}

GMTLUser* GMTienLenScene::makeSeat() { return GMTLUser::create(); }
GMCardInGameTLMN* GMTienLenScene::makeHand() { return GMCardInGameTLMN::create(); }

void GMTienLenScene::onEnter() {
  setEnableReadyButton(true);
  GMBaseGameScene::onEnter();
  if (!built_) buildScreen();
  built_ = true;
  addGMEventUpdateDisPlayMoney();
}

void GMTienLenScene::buildScreen() {
  const float w = getVisibleSize().width, h = getVisibleSize().height;
  const float cy = kPhomPositionCardsCenter.y;
  GMCommon* common = GMCommon::getInstance();
  addTableBackground();
  const engine::Vec2 places[kSeatCount] = {{w / 2, 120}, {w - 90, cy + 50}, {w / 2, h - 80}, {90, cy + 50}};
  const engine::Vec2 counts[kSeatCount] = {{w / 2 + 110, 120}, {w - 200, cy}, {w / 2 - 110, h - 80}, {200, cy}};
  for (int i = 0; i < kSeatCount; ++i) {
    seatPlaces_[i] = places[i];
    countPlaces_[i] = counts[i];
    GMTLUser* seat = makeSeat();
    if (!seat) continue;
    addChild(seat, 10);
    seat->setPosition(places[i]);
    seat->setIndex(i);
    seat->setCallBackOnSitdown([this] { cbMySitDown(); });
    seat->setCallBackOnStandup([this](GMBaseUser* s) { cbUserStandup(s); });
    seat->setCallBackOnInvite([this](GMBaseUser* s) { cbInvite(s); });
    seat->setCallBackOnInfo([this](GMBaseUser* s) { cbInFo(s); });
    seats_.push_back(seat);
    common->autoScaleNode(seat);
    seat->createPoolCardWithTarget(this, 20);
    seat->initNumOfCard(counts[i]);
  }
  for (engine::Sprite** arrow : {&hitArrow_, &passArrow_}) {
    *arrow = sheetSprite(kKeyPhom, "phom_arrow.png");
    if (!*arrow) *arrow = engine::Sprite::create();
    (*arrow)->setAnchorPoint({0.5f, 0});
    (*arrow)->setVisible(false);
    addChild(*arrow, 777);
  }
  hand_ = makeHand();
  if (hand_) {
    addChild(hand_);
    hand_->initListCard(53);
  }
  hitButton_ = createButton(1, common->getStringforKey("mBtnFire"), [this] { callbackBtnHitCard(); });
  passButton_ = createButton(2, "Bỏ lượt", [this] { callbackBtnBo(); });
  if (hitButton_) hitButton_->setPosition(w - 90, h / 2 - 140);
  if (passButton_) passButton_->setPosition(90, h / 2 - 170);
  showDialogWaiting();
  tableFlags_ = {false, false, engine::UserDefault::getInstance()->getBoolForKey(kAutoReady, false)};
  newRound_ = true;
  freePlay_ = true;
  setCannotFight(false);
}

GMButtonFrame* GMTienLenScene::createButton(int frame, const std::string& caption, std::function<void()> action) {
  GMButtonFrame* button =
      makeTableButton(kKeyPhom, "phom_button_" + std::to_string(frame) + ".png", caption, std::move(action));
  if (!button) return nullptr;
  button->setEnableSound(true);  // this table's buttons click
  addChild(button, 199);
  buttons_.push_back(button);
  return button;
}

void GMTienLenScene::registerGMEvent() {
  GMBaseGameScene::registerGMEvent();
  addGMEvent("1100", [this](GMJsonMessage m) { onGMEventEnterTableNew(m); });
  addGMEvent("1105", [this](GMJsonMessage m) { onGMEventDataTableGuest(m); });
  addGMEvent("1103", [this](GMJsonMessage m) { onGMEventUserLeaveTable(m); });
  addGMEvent("1106", [this](GMJsonMessage m) { onGMEventUserSitDown(m); });
  addGMEvent("1110", [this](GMJsonMessage m) { onGMEventUserReady(m); });
  addGMEvent("1112", [this](GMJsonMessage m) { onGMEventReceiverListCards(m); });
  addGMEvent("1104", [this](GMJsonMessage m) { onGMEventNextTURN(m); });
  addGMEvent("3", [this](GMJsonMessage m) { onGMEventReconnect(m); });
  addGMEvent("1116", [this](GMJsonMessage m) { onGMEventForceOut(m); });
  addGMEvent("1242", [this](GMJsonMessage m) { onGMEventChangeSetting(m); });
  addGMEvent("1300", [this](GMJsonMessage m) { onGMEventChat(m); });
  registerOwnEvents();
  addGMEvent("1114", [this](GMJsonMessage m) { onGMEventENDGAME(m); });
}

GMBaseUser* GMTienLenScene::GetmUserMe() { return me_; }

bool GMTienLenScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
  GMBaseScene::onTouchBegan(touch, event);
  return !showingResults_ && getIsTouch();
}

// ---- lookups ----------------------------------------------------------------------------------

bool GMTienLenScene::isMe(double userId) const { return userId == GMCommon::getInstance()->meData.userId; }

GMTLUser* GMTienLenScene::findUserbyID(const std::vector<GMTLUser*>& list, double id) const {
  return findSeatById(list, id);
}

GMTLUser* GMTienLenScene::findUserbyIndexArr(int place) const { return findSeatByPlace(seats_, place); }

int GMTienLenScene::getNumberUser() const { return countSeats(seats_, isSeated); }

int GMTienLenScene::getNumberUserReady() const {
  return countSeats(seats_, [](const GMUserData& user) { return user.isReady; });
}

engine::Vec2 GMTienLenScene::placeOf(GMTLUser* seat) const {
  const int index = seat ? seat->getIndex() : 0;
  return index >= 0 && index < kSeatCount ? seatPlaces_[index] : seatPlaces_[0];
}

void GMTienLenScene::after(float seconds, std::function<void()> action) {
  runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(action))));
}

// ---- seats ------------------------------------------------------------------------------------

std::vector<int> GMTienLenScene::placeSeats(const std::vector<SeatEntry>& seated, double myId, bool meSeated) {
  std::vector<int> order(seated.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  if (meSeated) {
    auto mine = std::find_if(order.begin(), order.end(), [&](int i) { return seated[i].userId == myId; });
    if (mine != order.end()) std::rotate(order.begin(), mine, order.end());
  }
  if (order.size() >= 3) {
    std::vector<int> kept, out;
    for (int i : order) (seated[i].inHand || seated[i].userId == myId ? kept : out).push_back(i);
    bool meInHand = false;
    for (int i : kept) meInHand = meInHand || (seated[i].userId == myId && seated[i].inHand);
    if (!out.empty() && kept.size() == 2 && (meInHand || !meSeated)) {
      kept.insert(kept.begin() + 1, out.front());
      kept.insert(kept.end(), out.begin() + 1, out.end());
    } else {
      kept.insert(kept.end(), out.begin(), out.end());
    }
    order = kept;
  }
  std::vector<int> places(seated.size(), 0);
  for (size_t k = 0; k < order.size(); ++k)
    places[order[k]] = order.size() == 2 ? static_cast<int>(k) * 2 : static_cast<int>(k);
  return places;
}

void GMTienLenScene::refreshDisplayUser() {
  std::vector<SeatEntry> entries;
  for (GMTLUser* seat : seated_) entries.push_back({seat->getGMUserData().userId, seat->getGMUserData().inGame});
  const std::vector<int> places = placeSeats(entries, GMCommon::getInstance()->meData.userId, meSeated());
  // Seated users take their places; the empty seats fill the places left, in order.
  std::vector<bool> taken(kSeatCount, false);
  for (size_t i = 0; i < seated_.size() && i < places.size(); ++i) {
    const int place = places[i];
    if (place < 0 || place >= kSeatCount) continue;
    seated_[i]->setIndex(place);
    seated_[i]->setPosition(seatPlaces_[place]);
    taken[place] = true;
  }
  int free = 0;
  for (GMTLUser* seat : seats_) {
    if (std::find(seated_.begin(), seated_.end(), seat) != seated_.end()) continue;
    while (free < kSeatCount && taken[free]) ++free;
    if (free >= kSeatCount) break;
    seat->setIndex(free);
    seat->setPosition(seatPlaces_[free]);
    taken[free] = true;
  }
  for (GMTLUser* seat : seats_) {
    const int place = seat->getIndex();
    seat->setVisible(!(tableFlags_[0] && (place == 1 || place == 3)));
    if (seat != me_) seat->setChangeIndex(false);
  }
}

void GMTienLenScene::changeMAxUSer(int maxUsers) {
  if (maxUsers != 2 && maxUsers != 4) return;
  maxUsers_ = maxUsers;
  tableFlags_[0] = maxUsers == 2;
  for (GMTLUser* seat : seats_) {
    const int place = seat->getIndex();
    seat->setVisible(!(tableFlags_[0] && (place == 1 || place == 3)));
  }
}

void GMTienLenScene::resetAllUser() {
  for (GMTLUser* seat : seats_) {
    seat->reset();
    seat->resetCardEndGame();
  }
  seated_.clear();
  me_ = nullptr;
}

void GMTienLenScene::seatMe(GMTLUser* seat) {
  me_ = seat;
  if (hand_) hand_->initGame(GMCommon::getInstance()->meData.userId);
  cbMySitDownSuccess();
}

void GMTienLenScene::addUser(const std::vector<GMUserData>& records) {
  resetAllUser();
  for (size_t n = 0; n < records.size(); ++n) {
    if (n >= seats_.size()) {
      engine::log("addUser: no seat left for %.0f", records[n].userId);
      continue;
    }
    GMUserData record = records[n];
    record.playValue = std::clamp(record.playValue, 0, cardsPerPlayer());
    GMTLUser* seat = seats_[n];
    seated_.push_back(seat);
    seat->onUserSitdownSuccess(record);
    seat->refreshStatus();
    if (isMe(record.userId)) seatMe(seat);
  }
  refreshDisplayUser();
}

void GMTienLenScene::cbMySitDownSuccess() {
  forceCloseAllDialog();
  for (GMTLUser* seat : seats_)
    if (!seat->isOccupied()) seat->displayInvite();
}

void GMTienLenScene::setMoneyBlock() {
  GMCommon::getInstance()->meData.moneyBlock = bet_ * GMSelectGame::GetkLockCurrentZone();
}

void GMTienLenScene::sendReady() { GMSendData::getInstance()->ready(tableId_, true); }

void GMTienLenScene::leaveToLobby() {
  GMSendData::getInstance()->leaveTable(tableId_);
  backToLobby("");
}

void GMTienLenScene::autoStartWhenAllReady() {
  if (!me_ || ownerId_ != me_->getGMUserData().userId || getNumberUserReady() < 1) return;
  showBtnReady(true, true);
  if (tableFlags_[2] && getNumberUserReady() == static_cast<int>(seated_.size()) - 1) callbackBtnReady();
}

void GMTienLenScene::switchOwnerTable(double id) {
  if (id <= 0) return;
  const double old = ownerId_;
  ownerId_ = id;
  if (!isPlaying_ && !showingResults_) {
    if (GMTLUser* seat = findUserbyID(seated_, old)) {
      GMUserData& user = seat->getGMUserData();
      user.isReady = user.isOwner = user.inGame = false;
      user.isWaiting = true;
      seat->refreshStatus();
    }
    if (GMTLUser* seat = findUserbyID(seated_, id)) {
      GMUserData& user = seat->getGMUserData();
      user.isReady = user.inGame = false;
      user.isOwner = user.isWaiting = true;
      seat->refreshStatus();
    }
  }
  if (isMe(id)) {
    showBtnReady(false, false);
    autoStartWhenAllReady();
    for (GMButtonFrame* button : buttons_) button->setVisible(false);
  }
}

void GMTienLenScene::refreshButtonUI() {
  if (!me_ || showingResults_ || isMe(currentTurnId_)) return;
  const bool hide = !isPlaying_ || !me_->getGMUserData().inGame;
  for (GMButtonFrame* button : buttons_) {
    if (hide)
      button->setVisible(false);
    else
      button->setOpacity(150);
  }
}

std::vector<GMUserData> GMTienLenScene::readUsers(const std::string& part, bool handInPlay, bool) const {
  std::vector<GMUserData> users;
  for (const std::string& item : parts(part, SEPERATOR_ARRAY)) {
    if (item.empty()) continue;
    GMJsonMessageData fields(item);
    GMUserData user = readListedSeatRecord(fields);
    if (!user.isWaiting) user.playValue = fields.readInt();
    user.inGame = handInPlay && !user.isWaiting;
    users.push_back(user);
  }
  return users;
}

// ---- table membership -------------------------------------------------------------------------

void GMTienLenScene::onGMEventEnterTableNew(GMJsonMessage message) {
  if (!message.getSuccess()) {
    showDialogServer(message.readDataReceiver(), [this] { leaveToLobby(); });
    return;
  }
  GMJsonMessageData fields(message.readDataReceiver());
  tableId_ = fields.readDouble();
  bet_ = fields.readDouble();
  const double money = fields.readDouble();
  maxUsers_ = fields.readInt();
  tableNumber_ = fields.readInt();
  const bool mainCurrency = kEnable2Money ? fields.readBool() : true;
  storeCardsShown(true);
  setMoneyBlock();
  disPlayTable(tableNumber_, bet_, mainCurrency);
  resetAllUser();
  changeMAxUSer(maxUsers_);
  if (seats_.empty()) return;
  GMCommon* common = GMCommon::getInstance();
  GMTLUser* seat = seats_[0];
  ownerId_ = common->meData.userId;
  GMUserData me;
  me.userId = common->meData.userId;
  me.userName = common->meData.displayName;
  me.money = money;
  me.isReady = me.isOwner = true;
  me.isWaiting = false;
  seat->onUserSitdownSuccess(me);
  seat->refreshStatus();
  seated_.push_back(seat);
  seatMe(seat);
  refreshDisplayUser();
  forceCloseAllDialog();
}

void GMTienLenScene::onGMEventDataTableGuest(GMJsonMessage message) {
  const std::vector<std::string> body = parts(message.readDataReceiver(), SEPERATOR_DIFF_ARRAY);
  if (!message.getSuccess()) {
    showDialogServer(body.empty() ? "" : body[0], [this] {
      if (seated_.empty()) leaveToLobby();
    });
    return;
  }
  if (body.size() < 3) {
    forceCloseAllDialog();
    return;
  }
  GMJsonMessageData head(body[0]);
  tableId_ = head.readDouble();
  bet_ = head.readDouble();
  isPlaying_ = head.readBool();
  const int maxUsers = head.readInt();
  tableText_ = head.readUTF();
  tableNumber_ = head.readInt();
  const bool mainCurrency = kEnable2Money ? head.readBool() : true;
  storeCardsShown(head.readBool());
  double turnId = 0;
  std::string tableCards;
  if (isPlaying_) {
    head.readInt();
    turnId = head.readDouble();
    tableCards = head.readUTF();
  }
  disPlayTable(tableNumber_, bet_, mainCurrency);
  changeMAxUSer(maxUsers);

  std::vector<GMUserData> users = readUsers(body[1], isPlaying_, false);
  for (GMUserData& user : users)
    if (isMe(user.userId)) user.inGame = false;  // a guest joining a running hand waits for the next
  if (!users.empty()) {
    ownerId_ = users[0].userId;
    users[0].isOwner = users[0].isReady = true;
  }
  addUser(users);
  if (me_) {
    setMoneyBlock();
    if (seated_.size() >= 2 && !isPlaying_) {
      const GMUserData& mine = me_->getGMUserData();
      if (!tableFlags_[2] || mine.isReady || ownerId_ == mine.userId)
        showBtnReady(true, false);
      else
        sendReady();
    }
  }
  if (isPlaying_) {
    for (GMTLUser* seat : seated_) {
      if (!seat->getGMUserData().inGame) continue;
      const engine::Vec2 count = countPlaces_[std::clamp(seat->getIndex(), 0, 3)];
      seat->runEffectdistributeCards_Guest(seat->getGMUserData().playValue, count);
      seat->showAllCardHand(false);
      seat->showNumOfCardHand(false, {0, 0});
      after(1, [this, seat, count] {
        seat->showAllCardHand(true);
        if (showsCounts()) seat->showNumOfCardHand(true, count);
      });
    }
    if (hand_) hand_->actionHitCardSam_me(-1, splitIds(tableCards));
    if (turnId != 0) onTurn(turnId, kTurnSeconds);
  }
  if (!me_)
    for (GMTLUser* seat : seats_)
      if (seat->getGMUserData().userId <= 0) seat->setDisplaySisdown();
  forceCloseAllDialog();
}

void GMTienLenScene::onGMEventUserSitDown(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  GMJsonMessageData fields(message.readDataReceiver());
  GMUserData user = readSeatRecord(fields);
  user.isWaiting = false;
  if (GMTLUser* seated = findUserbyID(seated_, user.userId)) {
    std::erase(seated_, seated);
    seated_.push_back(seated);
    std::erase(leavers_, seated);
    return;
  }
  GMAudio::getInstance()->userJoinTable();
  if (isPlaying_) {
    user.inGame = user.isReady = user.isOwner = false;
    user.isWaiting = true;
    engine::log("%s - joined", user.userName.c_str());
  }
  for (GMTLUser* seat : seats_) {
    if (seat->getGMUserData().userId != 0) continue;
    seated_.push_back(seat);
    seat->onUserSitdownSuccess(user);
    seat->refreshStatus();
    if (!isPlaying_) refreshDisplayUser();
    if (isMe(user.userId)) seatMe(seat);
    return;
  }
  observers_.push_back(user);
}

void GMTienLenScene::onGMEventUserLeaveTable(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  engine::log("onGMEventUserLeaveTable");
  GMJsonMessageData fields(message.readDataReceiver());
  const double userId = fields.readDouble();
  const double newOwner = fields.readDouble();
  const int code = fields.readInt();
  if (code != 0) {
    if (isMe(userId)) {
      forceCloseAllDialog();
      leaveState_ = code == 1 ? 1 : -1;
      showGMToast(GMCommon::getInstance()->getStringforKey(code == 1 ? "register_leave_table" : "cancel_leave_table"));
    }
    return;
  }
  if (isMe(userId)) {
    me_ = nullptr;
    backToLobby("");
    return;
  }
  userGone(userId, showingResults_, newOwner);
}

void GMTienLenScene::userGone(double userId, bool keepCards, double newOwner) {
  if (GMTLUser* seat = findUserbyID(seated_, userId)) {
    std::erase(seated_, seat);
    std::erase(leavers_, seat);
    if (keepCards)
      seat->onUserStandUpNotResetCards();
    else
      seat->onUserStandUp();
    if (!isPlaying_) refreshDisplayUser();
  } else {
    engine::log("+++ removeUserObServer +++");
    removeUserObServer(userId);
  }
  switchOwnerTable(newOwner);
  GMAudio::getInstance()->userLeaveTable();
}

void GMTienLenScene::onGMEventForceOut(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  const auto [userId, name, text, newOwner] = readForcedOut(message.readDataReceiver());
  if (isMe(userId)) {
    OwerKickedMe();
    return;
  }
  userGone(userId, false, newOwner);
  showGMToast(isMe(newOwner) ? name + " " + GMCommon::getInstance()->getStringforKey("MeKickUser") : text);
}

void GMTienLenScene::onGMEventUserReady(GMJsonMessage message) {
  if (!message.getSuccess()) {
    showDialogServer(message.readDataReceiver(), nullptr);
    return;
  }
  GMJsonMessageData fields(message.readDataReceiver());
  const double userId = fields.readDouble();
  const bool ready = fields.readBool();
  if (GMTLUser* seat = findUserbyID(seated_, userId)) {
    seat->getGMUserData().isReady = ready;
    seat->refreshStatus();
  }
  autoStartWhenAllReady();
}

void GMTienLenScene::onGMEventChat(GMJsonMessage message) {
  if (!message.getSuccess()) {
    showDialogServer(message.readDataReceiver(), nullptr);
    return;
  }
  showChatOverSeat(message.readDataReceiver(), seats_);
}

void GMTienLenScene::onGMEventChangeSetting(GMJsonMessage message) {
  if (!message.getSuccess()) {
    showGMToast(message.readDataReceiver());
    return;
  }
  GMJsonMessageData fields(message.readDataReceiver());
  settingBet_ = fields.readDouble();
  const int maxUsers = fields.readInt();
  storeCardsShown(fields.readBool());
  changeMAxUSer(maxUsers);
  for (GMTLUser* seat : seats_) {
    seat->getGMUserData().isReady = false;
    seat->refreshStatus();
  }
  if (me_ && ownerId_ == me_->getGMUserData().userId) {
    showBtnReady(false, false);
  } else if (me_) {
    if (tableFlags_[2]) {
      showBtnReady(false, false);
      sendReady();
    } else {
      showBtnReady(true, false);
    }
  }
  tableFlags_[0] = maxUsers == 2;
}

void GMTienLenScene::onGameSetting() {
  const bool owner = ownerId_ == GMCommon::getInstance()->meData.userId;
  GMDialogSettingTLMN* dialog = GMDialogSettingTLMN::create(this, owner, tableFlags_[0], tableFlags_[1], tableFlags_[2]);
  if (!dialog) return;
  addChild(dialog, kZoderShadowExtend + 1);
  dialog->setPosition(getVisibleSize().width / 2, getVisibleSize().height / 2);
  dialog->setCallBackOnConfirmSetting([this](bool tableChanged, bool solo, bool hiden, bool autoReady) {
    applySettings(tableChanged, solo, !hiden, autoReady);
  });
  dialog->show();
}

void GMTienLenScene::applySettings(bool tableChanged, bool solo, bool cardsShown, bool autoReady) {
  tableFlags_[2] = autoReady;
  engine::UserDefault::getInstance()->setBoolForKey(kAutoReady, autoReady);
  engine::UserDefault::getInstance()->flush();
  if (me_ && !me_->getGMUserData().isReady && ownerId_ != me_->getGMUserData().userId && autoReady && !isPlaying_) {
    showBtnReady(false, false);
    sendReady();
  }
  if (tableChanged) GMSendData::getInstance()->changeSettingTLMN(tableId_, solo ? 2 : 4, settingBet_, cardsShown);
}

void GMTienLenScene::storeCardsShown(bool shown) {
  showCardsCount_ = shown;
  hidenPoker_ = !shown;
  tableFlags_[1] = hidenPoker_;
}

void GMTienLenScene::cbUserStandup(GMBaseUser* seat) {
  if (me_) {
    seat->displayInvite();
    if (seat == me_) {
      me_ = nullptr;
      backToLobby("");
      return;
    }
  } else {
    seat->setDisplaySisdown();
  }
  if (me_ && seated_.size() == 1 && seated_[0] == me_) {
    showBtnReady(false, false);
    for (GMButtonFrame* button : buttons_) button->setVisible(false);
    me_->getGMUserData().isOwner = true;
    ownerId_ = me_->getGMUserData().userId;
  }
  if (me_ && ownerId_ == me_->getGMUserData().userId && !isPlaying_ && getNumberUserReady() == 0)
    showBtnReady(false, false);
}

void GMTienLenScene::applicationDidEnterBackground() {
  if (me_ && me_->getGMUserData().inGame) return;
  leaveToLobby();
}

void GMTienLenScene::applicationWillEnterForeground() {
  if (showingResults_) onReset();
  if (me_ && (me_->getGMUserData().inGame || !isPlaying_)) return;
  leaveToLobby();
}

// ---- deal, turns and plays --------------------------------------------------------------------

void GMTienLenScene::onGMEventReceiverListCards(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  if (showingResults_) onReset();
  GMAudio::getInstance()->phom_StartGame();
  GMJsonMessageData fields(message.readDataReceiver());
  const double firstId = fields.readDouble();
  const std::vector<std::string> myCards = splitIds(fields.readUTF());
  const int windowMs = fields.readInt();
  const std::vector<std::string> playerIds = splitIds(fields.readUTF());
  showBtnReady(false, false);
  isPlaying_ = true;
  seatPlayersOfDeal(playerIds);
  afterDeal(firstId, windowMs, runEffectdistributeCard(myCards, firstId, cardsPerPlayer()));
}

void GMTienLenScene::seatPlayersOfDeal(const std::vector<std::string>& playerIds) {
  std::vector<GMTLUser*> players;
  for (const std::string& idText : playerIds) {
    GMTLUser* seat = findUserbyID(seated_, GMCommon::strTodouble(idText));
    if (!seat || std::find(players.begin(), players.end(), seat) != players.end()) continue;
    GMUserData& user = seat->getGMUserData();
    user.isWaiting = user.isReady = false;
    user.inGame = true;
    seat->refreshStatus();
    players.push_back(seat);
  }
  for (GMTLUser* seat : seated_) {
    if (std::find(players.begin(), players.end(), seat) != players.end()) continue;
    GMUserData& user = seat->getGMUserData();
    user.isWaiting = true;
    user.inGame = user.isReady = false;
    seat->refreshStatus();
    players.push_back(seat);
  }
  seated_ = players;
  refreshDisplayUser();
}

void GMTienLenScene::afterDeal(double firstId, int, float dealTime) {
  newRound_ = true;
  if (hand_) hand_->updateDataTurn(firstId, true, tablePlays_, freePlay_);
  after(dealTime, [this, firstId, dealTime] {
    for (GMTLUser* seat : seated_)
      if (seat != me_ && seat->getGMUserData().inGame)
        seat->showNumOfCardHand(showsCounts(), countPlaces_[std::clamp(seat->getIndex(), 0, 3)]);
    onTurn(firstId, kTimeThinkingPhom - dealTime);
  });
}

float GMTienLenScene::runEffectdistributeCard(const std::vector<std::string>& ids, double, int count) {
  if (me_ && me_->getGMUserData().inGame) {
    if (hitButton_) {
      hitButton_->setVisible(true);
      hitButton_->setOpacity(150);
    }
    if (hand_) hand_->actionDealCard(ids);
    me_->runAction(engine::MoveTo::create(0.1f, kMeInHand));
  } else if (GMTLUser* bottom = findUserbyIndexArr(0); bottom && bottom->getGMUserData().inGame) {
    bottom->runEffectdistributeCards(count, countPlaces_[0]);
  }
  for (int place = 1; place < kSeatCount; ++place)
    if (GMTLUser* seat = findUserbyIndexArr(place); seat && seat->getGMUserData().inGame)
      seat->runEffectdistributeCards(count, countPlaces_[place]);
  return dealSeconds();
}

void GMTienLenScene::onTurn(double userId, float seconds) {
  if (currentTurnId_ > 0)
    if (GMTLUser* seat = findUserbyID(seats_, currentTurnId_)) seat->nextTURN();
  previousTurnId_ = currentTurnId_;
  currentTurnId_ = userId;
  if (me_ && isMe(userId)) {
    me_->turnMe(seconds);
    if (hitButton_) {
      hitButton_->setVisible(true);
      hitButton_->setOpacity(255);
    }
    const std::vector<GMSamCard*> selected = hand_ ? hand_->checkCardFire() : std::vector<GMSamCard*>{};
    if (passButton_) passButton_->setVisible(true);
    if (newRound_) {
      showArrowDanhBai(true);
      if (passButton_) passButton_->setOpacity(150);  // the leader of a round cannot pass
    } else {
      if (selected.empty() && hand_) hand_->noClickAllCard();
      if (passButton_) passButton_->setOpacity(255);
    }
    if (hitButton_) hitButton_->setOpacity(getCannotFight() ? 150 : 255);
    if (engine::UserDefault::getInstance()->getBoolForKey(kVibrate, true)) GMEngine::getInstance()->vibrate(200);
    return;
  }
  showArrowDanhBai(false);
  showArrowBoLuot(false);
  if (GMTLUser* seat = findUserbyID(seats_, userId); seat && userId > 0) seat->turnMe(seconds);
  refreshButtonUI();
}

void GMTienLenScene::callbackBtnHitCard() {
  if (!hand_) return;
  const std::vector<GMSamCard*> selected = hand_->checkCardFire();
  if (selected.empty()) {
    bool anyRaised = false;
    for (GMSamCard* card : hand_->getHandCards()) anyRaised = anyRaised || card->getClicked();
    showGMToast(GMCommon::getInstance()->getStringforKey(anyRaised ? "thongBao_bai_khong_hop_le" : "thongBao_chua_chon_bai"));
    return;
  }
  std::string ids;
  for (int id : playOrder(selected)) ids += (ids.empty() ? "" : "#") + std::to_string(id);
  GMSendData::getInstance()->danhBai(gameId(), tableId_, ids, false);
  for (GMButtonFrame* button : {hitButton_, passButton_})
    if (button) button->setOpacity(150);
  showArrowDanhBai(false);
}

std::vector<int> GMTienLenScene::playOrder(const std::vector<GMSamCard*>& selected) const {
  std::vector<int> ids;
  for (GMSamCard* card : selected) ids.push_back(card->getIndex());
  return ids;
}

void GMTienLenScene::callbackBtnBo() {
  if (!me_ || !isMe(currentTurnId_)) return;
  GMSendData::getInstance()->danhBai(GMCommon::getInstance()->meData.gameId, tableId_, "", true);
  if (passButton_) passButton_->setOpacity(150);
}

void GMTienLenScene::setSeatPlayCard(GMSamCard* card, int id) const { card->setIndexHidenTL(id); }

GMSamCardList GMTienLenScene::legalPlays(const GMSamCardList& table) const {
  return hand_ ? GMLogicTienLen::getInstance()->canFight(table, hand_->handValues()) : GMSamCardList{};
}

std::string GMTienLenScene::refusalText(const std::string& body) const {
  const std::vector<std::string> texts = parts(body, SEPERATOR_DIFF_ARRAY);
  const std::string text = texts.empty() ? "" : texts[0];
  return text == "null" ? "Có lỗi xảy ra!" : text;
}

void GMTienLenScene::moveSeatPlay(GMTLUser* seat, const std::vector<std::string>& ids) {
  for (const std::string& text : ids) {
    const int id = GMCommon::strToInt(text);
    if (!GMCardId::isValid(id)) continue;
    GMSamCard* card = seat->getCardFreedom();
    if (!card) continue;
    setSeatPlayCard(card, id);
    card->show();
    seat->eraseCardHand(card);
    seat->pushbackCardFire(card);
  }
  engine::log("countCardHand- %d", static_cast<int>(seat->getHandCards().size()));
}

void GMTienLenScene::onGMEventNextTURN(GMJsonMessage message) {
  if (!message.getSuccess()) {
    showGMToast(refusalText(message.readDataReceiver()));
    if (me_ && isMe(currentTurnId_))
      for (GMButtonFrame* button : {hitButton_, passButton_})
        if (button) button->setOpacity(255);
    return;
  }
  engine::log("onGMEventNextTURN");
  GMJsonMessageData fields(message.readDataReceiver());
  const double actorId = fields.readDouble();
  currentTurnId_ = actorId;
  nextTurnId_ = fields.readDouble();
  const std::vector<std::string> ids = splitIds(fields.readUTF());
  fields.readBool();
  const bool passed = fields.readBool();
  newRound_ = fields.readBool();
  GMTLUser* actor = findUserbyID(seats_, actorId);
  if (actorId <= 0) actor = nullptr;
  if (passed) {
    freePlay_ = true;
    if (actor) actionBoLuot(actor);
  } else {
    freePlay_ = me_ && isMe(nextTurnId_);
  }
  if (newRound_) {
    freePlay_ = true;
    if (hand_) hand_->clearCardNewRound();
    for (GMTLUser* seat : seated_)
      if (seat->getGMUserData().inGame || newRoundClearsEverySeat()) seat->resetCardEndTurn();
    tablePlays_.clear();
  }
  if (hand_) {
    hand_->updateDataTurn(nextTurnId_, newRound_, tablePlays_, freePlay_);
    hand_->normalAllCard();
  }
  if (!ids.empty() && hand_) {
    GMSamCardList play;
    for (const std::string& text : ids)
      if (GMSamCard* card = hand_->getCardByID(GMCommon::strToInt(text)); card && card->value != 0)
        play.push_back(card->values());
    if (!play.empty()) tablePlays_.push_back(play);
    hand_->updateDataTurn(nextTurnId_, newRound_, tablePlays_, freePlay_);
    if (actor) {
      hand_->dimCardFight();
      hand_->actionHitCardSam_me(actor == me_ ? 0 : actor->getIndex(), ids);
      if (actor != me_) {
        moveSeatPlay(actor, ids);
        afterSeatPlay(actor);
      }
    }
    if (fields.size() > 6) {
      const double loserId = fields.readDouble();
      const double winnerId = fields.readDouble();
      const double amount = fields.readDouble();
      const int kind = fields.readInt();
      if (kind == 1) {
        fields.readDouble();
        fields.readDouble();
      }
      showSpecialEffect(tablePlays_.empty() ? 0 : GMLogicTienLen::getInstance()->getGroupType(tablePlays_.back()));
      GMTLUser* winner = winnerId > 0 ? findUserbyID(seats_, winnerId) : nullptr;
      GMTLUser* loser = loserId > 0 ? findUserbyID(seats_, loserId) : nullptr;
      if (winner && loser) {
        runEffectMoney(winner, amount);
        runEffectMoney(loser, -amount);
        if (isMe(winnerId)) GMAudio::getInstance()->phom_ancaychot();
        if (isMe(loserId)) GMAudio::getInstance()->phom_biancaychot();
      }
    }
  }
  if (me_ && hand_) {
    if (!isMe(nextTurnId_)) {
      hand_->normalAllCard();
    } else if (!newRound_ && !tablePlays_.empty()) {
      const GMSamCardList legal = legalPlays(tablePlays_.back());
      hand_->dimSelfCardExcept(legal);
      if (legal.empty()) {
        showArrowBoLuot(true);
        if (!passed) {
          if (hitButton_) hitButton_->setOpacity(150);
          hand_->noClickAllCard();
        }
        setCannotFight(true);
      } else {
        showArrowDanhBai(true);
        setCannotFight(false);
      }
    }
  } else if (hand_) {
    hand_->normalAllCard();
  }
  onTurn(nextTurnId_, kTurnSeconds);
}

void GMTienLenScene::onGMEventReconnect(GMJsonMessage message) {
  const std::vector<std::string> body = parts(message.readDataReceiver(), SEPERATOR_DIFF_ARRAY);
  if (!message.getSuccess()) {
    showDialogServer(body.empty() ? "" : body[0], nullptr);
    return;
  }
  if (body.size() < 2) {
    forceCloseAllDialog();
    return;
  }
  GMJsonMessageData fields(body[0]);
  const Rejoin head = readRejoin(fields);
  bet_ = head.bet;
  tableNumber_ = head.tableNumber;
  isPlaying_ = head.inPlay;
  storeCardsShown(head.cardsShown);
  tableId_ = head.tableId;
  const double turnId = head.turnId;
  const std::vector<std::string>& lastPlay = head.lastPlay;
  const std::vector<std::string>& myCards = head.myCards;
  disPlayTable(tableNumber_, bet_, head.mainCurrency);
  changeMAxUSer(head.maxUsers);

  std::vector<GMUserData> users = readUsers(body[1], isPlaying_, true);
  if (!users.empty()) {
    ownerId_ = users[0].userId;
    users[0].isOwner = true;
  }
  for (GMUserData& user : users)
    if (isPlaying_) user.isReady = user.isOwner = false;  // no owner mark during a hand
  addUser(users);
  if (me_) setMoneyBlock();
  if (isPlaying_) {
    for (GMTLUser* seat : seated_) {
      if (seat == me_) continue;
      seat->showCardsObserver();
      seat->changeToPosition(countPlaces_[std::clamp(seat->getIndex(), 0, 3)]);
    }
    if (me_ && me_->getGMUserData().inGame && hand_) {
      hand_->initGame(GMCommon::getInstance()->meData.userId);
      hand_->actionDealCard(myCards);
      GMSamCardList play;
      for (const std::string& text : lastPlay)
        if (GMSamCard* card = hand_->getCardByID(GMCommon::strToInt(text)); card && card->value != 0)
          play.push_back(card->values());
      if (!play.empty()) tablePlays_.push_back(play);
      me_->runAction(engine::MoveTo::create(0.25f, kMeInHand));
      if (lastPlay.empty()) {
        newRound_ = true;
        if (passButton_) passButton_->setVisible(false);
      } else if (isMe(turnId)) {
        newRound_ = false;
        if (passButton_) passButton_->setVisible(true);
      }
      hand_->updateDataTurn(turnId, newRound_, tablePlays_, freePlay_);
      if (!tablePlays_.empty()) {
        const GMSamCardList legal = legalPlays(tablePlays_.back());
        if (legal.empty())
          showArrowBoLuot(true);
        else
          showArrowDanhBai(true);
        if (isMe(turnId)) after(1.5f, [this, legal] { hand_->dimSelfCardExcept(legal); });
      }
    } else if (GMTLUser* bottom = findUserbyIndexArr(0); bottom && bottom->getGMUserData().inGame) {
      bottom->runEffectdistributeCards_Guest(bottom->getGMUserData().playValue, countPlaces_[0]);
    }
    for (int place = 1; place < kSeatCount; ++place) {
      GMTLUser* seat = findUserbyIndexArr(place);
      if (!seat || !seat->getGMUserData().inGame) continue;
      seat->runEffectdistributeCards_Guest(seat->getGMUserData().playValue, countPlaces_[place]);
      after(1, [this, seat, place] {
        if (showsCounts()) seat->showNumOfCardHand(true, countPlaces_[place]);
      });
    }
    after(rejoinPlayDelay(), [this, lastPlay] {
      if (hand_) hand_->actionHitCardSam_me(-1, lastPlay);
    });
    afterRejoin(head);
    onTurn(turnId, head.turnSeconds);
  }
  forceCloseAllDialog();
}

GMTienLenScene::Rejoin GMTienLenScene::readRejoin(GMJsonMessageData& head) const {
  Rejoin r;
  r.mainCurrency = head.readBool();
  r.bet = head.readDouble();
  r.tableNumber = head.readInt();
  r.inPlay = head.readBool();
  r.cardsShown = head.readBool();
  head.readInt();
  r.turnId = head.readDouble();
  r.lastPlay = splitIds(head.readUTF());
  r.myCards = splitIds(head.readUTF());
  r.tableId = head.readDouble();
  head.readDouble();
  r.maxUsers = head.readInt();
  r.turnSeconds = kTurnSeconds;
  return r;
}

// ---- effects ----------------------------------------------------------------------------------

std::string GMTienLenScene::specialFrame(int type) {
  switch (type) {
    case GMLogicTienLen::kThreePairRun: return "sam_3doithong.png";
    case GMLogicTienLen::kFourPairRun: return "sam_4doithong.png";
    case GMLogicTienLen::kFour: return "sam_tuquy.png";
    default: return "";
  }
}

void GMTienLenScene::showSpecialEffect(int type) {
  const std::string frame = specialFrame(type);
  if (frame.empty()) return;
  engine::Sprite* banner = sheetSprite(kKeySam, frame);
  if (!banner) return;
  addChild(banner, 888);
  banner->setPosition(640, 525);
  banner->setScale(0);
  addTurningLight(banner, 1.5f, 0.2f, 0.2f);
  banner->runAction(engine::Sequence::create(
      engine::Spawn::create(engine::FadeIn::create(0.15f), engine::ScaleTo::create(0.15f, 0.7f)),
      engine::DelayTime::create(1.85f), engine::RemoveSelf::create()));
}

void GMTienLenScene::actionBoLuot(GMTLUser* seat) {
  engine::Sprite* banner = sheetSprite(kKeySam, "sam_boluot.png");
  if (!banner || !seat) return;
  engine::Vec2 at = seat->getPosition() + engine::Vec2(130, 5);
  if (seat == me_) {
    at.x = 640;
    at.y += 90;
  } else if (seat->getIndex() == 1) {
    at += engine::Vec2(-200, 70);
  } else if (seat->getIndex() == 3) {
    at += engine::Vec2(0, 70);
  }
  addPlate(banner);
  addChild(banner, 888);
  banner->setPosition(at);
  banner->setScale(0);
  banner->runAction(engine::Sequence::create(
      engine::Spawn::create(engine::FadeIn::create(0.15f), engine::ScaleTo::create(0.15f, 1)),
      engine::DelayTime::create(0.75f), engine::RemoveSelf::create()));
}

void GMTienLenScene::runEffectMoney(GMTLUser* seat, double amount) {
  if (!seat) return;
  if (amount > 0) GMAudio::getInstance()->addMoney();
  if (amount < 0) GMAudio::getInstance()->subMoney();
  engine::Label* label = engine::Label::createWithTTF(GMCommon::convertSmartMoney(amount), kFontSystem2ItalicBold, 44);
  if (!label) return;
  label->setName("runEffectMoney");
  const int place = seat->getIndex();
  const bool left = place == 0 || place == 3;
  label->setAnchorPoint({left ? 0.0f : 1.0f, 0.5f});
  label->setPosition(seat->getPosition() + engine::Vec2(left ? 80.0f : -80.0f, -30));
  label->setTextColor(amount >= 0 ? kColorMoneyWin : kColorMoneyLoss);
  label->enableOutline(engine::Color4B(0, 0, 0, 255), 2);
  addChild(label, 888);
  label->runAction(engine::Sequence::create(engine::EaseExponentialOut::create(engine::MoveBy::create(2, {0, 80})),
                                            engine::DelayTime::create(1), engine::RemoveSelf::create()));
}

void GMTienLenScene::showArrowDanhBai(bool show) {
  if (!hitArrow_) return;
  hitArrow_->stopAllActions();
  hitArrow_->setVisible(show);
  if (hitButton_) hitArrow_->setPosition(hitButton_->getPosition() + engine::Vec2(0, 30));
  if (show) hitArrow_->runAction(engine::RepeatForever::create(engine::JumpBy::create(0.5f, {0, 0}, 20, 1)));
}

void GMTienLenScene::showArrowBoLuot(bool show) {
  if (!passArrow_) return;
  passArrow_->stopAllActions();
  passArrow_->setVisible(show);
  if (passButton_) passArrow_->setPosition(passButton_->getPosition() + engine::Vec2(0, 30));
  if (show) passArrow_->runAction(engine::RepeatForever::create(engine::JumpBy::create(0.5f, {0, 0}, 20, 1)));
}

// ---- end of game ------------------------------------------------------------------------------

int GMTienLenScene::resultType(bool winner, int cardsLeft, int cardsDealt) {
  if (winner) return 1;
  return cardsLeft == cardsDealt ? 3 : 2;
}

std::string GMTienLenScene::resultFrame(int type) {
  switch (type) {
    case 1: return "sam_win.png";
    case 2: return "sam_lose.png";
    case 3: return "sam_cong.png";
    case 4: return "sam_draw.png";
    default: return "";
  }
}

void GMTienLenScene::runEffectTypeWin(int type, const engine::Vec2& position) {
  const std::string frame = bannerFrame(type);
  if (frame.empty()) return;
  engine::Sprite* banner = sheetSprite(kKeySam, frame);
  if (!banner) return;
  GMAudio* audio = GMAudio::getInstance();
  if (type == 1) audio->phom_nhat();
  if (type == 2) audio->phom_bet();
  if (type == 3 || type == 6) audio->phom_mom();
  if (type == 5) audio->phom_U();
  addChild(banner, 99);
  if (type == 1 || type == 5)
    addTurningLight(banner, 1, 0.25f, 0.5f);
  else
    addPlate(banner);
  banner->setPosition(onScreen(banner, position));
  banner->setOpacity(0);
  banner->runAction(engine::Sequence::create(engine::FadeIn::create(0.25f), engine::DelayTime::create(2.75f),
                                             engine::RemoveSelf::create()));
}

void GMTienLenScene::showSpecialTypeWin(int type, const engine::Vec2& position) {
  const float scale = specialWinScale(type);
  if (scale > 0 || specialWinSoundAlways()) GMAudio::getInstance()->phom_U();
  if (scale <= 0) return;
  engine::Sprite* banner = sheetSprite(kKeySam, "sam_toitrang2.png");
  if (!banner) return;
  addChild(banner, 99);
  addTurningLight(banner, 1.5f, 0.15f, 0.5f);
  banner->setPosition(onScreen(banner, position));
  banner->setOpacity(0);
  banner->setScale(0);
  banner->runAction(engine::Sequence::create(
      engine::Spawn::create(engine::FadeIn::create(0.15f), engine::ScaleTo::create(0.15f, scale)),
      engine::DelayTime::create(1.85f), engine::RemoveSelf::create()));
}

void GMTienLenScene::onGMEventENDGAME(GMJsonMessage message) {
  if (!message.getSuccess()) {
    GMSendData::getInstance()->leaveTable(tableId_);
    const std::string text = message.readDataReceiver();
    if (GMLobbyScene* lobby = GMLobbyScene::create()) {
      lobby->setCallBackOnEnter([lobby, text] { lobby->showGMToast(text); });
      GMCommon::getInstance()->replaceScene(this, lobby);
    }
    GMSendData::getInstance()->enterZone(GMCommon::getInstance()->meData.gameId, 0);
    return;
  }
  beforeEndOfGame();
  for (GMButtonFrame* button : buttons_) button->setVisible(false);
  if (GMTLUser* seat = findUserbyID(seats_, currentTurnId_); seat && currentTurnId_ > 0) seat->nextTURN();
  for (GMTLUser* seat : seats_) seat->showNumOfCardHand(false, seat->getPosition());
  showArrowDanhBai(false);
  showArrowBoLuot(false);
  showingResults_ = true;
  after(kResultsSeconds, [this] { onReset(); });

  const std::vector<std::string> body = parts(message.readDataReceiver(), SEPERATOR_DIFF_ARRAY);
  if (body.size() < 2) return;
  GMJsonMessageData fields(body[0]);
  const EndHead head = readEndHead(fields);
  const double winnerId = head.winnerId;
  const int winType = head.winType;
  if (winType == 0) {
    GMTLUser* player = lastPlaySeat(winnerId);
    if (player && hand_) {
      hand_->actionHitCardSam_me(player == me_ ? 0 : player->getIndex(), head.lastPlay);
      if (player != me_) moveSeatPlay(player, head.lastPlay);
    }
  }
  if (head.newOwner > 0) ownerId_ = head.newOwner;

  std::vector<GMUserEndGame> records;
  for (const std::string& item : parts(body[1], SEPERATOR_ARRAY)) {
    if (item.empty()) continue;
    GMJsonMessageData fields(item);
    GMUserEndGame record;
    record.userId = fields.readDouble();
    record.moneyChange = fields.readDouble();
    fields.readUTF();
    record.cards = fields.readUTF();
    record.leave = fields.readBool();
    record.notEnoughMoney = fields.readBool();
    records.push_back(record);
  }
  for (const GMUserEndGame& record : records) {
    GMTLUser* seat = record.userId > 0 ? findUserbyID(seated_, record.userId) : nullptr;
    if (!seat) continue;
    GMUserData& user = seat->getGMUserData();
    user.isReady = record.leave;
    user.money = std::max(0.0, user.money + record.moneyChange);
    user.flag1 = record.notEnoughMoney;
    seat->refreshMoney();
    if (seat == me_) {
      GM_ME_Data& meData = GMCommon::getInstance()->meData;
      (meData.isRealMoney ? meData.money : meData.moneyFree) = user.money;
    }
    const engine::Vec2 place = placeOf(seat);
    const int cardsLeft = static_cast<int>(splitIds(record.cards).size());
    if (winType >= 1 && record.userId == winnerId)
      showSpecialTypeWin(winType, place);
    else
      runEffectTypeWin(endBanner(record, winnerId, winType, cardsLeft), place);
    if (winType >= 1 || seat != me_) seat->showCardEndGame(record.cards, place);
    runEffectMoney(seat, record.moneyChange);
    if (record.leave && std::find(leavers_.begin(), leavers_.end(), seat) == leavers_.end()) leavers_.push_back(seat);
  }
  for (GMTLUser* seat : seated_) {
    if (!seat->getGMUserData().flag1) continue;
    if (std::find(leavers_.begin(), leavers_.end(), seat) == leavers_.end()) leavers_.push_back(seat);
    if (seat == me_) setMeNotEnoughMoney(true);
  }
}

GMTienLenScene::EndHead GMTienLenScene::readEndHead(GMJsonMessageData& head) const {
  EndHead h;
  h.winnerId = head.readDouble();
  h.winType = head.readInt();
  head.readDouble();
  if (head.readInt() > 5) head.readBool();
  if (h.winType == 0) h.lastPlay = splitIds(head.readUTF());
  h.newOwner = head.readDouble();
  return h;
}

GMTLUser* GMTienLenScene::lastPlaySeat(double winnerId) const {
  return winnerId > 0 ? findUserbyID(seated_, winnerId) : nullptr;
}

int GMTienLenScene::endBanner(const GMUserEndGame& record, double winnerId, int winType, int cardsLeft) const {
  if (winType >= 1) return 2;
  return resultType(record.userId == winnerId, cardsLeft, cardsPerPlayer());
}

void GMTienLenScene::onReset() {
  stopAllActions();
  if (getMeNotEnoughMoney()) {
    cbMeNotEnoughMoney();
    return;
  }
  currentTurnId_ = previousTurnId_ = -1;
  showingResults_ = false;
  isPlaying_ = false;
  leaveState_ = -1;
  setCannotFight(false);
  tablePlays_.clear();
  newRound_ = true;
  for (GMTLUser* seat : seats_) {
    seat->resetCardEndGame();
    seat->showNumOfCardHand(false, seat->getPosition());
  }
  if (hand_) hand_->onResetGame();
  if (!leavers_.empty()) GMAudio::getInstance()->userLeaveTable();
  const std::vector<GMTLUser*> leaving = leavers_;
  leavers_.clear();
  for (GMTLUser* seat : leaving) {
    if (seat == me_) {
      me_ = nullptr;
      backToLobby("");
      return;
    }
    std::erase(seated_, seat);
    seat->stopAllActions();
    seat->onUserStandUp();
  }
  for (const GMUserData& record : observers_) {
    for (GMTLUser* seat : seats_) {
      if (seat->getGMUserData().userId != 0) continue;
      seated_.push_back(seat);
      seat->onUserSitdownSuccess(record);
      break;
    }
  }
  observers_.clear();
  refreshDisplayUser();
  for (GMTLUser* seat : seats_) seat->resetCardEndGame();
  if (GMTLUser* bottom = findUserbyIndexArr(0)) bottom->runAction(engine::MoveTo::create(0.15f, seatPlaces_[0]));
  for (GMTLUser* seat : seats_) {
    if (seat->getGMUserData().userId == ownerId_ && ownerId_ > 0) seat->getGMUserData().isOwner = true;
    seat->refreshStatus();
  }
  if (!me_) return;
  const GMUserData& mine = me_->getGMUserData();
  const bool owner = ownerId_ == mine.userId;
  if (!owner && !mine.isReady) {
    if (tableFlags_[2]) {
      sendReady();
      showBtnReady(false, false);
    } else {
      showBtnReady(true, false);
    }
  }
  autoStartWhenAllReady();
}
