/*
 * Turns knob movement into an amount of money, shows it and reports it. setRaiseMoney stores the
 * range that valueAt later works from, so it has to run before the knob's amounts mean anything.
 * Slider events pass through raiseChange to onRaiseChangePercent, where the two virtual hooks let
 * a derived slider change the precision and the amounts.
 */
#include "games/betting/GMSliderBet.h"

#include <cmath>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "games/betting/GMBetAmounts.h"
#include "ui/GMSliderFrame.h"

namespace {

// Never hands back a missing picture as null: the caller gets an empty sprite it can place and add
// children to.
engine::Sprite* frame(const std::string& name) {
  engine::Sprite* sprite = GMImageManager::getInstance()->sprite(kKeyPoker, name);
  return sprite ? sprite : engine::Sprite::create();
}

}  // namespace

bool GMSliderBet::init() {
  if (!engine::Node::init()) return false;
  setContentSize(engine::Size(200, engine::Director::getInstance()->getVisibleSize().height));
  setAnchorPoint(engine::Vec2(0, 0));

  engine::Sprite* panel = frame("bg_scroll_right.png");
  panel->setScaleY(1.3f);
  panel->setAnchorPoint(engine::Vec2(1, 0));
  panel->setPosition(engine::Vec2(200, -150));

  engine::Sprite* red = frame("poker_bkg_red.png");
  red->setPosition(engine::Vec2(1, 514));
  label_ = engine::Label::createWithTTF("", kFontSystem2BigBold, 26);
  label_->setPosition(engine::Vec2(95.43f, 69.58f));
  label_->setTextColor(engine::Color4B(255, 224, 102, 250));
  red->addChild(label_);

  engine::Sprite* bar = frame("poker_bg_raise.png");
  // The slider is a child of this turned bar, so it turns with it and runs vertically.
  bar->setRotation(-90);
  bar->setPosition(engine::Vec2(100, 250));
  slider_ = GMSliderFrame::create();
  slider_->GMloadBarTexture(kKeyPoker, "poker_raise_bar2.png");
  const std::string knob = "poker_btn_roll.png";  // the same picture pressed or not
  slider_->GMloadSlidBallTextures(kKeyPoker, knob, knob);
  slider_->GMloadProgressBarTexture(kKeyPoker, "poker_raise_bar.png");
  const engine::Size box = bar->getContentSize();
  slider_->setPosition(engine::Vec2(box.width / 2, box.height / 2));
  slider_->addEventListener([this](engine::Ref* sender, engine::ui::Slider::EventType event) { raiseChange(sender, event); });
  bar->addChild(slider_);

  addChild(panel);
  addChild(red);
  addChild(bar);
  setVisible(false);
  GMCommon::getInstance()->autoScaleNode(this);
  return true;
}

// The limits are stored before any amount is worked out, and the lower one is adjusted by
// GMBetAmounts first. Setting a range ends in showValue and does not itself call the callback.
void GMSliderBet::setRaiseMoney(double lower, double upper) {
  slider_->setPercent(0);
  upper_ = upper;
  lower_ = GMBetAmounts::sliderLower(lower, upper);
  step_ = (upper_ - lower_) / 100;
  showValue(0);
}

void GMSliderBet::raiseChange(engine::Ref*, engine::ui::Slider::EventType event) {
  if (event != engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED) return;
  onRaiseChangePercent(static_cast<float>(slider_->getPercent()));
}

// Truncation drops the fraction: 37.8 becomes 37.
float GMSliderBet::keptPercent(float percent) const { return std::trunc(percent); }

void GMSliderBet::onRaiseChangePercent(float percent) {
  percent = keptPercent(percent);
  // Small movements within one kept percent stop here, so they neither redraw the label nor call
  // the callback.
  if (percent == lastPercent_) return;
  lastPercent_ = percent;
  double value = valueAt(percent);
  // The top position offers exactly the upper limit, whatever the formula or its rounding gives.
  // The test reads the slider itself, not the argument.
  if (slider_->getPercent() == 100) value = upper_;
  showValue(value);
  // Called after showValue, so a callback that asks getValue already sees the new amount.
  if (callback_) callback_(value_);
}

double GMSliderBet::valueAt(float percent) const { return GMBetAmounts::sliderValue(lower_, upper_, percent); }

double GMSliderBet::roundNumber(double x) const { return GMBetAmounts::roundToLower(x, lower_); }

void GMSliderBet::showValue(double value) {
  value_ = value;
  label_->setString(GMCommon::convertMoney(value));
}
