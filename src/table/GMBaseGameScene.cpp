/*
 * Runs what the card tables have in common: it builds the header and the fixed buttons, turns
 * server replies into popups and seat changes, and takes the player back to the lobby. Messages
 * come in through the handlers bound in registerGMEvent, touches through the callbacks set by
 * buildButtons and wireSeat. They end in a GMSendData request, a change in roster_ or a call to
 * backToLobby. tableId_ must be set, as keepOpenedTable does, before a request such as ready,
 * invite or leave can name the right table. init comes before disPlayTable, which places the bet
 * beside the icon made there.
 */
#include "table/GMBaseGameScene.h"

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMEngine.h"
#include "core/GMImageManager.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/ImageView.h"
#include "net/GMCommandID.h"
#include "net/GMJsonMessageData.h"
#include "net/GMSendData.h"
#include "table/GMBaseChat.h"
#include "table/GMBaseUser.h"
#include "table/GMDialogInvite.h"
#include "table/GMUserInfoUI.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMButtonFrameWithLabel.h"
#include "ui/GMChatToast.h"
#include "ui/GMDialogWaitReconnect.h"
#include "ui/GMHooks.h"
#include "ui/GMImageViewFrame.h"
#include "ui/GMPressScale.h"

// ---- replies, read apart from any scene ------------------------------------------------------

std::vector<GMUserFreeData> GMBaseGameScene::parseListUserFree(const std::string& body) {
  std::vector<GMUserFreeData> players;
  if (body.empty()) return players;
  for (const std::string& item : GMJsonMessageData::split(body, SEPERATOR_ARRAY[0])) {
    GMJsonMessageData fields(item);
    GMUserFreeData player;
    player.userId = fields.readDouble();
    player.name = fields.readUTF();
    player.money = fields.readDouble();
    // size() counts bytes, not letters: "Peter" has 5 and is dropped, while a name of three
    // letters with three bytes each has 9 and stays.
    if (player.name.size() > 5) players.push_back(player);
  }
  return players;
}

GMUserInfoData GMBaseGameScene::parseUserInfo(const std::string& body, double meId) {
  GMJsonMessageData fields(body);
  GMUserInfoData info;
  // Each read goes on where the last one stopped, so the order of these lines is the order of the
  // message; swapping two would shift the fields.
  info.userId = fields.readDouble();
  info.money = fields.readDouble();
  info.level = fields.readInt();
  info.userName = fields.readUTF();
  info.infoText1 = fields.readUTF();
  info.infoText2 = fields.readUTF();
  info.infoText3 = fields.readUTF();
  info.moneyFree = fields.readDouble();
  // The three texts are read for everyone, because moneyFree comes after them, and are emptied
  // only afterwards. Skipping the reads for other players would put a text where moneyFree
  // belongs.
  if (info.userId != meId) {
    info.infoText1.clear();
    info.infoText2.clear();
    info.infoText3.clear();
  }
  return info;
}

// ---- set-up and entry ------------------------------------------------------------------------

bool GMBaseGameScene::init() {
  if (!GMBaseScene::init()) return false;
  GMImageViewFrame* icon = GMImageViewFrame::create(kKeySelectGame, "xu_ico.png");
  // The icon is required: disPlayTable takes the bet label's place from its position and width, so
  // the scene fails to start without it.
  if (!icon) return false;
  currencyIcon_ = icon;
  currencyIcon_->setPosition(130, 722);
  currencyIcon_->setAnchorPoint({0, 0.5f});
  currencyIcon_->setScale(0.55f);
  // Hidden until disPlayTable knows which currency's picture to load.
  currencyIcon_->setVisible(false);
  addChild(currencyIcon_, 5);
  GMCommon::getInstance()->autoScaleNode(currencyIcon_);
  addMiniGame({1010, 740});
  return true;
}

void GMBaseGameScene::onEnter() {
  GMBaseScene::onEnter();
  chat_ = nullptr;
  buildButtons();
}

// The ready button is made only if enableReadyButton_ is already set, so a table sets that flag
// before the scene is entered; setting it later has no effect until the next entry.
void GMBaseGameScene::buildButtons() {
  // Built again on every entry: the old ones go first.
  for (engine::Node* old : fixedButtons_) old->removeFromParent();
  fixedButtons_.clear();
  if (readyButton_) readyButton_->removeFromParent();
  readyButton_ = nullptr;

  GMCommon* common = GMCommon::getInstance();
  struct Fixed {
    const std::string& key;
    const char* frame;
    engine::Vec2 position;
    void (GMBaseGameScene::*action)();
  };
  const Fixed fixed[] = {
      {kKeySelectGame, "btn_game_setting.png", {1215, 740}, &GMBaseGameScene::onGameSetting},
      {kKeyRes, "setting_back.png", {65, 740}, &GMBaseGameScene::onBackButtonKey},
      {kKeyRes, "setting_chat.png", {1120, 740}, &GMBaseGameScene::onShowChatPopup},
  };
  for (const Fixed& f : fixed) {
    GMButtonFrame* button = GMButtonFrame::create(f.key, f.frame);
    // A button that can't be made is skipped and the others are still built, so fixedButtons_ may
    // hold fewer than the table lists.
    if (!button) continue;
    button->setPosition(f.position);
    // Copied out of the table because `fixed` is local and gone by the time a touch arrives.
    auto action = f.action;
    // As the shared press feel, but scaled to the screen again at each change (the header
    // buttons keep the screen's proportions).
    button->addTouchEventListener([this, button, action, common](engine::Ref*, GMButtonFrame::TouchEventType type) {
      // Any event other than BEGAN puts the size back to 1.0, and ENDED alone runs the action, so
      // a cancelled touch restores the button without acting.
      button->setScale(type == GMButtonFrame::TouchEventType::BEGAN ? 1.1f : 1.0f);
      common->autoScaleNode(button);
      if (type == GMButtonFrame::TouchEventType::ENDED) (this->*action)();
    });
    addChild(button, 5);
    fixedButtons_.push_back(button);
  }

  if (enableReadyButton_) {
    readyButton_ = GMButtonFrameWithLabel::create(kKeyRes, "res_btn_yellow.png");
    if (readyButton_) {
      readyButton_->setScale9Enabled(true);
      readyButton_->setContentSize({257, 97});
      readyButton_->setCascadeOpacityEnabled(true);
      // Stays hidden until showBtnReady gives it a name and a caption.
      readyButton_->setVisible(false);
      const engine::Size visible = getVisibleSize();
      readyButton_->setPosition(visible.width / 2, visible.height / 2);
      if (engine::Label* caption = engine::Label::createWithTTF("", kFontSystem2BigBold, 36)) {
        caption->enableOutline(engine::Color4B(0, 0, 0, 255), 2);
        caption->setPosition(257.0f / 2, 97.0f / 2);
        // The last argument is the tag 0 by which showBtnReady finds the caption again to change
        // its text.
        readyButton_->addChild(caption, 0, 0);
      }
      GMPressScale::attach(readyButton_, 1.0f, 1.05f, [this] { callbackBtnReady(); });
      addChild(readyButton_, 199);
    }
  }
  for (engine::Node* button : fixedButtons_) common->autoScaleNode(button);
}

void GMBaseGameScene::registerGMEvent() {
  GMBaseScene::registerGMEvent();
  addGMEvent(cmdListUserFree, [this](GMJsonMessage m) { onGMEventListUserFree(m); });
  addGMEvent(cmdGetPlayerInfo, [this](GMJsonMessage m) { onReceiverUserInfo(m); });
  // Quick play and an accepted invitation share one handler because it acts on a refusal only.
  addGMEvent(cmdQuickPlay, [this](GMJsonMessage m) { onRefusedToLobby(m); });
  addGMEvent(cmdAcceptInvite, [this](GMJsonMessage m) { onRefusedToLobby(m); });
}

// Kept apart from registerGMEvent, so a table receives these money updates only if it calls this
// itself.
void GMBaseGameScene::addGMEventUpdateDisPlayMoney() {
  addGMEvent(evtUpdateMyMoney, [this](GMJsonMessage m) { onGMEventUpdateMyMoney(m); });
}

// ---- header and ready button -----------------------------------------------------------------

void GMBaseGameScene::disPlayTable(int tableNumber, double bet, bool mainCurrency) {
  GMCommon* common = GMCommon::getInstance();
  const std::string name =
      common->GetCurrentZone() + " - " + common->getStringforKey("name_room") + " " + std::to_string(tableNumber);
  const std::string betText = GMCommon::convertMoney(bet);
  // The labels are made with a size 36 font and drawn at 30/36, about 0.83, so they look like size
  // 30.
  const float scale = 30.0f / 36.0f;
  // The first call makes the label and later calls change only its text, so its place and scale
  // are set once. If making it failed, the pointer is still null and the next call tries again.
  if (!tableNameLabel_) {
    tableNameLabel_ = engine::Label::createWithTTF(name, kFontSystem2Medium, 36);
    if (tableNameLabel_) {
      tableNameLabel_->setAnchorPoint({0, 0.5f});
      tableNameLabel_->setPosition(130, 762);
      tableNameLabel_->setTextColor(engine::Color4B(228, 195, 31, 255));
      tableNameLabel_->setScale(scale);
      addChild(tableNameLabel_, 5);
      common->autoScaleNode(tableNameLabel_);
    }
  } else {
    tableNameLabel_->setString(name);
  }
  if (!betLabel_) {
    betLabel_ = engine::Label::createWithTTF(betText, kFontSystem2Medium, 36);
    if (betLabel_) {
      betLabel_->setAnchorPoint({0, 0.5f});
      betLabel_->setScale(scale);
      // The content width is unscaled while the icon is drawn at 0.55. Before any screen scaling,
      // an icon 60 wide is drawn 33 wide and the text starts 39 from its left edge, which leaves a
      // gap of 6.
      betLabel_->setPosition(currencyIcon_->getPositionX() + 0.65f * currencyIcon_->getContentSize().width,
                             currencyIcon_->getPositionY());
      addChild(betLabel_, 5);
      common->autoScaleNode(betLabel_);
    }
  } else {
    betLabel_->setString(betText);
  }
  // The member has the general image type; the cast reaches loadFrameTexture, which the icon made
  // in init has.
  if (auto* icon = dynamic_cast<GMImageViewFrame*>(currencyIcon_))
    icon->loadFrameTexture(kKeySelectGame, mainCurrency ? "cara_ico.png" : "xu_ico.png");
  currencyIcon_->setVisible(true);
  engine::log("disPlayTable :: name  - %s | bet - %s", name.c_str(), betText.c_str());
}

void GMBaseGameScene::showBtnReady(bool show, bool owner) {
  // During a hand this returns for hide requests too, so a button that must go has to be hidden
  // before isPlaying_ is set.
  if (!enableReadyButton_ || !readyButton_ || isPlaying_) return;
  readyButton_->setVisible(show);
  const char* key = owner ? kReadyStart : kReadyOk;
  // The name is the button's memory of its role: callbackBtnReady reads it to choose between
  // starting the game and reporting ready.
  readyButton_->setName(key);
  if (auto* caption = dynamic_cast<engine::Label*>(readyButton_->getChildByTag(0)))
    caption->setString(GMCommon::getInstance()->getStringforKey(key));
  // Vibration counts as switched on when the player has never stored a choice.
  if (show && engine::UserDefault::getInstance()->getBoolForKey(kVibrate, true))
    GMEngine::getInstance()->vibrate(200);
}

void GMBaseGameScene::callbackBtnReady() {
  // ownerStartsWhenAllReady calls this as well as the touch. Because the button is hidden before
  // the request goes out, a second call ends here and sends nothing.
  if (!readyButton_ || !readyButton_->isVisible()) return;
  readyButton_->setVisible(false);
  if (readyButton_->getName() == kReadyStart)
    GMSendData::getInstance()->startGame(tableId_);
  else
    GMSendData::getInstance()->ready(tableId_, true);
}

// ---- seat callbacks --------------------------------------------------------------------------

void GMBaseGameScene::cbMySitDown() {
  GMSendData::getInstance()->sitDown(tableId_, 0);
  showDialogWaiting();
}

// Which seat was touched makes no difference: the request is for the list of free players, and
// onGMEventListUserFree closes the waiting dialog and shows them.
void GMBaseGameScene::cbInvite(GMBaseUser*) {
  showDialogWaiting();
  GMSendData::getInstance()->listUserFree();
}

// Shows the profile at once from the data the seat holds, without asking the server, so the level
// and the three texts keep their default values. The seat is noted first because showUserInfo
// takes the picture from it.
void GMBaseGameScene::cbInFo(GMBaseUser* seat) {
  if (!seat) return;
  setCurrUserWaitingInfo(seat);
  const GMUserData& user = seat->getGMUserData();
  GMUserInfoData info;
  info.userId = user.userId;
  info.userName = user.userName;
  info.money = user.money;
  info.moneyFree = user.money;
  showUserInfo(info);
}

void GMBaseGameScene::showUserInfo(const GMUserInfoData& info) {
  // Tells whether the local player owns the table, not whether the player in the profile does.
  const bool owner = GMCommon::getInstance()->meData.userId == ownerId_;
  GMUserInfoUI* popup = GMUserInfoUI::create(this, info, owner, tableId_);
  if (!popup) return;
  addChild(popup, kZoderShadowExtend + 1);
  const engine::Size visible = getVisibleSize();
  popup->setPosition(visible.width / 2, visible.height / 2);
  if (currUserWaitingInfo_) popup->changeAvartar(currUserWaitingInfo_->getAvartarFrame());
  popup->show();
}

// ---- leaving ---------------------------------------------------------------------------------

void GMBaseGameScene::backToLobby(const std::string& toastKey) {
  // The lobby lies above the tables: the application gives it through a hook.
  const auto& makeLobby = GMHooks::get().tableLobby;
  // Without a hook, or if it gives no lobby, this scene stays on screen, but the zone request
  // below is still sent.
  GMBaseScene* lobby = makeLobby ? makeLobby() : nullptr;
  if (lobby && !toastKey.empty()) {
    // The toast waits for the lobby's entry because this scene is about to go. The key is captured
    // by value, since the caller's string may be gone by then.
    lobby->setCallBackOnEnter([lobby, toastKey] {
      lobby->showGMToast(GMCommon::getInstance()->getStringforKey(toastKey));
    });
  }
  if (lobby) GMCommon::getInstance()->replaceScene(this, lobby);
  // Uses the singletons and no member of this scene, which has just been replaced.
  GMSendData::getInstance()->enterZone(GMCommon::getInstance()->meData.gameId, 0);
}

void GMBaseGameScene::addTableBackground() {
  engine::Sprite* background = GMImageManager::getInstance()->sprite("bg_all.png");
  if (!background) return;
  background->setPosition(getVisibleSize().width / 2, getVisibleSize().height / 2);
  addChild(background, -10);
  engine::Sprite* plate = GMImageManager::getInstance()->sprite(kKeyPhom, "name_center_all.png");
  // Each part hangs on the one before: without the background there is no plate, and without the
  // plate no name. Their positions are therefore relative to the parent's size, not to the screen.
  if (!plate) return;
  plate->setPosition(background->getContentSize().width / 2, background->getContentSize().height / 2);
  background->addChild(plate);
  if (engine::Label* name = engine::Label::createWithTTF(GMCommon::getInstance()->GetCurrentZone(), kFontSystem2BigBold, 44)) {
    name->setTextColor(engine::Color4B(0, 51, 49, 255));
    name->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
    plate->addChild(name);
  }
}

GMButtonFrame* GMBaseGameScene::makeTableButton(const std::string& sheet, const std::string& frame,
                                                const std::string& caption, std::function<void()> action) {
  GMButtonFrame* button = GMButtonFrame::create(sheet, frame, sheet, frame);
  if (!button) return nullptr;
  button->setEnableSound(false);
  button->setCascadeOpacityEnabled(true);
  button->setVisible(false);
  button->setPosition({640, -400});
  if (!caption.empty())
    if (engine::Label* label = engine::Label::createWithTTF(caption, kFontSystem2BigBold, 24)) {
      label->enableOutline(engine::Color4B(0, 0, 0, 255), 2);
      label->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
      label->setName("caption");
      button->addChild(label, 0, 0);
    }
  // The action is moved into the listener because it has to outlive this call.
  button->addTouchEventListener([button, action = std::move(action)](engine::Ref*, engine::ui::Widget::TouchEventType type) {
    // Checked at every event, so a table can switch the button on and off just by fading it: at
    // 199 the touch is ignored, at 200 it counts.
    if (button->getOpacity() < 200) return;
    button->setScale(type == engine::ui::Widget::TouchEventType::BEGAN ? 1.05f : 1.0f);
    if (type == engine::ui::Widget::TouchEventType::ENDED && action) action();
  });
  return button;
}

// `seat` must not be null; showChatOverSeat calls this only after it has found the sender's seat.
void GMBaseGameScene::showChatBubble(GMBaseUser* seat, const std::string& text) {
  if (GMChatToast* bubble = GMChatToast::create()) bubble->show(this, seat->getPosition(), text);
}

// Both pass a text key, not a text; it is looked up when the lobby enters.
void GMBaseGameScene::OwerKickedMe() { backToLobby("OwerKickedMe"); }
void GMBaseGameScene::cbMeNotEnoughMoney() { backToLobby("notEnoughMoney_content"); }

// observers_ refers to the roster's own list, so the roster loses the spectator too. An unknown id
// changes nothing.
void GMBaseGameScene::removeUserObServer(double userId) {
  std::erase_if(observers_, [userId](const GMUserData& user) { return user.userId == userId; });
}

// ---- the seat flow of the tables on the roster -----------------------------------------------

void GMBaseGameScene::wireSeat(GMBaseUser* seat) {
  seat->setCallBackOnSitdown([this] { cbMySitDown(); });
  seat->setCallBackOnStandup([this](GMBaseUser* s) { cbUserStandup(s); });
  seat->setCallBackOnInvite([this](GMBaseUser* s) { cbInvite(s); });
  seat->setCallBackOnInfo([this](GMBaseUser* s) { cbInFo(s); });
}

void GMBaseGameScene::keepOpenedTable(const GMEnterTable& table) {
  tableId_ = table.tableId;
  bet_ = table.bet;
  maxUsers_ = table.maxUsers;
  tableNumber_ = table.tableNumber;
}

GMBaseUser* GMBaseGameScene::seatMeAsOwner(double money) {
  // Tested before anything is written, so a full table leaves ownerId_ as it was.
  if (!roster_.firstFree()) return nullptr;
  const GM_ME_Data& meData = GMCommon::getInstance()->meData;
  ownerId_ = meData.userId;
  GMUserData me;
  me.userId = meData.userId;
  me.userName = meData.displayName;
  me.money = money;
  me.isReady = me.isOwner = true;
  me.isWaiting = false;
  return roster_.seatRecord(me);
}

void GMBaseGameScene::cbMySitDownSuccess() {
  forceCloseAllDialog();
  // Going over all seats is fine because displayInvite leaves an occupied one unchanged.
  for (GMBaseUser* seat : roster_.all()) seat->displayInvite();
}

GMBaseGameScene::Gone GMBaseGameScene::onLeaveNotice(const GMLeaveNotice& notice, bool keepCards) {
  using Leave = GMSeatRoster::Leave;
  const Leave kind = GMSeatRoster::leaveKind(notice.userId, notice.code);
  switch (kind) {
    // Another player's registered or cancelled leave changes nothing yet; he keeps his seat until
    // a later notice says he left.
    case Leave::OtherPending: return Gone::Nobody;
    case Leave::LeaveRegistered:
    case Leave::LeaveCancelled:
      forceCloseAllDialog();
      // 1 stands for a registered leave and -1 for none, which is also the value a new scene
      // starts with.
      leaveState_ = kind == Leave::LeaveRegistered ? 1 : -1;
      showGMToast(GMCommon::getInstance()->getStringforKey(kind == Leave::LeaveRegistered ? "register_leave_table"
                                                                                          : "cancel_leave_table"));
      return Gone::Nobody;
    case Leave::MeLeft: onMeLeftTable(); return Gone::Nobody;
    case Leave::OtherLeft: break;
  }
  return userGone(notice.userId, keepCards, notice.newOwner);
}

GMBaseGameScene::Gone GMBaseGameScene::onForcedOut(const GMForcedOut& out) {
  if (GMSeatRoster::isMe(out.userId)) {
    OwerKickedMe();
    return Gone::Nobody;
  }
  // A player put out never keeps his cards on show, unlike one who leaves, where the caller
  // decides.
  return userGone(out.userId, false, out.newOwner);
}

GMBaseGameScene::Gone GMBaseGameScene::userGone(double userId, bool keepCards, double newOwner) {
  // standUp answers whether a seat was freed; anything else is reported as a spectator. The owner
  // changes afterwards, when the player who went is already off his seat.
  const bool seat = roster_.standUp(userId, keepCards);
  switchOwnerTable(newOwner);
  return seat ? Gone::Seat : Gone::Spectator;
}

// The server has already taken me off the table: no leave request goes.
void GMBaseGameScene::onMeLeftTable() {
  // From here GetmUserMe gives null for a table on the roster, so a late money update finds no
  // seat and is dropped.
  roster_.setMe(nullptr);
  backToLobby("");
}

bool GMBaseGameScene::changeOwner(double id, bool marksNow) {
  // Written as a negation so that a NaN id is refused along with 0 and negative ones.
  if (!(id > 0)) return false;
  // Kept before ownerId_ is overwritten, because the roster needs both the old and the new owner
  // to move the marks. During a hand switchOwnerTable passes false, so the owner changes while the
  // marks stay.
  const double former = ownerId_;
  ownerId_ = id;
  if (marksNow) roster_.switchOwner(former, id);
  return true;
}

void GMBaseGameScene::ownerStartsWhenAllReady(bool autoReady) {
  GMBaseUser* me = roster_.me();
  if (!me || ownerId_ != me->getGMUserData().userId || roster_.countReady() < 1) return;
  // Must come before callbackBtnReady, which ignores a hidden button and sends the start request
  // only if the name set here says so.
  showBtnReady(true, true);
  // The owner is left out of the count: with 4 seated, the game starts by itself at 3 ready.
  if (autoReady && roster_.countReady() == static_cast<int>(roster_.seated().size()) - 1) callbackBtnReady();
}

void GMBaseGameScene::cbUserStandup(GMBaseUser* seat) {
  GMBaseUser* me = roster_.me();
  if (!me) {
    seat->setDisplaySisdown();
    return;
  }
  // Works only because the seat was cleared before it reported; displayInvite would skip one that
  // is still occupied.
  seat->displayInvite();
  if (seat == me) {
    roster_.setMe(nullptr);
    backToLobby("");
    return;
  }
  if (roster_.count() == 1) {
    showBtnReady(false, false);
    hideTableButtons();
    me->getGMUserData().isOwner = true;
    ownerId_ = me->getGMUserData().userId;
  }
  // With nobody ready any more, the owner has no one to start with, so the start button goes.
  if (ownerId_ == me->getGMUserData().userId && !isPlaying_ && roster_.countReady() == 0) showBtnReady(false, false);
}

void GMBaseGameScene::onBackButtonKey() {
  if (IsDisPlayingDialog()) return;
  if (GMDialogWaitReconnect* reconnect = getReconnectLayer(); reconnect && reconnect->isVisible()) return;
  GMBaseUser* me = GetmUserMe();
  // A seated player who is only waiting for the next hand takes the path below, like one at an
  // idle table.
  if (isPlaying_ && me && !me->getGMUserData().isWaiting) {
    if (leaveState_ == 0) return;
    // The server answers whether the player now leaves at the end of the hand or stays.
    GMSendData::getInstance()->leaveTable(tableId_);
    showDialogWaiting();
    return;
  }
  GMSendData::getInstance()->leaveTable(tableId_);
  // A spectator holds no seat to give up, so he goes to the lobby without waiting for the answer.
  // The leave request is sent before backToLobby asks for the zone.
  if (!me) {
    backToLobby("");
    return;
  }
  showDialogWaiting();  // the table's own "1103" handler finishes the leave
}

// ---- chat ------------------------------------------------------------------------------------

void GMBaseGameScene::onShowChatPopup() {
  GMBaseUser* me = GetmUserMe();
  if (!me) {
    showGMToast(GMCommon::getInstance()->getStringforKey("chat_not_sitdown"));
    return;
  }
  if (!chat_) {
    chat_ = GMBaseChat::create(this);
    if (!chat_) return;
    addChild(chat_, kZoderShadowExtend + 1);
    chat_->setCallBackChat([this, me](const std::string& text) {
      if (text.empty()) return;
      GMSendData::getInstance()->chat(tableId_, text);
      // My own line is drawn at once instead of waiting for the server.
      if (GMChatToast* bubble = GMChatToast::create()) bubble->show(this, me->getPosition(), text);
    });
  }
  chat_->show();
}

// ---- replies ---------------------------------------------------------------------------------

void GMBaseGameScene::onGMEventListUserFree(GMJsonMessage message) {
  // Comes before the success test so that a failed reply also takes away the waiting dialog opened
  // by cbInvite.
  forceCloseAllDialog();
  if (!message.getSuccess()) return;
  const std::vector<GMUserFreeData> players = parseListUserFree(message.readDataReceiver());
  // Also reached when players did arrive but parseListUserFree left out all of them for their
  // short names.
  if (players.empty()) {
    showGMToast(GMCommon::getInstance()->getStringforKey("list_free_user_null"));
    return;
  }
  GMDialogInvite* dialog = GMDialogInvite::create(this);
  if (!dialog) return;
  dialog->showWithDAta(players);
  addChild(dialog, kZoderShadowExtend + 1);
  const engine::Size visible = getVisibleSize();
  dialog->setPosition(visible.width / 2, visible.height / 2);
  dialog->setCallBackOnInvite([this](double userId) { GMSendData::getInstance()->invite(tableId_, userId); });
  // The list is captured by value because the local one ends with this method. Confirming sends
  // one invitation for each player listed.
  dialog->setCallBackOnConfirm([this, players] {
    for (const GMUserFreeData& player : players) GMSendData::getInstance()->invite(tableId_, player.userId);
  });
  dialog->show();
}

void GMBaseGameScene::onReceiverUserInfo(GMJsonMessage message) {
  forceCloseAllDialog();
  if (!message.getSuccess()) return;
  showUserInfo(parseUserInfo(message.readDataReceiver(), GMCommon::getInstance()->meData.userId));
}

void GMBaseGameScene::onRefusedToLobby(GMJsonMessage message) {
  if (message.getSuccess()) return;
  // The lobby follows from the dialog's callback rather than at once, so the server's reason can
  // be read first.
  showDialogServer(message.readDataReceiver(), [this] { backToLobby(""); });
}

void GMBaseGameScene::onGMEventUpdateMyMoney(GMJsonMessage message) {
  GMBaseUser* me = GetmUserMe();
  if (!me || !message.getSuccess()) return;
  GMJsonMessageData fields(message.readDataReceiver());
  const double main = fields.readDouble();
  const double xu = fields.readDouble();
  // Both amounts are read before one is chosen: with 500 and 20000 in the message, a real-money
  // game shows 500 and any other 20000.
  const double money = GMCommon::getInstance()->meData.isRealMoney ? main : xu;
  me->setMoney(money);
  // setMoney changes only the label. Without this line refreshMoney and the profile from cbInFo
  // would bring back the old amount.
  me->getGMUserData().money = money;
}
