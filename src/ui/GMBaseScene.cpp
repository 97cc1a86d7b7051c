/*
 * Carries server messages to the handlers of the running screen and shows the dialogs that follow
 * from them. Each frame update pumps both connections and then lets the response queue work on
 * this scene; callGMEvent finds the handler for an id in registry_. onEnter fills that registry
 * and starts the updates, and onExit empties it again. Handlers write to the shared player data,
 * send notifications to the rest of the client, open dialogs or change the scene. Once
 * SocketEXPIRE is set, server dialogs opened through showDialogServer, notices and invitations are
 * suppressed, and onEnter clears the flag.
 */
#include "ui/GMBaseScene.h"

#include <vector>

#include "core/GMAudio.h"
#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMEngine.h"
#include "core/GMSupport.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Layout.h"
#include "net/GMCommandID.h"
#include "net/GMExtensionResponse.h"
#include "net/GMJsonMessageData.h"
#include "net/GMReconnectBase.h"
#include "net/GMSendData.h"
#include "net/SFSConnection.h"
#include "net/SFSConnectionMiniGame.h"
#include "platform/credentials/CredentialStore.h"
#include "ui/GMBaseSceneParse.h"
#include "ui/GMDialog.h"
#include "ui/GMDialogSystem.h"
#include "ui/GMDialogWait.h"
#include "ui/GMDialogWaitReconnect.h"
#include "ui/GMEvent.h"
#include "ui/GMHooks.h"
#include "ui/GMToast.h"

namespace {

constexpr float kShadowFadeTime = 0.2f;
constexpr uint8_t kShadowOpacity = 200;
// At most one invitation popup per 1.5 s; the others are dropped.
constexpr uint32_t kInviteQuietMillis = 1499;
// An inviter name of this many bytes or fewer shows as "zv" and the id.
constexpr size_t kShortNameBytes = 5;
constexpr int kInviterNameBytes = 22;

GMCommon* common() { return GMCommon::getInstance(); }
// A new table scene of the game, or null when the client has none for it.
GMBaseScene* tableSceneOf(int gameId) {
  // The hook may be unset or may itself return null; callers treat both as a game this client
  // cannot open.
  return GMHooks::get().tableScene ? GMHooks::get().tableScene(gameId) : nullptr;
}
std::string text(const std::string& key) { return common()->getStringforKey(key); }

}  // namespace

// Covers a scene that is destroyed without onExit having run after its last registration;
// otherwise the registry is already empty and this does nothing.
GMBaseScene::~GMBaseScene() { removeAllGMEvent(); }

bool GMBaseScene::init() {
  if (!engine::Scene::init()) return false;
  miniMenu_ = nullptr;
  // The time is static, so creating any scene restarts the quiet period: an invitation that
  // arrives within 1499 ms of this call is dropped even if no popup was shown before.
  pTimeShowDialogInvite = common()->getCurrentTimeMillisecs();
  setEnableMiniGame(false);
  // Has to come before createShadow, which sizes the dimming layers from it.
  visibleSize_ = engine::Director::getInstance()->getVisibleSize();

  GMSupport::getInstance()->setKeyDispatcherBackButton(this);
  GMSupport::getInstance()->setTouchOneByOne(this);

  shadow_ = createShadow(kZoderShadow);
  shadowExtend_ = createShadow(kZoderShadowExtend);

  reconnect_ = GMDialogWaitReconnect::create();
  // Built once and kept hidden; showDialogWaitingReconnect only makes it appear. At kZoderShadow +
  // 10 it lies above the ordinary dialogs, which are added at kZoderShadow + 1.
  if (reconnect_) {
    reconnect_->setVisible(false);
    addChild(reconnect_, kZoderShadow + 10);
  }

  if (GMHooks::get().addWaitLogin) waitLogin_ = GMHooks::get().addWaitLogin(this);
  return true;
}

void GMBaseScene::onEnter() {
  engine::Scene::onEnter();
  // The handlers are in place before CallBackOnEnter runs and before updates start. An id that the
  // callback tries to register again is therefore ignored.
  registerGMEvent();
  setPendingForeground(false);
  if (CallBackOnEnter) CallBackOnEnter();
  // Cleared after the callback, so a value that CallBackOnEnter sets does not survive the entry.
  SocketEXPIRE = false;
  scheduleUpdate();
  // While the login reply asks for it, every entry starts a fresh mini-game connection.
  if (common()->connectMiniOnEnter) {
    SFSConnectionMiniGame::getInstance()->connectToServer(common()->serverMiniHost.c_str(),
                                                          common()->serverMiniPort);
  }
}

void GMBaseScene::onExit() {
  engine::Scene::onExit();
  // Drops handlers that capture this scene. A later onEnter registers the shared ones again.
  removeAllGMEvent();
}

void GMBaseScene::update(float dt) {
  // Both connections are pumped before the queue is processed, so a message they deliver in this
  // frame can also be handled in it.
  SFSConnection::getInstance()->updateEvent(dt);
  SFSConnectionMiniGame::getInstance()->updateEvent(dt);
  GMExtensionResponse::getInstance()->onProcess(this);
}

bool GMBaseScene::onTouchBegan(engine::Touch*, engine::Event*) {
  SFSConnection::getInstance()->ActiveClient();
  return true;
}

// ---- registry -----------------------------------------------------------------------------------

void GMBaseScene::addGMEvent(const std::string& id, const Handler& handler) {
  if (registry_.count(id)) return;  // the first registration wins
  GMEvent* event = GMEvent::create();
  if (!event) return;
  // The map holds plain pointers, so this retain is what keeps the event alive. removeGMEvent and
  // removeAllGMEvent give the matching release.
  event->retain();
  event->setCallback(handler);
  registry_[id] = event;
}

void GMBaseScene::callGMEvent(const std::string& id, GMJsonMessage message) {
  auto it = registry_.find(id);
  if (it == registry_.end()) return;
  // A copy: the handler may remove its own entry.
  GMEvent::Callback callback = it->second->getCallback();
  if (callback) callback(message);
}

void GMBaseScene::removeGMEvent(const std::string& id) {
  auto it = registry_.find(id);
  if (it == registry_.end()) return;
  GMEvent* event = it->second;
  // Erased before the release, so the registry never holds a pointer to a freed event.
  registry_.erase(it);
  event->release();
}

void GMBaseScene::removeAllGMEvent() {
  // The swap empties registry_ first. Whatever a release sets off then finds an empty registry
  // instead of one that is being walked.
  std::map<std::string, GMEvent*> entries;
  entries.swap(registry_);
  for (auto& entry : entries) entry.second->release();
}

void GMBaseScene::registerGMEvent() {
  // Bound through the virtual handlers, so a derived scene changes one of these by overriding
  // the handler, never by registering the id again (the first registration wins).
  addGMEvent(evtConnectionLost, [this](GMJsonMessage m) { onGMEventConnectionLost(m); });
  addGMEvent(cmdPing, [this](GMJsonMessage m) { onGMEventPING(m); });
  addGMEvent(cmdExpire, [this](GMJsonMessage m) { onGMEventEXPIRE(m); });
  addGMEvent(cmdInvite, [this](GMJsonMessage m) { onGMEventInviteMe(m); });
  addGMEvent(cmdChangeMoneyType, [this](GMJsonMessage m) { onGMEventChangeMoney(m); });
  addGMEvent(cmdChangePassword, [this](GMJsonMessage m) { onGMEventChangePassword(m); });
  addGMEvent(cmdCurrentMoney, [this](GMJsonMessage m) { onGMEventUpdateMoneyFromServer(m); });
  addGMEvent(cmdPaySmsSuccess, [this](GMJsonMessage m) { onGMEventPaySMSSuccess(m); });
  addGMEvent(cmdServerMessage, [this](GMJsonMessage m) { onGMEventServerMessage(m); });
  addGMEvent(cmdLogin, [this](GMJsonMessage m) { onGMEventLogin(m); });
}

// ---- dimming layers -----------------------------------------------------------------------------

engine::ui::Layout* GMBaseScene::createShadow(int z) {
  engine::ui::Layout* layer = engine::ui::Layout::create();
  if (!layer) return nullptr;
  layer->setAnchorPoint({0, 0});
  layer->setContentSize(visibleSize_);
  layer->setBackGroundColorType(engine::ui::Layout::BackGroundColorType::SOLID);
  layer->setBackGroundColor(engine::Color3B(0, 0, 0));
  // The layer's own opacity carries the 200 (it fades from 0 to 200 as it appears).
  layer->setBackGroundColorOpacity(255);
  layer->setOpacity(kShadowOpacity);
  layer->setPosition(0, 0);
  layer->setVisible(false);
  // While visible it takes every touch, so nothing below a dialog reacts.
  layer->setTouchEnabled(true);
  addChild(layer, z);
  return layer;
}

void GMBaseScene::showShadow(engine::ui::Layout* layer) {
  if (!layer) return;
  // Cancels a fade-out still under way. Without this its final Hide would make the layer vanish
  // behind a dialog that has just opened.
  layer->stopAllActions();
  layer->setOpacity(0);
  layer->setVisible(true);
  layer->runAction(engine::FadeTo::create(kShadowFadeTime, kShadowOpacity));
}

void GMBaseScene::hideShadow(engine::ui::Layout* layer) {
  if (!layer || !layer->isVisible()) return;
  // The layer stays visible for the 0.2 s of the fade, so during that time it still takes touches
  // and IsDisPlayingDialog still returns true.
  layer->runAction(engine::Sequence::create(engine::FadeTo::create(kShadowFadeTime, 0), engine::Hide::create()));
}

void GMBaseScene::shadow_appearance() { showShadow(shadow_); }
void GMBaseScene::shadow_disappearance() { hideShadow(shadow_); }
void GMBaseScene::shadow_appearanceExtend() { showShadow(shadowExtend_); }
void GMBaseScene::shadow_disappearanceExtend() { hideShadow(shadowExtend_); }

bool GMBaseScene::IsDisPlayingDialog() const {
  // Either layer may be missing if its creation failed in init; the answer is then false, whatever
  // the other one shows.
  if (!shadow_ || !shadowExtend_) return false;
  return shadow_->isVisible() || shadowExtend_->isVisible();
}

// ---- dialogs ------------------------------------------------------------------------------------

void GMBaseScene::callBackDialogOnOpen(GMBaseDialog* dialog) {
  // Passing the dialog keeps it when it is already tracked, and the check below then avoids a
  // second entry. With null, every tracked dialog is removed.
  closeAllDialog(dialog);
  if (dialog && !openDialogs_.contains(dialog)) openDialogs_.pushBack(dialog);
  shadow_appearance();
}

void GMBaseScene::callBackDialogOnClose() {
  shadow_disappearance();
  // Only ends the tracking; nothing is taken out of the scene here.
  openDialogs_.clear();
}

void GMBaseScene::callBackDialogExtendOnOpen() {
  closeAllDialog();
  shadow_appearanceExtend();
}

void GMBaseScene::callBackDialogExtendOnClose() { shadow_disappearanceExtend(); }

void GMBaseScene::closeAllDialog() { closeAllDialog(nullptr); }

void GMBaseScene::closeAllDialog(GMBaseDialog* keep) {
  // At once, without animation or callbacks; the removal also cancels a close already under way.
  engine::RefVector<GMBaseDialog> open = std::move(openDialogs_);
  // A moved-from container has no promised contents, so it is emptied before the kept dialog goes
  // back in. The loop walks the local list, so it stays valid even if a removal touches
  // openDialogs_.
  openDialogs_.clear();
  for (GMBaseDialog* dialog : open) {
    if (dialog == keep) {
      openDialogs_.pushBack(dialog);
      continue;
    }
    dialog->removeFromParent();
  }
}

// closeAllDialog runs no close callbacks, so the ordinary dimming layer has to be faded out
// separately here. The layer of the large dialogs is left alone.
void GMBaseScene::forceCloseAllDialog() {
  closeAllDialog();
  shadow_disappearance();
}

void GMBaseScene::showDialogWaiting() {
  GMDialogWait* wait = GMDialogWait::create(this);
  if (!wait) return;
  // One above the ordinary dimming layer, so the layer darkens and blocks the screen but not the
  // dialog.
  addChild(wait, kZoderShadow + 1);
  wait->setPosition(visibleSize_.width / 2, visibleSize_.height / 2);
  wait->show();
}

void GMBaseScene::onSetting() {
  // An unset hook and a hook that returns null both mean that nothing opens.
  GMBaseDialog* setting = GMHooks::get().settingDialog ? GMHooks::get().settingDialog(this) : nullptr;
  if (!setting) return;
  addChild(setting, kZoderShadowExtend + 1);
  setting->setPosition(visibleSize_.width / 2, visibleSize_.height / 2);
  setting->show();
}

void GMBaseScene::showDialogWaitingMiniGame() {
  // The name is the only handle to this dialog. Removing by it first keeps a repeated call from
  // stacking two, and the same name lets the hide and query methods find it.
  removeChildByName("dialog_wait_mini");
  if (GMHooks::get().showWaitMiniGame) GMHooks::get().showWaitMiniGame(this, "dialog_wait_mini");
}

void GMBaseScene::hidenDialogWaitingMiniGame() { removeChildByName("dialog_wait_mini"); }

bool GMBaseScene::IsShowDialogWaitingMiniGame() const { return getChildByName("dialog_wait_mini") != nullptr; }

void GMBaseScene::showDialogWaitingReconnect() {
  // A dialog that is already showing is left as it is, so repeated reconnect attempts do not start
  // it over.
  if (reconnect_ && !reconnect_->isVisible()) reconnect_->Show();
}

void GMBaseScene::showGMToast(const std::string& message) {
  // A new toast replaces the one on screen instead of being drawn over it.
  removeChildByName("gm_toast");
  GMToast* toast = GMToast::create();
  if (!toast) return;
  addChild(toast, 9999, "gm_toast");
  // Centred and 15% up from the bottom: a visible size of 1280 x 720 gives (640, 108).
  toast->setPosition(visibleSize_.width * 0.5f, visibleSize_.height * 0.15f);
  toast->show(message, 3);
  GMAudio::getInstance()->showToast();
}

void GMBaseScene::addMiniGame(const engine::Vec2& position) {
  // The flag is set even when no menu hook is installed; miniMenu_ then keeps its earlier value.
  setEnableMiniGame(true);
  if (GMHooks::get().addMiniGameMenu) miniMenu_ = GMHooks::get().addMiniGameMenu(this, position);
}

// ---- server dialogs -----------------------------------------------------------------------------

void GMBaseScene::goToLogin() {
  if (GMHooks::get().loginScene) common()->replaceScene(this, GMHooks::get().loginScene());
}

void GMBaseScene::showServerStyleDialog(const std::string& title, const std::string& content,
                                        std::function<void()> onConfirm) {
  GMDialog* dialog = GMDialog::create(this);
  if (!dialog) return;
  addChild(dialog, kZoderShadow + 1);
  dialog->setPosition(visibleSize_.width / 2, visibleSize_.height / 2);
  // With no close button the player leaves through confirm, so onConfirm is where the follow-up,
  // such as the way to the login scene, belongs.
  dialog->setEnableCloseButton(false);
  dialog->setGMTitle(title);
  dialog->setGMContent(content);
  dialog->setGMConfirm(text("ok"));
  dialog->setCallBackOnConfirm(std::move(onConfirm));
  dialog->show();
}

void GMBaseScene::showDialogServer(const std::string& content, std::function<void()> onConfirm) {
  // showDialogDisconnect, showDialogSocketExpire and the login failure call showServerStyleDialog
  // directly and so are not held back by this flag.
  if (SocketEXPIRE) return;
  showServerStyleDialog(text("server_mess_title"), content, std::move(onConfirm));
}

void GMBaseScene::showDialogDisconnect() {
  // The reconnect layer lies above kZoderShadow + 1 and would cover the dialog opened below, so it
  // is closed first.
  if (reconnect_) reconnect_->Close();
  engine::log("GMBaseScene::showDialogDisconnect()");
  showServerStyleDialog(text("disconnect_title"), text("disconnect_content"), [this] { goToLogin(); });
}

void GMBaseScene::showDialogSocketExpire() {
  if (reconnect_) reconnect_->Close();
  showServerStyleDialog(text("disconnect_title"), text("expire_socket_content"), [this] { goToLogin(); });
}

void GMBaseScene::showDialogConnectServerFail() {
  if (reconnect_) reconnect_->Close();
  // The wait layer comes from a hook and is closed through another one; both must have been
  // supplied.
  if (waitLogin_ && GMHooks::get().closeWaitLogin) GMHooks::get().closeWaitLogin(waitLogin_);
  GM_ME_Data& me = common()->meData;
  // Empties the sign-in data held in memory only; what is saved on the device is not changed here.
  me.userName.clear();
  me.password.clear();
  me.token.clear();
  engine::log("GMBaseScene::showDialogConnectServerFail");
  SFSConnection::getInstance()->disconnectToServer();
  // No confirm action is passed, so unlike the other failure dialogs this one does not lead to a
  // new login scene.
  showServerStyleDialog("ADMIN", text("connect_fail_content"), nullptr);
}

void GMBaseScene::showServerNotice(const std::string& notice) {
  if (SocketEXPIRE) return;  // the sign-in has ended: no more server dialogs
  GMDialogSystem* system = GMDialogSystem::create(this, notice);
  if (system) addChild(system, kZoderShadowExtend + 2);
}

// ---- common handlers ----------------------------------------------------------------------------

void GMBaseScene::onGMEventConnectionLost(GMJsonMessage) { GMReconnectBase::getInstance()->reconnectToServer(); }

void GMBaseScene::onGMEventPING(GMJsonMessage) {}

void GMBaseScene::onGMEventEXPIRE(GMJsonMessage) {
  engine::log("GMBaseScene::onGMEventEXPIRE");
  SFSConnection::getInstance()->disconnectToServer();
  SFSConnectionMiniGame::getInstance()->disconnectToServer();
  showDialogServer(text("expire_content"), [this] { goToLogin(); });
  SocketEXPIRE = true;  // after the dialog, so the dialog itself shows
}

void GMBaseScene::onGMEventChangePassword(GMJsonMessage message) {
  if (!message.getSuccess()) {
    // On failure the message body itself is the text for the player, and both connections stay as
    // they are.
    showGMToast(message.readDataReceiver());
    return;
  }
  engine::log("GMBaseScene::onGMEventChangePassword::success");
  SFSConnection::getInstance()->disconnectToServer();
  SFSConnectionMiniGame::getInstance()->disconnectToServer();
  // The remembered password no longer works: forget it.
  platform::CredentialStore::getInstance().clearPassword(common()->meData.userName);
  engine::UserDefault::getInstance()->deleteValueForKey(k_Save_Pass);
  engine::UserDefault::getInstance()->flush();
  showDialogServer(message.readDataReceiver(), [this] { goToLogin(); });
  // Set last, because showDialogServer shows nothing once the flag is true.
  SocketEXPIRE = true;
}

void GMBaseScene::onGMEventChangeMoney(GMJsonMessage message) {
  if (!message.getSuccess()) {
    forceCloseAllDialog();
    showGMToast(message.readDataReceiver());
    // The header bar took the tap as done: told the flag is unchanged, it puts the tabs back.
    GMJsonMessage event(evtUpdateTypeMoneyHeader);
    event.setSuccess(true);
    common()->notificationGMEvent(event);
    return;
  }
  const GMBaseSceneParse::MoneyType reply = GMBaseSceneParse::moneyType(message.readDataReceiver());
  // A reply for another user id changes nothing and sends no notification.
  if (reply.userId != common()->meData.userId) return;
  // Stored before the hook and the event below, so code reacting to either already reads the new
  // currency.
  common()->meData.isRealMoney = reply.realMoney;
  onChangeMoneySuccess();
  GMJsonMessage event(evtUpdateTypeMoneyHeader);
  event.setSuccess(true);
  common()->notificationGMEvent(event);
}

void GMBaseScene::onGMEventUpdateMoneyFromServer(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  const GMBaseSceneParse::Balances update = GMBaseSceneParse::balances(message.readDataReceiver());
  // Balances that belong to another user id are dropped.
  if (update.userId == common()->meData.userId) common()->notificationUpdateMoney(update.main, update.free);
}

void GMBaseScene::onGMEventPaySMSSuccess(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  const GMBaseSceneParse::SmsPayment payment = GMBaseSceneParse::smsPayment(message.readDataReceiver());
  const double amount = payment.amount;
  std::string notice;
  // Kind 1 is a plain payment. Any other kind is taken as an account activation, which is also
  // announced to the rest of the client; the amount is shown, logged and added in both cases.
  if (payment.kind == 1) {
    notice = text("sms_pay_success");
  } else {
    notice = text("sms_active_success");
    GMJsonMessage event(evtActiveAccountSuccess);
    event.setSuccess(true);
    common()->notificationGMEvent(event);
  }
  GMCommon::replaceString(notice, "#", GMCommon::addDot(amount));
  showGMToast(notice);
  // Truncated to an int; an amount out of its range (or not a number) is reported as 0.
  const bool fits = amount > -2147483648.0 && amount < 2147483648.0;
  // A cast of an out-of-range double to int is undefined, hence the check. An amount of 50000.75
  // is logged as 50000 and 3000000000 as 0, while the balance below gets the unchanged amount. NaN
  // fails both comparisons.
  GMEngine::getInstance()->logPurchase(fits ? static_cast<int>(amount) : 0);
  common()->notificationAddMoney(amount, 0);
}

void GMBaseScene::onGMEventServerMessage(GMJsonMessage message) {
  // Once the sign-in has ended the server has nothing more to tell, the scrolling notice included.
  if (!message.getSuccess() || SocketEXPIRE) return;
  const GMBaseSceneParse::ServerMessage reply = GMBaseSceneParse::serverMessage(message.readDataReceiver());
  const std::string& notice = reply.notice;
  switch (reply.kind) {
    case 0:
      if (!notice.empty()) showServerNotice(notice);
      // Done for an empty notice too: no popup opens, but the stored sliding text is replaced by
      // the empty one.
      common()->setServerMessageSlide(notice);
      runServerMess_Slide(notice);
      break;
    case 1:
      if (!notice.empty()) showServerNotice(notice);
      break;
    case 2:
      common()->setServerMessageSlide(notice);
      runServerMess_Slide(notice);
      break;
    case -1:
      // The stored text becomes the default under "sys_mess1", while the screen's own scroller is
      // handed an empty string.
      common()->setServerMessageSlide(text("sys_mess1"));
      runServerMess_Slide("");
      break;
    default:
      break;
  }
}

void GMBaseScene::onGMEventInviteMe(GMJsonMessage message) {
  // These checks come before the time stamp is written, so an invitation refused here does not
  // start a quiet period.
  if (SocketEXPIRE || !message.getSuccess() || mBlockAllInvite) return;
  if (!engine::UserDefault::getInstance()->getBoolForKey(kInviteOn, true)) {
    engine::log("block all invite");
    return;
  }
  const int32_t now = common()->getCurrentTimeMillisecs();
  const uint32_t since = engine::millisSince(static_cast<uint32_t>(pTimeShowDialogInvite), static_cast<uint32_t>(now));
  // After a popup at 10000 ms, an invitation at 11499 gives 1499 and is dropped, while one at
  // 11500 gives 1500 and passes. Dropped ones do not move the stamp, so a steady stream cannot
  // block popups for good.
  if (since <= kInviteQuietMillis) {
    engine::log("wait old invite sleep :: %d - %d", now, static_cast<int>(since));
    return;
  }
  pTimeShowDialogInvite = now;

  // Declining with the decline-all box ticked: every later invitation is declined.
  const auto declineAll = [] {
    GMSendData::getInstance()->declineAllInvite();
    // The flag is static, so it also holds in the scenes that follow, and the lambda needs no
    // pointer to this scene.
    mBlockAllInvite = true;
  };
  GMDialog* popup = GMHooks::get().inviteDialog ? GMHooks::get().inviteDialog(this, declineAll) : nullptr;
  if (!popup) return;

  const GMBaseSceneParse::Invitation invite = GMBaseSceneParse::invitation(message.readDataReceiver());
  const double inviterId = invite.inviterId;
  const double tableId = invite.tableId;
  std::string name = invite.name;
  const double stake = invite.stake;
  const int gameId = invite.gameId;

  // The length counts bytes, not letters. A name "An" with inviter id 1234 becomes "zv" plus that
  // id; with an id of 0 or less the short name stays.
  if (name.size() <= kShortNameBytes && inviterId > 0) name = "zv" + GMCommon::doubleToStr(inviterId);
  name = GMCommon::cutString(name, kInviterNameBytes);

  std::string invitation = text("invite_content");
  // The game's name is looked up by number: game 8 uses the text under "name_zone_8".
  GMCommon::replaceString(invitation, "#", text("name_zone_" + std::to_string(gameId)));
  // The currency word follows the player's own current setting, since the parsed invitation has no
  // currency field.
  const std::string content = name + invitation + GMCommon::convertMoney(stake) + " " +
                              text(common()->meData.isRealMoney ? "money_real" : "money_free");

  addChild(popup, kZoderShadow + 1);
  popup->setPosition(visibleSize_.width / 2, visibleSize_.height / 2);
  popup->setGMContent(content);
  // The ids are captured by value because the locals are gone by the time the player confirms.
  popup->setCallBackOnConfirm([this, gameId, tableId, inviterId] {
    GMBaseScene* table = tableSceneOf(gameId);
    if (!table) {
      // No table scene for that game in this client: accepting would strand the player.
      showGMToast(text("game_comingsoon"));
      return;
    }
    // Written only once a table scene exists, so an invitation that cannot be opened leaves the
    // current game id alone.
    common()->meData.gameId = gameId;
    common()->replaceScene(this, table);
    // Sent after the scene change has been requested, so that the answer can go to the table
    // scene's handlers.
    GMSendData::getInstance()->acceptInvite(tableId, inviterId);
  });
  popup->show();
}

void GMBaseScene::onGMEventLogin(GMJsonMessage message) {
  if (!message.getSuccess()) {
    if (reconnect_) reconnect_->Close();
    if (waitLogin_ && GMHooks::get().closeWaitLogin) GMHooks::get().closeWaitLogin(waitLogin_);
    SFSConnection::getInstance()->disconnectToServer();
    GMJsonMessageData data(message.readDataReceiver());
    // The failure text comes from the server as the first field of the body.
    showServerStyleDialog("ADMIN", data.readUTF(), [this] { goToLogin(); });
    return;
  }

  GM_ME_Data& me = common()->meData;
  // Writes straight into the shared player data, so everything below reads the values of this
  // reply.
  GMBaseSceneParse::loginReply(message.readDataReceiver(), kEnable2Money, me);

  // Only an avatar string without a Facebook id is looked up as a picture id. If no picture is
  // found, the current avatar stays.
  if (GMCommon::getIDFacebookFromString(me.avatar).empty()) {
    if (engine::Sprite* avatar = common()->getAvartarByID(me.avatar)) common()->setMyAvartar(avatar);
  }
  engine::UserDefault* settings = engine::UserDefault::getInstance();
  settings->setBoolForKey(kNewEmail, me.hasNewMail);
  settings->flush();
  GMSendData::getInstance()->setGMReconnect(true);

  // A positive table id means the player still has a table. The client goes back there and returns
  // early, so CallBackLoginSuccess does not run.
  if (me.tableId > 0) {
    if (GMBaseScene* table = tableSceneOf(me.gameId)) {
      // Copied before the scene change, so enterTable gets the id from this reply even if the
      // change alters the shared data.
      const double tableId = me.tableId;
      common()->replaceScene(this, table);
      GMSendData::getInstance()->enterTable(tableId);
      return;
    }
    // No table scene for that game in this client: carry on as after a login without a table.
    engine::log("GMBaseScene::onGMEventLogin: no table scene for game %d, not rejoining", me.gameId);
  }
  if (CallBackLoginSuccess) CallBackLoginSuccess();
}
