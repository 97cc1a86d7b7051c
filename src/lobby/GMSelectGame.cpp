#include "lobby/GMSelectGame.h"

#include <algorithm>
#include <map>
#include <memory>
#include <new>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "core/GMKeepAlive.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/ListView.h"
#include "lobby/GMDialogWaitLogin.h"
#include "lobby/GMGroup2Game.h"
#include "lobby/GMHeaderBarLayer.h"
#include "lobby/GMLoginScene.h"
#include "lobby/GMSystemMessage.h"
#include "lobby/GMUserEditDisPlayName.h"
#include "mini/GMMenuMiniLayer.h"
#include "mini/MiniGameManager.h"
#include "net/GMCommandID.h"
#include "net/GMJsonMessageData.h"
#include "net/GMSendData.h"
#include "net/SFSConnection.h"
#include "net/SFSConnectionMiniGame.h"
#include "ui/GMClippingText.h"
#include "ui/GMDialog.h"
#include "ui/GMDialogSystem.h"
#include "ui/GMDialogWaitReconnect.h"

namespace {

// Saved per-game servers, in the saved form of the login reply's "listgame".
const std::string kKeyListGameSaved = "kKeyListGame_new";
// A host holding this text marks a game that is not open yet.
const std::string kLoopback = "127.0.0.1";
constexpr int kDefaultListPort = 6996;
// The money and activation rule of the two sign-in dialogs.
constexpr double kActivationMoney = 200000;
const engine::Vec2 kMiniGamePlace(1119.56f, 745);

GMCommon* common() { return GMCommon::getInstance(); }

}  // namespace

// The rows, in this order; the creators are registered by src/app at start-up. The last two
// rows have icons but no screens.
GMZoneInfo kListZone[kSizeZone] = {
    // id seats min max icon lobby table lock sitsDownToJoin opensWithBuyIn
    {9, 9, 2, 999999, "sg_lieng.png", nullptr, nullptr, 0, false, true},
    {14, 4, 10, 999999, "sg_maubinh.png", nullptr, nullptr, 50, false, false},
    {4, 4, 10, 999999, "sg_phom.png", nullptr, nullptr, 20, false, false},
    {15, 9, 25, 50, "sg_poker.png", nullptr, nullptr, 0, false, true},
    {37, 4, 10, 999999, "sg_sam.png", nullptr, nullptr, 45, false, false},
    {5, 4, 10, 999999, "sg_tienlenmn.png", nullptr, nullptr, 26, false, false},
    {13, 5, 25, 50, "sg_xito.png", nullptr, nullptr, 0, false, true},
    {11, 9, 1, 999999, "sg_bacay.png", nullptr, nullptr, 99999, false, false},
    {10, 30, 1, 999999, "sg_xocdia.png", nullptr, nullptr, 140, true, false},
    {16, 6, 1, 999999, "sg_baccarat.png", nullptr, nullptr, 100, true, false},
    {99, 6, 1, 999999, "sg_sexy_dj.png", nullptr, nullptr, 99999, false, false},
    {17, 6, 1, 999999, "sg_blackjack.png", nullptr, nullptr, 99999, false, false},
};

// ---- the game table -----------------------------------------------------------------------------

int GMSelectGame::getIndexOfZone(int id) {
  for (int i = 0; i < kSizeZone; ++i) {
    if (kListZone[i].id == id) return i;
  }
  return -1;
}

const GMZoneInfo* GMSelectGame::zoneOf(int id) {
  const int index = getIndexOfZone(id);
  return index < 0 ? nullptr : &kListZone[index];
}

namespace {

// Puts the creator in the column of the game's row; false for a game not in the table.
bool setCreator(int gameId, std::function<GMBaseScene*()> GMZoneInfo::*column, std::function<GMBaseScene*()> creator,
                const char* caller) {
  const int index = GMSelectGame::getIndexOfZone(gameId);
  if (index < 0) {
    engine::log("GMSelectGame::%s: no game %d in the table", caller, gameId);
    return false;
  }
  kListZone[index].*column = std::move(creator);
  return true;
}

}  // namespace

bool GMSelectGame::setLobbyCreator(int gameId, std::function<GMBaseScene*()> creator) {
  return setCreator(gameId, &GMZoneInfo::lobbyCreator, std::move(creator), "setLobbyCreator");
}

bool GMSelectGame::setTableSceneCreator(int gameId, std::function<GMBaseScene*()> creator) {
  return setCreator(gameId, &GMZoneInfo::tableSceneCreator, std::move(creator), "setTableSceneCreator");
}

namespace {
std::map<int, std::function<void(double)>>& betHandOvers() {
  static std::map<int, std::function<void(double)>> handOvers;
  return handOvers;
}
}  // namespace

void GMSelectGame::setBetHandOver(int gameId, std::function<void(double bet)> handOver) {
  if (handOver) {
    betHandOvers()[gameId] = std::move(handOver);
  } else {
    betHandOvers().erase(gameId);
  }
}

void GMSelectGame::handOverBet(int gameId, double bet) {
  auto it = betHandOvers().find(gameId);
  if (it != betHandOvers().end()) it->second(bet);
}

GMBaseScene* GMSelectGame::GetGameByID(int id) {
  const int index = getIndexOfZone(id);
  if (index < 0 || !kListZone[index].tableSceneCreator) return nullptr;
  return kListZone[index].tableSceneCreator();
}

int GMSelectGame::GetkMinZoneByID(int id) {
  const int index = getIndexOfZone(id);
  return index < 0 ? 0 : kListZone[index].min;
}

int GMSelectGame::GetkMaxZoneByID(int id) {
  const int index = getIndexOfZone(id);
  return index < 0 ? 0 : kListZone[index].max;
}

int GMSelectGame::GetkSizeZoneByID(int id) {
  const int index = getIndexOfZone(id);
  return index < 0 ? 0 : kListZone[index].seats;
}

int GMSelectGame::GetNumberZone() { return kSizeZone; }

int GMSelectGame::GetkLockCurrentZone() {
  const int index = getIndexOfZone(common()->meData.gameId);
  return index < 0 ? 99999 : kListZone[index].lock;
}

// ---- the per-game servers -----------------------------------------------------------------------

std::vector<GMSerVerLoginHttp> GMSelectGame::parseListGame(const std::string& text) {
  std::vector<GMSerVerLoginHttp> servers;
  const std::vector<std::string> items = GMCommon::splitString(text, "$");
  if (items.size() < 2) return servers;
  for (const std::string& item : items) {
    const std::vector<std::string> parts = GMCommon::splitString(item, "#");
    if (parts.size() < 3) continue;
    servers.push_back({parts[1], GMCommon::strToInt(parts[2]), GMCommon::strToInt(parts[0])});
  }
  return servers;
}

std::string GMSelectGame::defaultListGame() {
  static const int ids[] = {9, 14, 4, 15, 37, 5, 13, 11, 10, 16, 17, 17};
  std::string text;
  for (int id : ids) {
    if (!text.empty()) text += "$";
    text += std::to_string(id) + "#" + kLoopback + "#" + std::to_string(kDefaultListPort);
  }
  return text;
}

std::vector<int> GMSelectGame::gameSlots() {
  std::vector<int> slots;
  std::vector<int> listed;
  for (const GMSerVerLoginHttp& server : VecIDZone) {
    if (static_cast<int>(slots.size()) == kSizeZone) break;
    slots.push_back(getIndexOfZone(server.idGame));
    listed.push_back(server.idGame);
  }
  // A short list must not cost the player the games it leaves out.
  for (int i = 0; i < kSizeZone && static_cast<int>(slots.size()) < kSizeZone; ++i) {
    if (!kListZone[i].lobbyCreator) continue;
    if (std::find(listed.begin(), listed.end(), kListZone[i].id) != listed.end()) continue;
    slots.push_back(i);
  }
  if (slots.size() % 2) slots.push_back(-1);
  return slots;
}

const GMSerVerLoginHttp* GMSelectGame::serverOfGame(int id) {
  for (const GMSerVerLoginHttp& server : VecIDZone) {
    if (server.idGame == id) return &server;
  }
  return nullptr;
}

// ---- the scene ----------------------------------------------------------------------------------

GMSelectGame* GMSelectGame::create() {
  auto* scene = new (std::nothrow) GMSelectGame();
  return engine::autoreleaseOrDelete(scene, scene && scene->init());
}

bool GMSelectGame::init() {
  if (!GMBaseScene::init()) return false;
  common()->meData.moneyBlock = 0;
  const engine::Size& visible = getVisibleSize();
  const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
  if (engine::Sprite* background = GMImageManager::getInstance()->sprite("loading/load_background.png")) {
    background->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
    addChild(background);
  }
  addMiniGame(common()->getEnableChangeKakalot() ? engine::Vec2(0, 0) : kMiniGamePlace);
  return true;
}

void GMSelectGame::onEnter() {
  GMBaseScene::onEnter();
  if (VecIDZone.empty()) {
    std::string saved = engine::UserDefault::getInstance()->getStringForKey(kKeyListGameSaved, "");
    if (saved.empty()) saved = defaultListGame();
    VecIDZone = parseListGame(saved);
  }
  if (built_) return;  // entered again (a scene moved back): the screen is already there
  built_ = true;

  if (GMHeaderBarLayer* bar = GMHeaderBarLayer::create(this)) {
    bar->setCallBackQuit([this] { onBackButtonKey(); });
    addChild(bar, 10);
  }

  listGame_ = engine::ui::ListView::create();
  if (listGame_) {
    listGame_->setDirection(engine::ui::ScrollView::Direction::HORIZONTAL);
    listGame_->setBounceEnabled(true);
    listGame_->setContentSize({1280, 700});
    listGame_->setPosition({0, 0});
    addChild(listGame_);
    const std::vector<int> slots = gameSlots();
    for (size_t i = 0; i + 1 < slots.size(); i += 2) add2Game(slots[i], slots[i + 1]);
  }

  const GM_ME_Data& me = common()->meData;
  // A name of 5 bytes or fewer is no display name: the player must choose one first.
  if (me.displayName.size() <= 5) {
    if (GMUserEditDisPlayName* editor = GMUserEditDisPlayName::create(this)) addChild(editor, kZoderShadowExtend + 3);
  }

  if (me.money <= kActivationMoney || me.isActivated) {
    if (!MiniGameManager::getInstance()->getTaiXiuEventID().empty() && !dialogEventTaixiuShow) {
      dialogEventTaixiuShow = true;
      showDialogEventTaiXiu();
    }
  } else if (!dialogActiveShow) {
    dialogActiveShow = true;
    showDialogWarningActive();
  }

  if (engine::Sprite* bar = GMImageManager::getInstance()->sprite(kKeySelectGame, "sg_bg_thongbao.png")) {
    bar->setPosition(640, 37.5f);
    addChild(bar);
    systemMessage_ = addSystemMessageStrip(bar, bar->getContentSize().width / 2);
  }
  disPlaySystemMessage(common()->getServerMessageSlide());
}

void GMSelectGame::registerGMEvent() {
  GMBaseScene::registerGMEvent();
  addGMEvent(cmdAdvertisement, [this](GMJsonMessage m) { onGMEventAdvertiment(m); });
}

void GMSelectGame::add2Game(int indexTop, int indexBottom) {
  GMGroup2Game* group = GMGroup2Game::create();
  if (!group || !listGame_) return;
  group->initWith2Game(indexTop, indexBottom);
  group->setCallbackGoGame([this](int index) { callbackGoGame(index); });
  common()->autoScaleNode(group);
  listGame_->pushBackCustomItem(group);
}

void GMSelectGame::callbackGoGame(int index) {
  if (index < 0 || index >= kSizeZone) return;
  auto* running = dynamic_cast<GMBaseScene*>(engine::Director::getInstance()->getRunningScene());
  const GMZoneInfo& row = kListZone[index];
  // A game the operator has not opened: no entry in the server list, or one on the loopback
  // address.
  const GMSerVerLoginHttp* listed = serverOfGame(row.id);
  const GMSerVerLoginHttp server = listed ? *listed : GMSerVerLoginHttp{};
  const bool notOpen = server.host.find(kLoopback) != std::string::npos;
  GMBaseScene* lobby = nullptr;
  if (running && row.lobbyCreator && !server.host.empty() && !notOpen) lobby = row.lobbyCreator();
  if (!lobby) {
    if (running) {
      showGMToast(common()->getStringforKey("game_comingsoon"));
      setCallBackLoginSuccess(nullptr);
    }
    return;
  }

  // Held until the game's server accepts the login; dropped with the callback otherwise.
  GMKeepAlive<GMBaseScene> held(lobby);
  const int gameId = row.id;
  setCallBackLoginSuccess([running, held, gameId] {
    common()->meData.gameId = gameId;
    common()->replaceScene(running, held.get());
    GMSendData::getInstance()->enterZone(gameId, 0);
  });

  SFSConnection* connection = SFSConnection::getInstance();
  if (server.host == common()->serverHost && server.port == common()->serverPort) {
    if (connection->isConnected()) {
      std::function<void()> enter = getCallBackLoginSuccess();
      enter();
      return;
    }
    connection->connectToServer(server.host.c_str(), server.port);
  } else {
    connection->disconnectToServer();
    connection->connectToServer(server.host.c_str(), server.port);
    common()->serverHost = server.host;
    common()->serverPort = server.port;
  }
  if (GMDialogWaitLogin* wait = getWaitLoginLayer()) wait->Show();
}

void GMSelectGame::disPlaySystemMessage(const std::string& text) {
  if (systemMessage_) systemMessage_->runWithText(text);
}

void GMSelectGame::runServerMess_Slide(const std::string& text) { runServerMessage(systemMessage_, text); }

void GMSelectGame::showDialogWarningActive() {
  std::string content = common()->getStringforKey("desc_warning_active");
  GMCommon::replaceString(content, "#1", GMCommon::convertMoney(kActivationMoney));
  GMDialogSystem* dialog = GMDialogSystem::create(this, content);
  if (!dialog) return;
  dialog->setEnableConfirm(true);
  dialog->setcbConfirm([this] {
    showDialogWaiting();
    GMSendData::getInstance()->requestDecsSMSActiveAccount();
  });
  addChild(dialog, kZoderShadowExtend + 2);
}

void GMSelectGame::showDialogEventTaiXiu() {
  const bool activated = common()->meData.isActivated;
  GMDialogSystem* dialog =
      GMDialogSystem::create(this, common()->getStringforKey(activated ? "taixiu_event01_yes" : "taixiu_event01_no"));
  if (!dialog) return;
  dialog->setEnableConfirm(true);
  dialog->setcbConfirm([this, activated] {
    if (activated) {
      if (GMMenuMiniLayer* launcher = getMiniGameMenu()) launcher->cbTaiXiu();
      return;
    }
    showDialogWaiting();
    GMSendData::getInstance()->requestDecsSMSActiveAccount();
  });
  addChild(dialog, kZoderShadowExtend + 2);
}

void GMSelectGame::onGMEventAdvertiment(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  const std::string text = parseAdvertisement(message.readDataReceiver());
  if (!text.empty()) engine::log("GMSelectGame::onGMEventAdvertiment: %s", text.c_str());
}

std::string GMSelectGame::parseAdvertisement(const std::string& body) {
  const std::vector<std::string> parts = GMCommon::splitString(body, SEPERATOR_DIFF_ARRAY);
  GMJsonMessageData data(parts.empty() ? std::string() : parts[0]);
  data.readInt();
  return data.readUTF();
}

void GMSelectGame::onBackButtonKey() {
  if (IsDisPlayingDialog()) return;
  if (GMDialogWaitReconnect* reconnect = getReconnectLayer(); reconnect && reconnect->isVisible()) return;
  GMDialog* dialog = GMDialog::create(this);
  if (!dialog) return;
  addChild(dialog, kZoderShadow + 1);
  dialog->setPosition(getVisibleSize().width / 2, getVisibleSize().height / 2);
  dialog->setGMTitle(common()->getStringforKey("logout_title"));
  dialog->setGMContent(common()->getStringforKey("logout_content1") + "\"" + common()->meData.userName + "\"" +
                       common()->getStringforKey("logout_content2"));
  dialog->setGMConfirm(common()->getStringforKey("ok"));
  dialog->setEnableCloseButton(true);
  dialog->setCallBackOnConfirm([this] {
    MiniGameManager::getInstance()->ClearAllMiniWithUnsubscribe();
    common()->replaceScene(this, GMLoginScene::create());
    SFSConnection::getInstance()->disconnectToServer();
    SFSConnectionMiniGame::getInstance()->disconnectToServer();
  });
  dialog->show();
}
