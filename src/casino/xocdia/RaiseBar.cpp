/*
 * Builds the slider panel and turns the slider's position into an amount. init lays out the
 * pictures and leaves the bar hidden; setRaiseMoney must then supply the range, because until then
 * minimum, maximum and step are all 0. A slider move runs through raiseChange into
 * onRaiseChangePercent, which updates the stored value and the label together.
 */
#include "casino/xocdia/RaiseBar.h"

#include <cmath>
#include <new>

#include "casino/common/Pictures.h"
#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "ui/GMSliderFrame.h"

namespace xocdia {

namespace {
using casino::frameSprite;
}  // namespace

RaiseBar* RaiseBar::create() {
  auto* bar = new (std::nothrow) RaiseBar();
  return engine::autoreleaseOrDelete(bar, bar && bar->init());
}

bool RaiseBar::init() {
  if (!engine::Node::init()) return false;
  setContentSize({200, engine::Director::getInstance()->getVisibleSize().height});

  engine::Sprite* frame = frameSprite(kKeyPoker, "bg_scroll_right.png");
  frame->setAnchorPoint({1, 0});
  frame->setPosition(200, -150);
  frame->setScaleY(1.3f);
  addChild(frame);

  engine::Sprite* box = frameSprite(kKeyPoker, "poker_bkg_red.png");
  box->setPosition(1, 514);
  addChild(box);
  label_ = engine::Label::createWithTTF("0", kFontSystem2Bold, 26);
  label_->setTextColor({255, 224, 102, 250});
  label_->setPosition(95.43f, 69.58f);
  box->addChild(label_);

  engine::Sprite* back = frameSprite(kKeyPoker, "poker_bg_raise.png");
  // The slider is added to this turned plate, so its horizontal track stands upright.
  back->setRotation(-90);
  back->setPosition(100, 250);
  addChild(back);
  slider_ = GMSliderFrame::create();
  slider_->GMloadBarTexture(kKeyPoker, "poker_raise_bar2.png");
  const std::string ball = "poker_btn_roll.png";  // the same picture pressed
  slider_->GMloadSlidBallTextures(kKeyPoker, ball, ball);
  slider_->GMloadProgressBarTexture(kKeyPoker, "poker_raise_bar.png");
  const engine::Size size = back->getContentSize();
  slider_->setPosition(size.width / 2, size.height / 2);
  slider_->setPercent(0);
  slider_->addEventListener([this](engine::Ref* sender, engine::ui::Slider::EventType event) { raiseChange(sender, event); });
  back->addChild(slider_);

  setVisible(false);
  return true;
}

void RaiseBar::setRaiseMoney(double min, double max) {
  slider_->setPercent(0);
  lastPercent_ = 0;
  maximum_ = max;
  // A minimum above the maximum collapses the range: 500 and 200 give 200 for both ends and a step
  // of 0.
  minimum_ = min > max ? max : min;
  step_ = (maximum_ - minimum_) / 100;
  value_ = minimum_;
  label_->setString(GMCommon::convertMoney(value_));
}

void RaiseBar::raiseChange(engine::Ref*, engine::ui::Slider::EventType event) {
  if (event == engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED)
    onRaiseChangePercent(static_cast<float>(slider_->getPercent()));
}

void RaiseBar::onRaiseChangePercent(float percent) {
  if (static_cast<int>(percent) == lastPercent_) return;
  lastPercent_ = static_cast<int>(percent);
  // For 1000 to 1250 the step is 2.5, so 33 percent adds 82.5, cut to 82, and gives 1082.
  value_ = minimum_ + std::trunc(percent * step_);
  // The top end takes the maximum itself, so neither truncation nor rounding in the step can leave
  // it short.
  if (slider_->getPercent() >= 100 || percent >= 100) value_ = maximum_;
  label_->setString(GMCommon::convertMoney(value_));
}

}  // namespace xocdia
