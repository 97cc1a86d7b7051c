/*
 * Runs a four-seat Tien Len table from the deal through the turns to the results, driven by server
 * messages. Each handler reads its body into a record, updates the shared state (turn ids,
 * newRound_, freePlay_, tablePlays_, tableFlags_) and then moves the hand layer, the seats and the
 * buttons. The buttons only send; cards move when the server's turn message comes back, for the
 * local player too. onReset closes a hand, either by timer after the results or early when a new
 * deal arrives. A derived table changes single steps through the virtual hooks, such as makeSeat,
 * afterDeal and legalPlays.
 */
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
#include "games/tienlen_sam/GMTienLenParse.h"
#include "games/tienlen_sam/GMTienLenView.h"
#include "lobby/GMLobbyScene.h"
#include "lobby/GMSelectGame.h"
#include "net/GMCardList.h"
#include "net/GMCommandID.h"
#include "net/GMJsonMessageData.h"
#include "net/GMSendData.h"
#include "table/GMTableRecords.h"
#include "table/GMUserEndGame.h"
#include "ui/GMButtonFrame.h"

namespace {

constexpr float kTurnSeconds = 25;
constexpr float kResultsSeconds = 4;
constexpr int kSeatCount = 4;
const engine::Vec2 kArrowLift{0, GMTienLenView::kArrowLift};

}  // namespace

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
  // onEnter can run again when the scene comes back to the front; built_ keeps the seats, the hand
  // layer and the buttons from being created a second time.
  if (!built_) buildScreen();
  built_ = true;
  addGMEventUpdateDisPlayMoney();
}

void GMTienLenScene::buildScreen() {
  const float w = getVisibleSize().width, h = getVisibleSize().height;
  const float cy = kPhomPositionCardsCenter.y;
  GMCommon* common = GMCommon::getInstance();
  addTableBackground();
  // Places run counter-clockwise from the bottom: 0 bottom, 1 right, 2 top, 3 left. At a width of
  // 1280 their x values are 640, 1190, 640 and 90. Other methods rely on this order, for instance
  // when a two-player table hides places 1 and 3.
  const engine::Vec2 places[kSeatCount] = {{w / 2, 120}, {w - 90, cy + 50}, {w / 2, h - 80}, {90, cy + 50}};
  const engine::Vec2 counts[kSeatCount] = {{w / 2 + 110, 120}, {w - 200, cy}, {w / 2 - 110, h - 80}, {200, cy}};
  for (int i = 0; i < kSeatCount; ++i) {
    seatPlaces_[i] = places[i];
    countPlaces_[i] = counts[i];
  }
  // Set before build, which needs makeSeat to create the seats. makeSeatAt reads seatPlaces_ and
  // countPlaces_, so both arrays are filled above. mayRefresh answers no while a hand is in play.
  roster_.setHooks({
      .makeSeat = [this](int place) -> GMBaseUser* { return makeSeatAt(place); },
      .placeOf = [this](int place) { return seatPlaces_[place]; },
      .afterSeated = [this](GMBaseUser* seat) { if (seat == roster_.me()) seatMe(); },
      .afterLeft = nullptr,
      .mayRefresh = [this] { return !isPlaying_; },
      .refresh = [this] { refreshDisplayUser(); },
  });
  roster_.build(kSeatCount);
  // Loops over the addresses of the two members, so the same code can create and assign both
  // arrows.
  for (engine::Sprite** arrow : {&hitArrow_, &passArrow_}) {
    *arrow = GMTienLenView::sheetSprite(kKeyPhom, "phom_arrow.png");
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
  // The three flags are, in order: two-player table, card counts hidden, ready up automatically.
  // Only the last is kept on the device; the first two follow the table messages.
  tableFlags_ = {false, false, engine::UserDefault::getInstance()->getBoolForKey(kAutoReady, false)};
  newRound_ = true;
  freePlay_ = true;
  setCannotFight(false);
}

// Called by the roster for each place. A null seat is passed on as null, and nothing is added to
// the scene for it.
GMTLUser* GMTienLenScene::makeSeatAt(int place) {
  GMTLUser* seat = makeSeat();
  if (!seat) return nullptr;
  addChild(seat, 10);
  seat->setPosition(seatPlaces_[place]);
  wireSeat(seat);
  GMCommon::getInstance()->autoScaleNode(seat);
  // The pool cards and the badge become children of the scene and not of the seat. Their points
  // are therefore table coordinates, and moving the seat does not carry them along; that is why
  // countPlaces_ exists beside seatPlaces_.
  seat->createPoolCardWithTarget(this, 20);
  seat->initNumOfCard(countPlaces_[place]);
  return seat;
}

GMButtonFrame* GMTienLenScene::createButton(int frame, const std::string& caption, std::function<void()> action) {
  GMButtonFrame* button =
      makeTableButton(kKeyPhom, "phom_button_" + std::to_string(frame) + ".png", caption, std::move(action));
  if (!button) return nullptr;
  button->setEnableSound(true);  // this table's buttons click
  addChild(button, 199);
  // buttons_ lists the buttons made here, so that they can be hidden or dimmed together.
  // makeTableButton may give null, and such a button is never listed, so loops over buttons_ need
  // no null check.
  buttons_.push_back(button);
  return button;
}

void GMTienLenScene::registerGMEvent() {
  GMBaseGameScene::registerGMEvent();
  using S = GMTienLenScene;
  addGMEvents<S>({{cmdEnterTableNew, &S::onGMEventEnterTableNew},
                  {cmdDataTableGuest, &S::onGMEventDataTableGuest},
                  {cmdUserLeaveTable, &S::onGMEventUserLeaveTable},
                  {cmdUserSitDown, &S::onGMEventUserSitDown},
                  {cmdUserReady, &S::onGMEventUserReady},
                  {cmdReceiverListCards, &S::onGMEventReceiverListCards},
                  {cmdNextTurn, &S::onGMEventNextTURN},
                  {cmdReconnect, &S::onGMEventReconnect},
                  {cmdForceOut, &S::onGMEventForceOut},
                  {cmdChangeSetting, &S::onGMEventChangeSetting},
                  {cmdChat, &S::onGMEventChat}});
  registerOwnEvents();
  addGMEvents<S>({{cmdEndGame, &S::onGMEventENDGAME}});
}

bool GMTienLenScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
  GMBaseScene::onTouchBegan(touch, event);
  // Touches are refused while the results are on screen, whatever the general touch switch says.
  // The base class still sees the touch first, but its answer is not used.
  return !showingResults_ && getIsTouch();
}

// ---- lookups ----------------------------------------------------------------------------------

bool GMTienLenScene::isMe(double userId) const { return GMSeatRoster::isMe(userId); }

GMTLUser* GMTienLenScene::findUserbyID(const std::vector<GMTLUser*>& list, double id) const {
  return findSeatById(list, id);
}

GMTLUser* GMTienLenScene::findUserbyIndexArr(int place) const { return table().atPlace(place); }

int GMTienLenScene::getNumberUser() const { return roster_.count(); }

int GMTienLenScene::getNumberUserReady() const { return roster_.countReady(); }

engine::Vec2 GMTienLenScene::placeOf(GMTLUser* seat) const {
  const int index = seat ? seat->getIndex() : 0;
  return index >= 0 && index < kSeatCount ? seatPlaces_[index] : seatPlaces_[0];
}

// The delay runs as an action of the scene, so stopAllActions in onReset cancels whatever is still
// pending. This keeps a callback of a finished hand from acting on the next one.
void GMTienLenScene::after(float seconds, std::function<void()> action) {
  runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(action))));
}

// ---- seats ------------------------------------------------------------------------------------

std::vector<int> GMTienLenScene::placeSeats(const std::vector<SeatEntry>& seated, double myId, bool meSeated) {
  std::vector<GMSeatOrderEntry> entries;
  bool mePlaying = false;
  for (const SeatEntry& entry : seated) {
    entries.push_back({entry.userId == myId, entry.inHand});
    mePlaying = mePlaying || (entry.userId == myId && entry.inHand);
  }
  const std::vector<int> order = GMSeatRoster::displayOrder(entries, meSeated, mePlaying);
  // order lists entry numbers by display position; this turns it round into a place for each
  // entry. With order 2, 0, 1 the third entry gets the first display place, the first entry the
  // second, and the second entry the third.
  std::vector<int> places(seated.size(), 0);
  for (size_t k = 0; k < order.size(); ++k) places[static_cast<size_t>(order[k])] = GMSeatRoster::displayPlace(order.size(), k);
  return places;
}

void GMTienLenScene::refreshDisplayUser() {
  const std::vector<GMTLUser*> order = table().displaySeats();
  // Seated users take their places; the empty seats fill the places left, in order.
  std::vector<bool> taken(kSeatCount, false);
  for (size_t i = 0; i < order.size(); ++i) {
    const int place = GMSeatRoster::displayPlace(order.size(), i);
    if (place < 0 || place >= kSeatCount) continue;
    order[i]->setIndex(place);
    order[i]->setPosition(seatPlaces_[place]);
    taken[place] = true;
  }
  // With users at places 0 and 2, the two empty seats get 1 and 3. Every seat thus keeps a place
  // of its own, and an empty one can be filled without two seats lying on each other.
  int free = 0;
  for (GMTLUser* seat : seats()) {
    if (roster_.isSeated(seat)) continue;
    while (free < kSeatCount && taken[free]) ++free;
    if (free >= kSeatCount) break;
    seat->setIndex(free);
    seat->setPosition(seatPlaces_[free]);
    taken[free] = true;
  }
  for (GMTLUser* seat : seats()) {
    const int place = seat->getIndex();
    // On a two-player table the side places are hidden, which leaves the bottom and top seats
    // facing each other.
    seat->setVisible(!(tableFlags_[0] && (place == 1 || place == 3)));
    if (seat != me()) seat->setChangeIndex(false);
  }
}

void GMTienLenScene::changeMAxUSer(int maxUsers) {
  // Any other number leaves the current limit and the seats' visibility as they were.
  if (maxUsers != 2 && maxUsers != 4) return;
  maxUsers_ = maxUsers;
  tableFlags_[0] = maxUsers == 2;
  for (GMTLUser* seat : seats()) {
    const int place = seat->getIndex();
    seat->setVisible(!(tableFlags_[0] && (place == 1 || place == 3)));
  }
}

void GMTienLenScene::resetAllUser() { roster_.clear(); }

void GMTienLenScene::seatMe() {
  if (hand_) hand_->initGame(GMCommon::getInstance()->meData.userId);
  cbMySitDownSuccess();
}

void GMTienLenScene::addUser(std::vector<GMUserData> records) {
  // The count decides how many backs are dealt to a seat, so it is held between 0 and a full hand:
  // at a ten-card table 40 becomes 10 and -1 becomes 0.
  for (GMUserData& record : records) record.playValue = std::clamp(record.playValue, 0, cardsPerPlayer());
  roster_.seatAll(records);
}

void GMTienLenScene::setMoneyBlock() {
  // Depends on bet_, so it is called again after a table message has stored a new bet.
  GMCommon::getInstance()->meData.moneyBlock = bet_ * GMSelectGame::GetkLockCurrentZone();
}

void GMTienLenScene::sendReady() { GMSendData::getInstance()->ready(tableId_, true); }

void GMTienLenScene::leaveToLobby() {
  GMSendData::getInstance()->leaveTable(tableId_);
  backToLobby("");
}

void GMTienLenScene::autoStartWhenAllReady() { ownerStartsWhenAllReady(tableFlags_[2]); }

void GMTienLenScene::switchOwnerTable(double id) {
  // Continues only when the change took effect and the new owner is the local player. The owner
  // has no ready button; if everyone else is already ready, the game may start at once.
  if (!changeOwner(id, !isPlaying_ && !showingResults_) || !isMe(id)) return;
  showBtnReady(false, false);
  autoStartWhenAllReady();
  hideTableButtons();
}

void GMTienLenScene::hideTableButtons() {
  for (GMButtonFrame* button : buttons_) button->setVisible(false);
}

void GMTienLenScene::refreshButtonUI() {
  // On the local player's own turn onTurn has already set the buttons, and during the results they
  // stay hidden, so neither case is touched.
  if (!me() || showingResults_ || isMe(currentTurnId_)) return;
  // Someone outside the hand loses the buttons; someone waiting for a turn keeps them dimmed. A
  // button that is already hidden is not brought back here.
  const bool hide = !isPlaying_ || !me()->getGMUserData().inGame;
  for (GMButtonFrame* button : buttons_) {
    if (hide)
      button->setVisible(false);
    else
      button->setOpacity(150);
  }
}

std::vector<GMUserData> GMTienLenScene::readUsers(const std::string& part, bool handInPlay, bool) const {
  return GMTienLenParse::users(part, handInPlay);
}
// ---- table membership -------------------------------------------------------------------------

void GMTienLenScene::onGMEventEnterTableNew(GMJsonMessage message) {
  if (!message.getSuccess()) {
    showDialogServer(message.readDataReceiver(), [this] { leaveToLobby(); });
    return;
  }
  const GMEnterTable table = readEnterTable(message.readDataReceiver());
  // Kept first, because the calls below work from bet_, tableNumber_ and maxUsers_.
  keepOpenedTable(table);
  storeCardsShown(true);
  setMoneyBlock();
  disPlayTable(tableNumber_, bet_, table.mainCurrency);
  resetAllUser();
  changeMAxUSer(maxUsers_);
  if (!seatMeAsOwner(table.money)) return;
  refreshDisplayUser();
  forceCloseAllDialog();
}

void GMTienLenScene::onGMEventDataTableGuest(GMJsonMessage message) {
  const std::vector<std::string> body = GMJsonMessageData::split(message.readDataReceiver(), SEPERATOR_DIFF_ARRAY);
  if (!message.getSuccess()) {
    // Closing the dialog leaves for the lobby only when nobody is seated, that is, when no table
    // has been filled yet. Otherwise the message is shown and the table stays.
    showDialogServer(body.empty() ? "" : body[0], [this] {
      if (seated().empty()) leaveToLobby();
    });
    return;
  }
  // Too few parts to describe a table: the open dialogs are closed and the table state is left
  // unchanged.
  if (body.size() < 3) {
    forceCloseAllDialog();
    return;
  }
  GMJsonMessageData head(body[0]);
  const GMTableHead table = readTableHead(head);
  tableId_ = table.tableId;
  bet_ = table.bet;
  isPlaying_ = table.playing;
  tableText_ = table.text;
  tableNumber_ = table.tableNumber;
  storeCardsShown(head.readBool());
  double turnId = 0;
  std::string tableCards;
  // These fields follow the head only while a hand runs. The same reader goes on from where
  // readTableHead and the flag above stopped, so the order of the reads matters.
  if (isPlaying_) {
    head.readInt();
    turnId = head.readDouble();
    tableCards = head.readUTF();
  }
  disPlayTable(tableNumber_, bet_, table.mainCurrency);
  changeMAxUSer(table.maxUsers);

  std::vector<GMUserData> users = readUsers(body[1], isPlaying_, false);
  for (GMUserData& user : users)
    if (isMe(user.userId)) user.inGame = false;  // a guest joining a running hand waits for the next
  // The first user listed is taken as the owner and counts as ready. This is done before addUser,
  // so that the seat is filled with the marks already set.
  if (!users.empty()) {
    ownerId_ = users[0].userId;
    users[0].isOwner = users[0].isReady = true;
  }
  addUser(users);
  if (me()) {
    setMoneyBlock();
    if (seated().size() >= 2 && !isPlaying_) {
      const GMUserData& mine = me()->getGMUserData();
      if (!tableFlags_[2] || mine.isReady || ownerId_ == mine.userId)
        showBtnReady(true, false);
      else
        sendReady();
    }
  }
  if (isPlaying_) {
    for (GMTLUser* seat : seated()) {
      if (!seat->getGMUserData().inGame) continue;
      const engine::Vec2 count = countPlaces_[std::clamp(seat->getIndex(), 0, 3)];
      seat->runEffectdistributeCards_Guest(seat->getGMUserData().playValue, count);
      // The backs are dealt but kept out of sight for one second, then shown together with the
      // count. The point is copied into the callback, so the badge goes to the place the cards
      // were dealt to.
      seat->showAllCardHand(false);
      seat->showNumOfCardHand(false, {0, 0});
      after(1, [this, seat, count] {
        seat->showAllCardHand(true);
        if (showsCounts()) seat->showNumOfCardHand(true, count);
      });
    }
    // The play already on the table is laid out with -1, where a live play passes the place of its
    // player.
    if (hand_) hand_->actionHitCardSam_me(-1, GMCardList::pieces(tableCards));
    // A turn id of 0 means that nobody is to play, so no timer starts.
    if (turnId != 0) onTurn(turnId, kTurnSeconds);
  }
  if (!me())
    for (GMTLUser* seat : seats())
      if (seat->getGMUserData().userId <= 0) seat->setDisplaySisdown();
  forceCloseAllDialog();
}

void GMTienLenScene::onGMEventUserSitDown(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  GMJsonMessageData fields(message.readDataReceiver());
  GMUserData user = readSeatRecord(fields);
  user.isWaiting = false;
  const GMSeatRoster::Sat sat = roster_.sitDown(user, isPlaying_);
  // The sound plays for a user who got a seat and for one who was queued; other outcomes of
  // sitDown stay silent.
  if (sat == GMSeatRoster::Sat::Seated || sat == GMSeatRoster::Sat::Queued) GMAudio::getInstance()->userJoinTable();
}

void GMTienLenScene::onGMEventUserLeaveTable(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  engine::log("onGMEventUserLeaveTable");
  // A seat leaving while the results show keeps its cards in view.
  if (onLeaveNotice(readLeaveNotice(message.readDataReceiver()), showingResults_) != Gone::Nobody)
    GMAudio::getInstance()->userLeaveTable();
}

void GMTienLenScene::onGMEventForceOut(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  const GMForcedOut out = readForcedOut(message.readDataReceiver());
  if (onForcedOut(out) == Gone::Nobody) return;
  GMAudio::getInstance()->userLeaveTable();
  showGMToast(isMe(out.newOwner) ? out.name + " " + GMCommon::getInstance()->getStringforKey("MeKickUser") : out.text);
}

void GMTienLenScene::onGMEventUserReady(GMJsonMessage message) {
  if (!message.getSuccess()) {
    showDialogServer(message.readDataReceiver(), nullptr);
    return;
  }
  GMJsonMessageData fields(message.readDataReceiver());
  const double userId = fields.readDouble();
  const bool ready = fields.readBool();
  if (GMTLUser* seat = findUserbyID(seated(), userId)) {
    seat->getGMUserData().isReady = ready;
    seat->refreshStatus();
  }
  // Checked after every ready message, also when the user was not found, since the owner's start
  // depends on the whole table.
  autoStartWhenAllReady();
}

void GMTienLenScene::onGMEventChat(GMJsonMessage message) {
  if (!message.getSuccess()) {
    showDialogServer(message.readDataReceiver(), nullptr);
    return;
  }
  showChatOverSeat(message.readDataReceiver(), seats());
}

void GMTienLenScene::onGMEventChangeSetting(GMJsonMessage message) {
  if (!message.getSuccess()) {
    showGMToast(message.readDataReceiver());
    return;
  }
  GMJsonMessageData fields(message.readDataReceiver());
  // Stored apart from bet_: this is the value applySettings sends back with the next change, while
  // the bet of the table is not touched here.
  settingBet_ = fields.readDouble();
  const int maxUsers = fields.readInt();
  storeCardsShown(fields.readBool());
  changeMAxUSer(maxUsers);
  // New settings cancel every ready mark, so the players have to agree again. Below, the owner
  // gets no ready button, a player with automatic ready answers at once, and the others see the
  // button.
  for (GMTLUser* seat : seats()) {
    seat->getGMUserData().isReady = false;
    seat->refreshStatus();
  }
  if (me() && ownerId_ == me()->getGMUserData().userId) {
    showBtnReady(false, false);
  } else if (me()) {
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
  // The dialog reports whether counts are hidden, while applySettings and the server message carry
  // whether they are shown, hence the negation.
  dialog->setCallBackOnConfirmSetting([this](bool tableChanged, bool solo, bool hiden, bool autoReady) {
    applySettings(tableChanged, solo, !hiden, autoReady);
  });
  dialog->show();
}

// The automatic ready choice belongs to the player and is saved on the device in any case. Table
// settings are only sent, and only when changed; the local flags follow when the server's answer
// reaches onGMEventChangeSetting.
void GMTienLenScene::applySettings(bool tableChanged, bool solo, bool cardsShown, bool autoReady) {
  tableFlags_[2] = autoReady;
  engine::UserDefault::getInstance()->setBoolForKey(kAutoReady, autoReady);
  engine::UserDefault::getInstance()->flush();
  // Switching automatic ready on takes effect at once for a player who is not ready yet, but not
  // for the owner and not during a hand.
  if (me() && !me()->getGMUserData().isReady && ownerId_ != me()->getGMUserData().userId && autoReady && !isPlaying_) {
    showBtnReady(false, false);
    sendReady();
  }
  if (tableChanged) GMSendData::getInstance()->changeSettingTLMN(tableId_, solo ? 2 : 4, settingBet_, cardsShown);
}

// Keeps three fields that express one fact in step; change them only together, through this
// method.
void GMTienLenScene::storeCardsShown(bool shown) {
  showCardsCount_ = shown;
  hidenPoker_ = !shown;
  tableFlags_[1] = hidenPoker_;
}

void GMTienLenScene::applicationDidEnterBackground() {
  // A player in a running hand keeps the seat while the app is in the background; anyone else
  // leaves the table at once.
  if (me() && me()->getGMUserData().inGame) return;
  leaveToLobby();
}

void GMTienLenScene::applicationWillEnterForeground() {
  // The results may still be open on return, so the reset is done now. It changes isPlaying_ and
  // may change the seats, so it comes before the test below. A seated user stays if in the hand or
  // if no hand is running; a mere watcher goes back to the lobby.
  if (showingResults_) onReset();
  if (me() && (me()->getGMUserData().inGame || !isPlaying_)) return;
  leaveToLobby();
}

// ---- deal, turns and plays --------------------------------------------------------------------

void GMTienLenScene::onGMEventReceiverListCards(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  // A deal can arrive before the results timer has run out. The reset must come first, because it
  // clears isPlaying_, the plays and the cards that the lines below set up.
  if (showingResults_) onReset();
  GMAudio::getInstance()->phom_StartGame();
  const GMTienLenParse::Deal deal = GMTienLenParse::deal(message.readDataReceiver());
  showBtnReady(false, false);
  isPlaying_ = true;
  // Marks who is in this hand and puts the seats in place. The deal below gives cards by place to
  // seats that are in the hand, so it has to come after this.
  seatPlayersOfDeal(deal.playerIds);
  // The argument is evaluated first: the cards are dealt, and the length of that animation is
  // passed on to afterDeal.
  afterDeal(deal.firstId, deal.windowMs, runEffectdistributeCard(deal.myCards, deal.firstId, cardsPerPlayer()));
}

void GMTienLenScene::seatPlayersOfDeal(const std::vector<std::string>& playerIds) {
  roster_.dealTo(playerIds);
  refreshDisplayUser();
}

void GMTienLenScene::afterDeal(double firstId, int, float dealTime) {
  newRound_ = true;
  // The hand layer learns who leads before the animation is over; the visible turn starts only in
  // the callback below.
  if (hand_) hand_->updateDataTurn(firstId, true, tablePlays_, freePlay_);
  after(dealTime, [this, firstId, dealTime] {
    for (GMTLUser* seat : seated())
      if (seat != me() && seat->getGMUserData().inGame)
        seat->showNumOfCardHand(showsCounts(), countPlaces_[std::clamp(seat->getIndex(), 0, 3)]);
    // The thinking time counts from the deal message, so the seconds spent on dealing are taken
    // off the first player's timer.
    onTurn(firstId, kTimeThinkingPhom - dealTime);
  });
}

float GMTienLenScene::runEffectdistributeCard(const std::vector<std::string>& ids, double, int count) {
  // The local player's cards are dealt by the hand layer, so the bottom seat gets no backs. When
  // the local player only watches, the bottom seat belongs to someone else and is dealt backs like
  // the other places.
  if (me() && me()->getGMUserData().inGame) {
    if (hitButton_) {
      hitButton_->setVisible(true);
      hitButton_->setOpacity(150);
    }
    if (hand_) hand_->actionDealCard(ids);
    me()->runAction(engine::MoveTo::create(0.1f, kMeInHand));
  } else if (GMTLUser* bottom = findUserbyIndexArr(0); bottom && bottom->getGMUserData().inGame) {
    bottom->runEffectdistributeCards(count, countPlaces_[0]);
  }
  for (int place = 1; place < kSeatCount; ++place)
    if (GMTLUser* seat = findUserbyIndexArr(place); seat && seat->getGMUserData().inGame)
      seat->runEffectdistributeCards(count, countPlaces_[place]);
  return dealSeconds();
}

void GMTienLenScene::onTurn(double userId, float seconds) {
  // Stops the timer of the seat whose turn ends. After onReset the id is -1, so the first turn of
  // a hand has nothing to stop.
  if (currentTurnId_ > 0)
    if (GMTLUser* seat = findUserbyID(seats(), currentTurnId_)) seat->nextTURN();
  previousTurnId_ = currentTurnId_;
  currentTurnId_ = userId;
  if (me() && isMe(userId)) {
    me()->turnMe(seconds);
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
      // A valid set chosen ahead of the turn is kept. If the raised cards form no valid set,
      // noClickAllCard clears the choice, so the player starts fresh.
      if (selected.empty() && hand_) hand_->noClickAllCard();
      if (passButton_) passButton_->setOpacity(255);
    }
    // When answering a play, onGMEventNextTURN has settled this flag just before calling onTurn;
    // the button is dimmed if nothing in the hand beats the table.
    if (hitButton_) hitButton_->setOpacity(getCannotFight() ? 150 : 255);
    if (engine::UserDefault::getInstance()->getBoolForKey(kVibrate, true)) GMEngine::getInstance()->vibrate(200);
    return;
  }
  showArrowDanhBai(false);
  showArrowBoLuot(false);
  // An id of 0 or less names nobody, and an id without a seat is ignored; the arrows are still
  // removed and the buttons refreshed.
  if (GMTLUser* seat = findUserbyID(seats(), userId); seat && userId > 0) seat->turnMe(seconds);
  refreshButtonUI();
}

void GMTienLenScene::callbackBtnHitCard() {
  if (!hand_) return;
  const std::vector<GMSamCard*> selected = hand_->checkCardFire();
  if (selected.empty()) {
    // An empty result has two meanings, so the raised cards are looked at again: some raised means
    // the set is not valid, none raised means nothing was chosen. Each has its own text.
    bool anyRaised = false;
    for (GMSamCard* card : hand_->getHandCards()) anyRaised = anyRaised || card->getClicked();
    showGMToast(GMCommon::getInstance()->getStringforKey(anyRaised ? "thongBao_bai_khong_hop_le" : "thongBao_chua_chon_bai"));
    return;
  }
  std::string ids;
  // The ids are joined with "#" and without one at the ends, for example 12#25#38. playOrder is
  // virtual, so a derived table can send them in the order its rules need.
  for (int id : playOrder(selected)) ids += (ids.empty() ? "" : "#") + std::to_string(id);
  GMSendData::getInstance()->danhBai(gameId(), tableId_, ids, false);
  // Dimmed until the server answers. The cards stay in the hand meanwhile; a refusal brings both
  // buttons back to full opacity in onGMEventNextTURN.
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
  if (!me() || !isMe(currentTurnId_)) return;
  // A pass is a play with no cards and the last argument true.
  GMSendData::getInstance()->danhBai(GMCommon::getInstance()->meData.gameId, tableId_, "", true);
  if (passButton_) passButton_->setOpacity(150);
}

void GMTienLenScene::setSeatPlayCard(GMSamCard* card, int id) const { card->setIndexHidenTL(id); }

GMSamCardList GMTienLenScene::legalPlays(const GMSamCardList& table) const {
  // Without a hand layer there is nothing to compare, and the result is an empty list, the same as
  // when no card beats the table.
  return hand_ ? GMLogicTienLen::getInstance()->canFight(table, hand_->handValues()) : GMSamCardList{};
}

std::string GMTienLenScene::refusalText(const std::string& body) const {
  const std::vector<std::string> texts = GMJsonMessageData::split(body, SEPERATOR_DIFF_ARRAY);
  const std::string text = texts.empty() ? "" : texts[0];
  // The server may send the word null as its text; the player then sees a general error message
  // instead.
  return text == "null" ? "Có lỗi xảy ra!" : text;
}

void GMTienLenScene::moveSeatPlay(GMTLUser* seat, const std::vector<std::string>& ids) {
  for (const std::string& text : ids) {
    const int id = GMCommon::strToInt(text);
    if (!GMCardId::isValid(id)) continue;
    // The face-up card is taken and shown before a back is freed, so the two are different
    // sprites. The freed back may then serve the next id. A play of three cards leaves three fewer
    // in the hand list and three more in the played list.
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
    // A refused play changes no state. If it is still the local player's turn, the buttons dimmed
    // on sending become bright again for another try.
    if (me() && isMe(currentTurnId_))
      for (GMButtonFrame* button : {hitButton_, passButton_})
        if (button) button->setOpacity(255);
    return;
  }
  engine::log("onGMEventNextTURN");
  const GMTienLenParse::Turn turn = GMTienLenParse::turn(message.readDataReceiver());
  const double actorId = turn.actorId;
  // Set to the player who has just acted, so that onTurn at the end stops this seat's timer and
  // records it as the previous turn.
  currentTurnId_ = actorId;
  nextTurnId_ = turn.nextId;
  const std::vector<std::string>& ids = turn.play;
  const bool passed = turn.passed;
  newRound_ = turn.newRound;
  GMTLUser* actor = table().find(actorId);
  if (passed) {
    freePlay_ = true;
    if (actor) actionBoLuot(actor);
  } else {
    // After a play this is true only if the local player is next. A pass or a new round sets it to
    // true whoever follows.
    freePlay_ = me() && isMe(nextTurnId_);
  }
  // The old round is cleared before the play in the same message is handled. A message that
  // carries both therefore leaves just the new play in tablePlays_.
  if (newRound_) {
    freePlay_ = true;
    if (hand_) hand_->clearCardNewRound();
    for (GMTLUser* seat : seated())
      if (seat->getGMUserData().inGame || newRoundClearsEverySeat()) seat->resetCardEndTurn();
    tablePlays_.clear();
  }
  if (hand_) {
    // Called here with the plays known so far, and again below once the new play has been added,
    // because a pass brings no cards and would not reach the second call.
    hand_->updateDataTurn(nextTurnId_, newRound_, tablePlays_, freePlay_);
    hand_->normalAllCard();
  }
  if (!ids.empty() && hand_) {
    // The values are looked up through the hand layer by id. Unknown ids and cards with value 0
    // are left out, and a play with nothing left is not recorded, so tablePlays_ never holds an
    // empty set from here.
    GMSamCardList play;
    for (const std::string& text : ids)
      if (GMSamCard* card = hand_->getCardByID(GMCommon::strToInt(text)); card && card->value != 0)
        play.push_back(card->values());
    if (!play.empty()) tablePlays_.push_back(play);
    hand_->updateDataTurn(nextTurnId_, newRound_, tablePlays_, freePlay_);
    if (actor) {
      hand_->dimCardFight();
      hand_->actionHitCardSam_me(actor == me() ? 0 : actor->getIndex(), ids);
      // The hand layer handles the local player's own cards. For anyone else the seat must also
      // give up as many backs as cards were played.
      if (actor != me()) {
        moveSeatPlay(actor, ids);
        afterSeatPlay(actor);
      }
    }
    if (turn.penalty) showPenalty(turn);
  }
  if (me() && hand_) {
    if (!isMe(nextTurnId_)) {
      hand_->normalAllCard();
    } else if (!newRound_ && !tablePlays_.empty()) {
      // Only the latest play has to be beaten. With no answer in the hand the arrow points at the
      // pass button and the cannot-fight flag is set; otherwise the arrow points at the play
      // button and the flag is cleared.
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
  // Comes last, because it reads newRound_ and the cannot-fight flag settled above.
  onTurn(nextTurnId_, kTurnSeconds);
}

void GMTienLenScene::showPenalty(const GMTienLenParse::Turn& turn) {
  // The picture follows from the type of the play just added to tablePlays_, so this must run
  // after the push.
  showSpecialEffect(tablePlays_.empty() ? 0 : GMLogicTienLen::getInstance()->getGroupType(tablePlays_.back()));
  GMTLUser* winner = table().find(turn.winnerId);
  GMTLUser* loser = table().find(turn.loserId);
  if (!winner || !loser) return;
  // The same amount is shown twice: 500 appears as a gain at the winner and as -500 at the loser.
  // Only the effect runs here; the stored money of the seats is not changed.
  runEffectMoney(winner, turn.amount);
  runEffectMoney(loser, -turn.amount);
  if (isMe(turn.winnerId)) GMAudio::getInstance()->phom_ancaychot();
  if (isMe(turn.loserId)) GMAudio::getInstance()->phom_biancaychot();
}

void GMTienLenScene::onGMEventReconnect(GMJsonMessage message) {
  const std::vector<std::string> body = GMJsonMessageData::split(message.readDataReceiver(), SEPERATOR_DIFF_ARRAY);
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
  // ownerId_ is kept, so onReset can put the owner mark back once the hand is over.
  for (GMUserData& user : users)
    if (isPlaying_) user.isReady = user.isOwner = false;  // no owner mark during a hand
  addUser(users);
  if (me()) setMoneyBlock();
  if (isPlaying_) {
    for (GMTLUser* seat : seated()) {
      if (seat == me()) continue;
      // Empties the seat's pool first, so that backs and played cards from before the break do not
      // mix with those dealt below.
      seat->showCardsObserver();
      seat->changeToPosition(countPlaces_[std::clamp(seat->getIndex(), 0, 3)]);
    }
    if (me() && me()->getGMUserData().inGame && hand_) {
      // The layer is prepared for the user before it receives the cards. The last play is then
      // added to tablePlays_, so that legalPlays has something to compare the hand with.
      hand_->initGame(GMCommon::getInstance()->meData.userId);
      hand_->actionDealCard(myCards);
      GMSamCardList play;
      for (const std::string& text : lastPlay)
        if (GMSamCard* card = hand_->getCardByID(GMCommon::strToInt(text)); card && card->value != 0)
          play.push_back(card->values());
      if (!play.empty()) tablePlays_.push_back(play);
      me()->runAction(engine::MoveTo::create(0.25f, kMeInHand));
      // No last play means that the next player leads a new round, and a leader has nothing to
      // pass on, so the button goes.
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
        // Dimming waits 1.5 s so that the deal started above has time to run. The list is copied
        // into the callback because the local one is gone by then.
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
      // lastPlay refers into the local head, but the capture copies the strings, so the callback
      // still has them after this method returns.
      if (hand_) hand_->actionHitCardSam_me(-1, lastPlay);
    });
    afterRejoin(head);
    // The record holds 25 seconds unless the reader of the head sets another value, so a table
    // whose message gives the time left can continue the running timer.
    onTurn(turnId, head.turnSeconds);
  }
  forceCloseAllDialog();
}

GMTienLenScene::Rejoin GMTienLenScene::readRejoin(GMJsonMessageData& head) const {
  return GMTienLenParse::rejoin(head);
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
  // A type without a frame gives an empty name, and no effect is shown.
  if (const std::string frame = specialFrame(type); !frame.empty()) GMTienLenView(this).specialPlay(frame);
}

void GMTienLenScene::actionBoLuot(GMTLUser* seat) {
  if (!seat) return;
  // The text starts to the right of the seat and is moved by place. The right seat ends 70 to its
  // left and 75 up, so the text stays on the table; the left seat gets 130 to its right and 75 up.
  // The local player's text is fixed at x 640, 95 above the seat.
  engine::Vec2 at = seat->getPosition() + engine::Vec2(130, 5);
  if (seat == me()) {
    at.x = 640;
    at.y += 90;
  } else if (seat->getIndex() == 1) {
    at += engine::Vec2(-200, 70);
  } else if (seat->getIndex() == 3) {
    at += engine::Vec2(0, 70);
  }
  GMTienLenView(this).pass(at);
}

void GMTienLenScene::runEffectMoney(GMTLUser* seat, double amount) {
  if (!seat) return;
  // An amount of 0 is passed on to the view but makes no sound.
  if (amount > 0) GMAudio::getInstance()->addMoney();
  if (amount < 0) GMAudio::getInstance()->subMoney();
  const int place = seat->getIndex();
  GMTienLenView(this).money(seat->getPosition(), place == 0 || place == 3, amount);
}

void GMTienLenScene::showArrowDanhBai(bool show) {
  if (hitArrow_) GMTienLenView::bounce(hitArrow_, hitButton_ ? hitButton_->getPosition() : hitArrow_->getPosition() - kArrowLift, show);
}

void GMTienLenScene::showArrowBoLuot(bool show) {
  if (passArrow_)
    GMTienLenView::bounce(passArrow_, passButton_ ? passButton_->getPosition() : passArrow_->getPosition() - kArrowLift, show);
}

// ---- end of game ------------------------------------------------------------------------------

int GMTienLenScene::resultType(bool winner, int cardsLeft, int cardsDealt) {
  if (winner) return 1;
  // A loser who still holds everything dealt has not played a card: 13 left of 13 gives type 3, 12
  // left gives type 2.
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
  // The frame comes from a virtual method, so a derived table can show types for which resultFrame
  // has no picture. If there is no frame or the banner cannot be shown, the sound is skipped too.
  const std::string frame = bannerFrame(type);
  if (frame.empty() || !GMTienLenView(this).result(frame, type == 1 || type == 5, position)) return;
  GMAudio* audio = GMAudio::getInstance();
  if (type == 1) audio->phom_nhat();
  if (type == 2) audio->phom_bet();
  if (type == 3 || type == 6) audio->phom_mom();
  if (type == 5) audio->phom_U();
}

void GMTienLenScene::showSpecialTypeWin(int type, const engine::Vec2& position) {
  const float scale = specialWinScale(type);
  // A scale of 0 means no picture for this type; the sound may still play if the table asks for it
  // always.
  if (scale > 0 || specialWinSoundAlways()) GMAudio::getInstance()->phom_U();
  if (scale > 0) GMTienLenView(this).instantWin(scale, position);
}

void GMTienLenScene::onGMEventENDGAME(GMJsonMessage message) {
  if (!message.getSuccess()) {
    GMSendData::getInstance()->leaveTable(tableId_);
    const std::string text = message.readDataReceiver();
    if (GMLobbyScene* lobby = GMLobbyScene::create()) {
      // The text is copied into the callback and shown once the lobby has entered, because this
      // scene is being replaced and could no longer show it.
      lobby->setCallBackOnEnter([lobby, text] { lobby->showGMToast(text); });
      GMCommon::getInstance()->replaceScene(this, lobby);
    }
    GMSendData::getInstance()->enterZone(GMCommon::getInstance()->meData.gameId, 0);
    return;
  }
  beforeEndOfGame();
  for (GMButtonFrame* button : buttons_) button->setVisible(false);
  if (GMTLUser* seat = findUserbyID(seats(), currentTurnId_); seat && currentTurnId_ > 0) seat->nextTURN();
  for (GMTLUser* seat : seats()) seat->showNumOfCardHand(false, seat->getPosition());
  showArrowDanhBai(false);
  showArrowBoLuot(false);
  showingResults_ = true;
  // Scheduled before the body is read, so even a body too short to use leads back to a table ready
  // for the next hand.
  after(kResultsSeconds, [this] { onReset(); });

  const std::vector<std::string> body = GMJsonMessageData::split(message.readDataReceiver(), SEPERATOR_DIFF_ARRAY);
  if (body.size() < 2) return;
  GMJsonMessageData fields(body[0]);
  const EndHead head = readEndHead(fields);
  const double winnerId = head.winnerId;
  const int winType = head.winType;
  // The play that ends a hand arrives with this message, so it is laid out here in the same way as
  // in onGMEventNextTURN. After an instant win there is no closing play.
  if (winType == 0) {
    GMTLUser* player = lastPlaySeat(winnerId);
    if (player && hand_) {
      hand_->actionHitCardSam_me(player == me() ? 0 : player->getIndex(), head.lastPlay);
      if (player != me()) moveSeatPlay(player, head.lastPlay);
    }
  }
  if (head.newOwner > 0) ownerId_ = head.newOwner;

  for (const GMUserEndGame& record : GMTienLenParse::endRecords(body[1])) {
    GMTLUser* seat = record.userId > 0 ? findUserbyID(seated(), record.userId) : nullptr;
    if (!seat) continue;
    GMUserData& user = seat->getGMUserData();
    user.isReady = record.leave;
    // The shown money does not go below zero: 300 with a change of -500 becomes 0.
    user.money = std::max(0.0, user.money + record.moneyChange);
    user.flag1 = record.notEnoughMoney;
    seat->refreshMoney();
    if (seat == me()) {
      // The player's global balance must match the seat, so the new amount is copied into the real
      // or the free purse, whichever is in use.
      GM_ME_Data& meData = GMCommon::getInstance()->meData;
      (meData.isRealMoney ? meData.money : meData.moneyFree) = user.money;
    }
    const engine::Vec2 place = placeOf(seat);
    const int cardsLeft = static_cast<int>(GMCardList::pieces(record.cards).size());
    if (winType >= 1 && record.userId == winnerId)
      showSpecialTypeWin(winType, place);
    else
      runEffectTypeWin(endBanner(record, winnerId, winType, cardsLeft), place);
    // After a played-out hand the local player's remaining cards already lie face up in the hand
    // layer, so only the others are laid out. After an instant win everyone's cards are shown.
    if (winType >= 1 || seat != me()) seat->showCardEndGame(record.cards, place);
    runEffectMoney(seat, record.moneyChange);
    // Only marks the seat. It is emptied in onReset, so the cards and the result stay in view
    // until then.
    if (record.leave) roster_.markLeaving(seat);
  }
  for (GMTLUser* seat : seated()) {
    if (!seat->getGMUserData().flag1) continue;
    roster_.markLeaving(seat);
    // Remembered for onReset, which then takes the local player out by a path of its own.
    if (seat == me()) setMeNotEnoughMoney(true);
  }
}

GMTienLenScene::EndHead GMTienLenScene::readEndHead(GMJsonMessageData& head) const {
  return GMTienLenParse::endHead(head);
}
GMTLUser* GMTienLenScene::lastPlaySeat(double winnerId) const {
  return winnerId > 0 ? findUserbyID(seated(), winnerId) : nullptr;
}

int GMTienLenScene::endBanner(const GMUserEndGame& record, double winnerId, int winType, int cardsLeft) const {
  // After an instant win the others simply lose. They hold full hands because nothing was played,
  // so the count of cards left must not turn this into type 3.
  if (winType >= 1) return 2;
  return resultType(record.userId == winnerId, cardsLeft, cardsPerPlayer());
}

void GMTienLenScene::onReset() {
  // Cancels the delayed callbacks of the old hand, including the results timer when this reset was
  // called early; otherwise it would fire during the next hand.
  stopAllActions();
  // The exit for lack of money takes over completely, and none of the clean-up below is done.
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
  for (GMTLUser* seat : seats()) {
    seat->resetCardEndGame();
    seat->showNumOfCardHand(false, seat->getPosition());
  }
  if (hand_) hand_->onResetGame();
  // Collects the seats marked during the results. Their cards were cleared above, so the seats can
  // now be emptied.
  const std::vector<GMBaseUser*> leaving = roster_.takeLeavers();
  if (!leaving.empty()) GMAudio::getInstance()->userLeaveTable();
  for (GMBaseUser* seat : leaving) {
    if (seat == me()) {
      onMeLeftTable();
      // Once the local player has left, the rest of the reset no longer applies.
      return;
    }
    seat->stopAllActions();
    roster_.standUp(seat->getGMUserData().userId, false);
  }
  // Waiting users are seated after the leavers have gone, so they can take the freed seats. The
  // places are worked out anew after that, when it is settled who sits at the table.
  roster_.seatSpectators();
  refreshDisplayUser();
  // Repeated because seats may have changed hands since the first pass, and the new users must
  // start without cards or marks.
  for (GMTLUser* seat : seats()) seat->resetCardEndGame();
  // During a hand the local seat stands at kMeInHand; this moves the bottom seat back to its
  // normal place.
  if (GMTLUser* bottom = findUserbyIndexArr(0)) bottom->runAction(engine::MoveTo::create(0.15f, seatPlaces_[0]));
  for (GMTLUser* seat : seats()) {
    // A rejoin during a hand removes the owner mark, so it is restored here from ownerId_.
    if (seat->getGMUserData().userId == ownerId_ && ownerId_ > 0) seat->getGMUserData().isOwner = true;
    seat->refreshStatus();
  }
  if (!me()) return;
  const GMUserData& mine = me()->getGMUserData();
  const bool owner = ownerId_ == mine.userId;
  // The owner is not asked, and neither is a player already marked ready. With automatic ready the
  // answer goes out at once and the button stays hidden.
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
