#include "lobby/GMUserMeInfoUI.h"

#include <cstdio>
#include <new>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ListView.h"
#include "lobby/GMAccountKit.h"
#include "lobby/GMUserChangePassDialog.h"
#include "net/GMCommandID.h"
#include "net/GMSendData.h"
#include "ui/GMAvartarCircles.h"
#include "ui/GMBaseScene.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMImageViewFrame.h"
#include "ui/GMPressScale.h"

namespace {

GMCommon* common() { return GMCommon::getInstance(); }
std::string text(const std::string& key) { return common()->getStringforKey(key); }

std::string avatarFrame(int n) {
  char name[32];
  std::snprintf(name, sizeof name, "avartar00%02d.png", n);
  return name;
}

const std::string kHidden = "******";

}  // namespace

// ---- pure parts -----------------------------------------------------------------------------------

std::vector<float> GMUserMeInfoUI::buttonPlaces(int n) {
  std::vector<float> out;
  for (int i = 0; i < n; ++i) out.push_back((static_cast<float>(i) - static_cast<float>(n - 1) / 2.f) * 200.f + 408.f);
  return out;
}

int GMUserMeInfoUI::avatarIndexFor(const std::string& avatarText, int count) {
  if (!GMCommon::getIDFacebookFromString(avatarText).empty()) return -1;
  const int n = GMCommon::strToInt(avatarText);
  return n >= 1 && n < count ? n - 1 : -1;
}

// ---- building -------------------------------------------------------------------------------------

GMUserMeInfoUI* GMUserMeInfoUI::create(GMBaseScene* scene, const GMUserInfoData& info) {
  auto* dialog = new (std::nothrow) GMUserMeInfoUI();
  return engine::autoreleaseOrDelete(dialog, dialog && dialog->init(scene, info));
}

GMUserMeInfoUI::~GMUserMeInfoUI() {
  values_.clear();
  avatarButtons_.clear();
}

bool GMUserMeInfoUI::init(GMBaseScene* scene, const GMUserInfoData& info) {
  if (!GMDialogExtend::init(scene)) return false;
  info_ = info;
  const GM_ME_Data& me = common()->meData;
  infoPage_ = engine::Node::create();
  avatarPage_ = engine::Node::create();
  addChild(infoPage_);
  addChild(avatarPage_);
  avatarPage_->setVisible(false);
  setGMTitle(text("info_user_title"));
  setEnableConfirmButton(false);

  if (GMButtonFrame* avatarButton =
          GMButtonFrame::create(kKeySelectGame, "bg_avatar_header.png", kKeySelectGame, "bg_avatar_header.png")) {
    avatarButton->setScale(0.9f);
    avatarButton->setName("btn_avatar");
    avatar_ = GMAvartarCircles::create();
    if (avatar_) {
      avatar_->setPosition(avatarButton->getContentSize().width / 2, avatarButton->getContentSize().height / 2);
      avatarButton->addChild(avatar_, -1);
    }
    GMPressScale::attach(avatarButton, 0.9f, 0.95f, [this] { cbOpenTab2(); });
    avatarButton->setTouchEnabled(me.passwordLogin);
    infoPage_->addChild(avatarButton);
    pageButtons_.push_back(avatarButton);
  }
  auto actionButton = [&](const char* name, const char* caption, void (GMUserMeInfoUI::*act)()) {
    GMButtonFrame* b = GMButtonFrame::create(kKeyRes, "res_btn_blue.png", kKeyRes, "res_btn_blue.png");
    if (!b) return;
    b->setScale(0.8f);
    b->setName(name);
    if (engine::Label* l = account_kit::label(text(caption), kFontSystem2BigBold, 34, engine::Color4B(255, 255, 255, 255), 2)) {
      l->setPosition(b->getContentSize().width / 2, b->getContentSize().height / 2);
      b->addChild(l);
    }
    GMPressScale::attach(b, 0.8f, 0.85f, [this, act] { (this->*act)(); });
    infoPage_->addChild(b);
    pageButtons_.push_back(b);
  };
  if (me.passwordLogin) actionButton("btn_change_pass", "change_pass", &GMUserMeInfoUI::cbOpenChangePasswordDialog);
  if (!me.isActivated) actionButton("btn_active", "active_user_btn", &GMUserMeInfoUI::cbActiveAccount);
  autoAlignmentButton(pageButtons_);

  createInfo(0, "user_ic_name.png", GMCommon::cutString(info_.userName, 15));
  createInfo(1, "user_ic_money.png", GMCommon::convertMoney(info_.money));
  createInfo(2, "user_ic_money.png", GMCommon::convertMoney(info_.moneyFree));
  createInfo(3, "user_ic_phone.png", info_.infoText3.empty() ? kHidden : info_.infoText3);
  createInfo(4, "user_ic_passport.png", info_.infoText1.empty() ? kHidden : info_.infoText1);

  initTab2();
  // Below the avatar list, which reaches down to 100: at the large dialogs' own place the
  // confirm button would lie under the avatars.
  setPositionBtnYes({435.95f, 60});
  setCallBackOnConfirm([this] { callBackYes(); });
  // The base confirm closes the dialog first; here confirming only applies the avatar choice.
  if (GMButtonFrame* confirm = getConfirmButton()) GMPressScale::attach(confirm, 0.9f, 0.95f, [this] { callBackYes(); });
  scene->addGMEvent(evtActiveAccountSuccess, [this](GMJsonMessage m) { onGMEventActiveSuccess(m); });
  return true;
}

void GMUserMeInfoUI::changeAvartar(engine::SpriteFrame* frame) {
  if (avatar_) avatar_->changeAvartar(frame);
}

void GMUserMeInfoUI::createInfo(int row, const std::string& icon, const std::string& value) {
  engine::Node* node = engine::Node::create();
  node->setPosition(408, 280.f - 52.f * static_cast<float>(row));
  infoPage_->addChild(node);
  if (engine::Sprite* picture = GMImageManager::getInstance()->sprite(kKeySysDialog_Extend, icon)) {
    picture->setPosition(-204, 0);
    node->addChild(picture);
  }
  if (engine::Label* caption = account_kit::label(text("ui_info_" + GMCommon::intToStr(row)), kFontSystem2Medium, 32)) {
    node->addChild(caption);
  }
  if (engine::Label* v = account_kit::label(value, kFontSystem2Medium, 32)) {
    v->setPosition(204, 0);
    node->addChild(v);
    values_.pushBack(v);
  }
}

void GMUserMeInfoUI::autoAlignmentButton(const std::vector<engine::Node*>& nodes) {
  const std::vector<float> places = buttonPlaces(static_cast<int>(nodes.size()));
  for (size_t i = 0; i < nodes.size(); ++i) nodes[i]->setPosition(places[i], 380);
}

// ---- the avatar page ------------------------------------------------------------------------------

void GMUserMeInfoUI::initTab2() {
  avatarList_ = engine::ui::ListView::create();
  if (!avatarList_) return;
  avatarList_->setDirection(engine::ui::ScrollView::Direction::HORIZONTAL);
  avatarList_->setBounceEnabled(true);
  avatarList_->setAnchorPoint({0, 0});
  avatarList_->setPosition({20, 100});
  avatarList_->setContentSize({772, 360});
  avatarPage_->addChild(avatarList_);
  for (int first = 1; first < kAvatarCount; first += 2)
    if (engine::ui::Widget* item = createItem2(first, first + 1)) avatarList_->pushBackCustomItem(item);
  const int index = avatarIndexFor(common()->meData.avatar, static_cast<int>(avatarButtons_.size()));
  if (index >= 0) setAvartarSelected(index);
}

engine::ui::Widget* GMUserMeInfoUI::createItem2(int first, int second) {
  GMImageViewFrame* item = GMImageViewFrame::create(kKeySysDialog, "sys_itemAvartar.png");
  if (!item) return nullptr;
  const float middle = item->getContentSize().width / 2;
  const std::pair<int, float> places[] = {{first, 80.f}, {second, -80.f}};
  for (const auto& [n, y] : places) {
    GMButtonFrame* b = GMButtonFrame::create(kKeySysDialog, avatarFrame(n), kKeySysDialog, avatarFrame(n));
    if (!b) continue;
    // The spacing is measured from the item's middle.
    b->setPosition({middle, item->getContentSize().height / 2 + y});
    const engine::Vec2 centre(b->getContentSize().width / 2, b->getContentSize().height / 2);
    if (engine::Sprite* mark = GMImageManager::getInstance()->sprite(kKeySysDialog, "avartar_selected.png")) {
      mark->setPosition(centre);
      mark->setVisible(false);
      b->addChild(mark, -1, kTagMark);
    }
    if (engine::Sprite* back = GMImageManager::getInstance()->sprite(kKeySysDialog, "avartar_background.png")) {
      back->setPosition(centre);
      b->addChild(back, -2);
    }
    b->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
      cbSelectedAvartar(sender, static_cast<int>(type));
    });
    item->addChild(b);
    avatarButtons_.pushBack(b);
  }
  return item;
}

void GMUserMeInfoUI::cbSelectedAvartar(engine::Ref* sender, int touchType) {
  if (touchType != static_cast<int>(engine::ui::Widget::TouchEventType::ENDED)) return;
  for (engine::Node* b : avatarButtons_) setAvartarSelected(b, false);
  setAvartarSelected(dynamic_cast<engine::Node*>(sender), true);
}

void GMUserMeInfoUI::setAvartarSelected(engine::Node* button, bool selected) {
  if (!button) return;
  if (engine::Node* mark = button->getChildByTag(kTagMark)) mark->setVisible(selected);
}

void GMUserMeInfoUI::setAvartarSelected(int index) {
  if (index >= 0 && index < static_cast<int>(avatarButtons_.size()))
    setAvartarSelected(avatarButtons_.at(static_cast<size_t>(index)), true);
}

bool GMUserMeInfoUI::isAvartarSelected(engine::Node* button) const {
  engine::Node* mark = button ? button->getChildByTag(kTagMark) : nullptr;
  return mark && mark->isVisible();
}

int GMUserMeInfoUI::getIDAvartarSelected() const {
  for (size_t i = 0; i < avatarButtons_.size(); ++i)
    if (isAvartarSelected(avatarButtons_.at(i))) return static_cast<int>(i);
  return static_cast<int>(avatarButtons_.size());
}

std::string GMUserMeInfoUI::getAvartarSelected() const {
  const int index = getIDAvartarSelected();
  // The twelfth tile is no avatar: only 1 to 11 exist everywhere else.
  return index + 1 < static_cast<int>(avatarButtons_.size()) ? avatarFrame(index + 1) : "";
}

void GMUserMeInfoUI::cbOpenTab2() {
  if (!common()->meData.passwordLogin) return;
  infoPage_->setVisible(false);
  avatarPage_->setVisible(true);
  setEnableConfirmButton(true);
  setGMTitle(text("info_user_avartar"));
}

void GMUserMeInfoUI::cbCloseTab2() {
  infoPage_->setVisible(true);
  avatarPage_->setVisible(false);
  setEnableConfirmButton(false);
  setGMTitle(text("info_user_title"));
}

void GMUserMeInfoUI::callBackYes() {
  cbCloseTab2();
  const std::string chosen = getAvartarSelected();
  engine::log("AvartarSelected ::  %s", chosen.c_str());
  GMCommon* c = common();
  if (!chosen.empty()) {
    const std::string number = GMCommon::intToStr(getIDAvartarSelected() + 1);
    if (engine::Sprite* picture = GMImageManager::getInstance()->sprite(kKeySysDialog, chosen)) {
      if (avatar_) avatar_->changeAvartar(picture->getSpriteFrame());
      c->setMyAvartar(picture);
    }
    // The record follows the choice, so a profile opened again marks it.
    c->meData.avatar = number;
    GMSendData::getInstance()->changeAvartar(number);
  } else {
    if (avatar_) avatar_->resetAvartar();
    c->removeAvartar();
    c->meData.avatar = "0";
    GMSendData::getInstance()->changeAvartar("0");
  }
  c->notificationUpdateAvartar();
}

// ---- actions --------------------------------------------------------------------------------------

void GMUserMeInfoUI::cbOpenChangePasswordDialog() {
  GMBaseScene* scene = getGMSceneTarget();
  if (!scene) return;
  if (GMUserChangePassDialog* dialog = GMUserChangePassDialog::create()) scene->addChild(dialog, kZoderShadowExtend + 2);
}

void GMUserMeInfoUI::cbActiveAccount() {
  if (GMBaseScene* scene = getGMSceneTarget()) scene->showDialogWaiting();
  GMSendData::getInstance()->requestDecsSMSActiveAccount();
}

void GMUserMeInfoUI::onGMEventActiveSuccess(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  runAction(engine::CallFunc::create([this] { forceCloseWithCallBack(); }));
}

void GMUserMeInfoUI::forceCloseWithCallBack() {
  if (avatarPage_ && avatarPage_->isVisible()) {
    cbCloseTab2();
    return;
  }
  if (GMBaseScene* scene = getGMSceneTarget()) scene->removeGMEvent(evtActiveAccountSuccess);
  GMBaseDialog::forceCloseWithCallBack();
}
