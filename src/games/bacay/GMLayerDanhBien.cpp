/*
 * Builds a half-transparent black panel as large as the visible screen, hidden until
 * shadow_appearance fades it in. Its close button calls shadow_disappearance, which fades it out
 * and then hides it. Both fades run as actions on the panel itself.
 */
#include "games/bacay/GMLayerDanhBien.h"

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "ui/GMButtonFrame.h"

bool GMLayerDanhBien::init() {
  if (!engine::ui::Layout::init()) return false;
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  setContentSize(visible);
  setBackGroundColorType(BackGroundColorType::SOLID);
  setBackGroundColor(engine::Color3B(0, 0, 0));
  setBackGroundColorOpacity(200);
  setTouchEnabled(true);
  setPosition(engine::Vec2(0, 0));
  setVisible(false);

  close_ = GMButtonFrame::create(kKeyPhom, "phom_button_1.png", kKeyPhom, "phom_button_1.png");
  if (!close_) return false;
  close_->setCascadeOpacityEnabled(true);
  close_->setPosition(engine::Vec2(visible.width - 100, visible.height / 2 - 350));
  auto* text = engine::Label::createWithTTF(GMCommon::getInstance()->getStringforKey("btnClose"), kFontSystem2Bold, 28);
  text->setTextColor(engine::Color4B(0, 0, 0, 255));
  const engine::Size size = close_->getContentSize();
  text->setPosition(engine::Vec2(size.width / 2, size.height / 2));
  const float width = text->getContentSize().width;
  // Squeezes a long caption so that 15 units stay free: on a button 200 wide, a text of 370 gets
  // the scale 185 / 370 = 0.5.
  if (width > size.width - 15 && width > 0) text->setScaleX((size.width - 15) / width);
  close_->addChild(text, 0, 0);
  close_->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType event) {
    // A button faded below 200 ignores the touch, the scale change included.
    if (close_->getOpacity() < 200) return;
    using T = engine::ui::Widget::TouchEventType;
    close_->setScale(event == T::BEGAN ? 1.05f : 1.0f);
    if (event == T::ENDED) shadow_disappearance();
  });
  addChild(close_);
  return true;
}

void GMLayerDanhBien::shadow_appearance() {
  // A fade-out still running would end in Hide and take away the panel just shown.
  stopAllActions();
  setOpacity(0);
  setVisible(true);
  runAction(engine::FadeTo::create(0.1f, 200));
}

void GMLayerDanhBien::shadow_disappearance() {
  if (!isVisible()) return;
  // Hide comes last so that the fade can be seen; until then isVisible() stays true.
  runAction(engine::Sequence::create(engine::FadeTo::create(0.1f, 0), engine::Hide::create()));
}
