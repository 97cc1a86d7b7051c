/*
 * Builds the invitation popup and the two-button layout that GMInviteOwner shares. init() prepares
 * the dialog base, has buildOffer() lay out the texts and second button, then adds the decline-all
 * box. Pressing the second button closes the dialog and then runs the stored callback, which is
 * looked up at press time and so may be set after create(). The box changes just a flag and the
 * button's caption; nothing is sent from here.
 */
#include "table/GMInviteMe.h"

#include <new>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "engine/render/Label.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMCheckBoxFrame.h"
#include "ui/GMPressScale.h"

GMInviteMe* GMInviteMe::create(GMBaseScene* scene) {
  auto* popup = new (std::nothrow) GMInviteMe();
  return engine::autoreleaseOrDelete(popup, popup && popup->init(scene));
}

GMButtonFrameWithLabel* GMInviteMe::buildOffer(GMDialog* dialog, const std::string& titleKey,
                                               const std::string& yesKey, std::function<void()> onSecond) {
  GMCommon* common = GMCommon::getInstance();
  dialog->setEnableCloseButton(false);
  dialog->setPositionLBContent({342.74f, 267.21f}, 30);
  dialog->setPositionBtnYes({227.01f, 77});
  dialog->setGMTitle(common->getStringforKey(titleKey));
  dialog->setGMConfirm(common->getStringforKey(yesKey));
  GMButtonFrameWithLabel* second = GMButtonFrameWithLabel::create(kKeyRes, "res_btn_blue.png", kKeyRes, "res_btn_blue.png");
  // Null makes both init() callers fail; by then the dialog's title, positions and close button
  // have already been changed.
  if (!second) return nullptr;
  second->setPosition(458.02f, 77);
  second->setScale(0.9f);
  second->setTitleFontPath(kFontSystem2BigBold);
  second->setTitleFontSize(34);
  second->setTitleOutline(engine::Color4B(0, 0, 0, 255), 2);
  second->setTitleText(common->getStringforKey("invite_decline_0"));
  // The closure keeps a raw pointer to the dialog that owns the button, and its own copy of the
  // action, which may be empty.
  GMPressScale::attach(second, 0.9f, 0.95f, [dialog, onSecond = std::move(onSecond)] {
    dialog->forceCloseWithCallBack();
    if (onSecond) onSecond();
  });
  dialog->addChild(second);
  return second;
}

bool GMInviteMe::init(GMBaseScene* scene) {
  if (!GMDialog::init(scene)) return false;
  GMCommon* common = GMCommon::getInstance();
  declineButton_ = buildOffer(this, "invite_title", "invite_ok", [this] {
    if (callBackOnDeline_) {
      // Calling a local copy keeps the function alive if the call replaces callBackOnDeline_ or
      // ends the popup's life.
      std::function<void()> decline = callBackOnDeline_;
      decline();
    }
  });
  declineAll_ = GMCheckBoxFrame::create(kKeyRes, "remember1.png", kKeyRes, "remember2.png");
  engine::Label* declineAllLabel =
      engine::Label::createWithTTF(common->getStringforKey("invite_decline_all"), kFontSystem2Medium, 32);
  if (!declineButton_ || !declineAll_ || !declineAllLabel) return false;

  declineAll_->setPosition(183.61f, 164.34f);
  declineAll_->setSelected(false);
  decline_ = false;
  declineAll_->addEventListener([this](engine::Ref*, GMCheckBoxFrame::EventType type) {
    // An event other than SELECTED counts as unticked, so flag and caption change together.
    decline_ = type == GMCheckBoxFrame::EventType::SELECTED;
    declineButton_->setTitleText(GMCommon::getInstance()->getStringforKey(decline_ ? "invite_decline_1" : "invite_decline_0"));
  });
  addChild(declineAll_);

  declineAllLabel->setAnchorPoint({0, 0.5f});
  declineAllLabel->setPosition(183.61f + 50, 164.34f);
  declineAllLabel->setTextColor(engine::Color4B(255, 209, 0, 255));
  addChild(declineAllLabel);
  return true;
}
