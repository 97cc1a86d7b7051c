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

bool GMInviteMe::init(GMBaseScene* scene) {
  if (!GMDialog::init(scene)) return false;
  GMCommon* common = GMCommon::getInstance();
  setEnableCloseButton(false);
  setPositionLBContent({342.74f, 267.21f}, 30);
  setPositionBtnYes({227.01f, 77});
  setGMTitle(common->getStringforKey("invite_title"));
  setGMConfirm(common->getStringforKey("invite_ok"));

  declineButton_ = GMButtonFrameWithLabel::create(kKeyRes, "res_btn_blue.png", kKeyRes, "res_btn_blue.png");
  declineAll_ = GMCheckBoxFrame::create(kKeyRes, "remember1.png", kKeyRes, "remember2.png");
  engine::Label* declineAllLabel =
      engine::Label::createWithTTF(common->getStringforKey("invite_decline_all"), kFontSystem2Medium, 32);
  if (!declineButton_ || !declineAll_ || !declineAllLabel) return false;

  declineButton_->setPosition(458.02f, 77);
  declineButton_->setScale(0.9f);
  declineButton_->setTitleFontPath(kFontSystem2BigBold);
  declineButton_->setTitleFontSize(34);
  declineButton_->setTitleOutline(engine::Color4B(0, 0, 0, 255), 2);
  declineButton_->setTitleText(common->getStringforKey("invite_decline_0"));
  GMPressScale::attach(declineButton_, 0.9f, 0.95f, [this] {
    forceCloseWithCallBack();
    if (callBackOnDeline_) {
      std::function<void()> decline = callBackOnDeline_;
      decline();
    }
  });
  addChild(declineButton_);

  declineAll_->setPosition(183.61f, 164.34f);
  declineAll_->setSelected(false);
  decline_ = false;
  declineAll_->addEventListener([this](engine::Ref*, GMCheckBoxFrame::EventType type) {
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
