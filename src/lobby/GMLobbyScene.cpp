/*
 * Shows the tables of the current game and takes the player into one of them. The zone answer is
 * parsed into rooms, flattened into sorted records and turned into tiles; refreshDisplay then puts
 * the wanted tiles into the list view. tiles_ keeps the whole set, so the full-table filter works
 * without asking the server again. Joining, opening a table and quick play go through
 * goToTableScene first and send their command only if a table scene exists. The game id and
 * balances are shared through meData.
 */
#include "lobby/GMLobbyScene.h"

#include <algorithm>
#include <new>

#include "core/GMAudio.h"
#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/ListView.h"
#include "lobby/GMHeaderBarLayer.h"
#include "lobby/GMSelectGame.h"
#include "lobby/GMSystemMessage.h"
#include "net/GMCommandID.h"
#include "net/GMJsonMessageData.h"
#include "net/GMSendData.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMCheckBoxFrame.h"
#include "ui/GMClippingText.h"
#include "ui/GMDialogWaitReconnect.h"
#include "ui/GMPressScale.h"

namespace {

const std::string kKeyDisplayFull = "setIsDisPlayFull";
const engine::Vec2 kMiniGamePlace(1119.56f, 745);
const engine::Color4B kHeaderColor(0, 231, 244, 255);
const engine::Color4B kOutline(0, 0, 0, 255);
constexpr float kPressedScale = 1.05f;
// Quick play asks for this many times the game's minimum bet multiple.
constexpr int kQuickPlayFactor = 50;

// The game's columns of the game table; an unknown game has neither.
bool joinsBySitDown(int gameId) {
  // zoneOf gives null for an unknown game, which then joins with enterTable and opens tables with
  // enterNewTable.
  const GMZoneInfo* zone = GMSelectGame::zoneOf(gameId);
  return zone && zone->sitsDownToJoin;
}
bool opensWithBuyIn(int gameId) {
  const GMZoneInfo* zone = GMSelectGame::zoneOf(gameId);
  return zone && zone->opensWithBuyIn;
}

GMCommon* common() { return GMCommon::getInstance(); }

// The balance that stakes are checked against follows the player's current mode: money when
// playing for real, moneyFree otherwise.
double balanceInUse() {
  const GM_ME_Data& me = common()->meData;
  return me.isRealMoney ? me.money : me.moneyFree;
}

// The picture, or (its sheet not loaded) an empty node of its size so what it carries still shows.
engine::Node* pictureOr(const std::string& key, const std::string& frame, const engine::Size& size) {
  if (engine::Sprite* sprite = GMImageManager::getInstance()->sprite(key, frame)) return sprite;
  engine::Node* node = engine::Node::create();
  // Centred like a sprite, so the same setPosition call places the picture and its substitute
  // alike.
  node->setAnchorPoint({0.5f, 0.5f});
  node->setContentSize(size);
  return node;
}

void onRelease(GMButtonFrame* button, std::function<void()> action) {
  GMPressScale::attach(button, 1.0f, kPressedScale, std::move(action));
}

}  // namespace

GMLobbyScene* GMLobbyScene::create() {
  auto* scene = new (std::nothrow) GMLobbyScene();
  return engine::autoreleaseOrDelete(scene, scene && scene->init());
}

// Releases the tiles held here, including those the filter keeps out of the list view.
GMLobbyScene::~GMLobbyScene() { tiles_.clear(); }

bool GMLobbyScene::init() {
  if (!GMBaseScene::init()) return false;
  common()->meData.moneyBlock = 0;
  const engine::Size& visible = getVisibleSize();
  if (engine::Sprite* background = GMImageManager::getInstance()->sprite("loading/load_background.png")) {
    background->setPosition(visible.width / 2, visible.height / 2);
    addChild(background);
  }
  addMiniGame(common()->getEnableChangeKakalot() ? engine::Vec2(0, 0) : kMiniGamePlace);
  return true;
}

void GMLobbyScene::onEnter() {
  GMBaseScene::onEnter();
  // Full tables are shown unless the player has stored another choice. This must be read before
  // buildScreen, which sets the check box from it.
  IsDisPlayFull = engine::UserDefault::getInstance()->getBoolForKey(kKeyDisplayFull, true);
  if (built_) return;  // entered again: the screen and its list are already there
  built_ = true;
  buildScreen();
  // The dialog stays up until onGMEventEnterLobbyZone has handled a successful answer, or until it
  // times out.
  showDialogWaiting();
}

void GMLobbyScene::buildScreen() {
  if (GMHeaderBarLayer* bar = GMHeaderBarLayer::create(this)) {
    bar->setCallBackQuit([this] { onBackButtonKey(); });
    addChild(bar, 10);
  }

  title_ = engine::Label::createWithTTF(common()->GetCurrentZone(), kFontSystem2BigBold, 44);
  if (title_) {
    title_->enableOutline(kOutline, 2);
    title_->setAnchorPoint({0, 0.5f});
    title_->setPosition(30.6f, 628.75f);
    addChild(title_);
  }

  engine::Node* bar = pictureOr(kKeySelectGame, "sg_bg_thongbao.png", {1280, 75});
  bar->setPosition(640, 37.5f);
  addChild(bar);
  const float barMiddle = bar->getContentSize().height / 2;
  systemMessage_ = addSystemMessageStrip(bar, 800);
  disPlaySystemMessage(common()->getServerMessageSlide());

  engine::Node* header = pictureOr(kKeyLobby, "lobby_item_top.png", {1240, 64});
  header->setPosition(640, 552);
  addChild(header);
  const std::pair<const char*, float> columns[] = {
      {"name_room", 70}, {"bet_min", 337.16f}, {"number_player", 712.02f}, {"status", 1092.58f}};
  for (const auto& [key, x] : columns) {
    engine::Label* label = engine::Label::createWithTTF(common()->getStringforKey(key), kFontSystem2Bold, 28);
    if (!label) continue;
    label->setTextColor(kHeaderColor);
    label->setPosition(x, 30);
    header->addChild(label);
    addIconDownUp(label);
  }

  listView_ = engine::ui::ListView::create();
  if (listView_) {
    listView_->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    listView_->setBounceEnabled(true);
    listView_->setAnchorPoint({0, 0});
    listView_->setPosition({13.5f, 75.51f});
    listView_->setContentSize({1253, 443});
    addChild(listView_);
  }

  // Each button's name, place and handler; the handlers are member pointers, called on this scene
  // when the button is released.
  const std::tuple<const char*, engine::Vec2, void (GMLobbyScene::*)()> buttons[] = {
      {"btn_playnow", {1154.86f, 631}, &GMLobbyScene::doQuickPlay},
      {"btn_refresh", {897.79f, 630}, &GMLobbyScene::doRefreshRoom}};
  for (const auto& [name, place, action] : buttons) {
    const std::string frame = std::string(name) == "btn_playnow" ? "lobby_playnow.png" : "lobby_refresh.png";
    GMButtonFrame* button = GMButtonFrame::create(kKeyLobby, frame, kKeyLobby, frame);
    if (!button) continue;
    button->setName(name);
    // The init-capture copies the member pointer, as a structured binding cannot be captured
    // directly in C++17, and the copy outlives the loop.
    onRelease(button, [this, action = action] { (this->*action)(); });
    // The holder takes the screen scaling and the button the press scaling, so neither overwrites
    // the other's scale.
    engine::Node* holder = engine::Node::create();
    holder->setPosition(place);
    common()->autoScaleNode(holder);
    holder->addChild(button);
    addChild(holder);
  }

  hideFull_ = GMCheckBoxFrame::create(kKeyLobby, "lobby_check1.png", kKeyLobby, "lobby_check2.png");
  if (hideFull_) {
    hideFull_->setPosition(34, barMiddle);
    // The box means "hide full tables", the opposite of IsDisPlayFull, so the value is inverted
    // here and again in the listener.
    hideFull_->setSelected(!IsDisPlayFull);
    hideFull_->addEventListener([this](engine::Ref*, engine::ui::CheckBox::EventType type) {
      setIsDisPlayFull(type != engine::ui::CheckBox::EventType::SELECTED);
      engine::UserDefault* settings = engine::UserDefault::getInstance();
      settings->setBoolForKey(kKeyDisplayFull, IsDisPlayFull);
      settings->flush();
      // The rows are rebuilt from the tiles already held; no request is sent.
      refreshDisplay();
    });
    bar->addChild(hideFull_);
  }
  if (engine::Label* caption =
          engine::Label::createWithTTF(common()->getStringforKey("hidden_Room_Full"), kFontSystem2Medium, 28)) {
    caption->setAnchorPoint({0, 0.5f});
    caption->setPosition(34 + 40, barMiddle);
    bar->addChild(caption);
  }
}

// Adds a dimmed pair of arrows to the right of a column title, in the label's own coordinates. For
// a label 100 wide and 40 high both stand at x 130, the lower one hanging from y 15 and the upper
// one rising from y 25, which leaves a gap of 10 between them.
void GMLobbyScene::addIconDownUp(engine::Node* label) {
  if (!label) return;
  const engine::Size size = label->getContentSize();
  if (engine::Sprite* down = GMImageManager::getInstance()->sprite(kKeyLobby, "lobby_ico_down.png")) {
    down->setAnchorPoint({0.5f, 1});
    down->setPosition(size.width + 30, size.height / 2 - 5);
    down->setOpacity(100);
    label->addChild(down);
  }
  if (engine::Sprite* up = GMImageManager::getInstance()->sprite(kKeyLobby, "lobby_ico_up.png")) {
    up->setAnchorPoint({0.5f, 0});
    up->setPosition(size.width + 30, size.height / 2 + 5);
    up->setOpacity(100);
    label->addChild(up);
  }
}

void GMLobbyScene::registerGMEvent() {
  GMBaseScene::registerGMEvent();
  addGMEvent(cmdEnterZone, [this](GMJsonMessage m) { onGMEventEnterLobbyZone(m); });
}

// ---- the table list -----------------------------------------------------------------------------

void GMLobbyScene::onGMEventEnterLobbyZone(GMJsonMessage message) {
  if (!message.getSuccess()) return;  // the waiting dialog times out on its own
  const ZoneList list = parseZoneList(message.readDataReceiver());
  // Must be set before the rooms are processed, because onReceiverListRoomInfo looks up seats and
  // limits by this id. Without an id in the body the current game stays.
  if (list.gameId) common()->meData.gameId = *list.gameId;
  onReceiverListRoomInfo(list.rooms);
  forceCloseAllDialog();
}

// Splits the body into rooms, and each room into a head (type, stake) followed by its tables. The
// fields are read in sequence, so the order of the read calls is the message format and must not
// be changed on its own.
GMLobbyScene::ZoneList GMLobbyScene::parseZoneList(const std::string& body) {
  ZoneList list;
  for (const std::string& roomText : GMJsonMessageData::split(body, SEPERATOR_DIFF_ARRAY[0])) {
    const std::vector<std::string> elements = GMJsonMessageData::split(roomText, SEPERATOR_ARRAY[0]);
    if (elements.empty() || elements[0].empty()) continue;  // no room there (an empty body, a trailing separator)
    GMItemRoomData room;
    GMJsonMessageData head(elements[0]);
    room.roomType = head.readInt();
    room.bet = head.readDouble();
    for (size_t i = 1; i < elements.size(); ++i) {
      if (elements[i].empty()) continue;  // a stray separator is neither a table nor a game id
      GMJsonMessageData fields(elements[i]);
      // A last element with a single field is the game id, not a table. In a room of a head, two
      // tables and "7" there are four elements, so at i = 3 the id becomes 7. If several rooms
      // carry one, the last wins.
      if (i + 1 == elements.size() && fields.size() == 1) {
        list.gameId = fields.readInt();
        continue;
      }
      GMItemTableData table;
      table.number = fields.readInt();
      table.players = fields.readInt();
      table.bet = fields.readDouble();
      table.tableId = fields.readDouble();
      table.seats = fields.readInt();
      table.text = fields.readUTF();
      table.playing = fields.readBool();
      // Tables without an id or without players are dropped. The room itself is kept even if no
      // table is left, since its stake is still needed for the new-table row.
      if (table.tableId > 0 && table.players > 0) room.tables.push_back(table);
    }
    list.rooms.push_back(std::move(room));
  }
  return list;
}

// Orders by stake first, then puts fuller tables ahead. At stake 500 with 4 seats, 3 players give
// 50002.5, 1 player gives 50007.5 and an empty record 50010. Fullness adds at most 10, while one
// unit of stake adds 100.
float GMLobbyScene::sortKey(const GMItemTableData& record) {
  // A record without seats (a game the table does not know, sent without them) sorts by its
  // stake alone.
  const double fullness = record.seats > 0 ? (record.seats - record.players) * 10.0 / record.seats : 0.0;
  return static_cast<float>(record.bet * 100 + fullness);
}

void GMLobbyScene::onReceiverListRoomInfo(const std::vector<GMItemRoomData>& rooms) {
  // An empty answer leaves the tiles of the previous list in place.
  if (rooms.empty()) return;
  std::vector<GMItemTableData> records;
  for (const GMItemRoomData& room : rooms) {
    // Taken by value because the record is completed here: a table sent without a stake takes its
    // room's.
    for (GMItemTableData table : room.tables) {
      if (table.bet == 0) table.bet = room.bet;
      table.roomType = room.roomType;
      records.push_back(table);
    }
    // One extra record per room carries just the stake and the room type. A row without players is
    // the one callBackEnterTable uses to open a new table.
    GMItemTableData fresh;
    fresh.bet = room.bet;
    fresh.roomType = room.roomType;
    records.push_back(fresh);
  }
  const int gameId = common()->meData.gameId;
  for (GMItemTableData& record : records) {
    // Missing seats are filled in before the sort, since sortKey needs them to work out the
    // fullness.
    if (record.seats == 0) record.seats = GMSelectGame::GetkSizeZoneByID(gameId);
    record.max = GMSelectGame::GetkMaxZoneByID(gameId);
    record.min = GMSelectGame::GetkMinZoneByID(gameId);
  }
  // Being stable, the sort leaves records with equal keys in the order they were received.
  std::stable_sort(records.begin(), records.end(),
                   [](const GMItemTableData& a, const GMItemTableData& b) { return sortKey(a) < sortKey(b); });
  onReceiverListTableInfo(records);
}

void GMLobbyScene::onReceiverListTableInfo(const std::vector<GMItemTableData>& records) {
  // The old tiles are let go here, and refreshDisplay below takes them out of the list view as
  // well.
  tiles_.clear();
  for (const GMItemTableData& record : records) {
    GMItemTable* tile = GMItemTable::create();
    if (!tile) continue;
    tile->setCallBackEnterTable([this](GMItemTable* t) { callBackEnterTable(t); });
    tile->refreshWithData(record);
    tiles_.pushBack(tile);
  }
  refreshDisplay();
}

void GMLobbyScene::refreshDisplay() {
  if (!listView_) return;
  // Takes the tiles out of the view without losing them, because tiles_ still holds a reference to
  // each. The same tiles can therefore be added again below.
  listView_->removeAllItems();
  // Counts only the rows that are shown, so the shading keeps alternating when full tables are
  // skipped. With A, a full B and C, hiding B gives A row 0 and C row 1.
  int shown = 0;
  for (GMItemTable* tile : tiles_) {
    if (!IsDisPlayFull && tile->isFullPlayer()) continue;
    addItemRoom(tile, shown++);
  }
}

void GMLobbyScene::addItemRoom(GMItemTable* tile, int row) {
  if (!tile || !listView_) return;
  // Even rows are drawn fainter than odd ones to make stripes. The value is set on each rebuild,
  // as a tile's row can change with the filter.
  tile->setOpacity(row % 2 == 0 ? 150 : 255);
  listView_->pushBackCustomItem(tile);
}

// ---- joining ------------------------------------------------------------------------------------

bool GMLobbyScene::goToTableScene() {
  // Callers must stop on false: the lobby then stays on screen and no join command may follow.
  GMBaseScene* table = GMSelectGame::GetGameByID(common()->meData.gameId);
  if (!table) {
    // Without a table scene the server would seat the player where the client cannot follow.
    showGMToast(common()->getStringforKey("game_comingsoon"));
    return false;
  }
  common()->replaceScene(this, table);
  return true;
}

void GMLobbyScene::callBackEnterTable(GMItemTable* tile) {
  if (!tile) return;
  GMAudio::getInstance()->buttonClick();
  // A copy: the tile goes with this scene.
  const GMItemTableData data = tile->getTableData();
  GM_ME_Data& me = common()->meData;
  // Done ahead of the checks below, so the stake is handed over even when the player is then
  // turned away.
  GMSelectGame::handOverBet(me.gameId, data.bet);

  // A table with players is joined by its id, without a balance check here; the game decides which
  // of the two commands is sent.
  if (data.players != 0) {
    if (!goToTableScene()) return;
    if (joinsBySitDown(me.gameId)) {
      GMSendData::getInstance()->sitDown(data.tableId, 0);
    } else {
      GMSendData::getInstance()->enterTable(data.tableId);
    }
    return;
  }

  // Opening a table needs the stake times the game's minimum multiple. With a stake of 100 and a
  // minimum of 20, a balance of 1999 is refused and 2000 is enough.
  if (data.bet * data.min > balanceInUse()) {
    std::string warning = common()->getStringforKey("enter_table_err");
    GMCommon::replaceString(warning, "#", std::to_string(data.min));
    showGMToast(warning);
    return;
  }
  if (!goToTableScene()) return;
  // For these games no command is sent from here; the room type is left in the shared player data
  // instead.
  if (opensWithBuyIn(me.gameId)) {
    me.tableValue = data.roomType;
    return;
  }
  GMSendData::getInstance()->enterNewTable(data.roomType, 0, data.bet, 0);
}

void GMLobbyScene::doQuickPlay() {
  const GM_ME_Data& me = common()->meData;
  // Depends on the game alone, not on a stake: a minimum of 4 asks for a balance of 200. The cast
  // makes the product a double, so it cannot overflow an int.
  const double needed = static_cast<double>(GMSelectGame::GetkMinZoneByID(me.gameId)) * kQuickPlayFactor;
  if (needed > balanceInUse()) {
    std::string warning = common()->getStringforKey("quick_play_err");
    GMCommon::replaceString(warning, "#1", common()->getStringforKey(me.isRealMoney ? "money_real" : "money_free"));
    GMCommon::replaceString(warning, "#2", common()->GetCurrentZone());
    showGMToast(warning);
    return;
  }
  // Copied before the scene changes, because me refers to shared data and a change made during the
  // switch would otherwise alter which game is requested.
  const int gameId = me.gameId;
  if (!goToTableScene()) return;
  GMSendData::getInstance()->quickPlay(gameId);
}

// The present rows stay until a new zone answer replaces them and closes the waiting dialog.
void GMLobbyScene::doRefreshRoom() {
  GMSendData::getInstance()->enterZone(common()->meData.gameId, 0);
  showDialogWaiting();
}

// ---- messages and leaving -----------------------------------------------------------------------

void GMLobbyScene::disPlaySystemMessage(const std::string& text) {
  if (systemMessage_) systemMessage_->runWithText(text);
}

void GMLobbyScene::runServerMess_Slide(const std::string& text) { runServerMessage(systemMessage_, text); }

// Also serves the header bar's quit button. It does nothing while a dialog is open or the
// reconnect layer is visible, so the scene is not replaced underneath them.
void GMLobbyScene::onBackButtonKey() {
  if (IsDisPlayingDialog()) return;
  if (GMDialogWaitReconnect* reconnect = getReconnectLayer(); reconnect && reconnect->isVisible()) return;
  // The main connection stays on this game's server.
  common()->replaceScene(this, GMSelectGame::create());
}
