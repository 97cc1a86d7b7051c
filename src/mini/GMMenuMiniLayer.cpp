/*
 * Runs the launcher button, its radial menu and the login that stands between a tap and an open
 * window. A tapped item becomes an opener: it runs at once when logged in, otherwise it waits in
 * pendingOpener_ while the connect event leads to the login and the login reply runs it. Server
 * events arrive through handlers registered on the scene, so a layer without a scene neither hears
 * them nor opens windows. Windows come from makers held in one table shared by all launchers.
 */
#include "mini/GMMenuMiniLayer.h"

#include <cstdio>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "core/GMAudio.h"
#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/MenuItemImage.h"
#include "mini/BaseMiniGame.h"
#include "mini/GMDialogWaitReconnectMiniGame.h"
#include "mini/MiniGameManager.h"
#include "mini/TaiXiuRules.h"
#include "net/GMCommandID.h"
#include "net/GMJsonMessageData.h"
#include "net/GMSendData.h"
#include "net/GMSendDataMiniGame.h"
#include "net/SFSConnectionMiniGame.h"
#include "ui/GMBaseScene.h"
#include "ui/GMItemMoveFrame.h"
#include "ui/GMRadianMenu.h"

namespace {

constexpr int kTagTaiXiu = 2;
// Below kItemOnOpacity (199), so cbItem takes an item at 150 as switched off; raising this above
// 199 would switch the items on.
constexpr uint8_t kItemOffOpacity = 150;
constexpr float kTaiXiuScale = 1.2f;
// The root button's own moves: a newer one replaces a pending one (the widget's snap-back uses
// the same tag).
constexpr int kTagRootMove = 678;

// The map lives inside the function so that it exists at the first call, even when a maker is
// registered during static initialisation.
std::map<std::string, GMMenuMiniLayer::WindowMaker>& windowMakers() {
  static std::map<std::string, GMMenuMiniLayer::WindowMaker> makers;
  return makers;
}

// The format must hold exactly one int conversion, as in "mini_item%d.png"; n = 2 gives
// mini_item2.png.
engine::SpriteFrame* frameOf(const std::string& key, const char* format, int n) {
  char name[64];
  std::snprintf(name, sizeof name, format, n);
  return GMImageManager::getInstance()->spriteFrame(key, name);
}

SFSConnectionMiniGame* mini() { return SFSConnectionMiniGame::getInstance(); }

}  // namespace

GMMenuMiniLayer* GMMenuMiniLayer::create(GMBaseScene* scene) {
  auto* layer = new (std::nothrow) GMMenuMiniLayer();
  return engine::autoreleaseOrDelete(layer, layer && layer->init(scene));
}

void GMMenuMiniLayer::setWindowMaker(const std::string& nodeName, WindowMaker maker) {
  // A later maker for the same name replaces the earlier one, and an empty maker removes the
  // entry.
  if (maker)
    windowMakers()[nodeName] = std::move(maker);
  else
    windowMakers().erase(nodeName);
}

bool GMMenuMiniLayer::init(GMBaseScene* scene) {
  if (!engine::Node::init()) return false;
  setGMscene(scene);

  std::vector<engine::ui::MenuItem*> items;
  for (int tag = 1; tag <= kItemCount; ++tag) {
    // The same frame serves as normal and pressed picture, so a press does not change the item's
    // look.
    auto* item = engine::ui::MenuItemImage::createWithSpriteFrames(
        frameOf(kKeyMiniGame, "mini_item%d.png", tag), frameOf(kKeyMiniGame, "mini_item%d.png", tag), nullptr,
        [this](engine::Ref* sender) { cbItem(sender); });
    if (!item) return false;
    item->setTag(tag);
    item->setCascadeOpacityEnabled(true);
    // The opacity is the on/off switch as well as the look: cbItem reads it back to decide between
    // the window and the notice.
    if (tag != kTagTaiXiu) item->setOpacity(kItemOffOpacity);
    items.push_back(item);
  }

  // Without its picture the backdrop is an empty sprite: it still stops touches while open.
  background_ = GMImageManager::getInstance()->sprite(kKeyMiniGame, "mini_background.png");
  if (!background_) background_ = engine::Sprite::create();
  if (!background_) return false;
  background_->setPosition(0, 0);
  // Starts folded and transparent, matching a closed menu.
  background_->setScale(0);
  background_->setOpacity(0);
  addChild(background_);

  menu_ = GMRadianMenu::create(items, kMenuRadius);
  if (!menu_) return false;
  menu_->setPosition(0, 0);
  menu_->setBackGroundMenu(background_);
  addChild(menu_);

  rootButton_ = GMItemMoveFrame::create(kKeyMiniGame, "mini_root_btn0.png", kKeyMiniGame, "mini_root_btn0.png");
  if (!rootButton_) return false;
  rootButton_->setCanMove(true);
  rootButton_->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    onRootTouch(sender, static_cast<int>(type));
  });
  addChild(rootButton_);

  // The layer must be placed and scaled before the button is, because convertToNodeSpace works
  // with the layer's own transform. Unscaled, the default (1220, 48) becomes (580, -352) relative
  // to the centre.
  setPosition(640, 400);
  GMCommon::getInstance()->autoScaleNode(this);
  rootButton_->setPosition(convertToNodeSpace(rootPosition_));

  registerGMevent();
  setSwallowTouches(background_);
  return true;
}

void GMMenuMiniLayer::onEnter() {
  engine::Node::onEnter();
  // The prize handler and the after-connect action are set on entering, the other three handlers
  // in init. Until the first onEnter, a connect event therefore starts no login from here.
  if (scene_) scene_->addGMEvent(cmdTaiXiuPrize, [this](GMJsonMessage m) { ResponseprizeTaiXiu(m); });
  afterConnect_ = [this] { callBackLoginWhenSocketConnected(); };
  // The after-login action is the re-login alone again.
  pendingOpener_ = nullptr;
}

void GMMenuMiniLayer::registerGMevent() {
  if (!scene_) return;
  scene_->addGMEvent(evtMiniConnectSuccess, [this](GMJsonMessage m) { onGMEventConnection(m); });
  scene_->addGMEvent(cmdMiniLogin, [this](GMJsonMessage m) { onGMEventLoginSuccess(m); });
  scene_->addGMEvent(evtMiniConnectLost, [this](GMJsonMessage m) { onGMEventConnectionLost(m); });
}

void GMMenuMiniLayer::setDisplayPosition(const engine::Vec2& position) {
  rootPosition_ = position;
  // rootPosition_ stays in scene coordinates; the button needs them in the layer's own space.
  if (rootButton_) rootButton_->setPosition(convertToNodeSpace(position));
}

void GMMenuMiniLayer::setSwallowTouches(engine::Node* background) {
  if (!background) return;
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  // The listener claims a touch while the menu is open and refuses it while closed, so the screen
  // below stays usable.
  listener->onTouchBegan = [this](engine::Touch*, engine::Event*) { return menu_ && menu_->getSwirlItemsRadially(); };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, background);
}

// ---- the button and the menu ----------------------------------------------------------------

void GMMenuMiniLayer::onRootTouch(engine::Ref*, int type) {
  using Touch = engine::ui::Widget::TouchEventType;
  if (type == static_cast<int>(Touch::BEGAN)) {
    // The moving flag is cleared at each press; otherwise an earlier drag would make the next
    // plain tap count as a drag.
    rootButton_->setMoving(false);
    return;
  }
  if (type != static_cast<int>(Touch::ENDED)) return;
  // This test comes before the drag test: with the menu open, a release folds it whatever the
  // moving flag says.
  if (menu_->getSwirlItemsRadially()) {
    closeMenu();
    return;
  }
  if (rootButton_->getMoving()) return;  // a drag, not a tap
  rootButton_->setCanMove(false);
  // The resting place is saved before the move to the centre begins, since closeMenu sends the
  // button back to it.
  rootButton_->setLastPosition(rootButton_->getPosition());
  menu_->swirlItemsRadially(kMenuSeconds);
  rootButton_->stopAllActionsByTag(kTagRootMove);
  // The menu sits at the layer's origin, so the button travels to the middle of the ring of items.
  engine::Action* toCentre = engine::MoveTo::create(kMenuSeconds, menu_->getPosition());
  toCentre->setTag(kTagRootMove);
  rootButton_->runAction(toCentre);
  GMAudio::getInstance()->showPopUp();
}

void GMMenuMiniLayer::closeMenu() {
  rootButton_->setCanMove(true);
  menu_->close(kMenuSeconds);
  // A tap during the half-second opening move would otherwise leave two moves pulling the button
  // in opposite directions.
  rootButton_->stopAllActionsByTag(kTagRootMove);
  engine::Action* back = engine::MoveTo::create(kMenuSeconds, rootButton_->getLastPosition());
  back->setTag(kTagRootMove);
  rootButton_->runAction(back);
  GMAudio::getInstance()->buttonClick();
}

void GMMenuMiniLayer::cbItem(engine::Ref* sender) {
  auto* item = dynamic_cast<engine::Node*>(sender);
  if (!item) return;
  // The menu folds for switched-off items too, before the choice is looked at.
  closeMenu();
  if (item->getOpacity() <= kItemOnOpacity) {
    if (scene_) scene_->showGMToast(GMCommon::getInstance()->getStringforKey("game_comingsoon"));
    return;
  }
  switch (item->getTag()) {
    case 1: cbMiniPoker(); break;
    case 2: cbTaiXiu(); break;
    case 3: cbBauCua(); break;
    case 4: cbPhucSinh(); break;
    case 5: cbCaoThap(); break;
    // Seven items are built but five tags have a game; 6 and 7 end here if switched on.
    default: break;
  }
}

// ---- opening a window -----------------------------------------------------------------------

void GMMenuMiniLayer::cbTaiXiu() {
  doLoadMiniGame([this] { openWindow(kNameTaiXiu, kTaiXiuScale); });
}
void GMMenuMiniLayer::cbMiniPoker() {
  doLoadMiniGame([this] { openWindow(kNameMiniPoker, 1); });
}
void GMMenuMiniLayer::cbBauCua() {
  doLoadMiniGame([this] { openWindow(kNameBauCua, 1); });
}
void GMMenuMiniLayer::cbCaoThap() {
  doLoadMiniGame([this] { openWindow(kNameCaoThap, 1); });
}
void GMMenuMiniLayer::cbPhucSinh() {
  doLoadMiniGame([this] { openWindow(kNamePhucSinh, 1); });
}

void GMMenuMiniLayer::doLoadMiniGame(Action opener) {
  if (!scene_ || !opener) return;
  // One request at a time: the dialog is up until the window's first message or its time-out.
  if (scene_->IsShowDialogWaitingMiniGame()) return;
  scene_->showDialogWaitingMiniGame();
  // Three states are told apart: logged in opens now, connected sends the login, and neither
  // connects first. In the last two the opener waits for onGMEventLoginSuccess.
  if (mini()->getIsLogin()) {
    opener();
    return;
  }
  // Stored before the login or connect is started, so that the reply finds it in place.
  pendingOpener_ = std::move(opener);
  if (mini()->isConnected()) {
    callBackLoginWhenSocketConnected();
  } else {
    GMCommon* common = GMCommon::getInstance();
    mini()->connectToServer(common->serverMiniHost.c_str(), common->serverMiniPort);
  }
}

void GMMenuMiniLayer::openWindow(const std::string& nodeName, float extraScale) {
  if (!scene_) return;
  // The scene's child name is the mark of an open window, which is why each window is named below
  // before it is added.
  if (scene_->getChildByName(nodeName)) {
    scene_->hidenDialogWaitingMiniGame();  // already open
    return;
  }
  auto it = windowMakers().find(nodeName);
  if (it == windowMakers().end()) {
    engine::log("GMMenuMiniLayer: no %s window in this build", nodeName.c_str());
    return;
  }
  BaseMiniGame* window = it->second();
  if (!window) return;
  if (!window->init(scene_)) {
    // The maker hands over one reference. A window that fails to initialise was not added to the
    // scene here, so this gives that reference back.
    window->release();
    return;
  }
  window->setName(nodeName);
  // Tai Xiu is opened at 1.2; the others pass 1 and keep the scale they have.
  if (extraScale != 1) window->setScale(extraScale);
  GMCommon::getInstance()->autoScaleNode(window);
  // Shown by its first session message, which also takes the waiting dialog away.
  window->setVisible(false);
  // 991 while it loads; a window built inside init is already in front (992) and stays there.
  scene_->addChild(window, window->getMiniZoder());
  window->release();  // the scene (and the registry, once built) hold it now
}

// ---- the session ----------------------------------------------------------------------------

void GMMenuMiniLayer::callBackLoginWhenSocketConnected() {
  const GM_ME_Data& me = GMCommon::getInstance()->meData;
  GMSendDataMiniGame::getInstance()->loginWithToken(me.userName, me.token);
}

void GMMenuMiniLayer::reLogin() {
  // Closing first cancels the connection attempts still due, which would otherwise go on after the
  // login.
  if (reconnectDialog_) reconnectDialog_->Close();
  MiniGameManager::getInstance()->subscribeReconnect();
}

void GMMenuMiniLayer::autoReconnect() {
  // Made once and then kept as a child of the scene, so later losses reuse it and go straight to
  // Show.
  if (!reconnectDialog_) {
    if (!scene_) return;
    reconnectDialog_ = GMDialogWaitReconnectMiniGame::create();
    if (!reconnectDialog_) return;
    reconnectDialog_->setPosition(640, 680);
    scene_->addChild(reconnectDialog_, kZoderShadow + 15);
  }
  reconnectDialog_->Show();
}

void GMMenuMiniLayer::onGMEventConnection(GMJsonMessage) {
  engine::log("GMLoginScene::onGMEventConnectionMiniGame");
  if (afterConnect_) afterConnect_();
}

void GMMenuMiniLayer::onGMEventLoginSuccess(GMJsonMessage message) {
  if (!message.getSuccess()) {
    GMCommon* common = GMCommon::getInstance();
    // The flag works once: a refused login on entering asks for the current money, and a later
    // refusal does not.
    if (common->connectMiniOnEnter) {
      common->connectMiniOnEnter = false;
      GMSendData::getInstance()->requestCurrentMoney();
    }
    return;  // the waiting dialog ends by its own time-out
  }
  const LoginReply reply = parseLoginReply(message.readDataReceiver());
  MiniGameManager::getInstance()->setTaiXiuEventID(reply.taiXiuEventId);
  // One positive amount is enough to send both; when neither is positive there is no notification.
  if (reply.mainMoney > 0 || reply.freeMoney > 0)
    GMCommon::getInstance()->notificationAddMoney(reply.mainMoney, reply.freeMoney);
  // Set before the openers run, so that a window request made from here on takes the logged-in
  // path.
  mini()->setIsLogin(true);
  // A new login is a new session on the server: the open windows subscribe again before
  // anything else, and a window waiting for this login opens only once.
  Action opener = std::move(pendingOpener_);
  // A moved-from std::function has an unspecified value, so it is emptied by hand. Doing so before
  // the call also keeps the next login from running the same opener again.
  pendingOpener_ = nullptr;
  reLogin();
  // Empty when the login did not come from a tapped item, for instance after a reconnect.
  if (opener) opener();
}

void GMMenuMiniLayer::onGMEventConnectionLost(GMJsonMessage) {
  // No reconnect is started once the scene reports its session as expired, nor when the manager
  // counts no active window.
  if (scene_ && scene_->getSocketEXPIRE()) return;
  if (MiniGameManager::getInstance()->getNumberMiniGameActive() > 0) autoReconnect();
}

void GMMenuMiniLayer::ResponseprizeTaiXiu(GMJsonMessage message) {
  if (MiniGameManager::getInstance()->IsVisibleTaiXiu()) {
    // The window shows the prize with its result and credits it later.
    GMJsonMessage forWindow = message;
    // This handler is registered under cmdTaiXiuPrize, so the copy goes out under an id of its own
    // and can be told apart from the server's event.
    forWindow.setCMD(evtTaiXiuPrize);
    GMCommon::getInstance()->notificationGMEvent(forWindow);
    return;
  }
  if (!message.getSuccess()) return;
  const Prize prize = parsePrize(message.readDataReceiver());
  // The amount fills one slot and the other stays 0: a prize of 5000 in the main currency is sent
  // as (5000, 0), in the free one as (0, 5000).
  GMCommon::getInstance()->notificationAddMoney(prize.mainCurrency ? prize.amount : 0,
                                                prize.mainCurrency ? 0 : prize.amount);
}

GMMenuMiniLayer::LoginReply GMMenuMiniLayer::parseLoginReply(const std::string& body) {
  GMJsonMessageData data(body);
  LoginReply reply;
  // The fields are read one after another, so this order must match the reply: main money, free
  // money, event id.
  reply.mainMoney = data.readDouble();
  reply.freeMoney = data.readDouble();
  reply.taiXiuEventId = data.readUTF();
  return reply;
}

GMMenuMiniLayer::Prize GMMenuMiniLayer::parsePrize(const std::string& body) {
  // The window reads the same event: one reading for both.
  const TaiXiuRules::Prize prize = TaiXiuRules::readPrize(body);
  // Just the currency and the amount are kept, as that is what crediting needs.
  return {prize.mainCurrency, prize.amount};
}
