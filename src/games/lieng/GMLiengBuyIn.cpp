/*
 * Shows a box where the player picks an amount with a slider, in a buy-in form and a second form
 * without the notice and checkbox. init builds everything hidden; showBuyInBox then works out the
 * range, resets the controls and opens the box. Slider events change the chosen amount, and the
 * two buttons hide the box and run the stored callbacks. Controls that could not be created stay
 * null and are skipped where used.
 */
#include "games/lieng/GMLiengBuyIn.h"

#include <cmath>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "ui/GMBaseScene.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMCheckBoxFrame.h"
#include "ui/GMSliderFrame.h"

namespace {

constexpr engine::Color4B kBlack{0, 0, 0, 255};

engine::Label* label(const std::string& text, const std::string& font, float size) {
  engine::Label* l = engine::Label::createWithTTF(text, font, size);
  if (l) l->enableOutline(kBlack, 2);
  return l;
}

// The balance follows the currency the player is using now, and showBuyInBox passes it into the
// range calculation.
double balanceInUse() {
  const GM_ME_Data& me = GMCommon::getInstance()->meData;
  return me.isRealMoney ? me.money : me.moneyFree;
}

}  // namespace

GMLiengBuyIn::~GMLiengBuyIn() = default;

// Creates the button, wires it and adds it to the box, so callers only set its position. Null when
// it cannot be created.
GMButtonFrame* GMLiengBuyIn::button(const std::string& key, const std::string& frame, std::function<void()> action) {
  GMButtonFrame* b = GMButtonFrame::create(key, frame, key, frame);
  if (!b) return nullptr;
  // The listener belongs to the button it captures, so the raw pointer holds whenever it runs.
  b->addTouchEventListener([b, action = std::move(action)](engine::Ref*, engine::ui::Widget::TouchEventType type) {
    using T = engine::ui::Widget::TouchEventType;
    // Any event other than the press restores the size, so a cancelled touch does not leave the
    // button enlarged; the action runs only on a completed tap.
    b->setScale(type == T::BEGAN ? 1.05f : 1.0f);
    if (type == T::ENDED) action();
  });
  addChild(b);
  return b;
}

bool GMLiengBuyIn::init() {
  engine::SpriteFrame* frame = GMImageManager::getInstance()->spriteFrame(kKeySysDialog_Extend, "sys_dialog_extend2.png");
  // Without its background picture the whole box fails to initialise, unlike the controls below,
  // which may be missing.
  if (!frame || !engine::Sprite::init()) return false;
  setSpriteFrame(frame);
  GMCommon* c = GMCommon::getInstance();
  if ((agree_ = button(kKeyRes, "res_btn_yellow.png", [this] { agree(); }))) {
    agree_->setPosition({434.27f, 89.76f});
    if (engine::Label* text = label(c->getStringforKey("ok"), kFontSystem2BigBold, 32)) {
      text->setPosition(agree_->getContentSize().width / 2, agree_->getContentSize().height / 2);
      agree_->addChild(text);
    }
  }
  if ((title_ = label(c->getStringforKey("setting_title"), kFontSystem2BigBold, 36))) {
    title_->setPosition(441.04f, 484.2f);
    title_->setTextColor({0, 255, 239, 255});
    addChild(title_);
  }
  if ((close_ = button(kKeySysDialog_Extend, "sys_button_x2.png", [this] { close(); })))
    close_->setPosition({815.62f, 487.05f});
  initUI();
  return true;
}

void GMLiengBuyIn::initUI() {
  if ((valueLabel_ = label("", kFontSystem2BigBold, 40))) {
    valueLabel_->setTextColor(kColorMoneyWin);
    valueLabel_->setPosition(434.73f, 397.5f);
    valueLabel_->setScaleY(1.02f);
    addChild(valueLabel_);
  }
  // Goes through the addresses of both members, so one loop can create and store the two labels;
  // their anchors and places differ and are set after it.
  for (engine::Label** l : {&minLabel_, &maxLabel_}) {
    if (!(*l = label("", kFontSystem2BigBold, 30))) continue;
    (*l)->setTextColor({31, 226, 235, 255});
    addChild(*l);
  }
  if (minLabel_) {
    // Anchored at its left edge, and the maximum at its right, so longer amounts grow inwards from
    // the ends of the slider.
    minLabel_->setAnchorPoint({0, 0.5f});
    minLabel_->setPosition(64.72f, 239.31f);
  }
  if (maxLabel_) {
    maxLabel_->setAnchorPoint({1, 0.5f});
    maxLabel_->setPosition(801.72f, 239.31f);
  }
  if ((slider_ = GMSliderFrame::create())) {
    slider_->GMloadBarTexture(kKeyPoker, "poker_fill2.png");
    const std::string knob = "poker_roll_hand.png";  // the same picture pressed or not
    slider_->GMloadSlidBallTextures(kKeyPoker, knob, knob);
    slider_->GMloadProgressBarTexture(kKeyPoker, "poker_fill_bar.png");
    slider_->setPosition({433, 306.19f});
    slider_->setContentSize({732, 61});
    slider_->addEventListener([this](engine::Ref* s, engine::ui::Slider::EventType e) { buyInChange(s, e); });
    addChild(slider_);
  }
  if ((remember_ = GMCheckBoxFrame::create(kKeyRes, "remember1.png", kKeyRes, "remember2.png"))) {
    remember_->setPosition({223.38f, 186.31f});
    remember_->setSelected(true);
    addChild(remember_);
  }
  if ((notice_ = engine::Label::createWithTTF(GMCommon::getInstance()->getStringforKey("text_notice_buyin"),
                                              kFontSystem2Medium, 30))) {
    notice_->setAnchorPoint({0, 0.5f});
    notice_->setPosition(283.59f, 186.31f);
    addChild(notice_);
  }
  setVisible(false);
}

bool GMLiengBuyIn::rememberSelected() const { return remember_ && remember_->isSelected(); }

// Returns false, without opening the box, when the range is not affordable. The form is switched
// before that test, so title and layout may have changed even then.
bool GMLiengBuyIn::showBuyInBox(double tableBet, bool buyIn) {
  buyIn_ = buyIn;
  GMCommon* c = GMCommon::getInstance();
  // Without the buy-in rows the amount, limits and slider sit 40 lower: the amount goes from 397.5
  // to 357.5. Positions are computed from fixed numbers, so repeated switching does not add up.
  const float lift = buyIn ? 0 : 40;
  if (notice_) notice_->setVisible(buyIn);
  if (remember_) remember_->setVisible(buyIn);
  if (title_) title_->setString(c->getStringforKey(buyIn ? "txt_notice_buy_in" : "txt_notice_save_money"));
  if (valueLabel_) valueLabel_->setPosition(434.73f, 397.5f - lift);
  if (minLabel_) minLabel_->setPositionY(239.31f - lift);
  if (maxLabel_) maxLabel_->setPositionY(239.31f - lift);
  if (slider_) slider_->setPosition({433, 306.19f - lift});

  range_ = GMLiengRules::buyInRange(lminMoney, balanceInUse(), tableBet);
  if (!range_.affordable) {
    // Only a GMBaseScene can show the message; under another running scene the refusal is silent.
    if (auto* scene = dynamic_cast<GMBaseScene*>(engine::Director::getInstance()->getRunningScene()))
      scene->showGMToast(c->getStringforKey("txt_notice_not_enough"));
    return false;
  }
  // The middle is recorded and its amount worked out before the knob moves, so a change event for
  // 50 would be ignored by onPercent and the amount is right without one.
  lastPercent_ = 50;
  value_ = GMLiengRules::buyInAmount(range_, 50);
  if (slider_) slider_->setPercent(50);
  if (valueLabel_) valueLabel_->setString(GMCommon::convertMoney(value_));
  if (minLabel_) minLabel_->setString(GMCommon::convertMoney(range_.minimum));
  if (maxLabel_) maxLabel_->setString(GMCommon::convertMoney(range_.maximum));
  c->createActionShowPopup(this, 0.25f);
  return true;
}

void GMLiengBuyIn::buyInChange(engine::Ref*, engine::ui::Slider::EventType event) {
  if (event != engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED || !slider_) return;
  onPercent(static_cast<int>(slider_->getPercent()));
}

void GMLiengBuyIn::onPercent(int percent) {
  // Repeated events for the same percent are dropped.
  if (percent == lastPercent_) return;
  lastPercent_ = percent;
  value_ = GMLiengRules::buyInAmount(range_, percent);
  if (valueLabel_) valueLabel_->setString(GMCommon::convertMoney(value_));
}

// Rounds to the nearest multiple of the unit: 1300 with a unit of 500 is 2.6 units, so 3, giving
// 1500. An unset unit gives 0 and avoids dividing by zero.
double GMLiengBuyIn::roundNumber(double x) const {
  return range_.unit > 0 ? std::rint(x / range_.unit) * range_.unit : 0;
}

void GMLiengBuyIn::setPositionBySlider(int percent) {
  if (!slider_ || !valueLabel_) return;
  valueLabel_->setPositionX(slider_->getPositionX() + percent * slider_->getContentSize().width / 100);
}

void GMLiengBuyIn::agree() {
  setVisible(false);
  // The agree callback runs while lminMoney still holds its value; clearing it afterwards means
  // the next opening does not start from the old minimum. With no callback set it is left alone.
  if (onAgree_) {
    onAgree_();
    lminMoney = 0;
  }
  // Agreeing ends in the close callback too, so that one runs on both ways out and after the agree
  // callback.
  if (onClose_) onClose_();
}

// Leaves lminMoney as it was, so reopening the box after a plain close works from the same
// minimum.
void GMLiengBuyIn::close() {
  setVisible(false);
  if (onClose_) onClose_();
}
