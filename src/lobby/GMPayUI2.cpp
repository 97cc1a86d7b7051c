#include "lobby/GMPayUI2.h"

#include <rapidjson/document.h>

#include <cstdio>
#include <new>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMEngine.h"
#include "core/GMImageManager.h"
#include "core/GMJson.h"
#include "core/GMSDKInapp.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ListView.h"
#include "lobby/GMAccountKit.h"
#include "net/GMCommandID.h"
#include "net/GMJsonMessageData.h"
#include "net/GMSendData.h"
#include "ui/GMBaseScene.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMImageViewFrame.h"
#include "ui/GMPayTab2.h"
#include "ui/GMPressScale.h"

namespace {

GMCommon* common() { return GMCommon::getInstance(); }
std::string text(const std::string& key) { return common()->getStringforKey(key); }

const engine::Color4B kGold(255, 216, 0, 255);
const char* const kCardNetworks[] = {"viettel", "vinaphone", "mobifone"};
std::string networkPicture(int index) {
  if (index == 0) return "sys_viettel.png";
  if (index == 1) return "sys_vinaphone.png";
  return "sys_mobifone.png";
}
const float kNetworkX[] = {390, 694, 1015};

engine::Label* put(engine::Node* parent, engine::Label* label, const engine::Vec2& at, const engine::Vec2& anchor = {0.5f, 0.5f}) {
  if (!label) return nullptr;
  label->setAnchorPoint(anchor);
  label->setPosition(at);
  parent->addChild(label);
  return label;
}

GMButtonFrame* yellowButton(engine::Node* parent, const engine::Vec2& at, std::function<void()> action) {
  GMButtonFrame* b = GMButtonFrame::create(kKeyRes, "res_btn_yellow.png", kKeyRes, "res_btn_yellow.png");
  if (!b) return nullptr;
  b->setPosition(at);
  b->setName("btn_pay");
  put(b, account_kit::label(text("payment_btn_ok"), kFontSystem2BigBold, 32, engine::Color4B(255, 255, 255, 255), 2),
      {b->getContentSize().width / 2, b->getContentSize().height / 2});
  GMPressScale::attach(b, 1.0f, 1.05f, std::move(action));
  parent->addChild(b);
  return b;
}

}  // namespace

// ---- pure parts -----------------------------------------------------------------------------------

int GMPayUI2::smsNetwork(const std::string& network) {
  const char* names[] = {"VIETTEL", "VINA", "MOBI"};
  for (int i = 0; i < 3; ++i)
    if (network.find(names[i]) != std::string::npos) return i + 1;
  return 0;
}

std::vector<GMPay2SMSData> GMPayUI2::parseSMSDesc(const std::string& body) {
  std::vector<GMPay2SMSData> offers;
  for (const std::string& item : GMCommon::splitString(body, SEPERATOR_ARRAY)) {
    if (item.empty()) continue;
    GMJsonMessageData data(item);
    data.readInt();
    GMPay2SMSData offer;
    offer.network = data.readUTF();
    offer.smsText = data.readUTF();
    offer.price = data.readInt();
    offer.amount = data.readInt();
    offer.destination = data.readUTF();
    offer.trailing = data.readInt();
    offers.push_back(std::move(offer));
  }
  return offers;
}

GMPayUI2::Receipt GMPayUI2::parseReceipt(const std::string& json) {
  Receipt out;
  rapidjson::Document doc;
  if (!GMJson::parse(json, doc) || !doc.IsObject()) return out;
  const rapidjson::Value& root = doc;  // const iterators: C++20 finds the others ambiguous
  auto string = [&](const char* name) {
    auto it = root.FindMember(name);
    return it != root.MemberEnd() && it->value.IsString() ? std::string(it->value.GetString(), it->value.GetStringLength())
                                                         : std::string();
  };
  out.packageName = string("packageName");
  out.productId = string("productId");
  out.purchaseToken = string("purchaseToken");
  auto time = root.FindMember("purchaseTime");
  if (time != root.MemberEnd() && time->value.IsInt64())
    out.purchaseTime = GMCommon::doubleToStr(static_cast<double>(time->value.GetInt64()));
  return out;
}

// ---- building -------------------------------------------------------------------------------------

GMPayUI2* GMPayUI2::create(GMBaseScene* scene) {
  auto* dialog = new (std::nothrow) GMPayUI2();
  return engine::autoreleaseOrDelete(dialog, dialog && dialog->init(scene));
}

GMPayUI2::~GMPayUI2() {
  *alive_ = false;
  for (auto& offers : offers_) offers.clear();
  pages_.clear();
  tabs_.clear();
}

bool GMPayUI2::init(GMBaseScene* scene) {
  if (!initBig(scene, text("payment_title_1"))) return false;
  const bool payment = common()->getEnablePayment();
  const int count = payment ? 3 : 1;
  for (int i = 0; i < count; ++i) {
    GMPayTab2* tab = GMPayTab2::create();
    if (!tab) return false;
    char key[32];
    std::snprintf(key, sizeof key, "payment_tab_%d", payment ? i : 2);
    tab->setTitle(text(key));
    tab->setIndex(i);
    tab->setPosition({128, 464.f - 84.f * static_cast<float>(i)});
    if (payment)
      tab->addTouchEventListener([this, tab](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED) onClickTab(tab);
      });
    addChild(tab);
    tabs_.pushBack(tab);
  }
  for (int i = 0; i < count; ++i) {
    engine::Node* page = engine::Node::create();
    if (!page) return false;
    addChild(page);
    pages_.pushBack(page);
  }
  if (payment) {
    initTAb1(pages_.at(0));
    initTAb2(pages_.at(1));
    initTAb3(pages_.at(2));
  } else {
    initTAb3(pages_.at(0));
  }
  Open(tabs_.at(0));
  return true;
}

engine::Sprite* GMPayUI2::networkRow(engine::Node* page, std::function<void(int, engine::Node*)> chosen) {
  engine::Sprite* marker = GMImageManager::getInstance()->sprite(kKeySysDialog, "sys_telco_selected.png");
  if (marker) {
    marker->setColor(engine::Color3B(127, 127, 127));
    marker->setOpacity(75);
    marker->setPosition(kNetworkX[0], 452);
    page->addChild(marker);
  }
  for (int i = 0; i < 3; ++i) {
    GMButtonFrame* b = GMButtonFrame::create(kKeySysDialog, networkPicture(i), kKeySysDialog, networkPicture(i));
    if (!b) continue;
    b->setPosition({kNetworkX[i], 452});
    b->setName(kCardNetworks[i]);
    GMPressScale::attach(b, 1.0f, 1.1f, [chosen, i, b] { chosen(i + 1, b); });
    page->addChild(b);
  }
  return marker;
}

void GMPayUI2::initTAb1(engine::Node* page) {
  engine::Sprite* marker = networkRow(page, [this](int network, engine::Node*) { selectCardNetwork(network); });
  if (marker) marker->setName("card_marker");
  put(page, account_kit::label(text("payment_content_card_1"), kFontSystem2Medium, 32), {290, 90});
  put(page, account_kit::label(text("payment_content_card_2"), kFontSystem2Medium, 32), {683.4f, 90});
  for (int i = 0; i < 2; ++i) {
    const engine::Vec2 at(i == 0 ? 487.66f : 873.54f, 90);
    if (engine::Sprite* back = GMImageManager::getInstance()->sprite(kKeyRes, "res_bg_input.png")) {
      back->setPosition(at);
      back->setScale(260 / back->getContentSize().width, 75 / back->getContentSize().height);
      page->addChild(back);
    }
    engine::ui::EditBox* box =
        engine::ui::EditBox::create({220, 75}, GMImageManager::getInstance()->spriteFrame(kKeyChat, "chat_inbox_content.png"));
    if (!box) continue;
    box->setPosition(at);
    box->setFont(kFontSystem2Medium, 32);
    box->setFontColor(engine::Color3B(255, 255, 255));
    box->setPlaceholderFont(kFontSystem2Medium, 32);
    box->setPlaceholderFontColor(engine::Color3B(127, 127, 127));
    box->setMaxLength(30);
    box->setInputMode(engine::ui::EditBox::InputMode::NUMERIC);
    // Shown as typed: a long code copied off the card must be checkable before it goes.
    box->setInputFlag(engine::ui::EditBox::InputFlag::SENSITIVE);
    box->setReturnType(engine::ui::EditBox::KeyboardReturnType::DONE);
    box->setDelegate(this);
    box->setName(i == 0 ? "card_code_1" : "card_code_2");
    page->addChild(box);
    (i == 0 ? code1_ : code2_) = box;
  }
  if (GMButtonFrame* ok = yellowButton(page, {1099.1f, 90}, [this] { cbPayCards(); })) {
    ok->setScale9Enabled(true);
    ok->setContentSize({160, 80});
    if (engine::Node* caption = ok->getChildren().empty() ? nullptr : ok->getChildren().back()) caption->setPosition(80, 40);
  }
  if (engine::Label* caption = put(page, account_kit::label(text("payment_content_card_0_1"), kFontSystem2Medium, 30,
                                                            engine::Color4B(127, 127, 127, 255)),
                                   {679.64f, 308.05f}))
    caption->setOpacity(150);
  if (engine::Sprite* panel = GMImageManager::getInstance()->sprite(kKeySysDialog, "sys_telco_selected.png")) {
    panel->setColor(engine::Color3B(127, 127, 127));
    panel->setOpacity(75);
    panel->setScale(943 / panel->getContentSize().width, 118 / panel->getContentSize().height);
    panel->setPosition(704.95f, 217.25f);
    page->addChild(panel);
  }
  const struct {
    double value;
    engine::Vec2 at;
  } prices[] = {{10000, {383, 243}},  {20000, {383, 194}},  {50000, {710, 243}},
                {100000, {710, 194}}, {200000, {1041, 243}}, {500000, {1041, 194}}};
  for (const auto& p : prices) createDescPayCards(page, p.at, p.value);
}

void GMPayUI2::createDescPayCards(engine::Node* page, const engine::Vec2& position, double value) {
  const std::string money = GMCommon::convertMoney(value);
  put(page, account_kit::label(text("payment_content_card_0_2") + money + " =", kFontSystem2Medium, 28), position, {1, 0.5f});
  put(page, account_kit::label(" " + money + " Au", kFontSystem2Medium, 28, kGold), position, {0, 0.5f});
}

void GMPayUI2::initTAb2(engine::Node* page) {
  smsMarker_ = networkRow(page, [this](int network, engine::Node*) { selectSmsNetwork(network); });
  smsList_ = engine::ui::ListView::create();
  if (!smsList_) return;
  smsList_->setDirection(engine::ui::ScrollView::Direction::HORIZONTAL);
  smsList_->setPosition({236, 53});
  smsList_->setContentSize({940, 275});
  smsList_->setBounceEnabled(true);
  page->addChild(smsList_);
}

void GMPayUI2::initTAb3(engine::Node* page) {
  GMSDKInapp* kit = GMSDKInapp::getInstance();
  const std::string prices[] = {kit->getPriceIAPPay1(), kit->getPriceIAPPay2()};
  for (int n = 1; n <= 2; ++n) {
    engine::ui::Widget* item = createItemIAP(prices[n - 1], n);
    if (!item) continue;
    item->setScale(0.8f);
    item->setPosition({n == 1 ? 468.f : 932.f, 303});
    page->addChild(item);
  }
  std::weak_ptr<bool> alive = alive_;
  kit->setCallBackSuccess([this, alive](const std::string& receipt) {
    if (auto still = alive.lock(); still && *still) cbIAPSuccess(receipt);
  });
}

engine::ui::Widget* GMPayUI2::createItemSMS(const GMPay2SMSData& offer) {
  GMImageViewFrame* item = GMImageViewFrame::create(kKeySysDialog_Extend, "sys_bg_napsms.png");
  if (!item) return nullptr;
  item->setScale(0.9f);
  put(item, account_kit::label(GMCommon::addDot(offer.price) + " VND =", kFontSystem2Medium, 28), {262, 231}, {1, 0.5f});
  put(item, account_kit::label(" " + GMCommon::addDot(offer.amount) + " Au", kFontSystem2Medium, 28, kGold), {262, 231},
      {0, 0.5f});
  put(item, account_kit::label(offer.smsText, kFontSystem2Italic, 28), {232, 180});
  put(item, account_kit::label(offer.destination, kFontSystem2Italic, 28), {232, 130});
  yellowButton(item, {234, 54}, [number = offer.destination, body = offer.smsText] {
    GMEngine::getInstance()->sendSMS(number, body);
  });
  return item;
}

engine::ui::Widget* GMPayUI2::createItemIAP(const std::string& price, int product) {
  GMImageViewFrame* item = GMImageViewFrame::create(kKeySysDialog_Extend, "sys_bg_napsms.png");
  if (!item) return nullptr;
  item->setName("iap_" + std::to_string(product));
  // Named by what it buys, as a buyer reads it; the store's price stands before it once listed.
  const std::string amount = GMCommon::addDot(product * 10000.0) + " Au";
  put(item, account_kit::label("Gói " + amount, kFontSystem2Medium, 32), {232, 220});
  put(item, account_kit::label(price.empty() ? "" : price + " =", kFontSystem2Italic, 28), {250, 150}, {1, 0.5f});
  put(item, account_kit::label(" " + amount, kFontSystem2Italic, 28, kGold), {250, 150}, {0, 0.5f});
  yellowButton(item, {234, 54}, [this, product] { cbBuyIAP(product); });
  return item;
}

// ---- tabs -----------------------------------------------------------------------------------------

void GMPayUI2::onClickTab(GMPayTab2* tab) {
  if (!tab || tab->IsOpen()) return;
  Open(tab);
}

void GMPayUI2::Open(GMPayTab2* tab) {
  for (GMPayTab2* t : tabs_) {
    if (t == tab) t->Open();
    else t->Close();
  }
  for (size_t i = 0; i < pages_.size(); ++i) pages_.at(i)->setVisible(static_cast<int>(i) == tab->getIndex());
}

size_t GMPayUI2::offerCount(int network) const {
  return network >= 1 && network <= 3 ? offers_[network - 1].size() : 0;
}

void GMPayUI2::onEnter() {
  GMDialogExtend::onEnter();
  GMBaseScene* scene = getGMSceneTarget();
  if (!scene) return;
  if (!listening()) {
    addSceneEvent(cmdPaymentByCards, [this](GMJsonMessage m) { onGMEventPaymentByCards(m); });
    addSceneEvent(cmdSmsDesc, [this](GMJsonMessage m) { onGMEventResponseSMSDesc(m); });
    addSceneEvent(cmdPaymentByIAP, [this](GMJsonMessage m) { onGMEventPaymentByIAP(m); });
    addSceneEvent(cmdIapPurchase, [this](GMJsonMessage m) { onGMEventResponseIAPInit(m); });
  }
  if (registered_) return;
  registered_ = true;
  if (common()->getEnablePayment()) GMSendData::getInstance()->requestListSMSDesc();
}

void GMPayUI2::forceCloseWithCallBack() { hideKeepingState(); }

// ---- phone cards ----------------------------------------------------------------------------------

void GMPayUI2::selectCardNetwork(int network) {
  if (network < 1 || network > 3 || pages_.empty()) return;
  cardNetwork_ = kCardNetworks[network - 1];
  if (engine::Node* marker = pages_.at(0)->getChildByName("card_marker")) marker->setPosition(kNetworkX[network - 1], 452);
}

void GMPayUI2::cbPayCards() {
  GMBaseScene* scene = getGMSceneTarget();
  if (!code1_ || !code2_) return;
  const std::string first = code1_->getText();
  const std::string second = code2_->getText();
  if (first.empty() || second.empty()) {
    if (scene) scene->showGMToast(text("register_fail_null"));
    return;
  }
  GMSendData::getInstance()->paymentByCards(getTypeRealMoney(), cardNetwork_, first, second);
  code1_->setText("");
  code2_->setText("");
  if (scene) scene->showDialogWaiting();
}

void GMPayUI2::onGMEventPaymentByCards(GMJsonMessage message) {
  GMBaseScene* scene = getGMSceneTarget();
  if (!scene) return;
  scene->forceCloseAllDialog();
  GMJsonMessageData data(message.readDataReceiver());
  const std::string said = data.readUTF();
  if (!message.getSuccess()) {
    scene->showGMToast(said);
    return;
  }
  const double value = data.readDouble();
  const double main = data.readDouble();
  const double xu = data.readDouble();
  std::string done = text("payment_Cards_success");
  GMCommon::replaceString(done, "#1", GMCommon::addDot(main));
  GMCommon::replaceString(done, "#2", GMCommon::addDot(xu));
  common()->notificationAddMoney(main, xu);
  GMEngine::getInstance()->logPurchase(value);
  scene->showGMToast(done);
}

// ---- SMS ------------------------------------------------------------------------------------------

void GMPayUI2::selectSmsNetwork(int network) {
  if (network < 1 || network > 3 || network == smsNetwork_) return;
  smsNetwork_ = network;
  if (smsMarker_) smsMarker_->setPosition(kNetworkX[network - 1], 452);
  if (!smsList_) return;
  smsList_->removeAllItems();
  for (engine::ui::Widget* item : offers_[network - 1]) smsList_->pushBackCustomItem(item);
}

void GMPayUI2::onGMEventResponseSMSDesc(GMJsonMessage message) {
  if (pages_.size() != 3 || !message.getSuccess()) return;
  for (const GMPay2SMSData& offer : parseSMSDesc(message.readDataReceiver())) {
    const int network = smsNetwork(offer.network);
    if (network == 0) continue;
    engine::log("ID :: %s | %s send %s | %d | %d", offer.network.c_str(), offer.smsText.c_str(), offer.destination.c_str(),
                offer.price, offer.amount);
    engine::ui::Widget* item = createItemSMS(offer);
    if (!item) continue;
    offers_[network - 1].pushBack(item);
    if (network == smsNetwork_ && smsList_) smsList_->pushBackCustomItem(item);
  }
}

// ---- in-app purchase ------------------------------------------------------------------------------

void GMPayUI2::cbBuyIAP(int product) {
  product_ = product;
  requestServerIAPInit(product);
}

void GMPayUI2::requestServerIAPInit(int product) {
  GMSDKInapp* kit = GMSDKInapp::getInstance();
  GMJsonMessage m(cmdIapPurchase);
  m.writeInt(1);
  m.writeInt(0);
  m.writeUTF(product == 1 ? kit->mappingKey1() : kit->mappingKey2());
  GMSendData::getInstance()->send(m);
}

void GMPayUI2::requestServerIAPPurchase(const Receipt& receipt) {
  GMJsonMessage m(cmdIapPurchase);
  m.writeInt(1);
  m.writeInt(1);
  m.writeUTF(orderToken_);
  m.writeUTF(receipt.packageName);
  m.writeUTF(receipt.productId);
  m.writeUTF(receipt.purchaseToken);
  m.writeUTF(receipt.purchaseTime);
  GMSendData::getInstance()->send(m);
}

void GMPayUI2::cbIAPSuccess(const std::string& receipt) {
  requestServerIAPPurchase(parseReceipt(receipt));
  if (GMBaseScene* scene = getGMSceneTarget()) scene->showDialogWaiting();
}

void GMPayUI2::creditIAP(double amount, bool realMoney) {
  const GM_ME_Data& me = common()->meData;
  if (GMBaseScene* scene = getGMSceneTarget())
    scene->showGMToast(text("payment_IAP_success") + " " + GMCommon::addDot(amount) + " " +
                       text(realMoney ? "money_real" : "money_free"));
  common()->notificationUpdateMoney(me.money + (realMoney ? amount : 0), me.moneyFree + (realMoney ? 0 : amount));
}

void GMPayUI2::onGMEventResponseIAPInit(GMJsonMessage message) {
  if (!account_kit::replyAccepted(getGMSceneTarget(), message)) return;
  GMJsonMessageData data(message.readDataReceiver());
  const std::string first = data.readUTF();
  if (data.readInt() == 0) {
    orderToken_ = first;
    if (product_ == 1) GMSDKInapp::getInstance()->purchasePay1();
    else GMSDKInapp::getInstance()->purchasePay2();
    return;
  }
  creditIAP(GMJsonMessageData::toDouble(first), true);
}

void GMPayUI2::onGMEventPaymentByIAP(GMJsonMessage message) {
  if (!account_kit::replyAccepted(getGMSceneTarget(), message)) return;
  GMJsonMessageData data(message.readDataReceiver());
  const double amount = data.readDouble();
  creditIAP(amount, data.readBool());
}
