/*
 * Shows the money history in two tabs, one per currency, each with its own list layer and request
 * address. Choosing a tab shows its layer and, while that layer has no rows, sends an HTTP
 * request. The reply body is handed on as a cmdHistories event, for which onEnter registers a
 * handler; that handler parses it and fills the layer of the currency named in the reply. A failed
 * request or a body that cannot be handed on ends in requestFailed, which closes the waiting
 * dialog.
 */
#include "lobby/GMHistoriesUI.h"

#include <cstdio>
#include <new>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "lobby/GMAccountKit.h"
#include "net/GMCommandID.h"
#include "net/GMJsonMessageData.h"
#include "ui/GMBaseScene.h"
#include "ui/GMButtonFrame.h"

namespace {

GMCommon* common() { return GMCommon::getInstance(); }
std::string text(const std::string& key) { return common()->getStringforKey(key); }

}  // namespace

std::string GMHistoriesUI::url(const std::string& host, int port, double userId, bool mainCurrency) {
  char out[512];
  // %.0f prints the id, held as a double, without fraction or exponent: 12345678 stays 12345678.
  // moneyType is 1 for the main currency and 0 for the free one.
  std::snprintf(out, sizeof out, "http://%s:%d/statistic?command=2016002&userId=%.0f&moneyType=%d", host.c_str(), port,
                userId, mainCurrency ? 1 : 0);
  return out;
}

std::optional<GMHistoriesUI::Reply> GMHistoriesUI::parseHistories(const std::string& body) {
  const std::vector<std::string> parts = GMJsonMessageData::split(body, SEPERATOR_DIFF_ARRAY[0]);
  // The currency flag is in part 0 and the rows are in part 2, so a shorter body is rejected;
  // three parts without rows still give a valid, empty reply.
  if (parts.size() < 3) return std::nullopt;
  Reply reply;
  reply.mainCurrency = GMJsonMessageData(parts[0]).readBool();
  for (const std::string& line : GMJsonMessageData::split(parts[2], SEPERATOR_ARRAY[0])) {
    if (line.empty()) continue;
    GMJsonMessageData fields(line);
    GM_HISTORIES_DATA row;
    // The reader moves on with each call, so these four reads must keep the order of the fields in
    // the line.
    row.reference = fields.readDouble();
    row.textA = fields.readUTF();
    row.amount = fields.readDouble();
    row.textB = fields.readUTF();
    // Rows with an amount of 0 are left out.
    if (row.amount != 0) reply.rows.push_back(std::move(row));
  }
  return reply;
}

GMHistoriesUI* GMHistoriesUI::create(GMBaseScene* scene) {
  auto* dialog = new (std::nothrow) GMHistoriesUI();
  return engine::autoreleaseOrDelete(dialog, dialog && dialog->init(scene));
}

GMHistoriesLayer* GMHistoriesUI::getLayer(size_t index) const {
  // The cast holds because initContent puts nothing but GMHistoriesLayer objects into layers_.
  return index < layers_.size() ? static_cast<GMHistoriesLayer*>(layers_.at(index)) : nullptr;
}

GMHistoriesUI::~GMHistoriesUI() {
  tabs_.clear();
  layers_.clear();
}

bool GMHistoriesUI::init(GMBaseScene* scene) {
  if (!initBig(scene, "LỊCH SỬ CHƠI")) return false;
  const GMCommon& c = *common();
  // The addresses are formed once, so host, port and user id must be known before the dialog is
  // created.
  mainUrl_ = url(c.httpHost, c.httpPort, c.meData.userId, true);
  freeUrl_ = url(c.httpHost, c.httpPort, c.meData.userId, false);
  initTab(0, this);
  initTab(1, this);
  initContent(this);
  createTitle();
  return true;
}

void GMHistoriesUI::initTab(int index, engine::Node* parent) {
  GMButtonFrame* tab = addTab(text(index == 0 ? "money_real" : "money_free"),
                              {128, 464.f - 84.f * static_cast<float>(index)}, parent);
  if (!tab) return;
  tab->setName(index == 0 ? "tab_main" : "tab_free");
  if (engine::Sprite* icon = GMImageManager::getInstance()->sprite(kKeySelectGame, index == 0 ? "cara_ico.png" : "xu_ico.png")) {
    icon->setScale(0.8f);
    icon->setPosition(tab->getContentSize().width / 2 - 40, tab->getContentSize().height / 2);
    tab->addChild(icon);
  }
  tab->addTouchEventListener([this, tab](engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::ENDED) cbTab(tab);
  });
  tabs_.pushBack(tab);
}

void GMHistoriesUI::initContent(engine::Node* parent) {
  for (int i = 0; i < 2; ++i) {
    GMHistoriesLayer* layer = GMHistoriesLayer::create();
    if (!layer) continue;
    layer->setTag(i + 1);
    parent->addChild(layer);
    layers_.pushBack(layer);
  }
}

void GMHistoriesUI::createTitle() {
  engine::Sprite* header = GMImageManager::getInstance()->sprite(kKeySysDialog, "sys_item_big2.png");
  if (!header) return;
  header->setAnchorPoint({0, 0});
  // Sits on the list's top edge, 53 + 422 = 475, and shares its x of 236, so equal column offsets
  // line up.
  header->setPosition(236, 475);
  addChild(header);
  const float xs[] = {80, 410, 695, 855};
  for (int i = 0; i < 4; ++i) {
    engine::Label* title =
        engine::Label::createWithTTF(text("histories_title_" + std::to_string(i + 1)), kFontSystem2Bold, 26);
    if (!title) continue;
    title->setTextColor(engine::Color4B(0, 255, 239, 255));
    title->setPosition(xs[i], 35);
    header->addChild(title);
  }
}

void GMHistoriesUI::onEnter() {
  GMDialogExtend::onEnter();
  GMBaseScene* scene = getGMSceneTarget();
  // Registered before the cbTab call below, which may send the request this handler answers.
  if (scene && !listening()) addSceneEvent(cmdHistories, [this](GMJsonMessage m) { onGMEventHistories(m); });
  if (!tabs_.empty()) cbTab(tabs_.at(0));
}

void GMHistoriesUI::forceCloseWithCallBack() { hideKeepingState(); }

void GMHistoriesUI::cbTab(engine::Node* tab) {
  // Stands for no match: with two tabs and two layers, an unknown tab leaves chosen at 2 and
  // nothing is requested.
  size_t chosen = tabs_.size();
  for (size_t i = 0; i < tabs_.size(); ++i) {
    const bool on = tabs_.at(i) == tab;
    tabs_.at(i)->setOpacity(on ? 255 : 0);
    if (on) chosen = i;
  }
  if (chosen >= layers_.size()) return;
  for (size_t i = 0; i < layers_.size(); ++i) layers_.at(i)->setVisible(i == chosen);
  // setRankData appends, so asking again for a filled layer would show its rows twice.
  if (getLayer(chosen)->isSetedRankData()) return;
  const std::string& address = chosen == 0 ? mainUrl_ : freeUrl_;
  common()->API_Minigame(
      address, [this](const std::string& body) { callbackHttp(body); }, this, common()->accountHeaders(),
      [this] { requestFailed(); });
  if (GMBaseScene* scene = getGMSceneTarget()) scene->showDialogWaiting();
  engine::log("http send :: %s", address.c_str());
}

void GMHistoriesUI::callbackHttp(const std::string& body) {
  if (!account_kit::handOnReply(body, cmdHistories, "GMHistoriesUI")) requestFailed();
}

void GMHistoriesUI::requestFailed() {
  // Held by its request past its scene: nothing left to put right then.
  if (!getParent()) return;
  // Without this the spinner would run to its end, which drops the main link.
  if (GMBaseScene* scene = getGMSceneTarget()) scene->forceCloseAllDialog();
}

void GMHistoriesUI::onGMEventHistories(GMJsonMessage message) {
  if (!account_kit::replyAccepted(getGMSceneTarget(), message)) return;
  std::optional<Reply> reply = parseHistories(message.readDataReceiver());
  if (!reply) return;
  // The reply's own flag picks the layer, not the open tab: a main-currency reply arriving after a
  // switch to the free tab still fills layer 0.
  const size_t index = reply->mainCurrency ? 0 : 1;
  if (GMHistoriesLayer* layer = getLayer(index)) layer->setRankData(std::move(reply->rows));
}
