/*
 * Asks before a prize is redeemed and carries the answer out. build assembles the dialog from
 * callbacks given by the caller, and callBackYes tests the balance before the request goes out.
 * The opener has to set the price and the id after create, since init takes neither and both start
 * at 0. Either button ends in kakalot_confirm::close, which the layer survives until the end of
 * the frame.
 */
#include "lobby/KakalotConfirm2.h"

#include <new>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMEngine.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "lobby/GMAccountKit.h"
#include "net/GMSendData.h"
#include "ui/GMBaseScene.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMPressScale.h"
#include "ui/GMScreenShade.h"

namespace {

GMCommon* common() { return GMCommon::getInstance(); }

}  // namespace

namespace kakalot_confirm {

void close(engine::Node* confirm) {
  // A second call finds no parent and returns, so closing twice does nothing the second time.
  if (!confirm->getParent()) return;
  // Freed at the end of the frame: the button's own touch handling still runs after its action.
  confirm->retain();
  confirm->removeFromParentAndCleanup(true);
  confirm->autorelease();
}

engine::Sprite* build(engine::ui::Layout* layer, const std::string& title, const std::string& question,
                      std::function<void()> yes, std::function<void()> close) {
  shadeScreen(layer);
  engine::Sprite* frame = account_kit::dialogFrame(layer, kKeySysDialog, "sys_dialog2.png");
  account_kit::title(frame, title, {342.47f, 378.15f});
  if (GMButtonFrame* x = GMButtonFrame::create(kKeySysDialog_Extend, "sys_button_x2.png")) {
    x->setPosition({637.7f, 378.87f});
    x->setName("btn_close");
    GMPressScale::attach(x, 1.0f, 1.05f, std::move(close));
    frame->addChild(x);
  }
  if (engine::Label* text = account_kit::label(question, kFontSystem2Medium, 32)) {
    text->setDimensions(565, 0);
    text->setAlignment(engine::TextHAlignment::CENTER);
    text->setPosition(342.74f, 235.46f);
    text->setName("question");
    frame->addChild(text);
  }
  account_kit::okButton(frame, {344.84f, 84.48f}, 0.95f, 0.9f, std::move(yes));
  common()->autoScaleNode(frame);
  return frame;
}

}  // namespace kakalot_confirm

KakalotConfirm2* KakalotConfirm2::create(GMBaseScene* scene, const std::string& name) {
  auto* confirm = new (std::nothrow) KakalotConfirm2();
  return engine::autoreleaseOrDelete(confirm, confirm && confirm->init(scene, name));
}

bool KakalotConfirm2::init(GMBaseScene* scene, const std::string& name) {
  if (!engine::ui::Layout::init()) return false;
  scene_ = scene;
  kakalot_confirm::build(this, common()->getKakalotForKey("kakalot_004"), "Bạn có chắc chắn muốn đổi " + name + "?",
                         [this] { callBackYes(); }, [this] { callbackClose(); });
  return true;
}

std::optional<std::string> KakalotConfirm2::refusal(double balance, double price, int reserve) {
  // The reserve has to be left after paying, and landing exactly on it is allowed: with a reserve
  // of 50000 and a price of 100000, a balance of 150000 passes and 149999 is refused, with 150000
  // as the amount put in place of the #.
  if (balance - price >= reserve) return std::nullopt;
  std::string text = common()->getStringforKey("IAP_confirm_err");
  GMCommon::replaceString(text, "#", GMCommon::addDot(static_cast<double>(reserve) + price));
  return text;
}

void KakalotConfirm2::callBackYes() {
  // The balance is read at the moment of the press, so money that changed while the question was
  // open is counted.
  if (const auto refused = refusal(common()->meData.money, money_, common()->kakalotReserve)) {
    GMEngine::getInstance()->displayMessage(*refused);
  } else {
    GMSendData::getInstance()->requestKakalot(id_);
    if (scene_) scene_->showDialogWaiting();
  }
  callbackClose();
}

void KakalotConfirm2::callbackClose() { kakalot_confirm::close(this); }
