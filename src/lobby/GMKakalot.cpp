#include "lobby/GMKakalot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMEngine.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "lobby/GMAccountKit.h"
#include "lobby/Kakalot2Item2.h"
#include "lobby/KakalotConfirm2.h"
#include "lobby/KakalotConfirmCancel2.h"
#include "net/GMCommandID.h"
#include "net/GMJsonMessageData.h"
#include "net/GMSendData.h"
#include "ui/GMBaseScene.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMDialogSystem.h"
#include "ui/GMImageViewFrame.h"
#include "ui/GMPayTab2.h"

namespace {

GMCommon* common() { return GMCommon::getInstance(); }
std::string text(const std::string& key) { return common()->getStringforKey(key); }

const engine::Color4B kTitleColor(0, 255, 239, 255);
const engine::Color4B kGold(255, 213, 0, 255);
const engine::Color4B kCardName(0, 78, 95, 255);
const engine::Color4B kCancel(254, 90, 84, 255);
constexpr int kZConfirm = kZoderShadowExtend + 2;
constexpr float kRowHeight = 170;

engine::Label* put(engine::Node* parent, engine::Label* label, const engine::Vec2& at, int z = 0) {
  if (!label) return nullptr;
  label->setPosition(at);
  parent->addChild(label, z);
  return label;
}

engine::ui::ListView* list(engine::Node* page, engine::ui::ScrollView::Direction direction, const engine::Vec2& at,
                           const engine::Size& size) {
  engine::ui::ListView* view = engine::ui::ListView::create();
  if (!view) return nullptr;
  view->setDirection(direction);
  view->setPosition(at);
  view->setContentSize(size);
  view->setBounceEnabled(true);
  page->addChild(view);
  return view;
}

}  // namespace

std::vector<KakalotValue2> GMKakalot::mData1;
std::vector<KakalotValue2> GMKakalot::mData2;

void GMKakalot::clearAllData() {
  mData1.clear();
  mData2.clear();
}

// ---- pure parts -----------------------------------------------------------------------------------

std::optional<GMKakalot::ListItems> GMKakalot::parseListItem(const std::string& body) {
  const std::vector<std::string> parts = GMJsonMessageData::split(body, SEPERATOR_DIFF_ARRAY[0]);
  if (parts.size() < 2) return std::nullopt;
  ListItems out;
  GMJsonMessageData header(parts[0]);
  out.kind = header.readInt();
  out.reserve = header.readInt();
  for (const std::string& item : GMJsonMessageData::split(parts[1], SEPERATOR_ARRAY[0])) {
    if (item.empty()) continue;
    GMJsonMessageData fields(item);
    KakalotValue2 offer;
    offer.id = fields.readInt();
    offer.name = fields.readUTF();
    offer.value = fields.readDouble();
    offer.icon = fields.readUTF();
    if (offer.value > 0) out.offers.push_back(std::move(offer));
  }
  return out;
}

std::vector<KakalotValueInbox2> GMKakalot::parseInbox(const std::string& body) {
  std::vector<KakalotValueInbox2> rows;
  for (const std::string& line : GMJsonMessageData::split(body, SEPERATOR_ARRAY[0])) {
    if (line.empty()) continue;
    GMJsonMessageData fields(line);
    KakalotValueInbox2 row;
    row.id = fields.readDouble();
    row.second = fields.readDouble();
    row.text1 = fields.readUTF();
    row.amount = fields.readDouble();
    row.status = fields.readInt();
    row.statusText = fields.readUTF();
    row.text2 = fields.readUTF();
    if (row.amount > 0) rows.push_back(std::move(row));
  }
  return rows;
}

void GMKakalot::sortItemByValue(std::vector<KakalotValue2>& offers) {
  std::stable_sort(offers.begin(), offers.end(),
                   [](const KakalotValue2& a, const KakalotValue2& b) { return a.value < b.value; });
}

std::vector<std::vector<KakalotValue2>> GMKakalot::columns(const std::vector<KakalotValue2>& offers, size_t per) {
  std::vector<std::vector<KakalotValue2>> out;
  if (per == 0) return out;
  for (size_t i = 0; i < offers.size(); i += per)
    out.emplace_back(offers.begin() + static_cast<long>(i), offers.begin() + static_cast<long>(std::min(offers.size(), i + per)));
  return out;
}

std::string GMKakalot::networkPicture(const std::string& name) {
  if (name.find("VIETTEL") != std::string::npos) return "sys_viettel.png";
  if (name.find("VINA") != std::string::npos) return "sys_vinaphone.png";
  if (name.find("MOBI") != std::string::npos) return "sys_mobifone.png";
  return "";
}

std::string GMKakalot::lastWord(const std::string& name) {
  const size_t end = name.find_last_not_of(' ');
  if (end == std::string::npos) return "";
  const size_t start = name.find_last_of(' ', end);
  return name.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1) + 1);
}

KakalotValueBoss2 GMKakalot::generalAgent() {
  const GMHostConfig& config = common()->hostConfig();
  KakalotValueBoss2 agent;
  agent.level = 0;
  agent.name = config.agentName;
  agent.region = config.agentRegion;
  agent.ingame = config.agentIngame;
  agent.phone = config.agentPhone;
  return agent;
}

GMKakalot::Urls GMKakalot::urls(const std::string& host, int port, double userId) {
  auto make = [&](const char* format) {
    char out[512];
    std::snprintf(out, sizeof out, format, host.c_str(), port, userId);
    return std::string(out);
  };
  return {make("http://%s:%d/award?command=400004&userId=%.0f&itemType=1"),
          make("http://%s:%d/award?command=400004&userId=%.0f&itemType=2"),
          make("http://%s:%d/award?command=400007&userId=%.0f")};
}

// ---- building -------------------------------------------------------------------------------------

GMKakalot* GMKakalot::create(GMBaseScene* scene) {
  auto* dialog = new (std::nothrow) GMKakalot();
  return engine::autoreleaseOrDelete(dialog, dialog && dialog->init(scene));
}

GMKakalot::~GMKakalot() {
  pages_.clear();
  tabs_.clear();
}

bool GMKakalot::init(GMBaseScene* scene) {
  if (!initBig(scene, common()->getKakalotForKey("kakalot_004"))) return false;
  urls_ = urls(common()->httpHost, common()->httpPort, common()->meData.userId);
  const std::string titles[] = {"Đại Lý", common()->getKakalotForKey("kakalot_003"), "Vật Phẩm",
                                common()->getKakalotForKey("kakalot_002")};
  for (int i = 0; i < 4; ++i) {
    GMPayTab2* tab = GMPayTab2::create();
    if (!tab) return false;
    tab->setTitle(titles[i]);
    tab->setIndex(i);
    tab->setPosition({128, 464.f - 84.f * static_cast<float>(i)});
    tab->addTouchEventListener([this, tab](engine::Ref*, engine::ui::Widget::TouchEventType type) {
      if (type == engine::ui::Widget::TouchEventType::ENDED) onClickTab(tab);
    });
    tab->Close();
    addChild(tab);
    tabs_.pushBack(tab);
  }
  for (int i = 0; i < 4; ++i) {
    engine::Node* page = engine::Node::create();
    if (!page) return false;
    page->setVisible(false);
    addChild(page);
    pages_.pushBack(page);
  }
  initTAb4(pages_.at(0));
  initTAb1(pages_.at(1));
  initTAb2(pages_.at(2));
  initTAb3(pages_.at(3));
  return true;
}

void GMKakalot::initTAb1(engine::Node* page) {
  cards_ = list(page, engine::ui::ScrollView::Direction::HORIZONTAL, {236, 53}, {940, 492});
}

void GMKakalot::initTAb2(engine::Node* page) {
  devices_ = list(page, engine::ui::ScrollView::Direction::HORIZONTAL, {236, 53}, {940, 492});
}

void GMKakalot::initTAb3(engine::Node* page) {
  page->setPosition(210, 30);
  page->setScale(0.85f);
  history_ = list(page, engine::ui::ScrollView::Direction::VERTICAL, {20, 20}, {1120, 505});
  createLine(page, {580, 605}, 1110, false);
  createLine(page, {580, 525}, 1110, false);
  for (float x : {25.f, 1135.f, 95.f, 355.f, 615.f, 735.f}) createLine(page, {x, 565}, 80, true);
  const float xs[] = {60, 225, 485, 675, 933};
  for (int i = 0; i < 5; ++i) createText(page, text("IAP_inbox_title_" + std::to_string(i + 1)), {xs[i], 565}, true);
}

void GMKakalot::initTAb4(engine::Node* page) {
  agents_ = list(page, engine::ui::ScrollView::Direction::VERTICAL, {236, 53}, {940, 422});
  if (engine::Sprite* header = GMImageManager::getInstance()->sprite(kKeySysDialog, "sys_item_big2.png")) {
    header->setAnchorPoint({0, 0});
    header->setPosition(236, 475);
    page->addChild(header);
    const char* captions[] = {"Cấp", "Tên đại lý", "Tên trong game", "Số điện thoại", "Khu vực"};
    const float xs[] = {90, 245, 455, 680, 850};
    for (int i = 0; i < 5; ++i)
      put(header, account_kit::label(captions[i], kFontSystem2Bold, 26, kTitleColor), {xs[i], 35});
  }
  if (agents_) createItemKakalotBoss(agents_, generalAgent(), 1);
}

// ---- entering, tabs -------------------------------------------------------------------------------

void GMKakalot::onEnter() {
  GMDialogExtend::onEnter();
  GMBaseScene* scene = getGMSceneTarget();
  if (!scene) return;
  if (!listening()) {
    addSceneEvent(cmdKakalotListItem, [this](GMJsonMessage m) { onGMEventListItem(m); });
    addSceneEvent(cmdKakalotRedeem, [this](GMJsonMessage m) { onGMEventResponseItemKakalot(m); });
    addSceneEvent(cmdKakalotInbox, [this](GMJsonMessage m) { onGMEventListInbox(m); });
    addSceneEvent(cmdKakalotCancel, [this](GMJsonMessage m) { onGMEventCancelItem(m); });
  }
  if (registered_) return;
  registered_ = true;
  runAction(engine::Sequence::create(engine::DelayTime::create(0.15f), engine::CallFunc::create([this] {
                                       if (tabs_.size() > 1) onClickTab(tabs_.at(1));
                                     })));
}

void GMKakalot::forceCloseWithCallBack() { hideKeepingState(); }

void GMKakalot::onClickTab(GMPayTab2* tab) {
  if (!tab || getBlockTouch() || tab->IsOpen()) return;
  Open(tab);
}

void GMKakalot::Open(GMPayTab2* tab) {
  for (GMPayTab2* t : tabs_) {
    if (t == tab) t->Open();
    else t->Close();
  }
  const int index = tab->getIndex();
  for (size_t i = 0; i < pages_.size(); ++i) pages_.at(i)->setVisible(static_cast<int>(i) == index);
  if (index == 1) {
    if (mData1.empty()) request(urls_.cards);
    else if (cards_ && cards_->getItems().empty()) createItemKakalotCards();
  } else if (index == 2) {
    if (mData2.empty()) request(urls_.devices);
    else if (devices_ && devices_->getItems().empty()) createItemKakalotDevice();
  } else if (index == 3) {
    if (inbox_.empty()) {
      request(urls_.history);
    } else if (history_ && history_->getItems().empty()) {
      for (const KakalotValueInbox2& row : inbox_) createItemKakalotInbox(row);
    }
  }
}

void GMKakalot::request(const std::string& url) {
  setBlockTouch(true);
  common()->API_Minigame(
      url, [this](const std::string& body) { callbackHttp(body); }, this, common()->accountHeaders(),
      [this] { requestFailed(); });
  engine::log("http send :: %s", url.c_str());
  if (GMBaseScene* scene = getGMSceneTarget()) scene->showDialogWaiting();
}

void GMKakalot::callbackHttp(const std::string& body) {
  // Only the two list replies may come this way.
  if (!account_kit::handOnReply(body, cmdKakalotListItem, "GMKakalot") &&
      !account_kit::handOnReply(body, cmdKakalotInbox, "GMKakalot"))
    requestFailed();
}

void GMKakalot::requestFailed() {
  // Without this the tabs would stay blocked and the spinner would run to its end.
  setBlockTouch(false);
  if (!getParent()) return;
  if (GMBaseScene* scene = getGMSceneTarget()) scene->forceCloseAllDialog();
}

// ---- offers ---------------------------------------------------------------------------------------

void GMKakalot::onGMEventListItem(GMJsonMessage message) {
  setBlockTouch(false);
  GMBaseScene* scene = getGMSceneTarget();
  if (scene) scene->forceCloseAllDialog();
  if (!message.getSuccess()) return;
  std::optional<ListItems> items = parseListItem(message.readDataReceiver());
  if (!items) return;
  common()->kakalotReserve = items->reserve;
  for (const KakalotValue2& o : items->offers)
    engine::log(items->kind == 1 ? "Card :: %s - %.0f" : "Device :: %s - %.0f", o.name.c_str(), o.value);
  if (items->kind == 1) {
    mData1 = std::move(items->offers);
    sortItemByValue(mData1);
    createItemKakalotCards();
  } else if (items->kind == 2) {
    mData2 = std::move(items->offers);
    createItemKakalotDevice();
  }
}

void GMKakalot::createItemKakalotCards() {
  if (!cards_) return;
  cards_->removeAllItems();
  // A short last column still lists its cards: every offer can be redeemed.
  for (const auto& column : columns(mData1, 3))
    if (engine::ui::Widget* item = createItem1(column)) cards_->pushBackCustomItem(item);
}

engine::ui::Widget* GMKakalot::createItem1(const std::vector<KakalotValue2>& column) {
  GMImageViewFrame* panel = GMImageViewFrame::create(kKeySysDialog, "sys_item_awbg.png");
  if (!panel) return nullptr;
  const engine::Size size = panel->getContentSize();
  const float heights[] = {180, 20, -140};
  for (size_t i = 0; i < column.size() && i < 3; ++i)
    if (engine::ui::Widget* card = createItem1_1(column[i])) {
      card->setPosition({size.width / 2, size.height / 2 + heights[i]});
      panel->addChild(card);
    }
  return panel;
}

engine::ui::Widget* GMKakalot::createItem1_1(const KakalotValue2& offer) {
  GMImageViewFrame* card = GMImageViewFrame::create(kKeySysDialog, "sys_bg_thenap_small.png");
  if (!card) return nullptr;
  card->setTouchEnabled(true);
  card->setName("card_" + std::to_string(offer.id));
  const std::string logo = networkPicture(offer.name);
  if (!logo.empty())
    if (engine::Sprite* picture = GMImageManager::getInstance()->sprite(kKeySysDialog, logo)) {
      picture->setPosition(72, 66);
      picture->setScale(0.6f);
      card->addChild(picture);
    }
  put(card, account_kit::label(lastWord(offer.name), kFontSystem2Medium, 26, kCardName), {71, 17});
  put(card, account_kit::label(GMCommon::convertMoney(offer.value) + " Au", kFontSystem2Medium, 26, kGold), {71, -19});
  card->addTouchEventListener([this, offer](engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::ENDED) openConfirm(offer);
  });
  return card;
}

void GMKakalot::createItemKakalotDevice() {
  if (!devices_) return;
  devices_->removeAllItems();
  for (const auto& column : columns(mData2, 2))
    if (engine::ui::Widget* item = createItem2(column)) devices_->pushBackCustomItem(item);
}

engine::ui::Widget* GMKakalot::createItem2(const std::vector<KakalotValue2>& column) {
  GMImageViewFrame* panel = GMImageViewFrame::create(kKeySysDialog, "sys_item_awbg2.png");
  if (!panel) return nullptr;
  const engine::Size size = panel->getContentSize();
  const float heights[] = {120, -120};
  for (size_t i = 0; i < column.size() && i < 2; ++i) {
    const KakalotValue2 offer = column[i];
    Kakalot2Item2* device = Kakalot2Item2::create(offer.name, offer.value, offer.icon, [this, offer] { openConfirm(offer); });
    if (!device) continue;
    device->setName("device_" + std::to_string(offer.id));
    device->setPosition({size.width / 2, size.height / 2 + heights[i]});
    panel->addChild(device);
  }
  return panel;
}

// ---- redeeming ------------------------------------------------------------------------------------

void GMKakalot::openConfirm(const KakalotValue2& offer) {
  GMBaseScene* scene = getGMSceneTarget();
  if (!scene) return;
  KakalotConfirm2* confirm = KakalotConfirm2::create(scene, offer.name);
  if (!confirm) return;
  confirm->setMoneyOfItem(offer.value);
  confirm->setIDOfItem(offer.id);
  scene->addChild(confirm, kZConfirm);
}

void GMKakalot::onGMEventResponseItemKakalot(GMJsonMessage message) {
  setBlockTouch(false);
  GMBaseScene* scene = getGMSceneTarget();
  if (!scene) return;
  scene->forceCloseAllDialog();
  GMJsonMessageData data(message.readDataReceiver());
  if (!message.getSuccess()) {
    scene->showGMToast(data.readUTF());
    return;
  }
  const int code = data.readInt();
  if (code == 3) {
    const std::string said = data.readUTF();
    const std::string number = data.readUTF();
    const std::string sms = data.readUTF();
    // The server chose the message and its number: the player sees both before it goes.
    std::string line = text("sms_confirm_line");
    GMCommon::replaceString(line, "#1", sms);
    GMCommon::replaceString(line, "#2", number);
    GMDialogSystem* dialog = GMDialogSystem::create(scene, said + "\n" + line);
    if (!dialog) return;
    dialog->setcbConfirm([number, sms] { GMEngine::getInstance()->sendSMS(number, sms); });
    scene->addChild(dialog, kZConfirm);
    return;
  }
  scene->showGMToast(data.readUTF());
  if (code > 3) {
    // The amount charged: the history reloads on its next opening.
    inbox_.clear();
    if (history_) history_->removeAllItems();
    common()->notificationAddMoney(-code, 0);
  }
}

// ---- history --------------------------------------------------------------------------------------

void GMKakalot::onGMEventListInbox(GMJsonMessage message) {
  setBlockTouch(false);
  if (GMBaseScene* scene = getGMSceneTarget()) scene->forceCloseAllDialog();
  if (!message.getSuccess()) return;
  if (history_) history_->removeAllItems();
  inbox_ = parseInbox(message.readDataReceiver());
  for (const KakalotValueInbox2& row : inbox_) createItemKakalotInbox(row);
}

void GMKakalot::createItemKakalotInbox(const KakalotValueInbox2& row) {
  if (!history_) return;
  GMButtonFrame* item = GMButtonFrame::create(kKeyChat, "chat_inbox_content.png");
  if (!item) return;
  item->setScale9Enabled(true);
  item->setContentSize({1120, kRowHeight});
  createLine(item, {560, 170}, 1110, false);
  createLine(item, {560, 0}, 1110, false);
  for (float x : {5.f, 1115.f, 75.f, 335.f, 595.f, 715.f}) createLine(item, {x, 85}, 170, true);
  const int number = static_cast<int>(history_->getItems().size()) + 1;
  createText(item, std::to_string(number), {40, 85}, false, 70);
  createText(item, row.text2, {205, 85}, false, 240);
  createText(item, row.text1, {465, 85}, false, 240);
  createText(item, GMCommon::convertMoney(row.amount), {655, 85}, false, 120);
  createText(item, row.statusText, {913, row.status == 1 ? 119.f : 85.f}, false, 390);
  if (row.status == 1) {
    const double id = row.id;
    if (engine::Node* link = createText(item, common()->getKakalotForKey("kakalot_005"), {913, 51}, false, 400, kCancel,
                                        [this, id] { openCancel(id); }))
      link->setName("cancel_link");
  }
  history_->pushBackCustomItem(item);
}

// ---- cancelling -----------------------------------------------------------------------------------

void GMKakalot::openCancel(double id) {
  GMBaseScene* scene = getGMSceneTarget();
  if (!scene) return;
  KakalotConfirmCancel2* confirm = KakalotConfirmCancel2::create(scene);
  if (!confirm) return;
  confirm->setIDOfItem(std::trunc(id));
  scene->addChild(confirm, kZConfirm);
}

void GMKakalot::onGMEventCancelItem(GMJsonMessage message) {
  GMBaseScene* scene = getGMSceneTarget();
  if (!scene) return;
  scene->forceCloseAllDialog();
  GMJsonMessageData data(message.readDataReceiver());
  const std::string said = data.readUTF();
  scene->showGMToast(said);
  if (!message.getSuccess()) return;
  common()->notificationAddMoney(data.readDouble(), 0);
  GMSendData::getInstance()->requestKakalotInbox();
}

// ---- agents ---------------------------------------------------------------------------------------

void GMKakalot::createItemKakalotBoss(engine::ui::ListView* list, const KakalotValueBoss2& row, int rowNumber) {
  GMButtonFrame* item = GMButtonFrame::create(kKeySysDialog, "sys_item_big.png");
  if (!item) return;
  item->setScale9Enabled(true);
  item->setOpacity(rowNumber % 2 == 1 ? 120 : 255);
  const char* level = row.level == 0 ? "Tổng đại lý" : "Đại lý";
  put(item, account_kit::label(level, kFontSystem2Medium, 26), {90, 35}, 10);
  put(item, account_kit::label(row.name, kFontSystem2Medium, 26), {245, 35}, 10);
  put(item, account_kit::label(GMCommon::cutString(row.ingame, 15), kFontSystem2Medium, 26), {455, 35}, 10);
  put(item, account_kit::label(row.phone, kFontSystem2Medium, 26), {680, 35}, 10);
  put(item, account_kit::label(row.region, kFontSystem2Medium, 26), {850, 35}, 10);
  const std::string phone = row.phone;
  item->addTouchEventListener([phone](engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (type != engine::ui::Widget::TouchEventType::ENDED || phone.empty()) return;
    GMEngine::getInstance()->callNumber(phone);
    engine::log("GMAwardUI :: call number :: %s", phone.c_str());
  });
  list->pushBackCustomItem(item);
}

// ---- drawing helpers ------------------------------------------------------------------------------

engine::Node* GMKakalot::createText(engine::Node* node, const std::string& content, const engine::Vec2& position,
                                    bool title, float width, const engine::Color4B& colour, std::function<void()> callback) {
  engine::ui::Text* label = engine::ui::Text::create(content, title ? kFontSystem2Bold : kFontSystem2Medium, title ? 34 : 32);
  if (!label) return nullptr;
  if (!title) {
    label->setTextAreaSize({width, node->getContentSize().height});
    label->setTextHorizontalAlignment(engine::TextHAlignment::CENTER);
    label->setTextVerticalAlignment(engine::TextVAlignment::CENTER);
    label->setTextColor(colour);
    if (callback) {
      label->setTouchEnabled(true);
      label->addTouchEventListener([callback = std::move(callback)](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED) callback();
      });
    }
  }
  label->setPosition(position);
  node->addChild(label, 10);
  return label;
}

void GMKakalot::createLine(engine::Node* node, const engine::Vec2& position, float length, bool vertical) {
  engine::Sprite* line = GMImageManager::getInstance()->sprite(kKeyRes, "res_line.png");
  if (!line) return;
  line->setPosition(position);
  line->setScaleX(length / 200);
  if (vertical) line->setRotation(90);
  node->addChild(line, 10);
}
