#include "lobby/GMChangeFreeMoneyUI.h"

#include <cmath>
#include <new>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "lobby/GMAccountKit.h"
#include "net/GMCommandID.h"
#include "net/GMJsonMessageData.h"
#include "net/GMSendData.h"
#include "ui/GMBaseScene.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMPressScale.h"

namespace {

GMCommon* common() { return GMCommon::getInstance(); }
std::string text(const std::string& key) { return common()->getStringforKey(key); }

const engine::Color4B kGold(255, 242, 99, 255);

engine::Label* place(engine::Node* parent, engine::Label* label, const engine::Vec2& position, bool left = true) {
  if (!label) return nullptr;
  if (left) label->setAnchorPoint({0, 0.5f});
  label->setPosition(position);
  parent->addChild(label);
  return label;
}

}  // namespace

double GMChangeFreeMoneyUI::wholeAmount(const std::string& value) {
  const double x = GMCommon::strTodouble(value);
  return std::isfinite(x) ? std::trunc(x) : 0;
}

std::string GMChangeFreeMoneyUI::refusal(double amount, double balance) {
  if (!(amount > 0)) return text("change_money_err1");
  if (balance <= 0) {
    std::string s = text("change_money_err0");
    GMCommon::replaceString(s, "#", text("money_real"));
    return s;
  }
  if (amount > balance) return text("change_money_err2") + " " + GMCommon::addDot(balance) + " " + text("money_real");
  return "";
}

std::string GMChangeFreeMoneyUI::xuText(double xu, int scale) {
  if (xu <= 0) return text("money_real") + " * " + std::to_string(scale);
  return GMCommon::addDot(xu) + " " + text("money_free");
}

GMChangeFreeMoneyUI* GMChangeFreeMoneyUI::create(GMBaseScene* scene) {
  auto* dialog = new (std::nothrow) GMChangeFreeMoneyUI();
  return engine::autoreleaseOrDelete(dialog, dialog && dialog->init(scene));
}

bool GMChangeFreeMoneyUI::init(GMBaseScene* scene) {
  if (!GMDialogExtend::init(scene)) return false;
  setPosition(640, 400);
  // The frame's own confirm and title are not used: the dialog has its own OK beside the box.
  setEnableConfirmButton(false);
  setGMTitle("");
  initContentChangeDialog();
  return true;
}

void GMChangeFreeMoneyUI::initContentChangeDialog() {
  place(this, account_kit::label("Bạn đang có : ", kFontSystem2Medium, 28), {93, 400});
  balance_ = place(this, account_kit::label("", kFontSystem2Medium, 28, kGold), {269, 400});
  place(this, account_kit::label("Số Xu nhận được = ", kFontSystem2Medium, 28), {93, 265});
  result_ = place(this, account_kit::label("", kFontSystem2Medium, 28), {335, 265});
  if (balance_) balance_->setName("change_balance");
  if (result_) result_->setName("change_result");
  setMoneyCa(common()->meData.money);
  setMoneyXu(0);

  const float xs[] = {158, 342, 527, 713};
  const double amounts[] = {50000, 100000, 200000, 500000};
  for (int i = 0; i < 4; ++i) initButtonQuick(amounts[i], getXuByCa(amounts[i]), {xs[i], 103});

  const engine::Vec2 at(314, 332);
  engine::Size size(420, 72);
  if (engine::Sprite* back = GMImageManager::getInstance()->sprite(kKeyRes, "res_bg_input.png")) {
    back->setPosition(at);
    addChild(back);
    size = back->getContentSize();
  }
  box_ = engine::ui::EditBox::create({size.width - 188.75f, size.height},
                                     GMImageManager::getInstance()->spriteFrame(kKeyChat, "chat_inbox_content.png"));
  if (box_) {
    box_->setName("change_amount");
    box_->setPosition({at.x - 74.375f, at.y});
    box_->setFont(kFontSystem2Medium, 28);
    box_->setFontColor(engine::Color3B(255, 255, 255));
    box_->setPlaceHolder(text("change_money_holder"));
    box_->setPlaceholderFont(kFontSystem2Medium, 28);
    box_->setPlaceholderFontColor(engine::Color3B(127, 127, 127));
    box_->setMaxLength(12);
    box_->setReturnType(engine::ui::EditBox::KeyboardReturnType::DONE);
    box_->setInputMode(engine::ui::EditBox::InputMode::NUMERIC);
    box_->setDelegate(this);
    addChild(box_);
  }
  account_kit::okButton(this, {681, 332}, 1.05f, 1.0f, [this] { cbOk(); });
}

void GMChangeFreeMoneyUI::initButtonQuick(double amount, double xu, const engine::Vec2& position) {
  GMButtonFrame* b = GMButtonFrame::create(kKeyRes, "res_btn_blue.png");
  if (!b) return;
  b->setPosition(position);
  b->setScale(0.8f);
  b->setName("quick_" + std::to_string(static_cast<long long>(amount)));
  if (engine::Label* caption = account_kit::label("+" + GMCommon::addDot(xu) + " " + text("money_free"),
                                                  kFontSystem2BigBold, 28, engine::Color4B(255, 255, 255, 255), 2))
    place(b, caption, {b->getContentSize().width / 2, b->getContentSize().height / 2}, false);
  GMPressScale::attach(b, 0.8f, 0.84f, [this, amount, xu] { cbButtonQuick(amount, xu); });
  addChild(b);
  place(this, account_kit::label(GMCommon::addDot(amount) + " " + text("money_real"), kFontSystem2Italic, 28, kGold),
        {position.x, position.y + 66}, false);
}

void GMChangeFreeMoneyUI::setMoneyCa(double amount) {
  if (balance_) balance_->setString(GMCommon::addDot(amount) + " " + text("money_real"));
}

void GMChangeFreeMoneyUI::setMoneyXu(double xu) {
  if (result_) result_->setString(xuText(xu, scale_));
}

void GMChangeFreeMoneyUI::editBoxEditingDidBegin(engine::ui::EditBox* editBox) {
  if (editBox == box_ && box_) box_->setPlaceHolder("");
}

void GMChangeFreeMoneyUI::editBoxReturn(engine::ui::EditBox* editBox) {
  if (editBox != box_ || !box_) return;
  typed_ = wholeAmount(box_->getText());
  setMoneyXu(getXuByCa(typed_));
}

void GMChangeFreeMoneyUI::cbOk() {
  // What is on screen is what goes out, whether or not the editing was ended.
  if (box_) editBoxReturn(box_);
  cbButtonQuick(typed_, getXuByCa(typed_));
}

void GMChangeFreeMoneyUI::resetTyped() {
  setMoneyXu(0);
  typed_ = 0;
  if (box_) box_->setText("");
}

void GMChangeFreeMoneyUI::cbButtonQuick(double amount, double) {
  GMBaseScene* scene = getGMSceneTarget();
  if (!scene) return;
  const double balance = common()->meData.money;
  const std::string refused = refusal(amount, balance);
  if (!refused.empty()) {
    scene->showGMToast(refused);
    if (amount > 0 && balance > 0) resetTyped();
    return;
  }
  GMSendData::getInstance()->requestChangeZevaToXu(amount);
  scene->showDialogWaiting();
}

void GMChangeFreeMoneyUI::show() {
  // Balances move elsewhere too (games, top-ups): the label follows the record on every opening.
  setMoneyCa(common()->meData.money);
  GMDialogExtend::show();
}

void GMChangeFreeMoneyUI::forceCloseWithCallBack() { hideKeepingState(); }

void GMChangeFreeMoneyUI::onEnter() {
  GMDialogExtend::onEnter();
  if (!listening()) addSceneEvent(cmdChangeZevaToXu, [this](GMJsonMessage m) { onGMEventChangeZevaToXu(m); });
}

void GMChangeFreeMoneyUI::onGMEventChangeZevaToXu(GMJsonMessage message) {
  GMBaseScene* scene = getGMSceneTarget();
  if (!account_kit::replyAccepted(scene, message)) return;
  GMJsonMessageData data(message.readDataReceiver());
  const double id = data.readDouble();
  const double main = data.readDouble();
  const double xu = data.readDouble();
  const GM_ME_Data& me = common()->meData;
  if (id != me.userId) return;
  const double spent = me.money - main;
  const double gained = xu - me.moneyFree;
  common()->notificationUpdateMoney(main, xu);
  std::string done = text("change_money_success");
  GMCommon::replaceString(done, "#1", GMCommon::addDot(spent));
  GMCommon::replaceString(done, "#2", text("money_real"));
  GMCommon::replaceString(done, "#3", GMCommon::addDot(gained));
  GMCommon::replaceString(done, "#4", text("money_free"));
  if (scene) scene->showGMToast(done);
  setMoneyCa(main);
  resetTyped();
}
