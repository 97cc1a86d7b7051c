/*
 * Builds the dialog's widgets once, hidden, and refills them on each showBuyInBox. That call fixes
 * the limits for the showing; slider events then run through buyInChange and onPercent, which
 * recompute amount_ from the stored limits. The buttons end in agree or close, which hide the
 * dialog and run the callbacks, and the chosen amount stays readable through getAmount. The static
 * lMinMoney is shared by all dialogs and overrides the bet passed in while it is above 0.
 */
#include "games/poker/PopupBuyIn.h"

#include <new>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "games/betting/GMBetAmounts.h"
#include "games/poker/PokerTableRules.h"
#include "ui/GMBaseScene.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMCheckBoxFrame.h"
#include "ui/GMPressScale.h"
#include "ui/GMSliderFrame.h"

namespace {

constexpr engine::Color4B kBlack{0, 0, 0, 255};
// Index 0 of these pairs is the sit-down layout, index 1 the save-money one, which lies 40 lower
// because the remember row is hidden there.
const engine::Vec2 kAmount[2] = {{434.73f, 397.5f}, {434.73f, 357.5f}};
const engine::Vec2 kMinimum[2] = {{64.72f, 239.31f}, {64.72f, 199.31f}};
const engine::Vec2 kMaximum[2] = {{801.72f, 239.31f}, {801.72f, 199.31f}};
const engine::Vec2 kSlider[2] = {{433, 306.19f}, {433, 266.19f}};

GMCommon* common() { return GMCommon::getInstance(); }

// The limits must use the balance of the currency in play, so the real or the free money is picked
// at each call.
double balanceInUse() {
  const GM_ME_Data& me = common()->meData;
  return me.isRealMoney ? me.money : me.moneyFree;
}

engine::Label* label(float size, const engine::Color4B& colour) {
  engine::Label* l = engine::Label::createWithTTF("", kFontSystem2BigBold, size);
  if (!l) return nullptr;
  l->setTextColor(colour);
  l->enableOutline(kBlack, 2);
  return l;
}

}  // namespace

PopupBuyIn* PopupBuyIn::create() {
  auto* popup = new (std::nothrow) PopupBuyIn();
  return engine::autoreleaseOrDelete(popup, popup && popup->init());
}

bool PopupBuyIn::init() {
  // A missing picture does not fail the dialog: it then works without a background.
  engine::SpriteFrame* frame = GMImageManager::getInstance()->spriteFrame(kKeySysDialog_Extend, "sys_dialog_extend2.png");
  // initWithSpriteFrame runs init again: the frame goes on after the plain init.
  if (!engine::Sprite::init()) return false;
  if (frame) setSpriteFrame(frame);
  initUI();
  setVisible(false);
  return true;
}

void PopupBuyIn::initUI() {
  // Each widget is optional. One that cannot be created is left null and skipped, so code that
  // uses these members has to test them first.
  if ((ok_ = GMButtonFrame::create(kKeyRes, "res_btn_yellow.png", kKeyRes, "res_btn_yellow.png"))) {
    ok_->setPosition({434.27f, 89.76f});
    if (engine::Label* caption = label(32, {255, 255, 255, 255})) {
      caption->setString(common()->getStringforKey("ok"));
      caption->setPosition(ok_->getContentSize().width / 2, ok_->getContentSize().height / 2);
      ok_->addChild(caption);
    }
    GMPressScale::attach(ok_, 1.0f, 1.05f, [this] { agree(); });
    addChild(ok_, 2);
  }
  if ((title_ = label(36, {0, 255, 239, 255}))) {
    title_->setPosition(441.04f, 484.2f);
    addChild(title_, 2);
  }
  if ((close_ = GMButtonFrame::create(kKeySysDialog_Extend, "sys_button_x2.png", kKeySysDialog_Extend, "sys_button_x2.png"))) {
    close_->setPosition({815.62f, 487.05f});
    GMPressScale::attach(close_, 1.0f, 1.05f, [this] { close(); });
    addChild(close_, 2);
  }
  if ((amountLabel_ = label(40, kColorMoneyWin))) {
    amountLabel_->setScaleY(1.02f);
    addChild(amountLabel_, 2);
  }
  if ((minLabel_ = label(30, {31, 226, 235, 255}))) {
    minLabel_->setAnchorPoint({0, 0.5f});
    addChild(minLabel_, 2);
  }
  if ((maxLabel_ = label(30, {31, 226, 235, 255}))) {
    // Anchored on its right edge, as the minimum is on its left, so that long amounts grow towards
    // the middle of the dialog.
    maxLabel_->setAnchorPoint({1, 0.5f});
    addChild(maxLabel_, 2);
  }
  if ((slider_ = GMSliderFrame::create())) {
    slider_->GMloadBarTexture(kKeyPoker, "poker_fill2.png");
    const std::string knob = "poker_roll_hand.png";  // the same picture pressed or not
    slider_->GMloadSlidBallTextures(kKeyPoker, knob, knob);
    slider_->GMloadProgressBarTexture(kKeyPoker, "poker_fill_bar.png");
    slider_->addEventListener([this](engine::Ref* sender, engine::ui::Slider::EventType event) { buyInChange(sender, event); });
    addChild(slider_, 2);
  }
  if ((remember_ = GMCheckBoxFrame::create(kKeyRes, "remember1.png", kKeyRes, "remember2.png"))) {
    remember_->setPosition({223.38f, 186.31f});
    // Ticked once here; showBuyInBox changes only the visibility, so the player's choice lasts
    // from one showing to the next.
    remember_->setSelected(true);
    addChild(remember_, 2);
  }
  if ((rememberText_ = engine::Label::createWithTTF(common()->getStringforKey("text_notice_buyin"), kFontSystem2Medium, 30))) {
    rememberText_->setAnchorPoint({0, 0.5f});
    rememberText_->setPosition(283.59f, 186.31f);
    addChild(rememberText_, 2);
  }
}

// Reads the box even in save-money mode, where it is hidden, and gives false if the box could not
// be created.
bool PopupBuyIn::isRemembered() const { return remember_ && remember_->isSelected(); }

bool PopupBuyIn::showBuyInBox(double bet, bool sitDown) {
  sitDown_ = sitDown;
  const int mode = sitDown ? 0 : 1;
  if (remember_) remember_->setVisible(sitDown);
  if (rememberText_) rememberText_->setVisible(sitDown);
  if (title_) title_->setString(common()->getStringforKey(sitDown ? "txt_notice_buy_in" : "txt_notice_save_money"));
  if (amountLabel_) amountLabel_->setPosition(kAmount[mode]);
  if (minLabel_) minLabel_->setPosition(kMinimum[mode]);
  if (maxLabel_) maxLabel_->setPosition(kMaximum[mode]);
  if (slider_) slider_->setPosition(kSlider[mode]);

  // The bet chosen here is also the rounding unit in onPercent, so it must stay the same while the
  // dialog is open.
  baseBet_ = lMinMoney > 0 ? lMinMoney : bet;
  const PokerTableRules::BuyIn limits = PokerTableRules::buyInLimits(baseBet_, balanceInUse());
  minimum_ = limits.minimum;
  maximum_ = limits.maximum;
  // The title, the positions and the limits are already updated at this point, but amount_ and
  // step_ keep their earlier values.
  if (!limits.enough) {
    // In a scene of another type the toast is skipped, and the caller learns of the refusal from
    // the result alone.
    if (auto* scene = dynamic_cast<GMBaseScene*>(engine::Director::getInstance()->getRunningScene()))
      scene->showGMToast(common()->getStringforKey(sitDown ? "txt_notice_not_enough" : "txt_notice_not_enough_to_save"));
    return false;
  }
  step_ = limits.step;
  // Computed here and not left to the slider event: onPercent ignores a percent equal to
  // lastPercent_, so reopening at 50 with another bet would keep the old amount.
  amount_ = PokerTableRules::buyInAt(limits, baseBet_, 50);
  if (slider_) slider_->setPercent(50);
  showAmount();
  if (minLabel_) minLabel_->setString(GMCommon::convertMoney(minimum_));
  if (maxLabel_) maxLabel_->setString(GMCommon::convertMoney(maximum_));
  common()->createActionShowPopup(this, 0.25f);
  return true;
}

void PopupBuyIn::buyInChange(engine::Ref*, engine::ui::Slider::EventType event) {
  if (event != engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED || !slider_) return;
  onPercent(slider_->getPercent());
}

void PopupBuyIn::onPercent(int percent) {
  // Repeated events for the same percent would only redo the rounding and the label.
  if (percent == lastPercent_) return;
  lastPercent_ = percent;
  // Rebuilt from the values stored at opening, so a balance that changes meanwhile does not move
  // the limits. With bet 100, minimum 2500 and step 25, 32 percent adds 800 and gives 3300.
  PokerTableRules::BuyIn limits;
  limits.enough = true;
  limits.minimum = minimum_;
  limits.maximum = maximum_;
  limits.step = step_;
  amount_ = PokerTableRules::buyInAt(limits, baseBet_, percent);
  showAmount();
}

double PopupBuyIn::roundNumber(double x) const { return GMBetAmounts::roundToLower(x, baseBet_); }

void PopupBuyIn::setPositionBySlider(float percent) {
  if (!slider_ || !amountLabel_) return;
  amountLabel_->setPositionX(slider_->getPositionX() + percent * slider_->getContentSize().width / 100);
}

void PopupBuyIn::showAmount() {
  if (amountLabel_) amountLabel_->setString(GMCommon::convertMoney(amount_));
}

// The agree callback runs before lMinMoney is cleared, so it can still read it. Without that
// callback lMinMoney is kept. The close callback follows in both cases, so it must not be taken as
// a sign that the player declined.
void PopupBuyIn::agree() {
  setVisible(false);
  if (onAgree_) {
    onAgree_();
    lMinMoney = 0;
  }
  if (onClose_) onClose_();
}

// Leaves amount_ and lMinMoney alone, so the bet picked in the lobby still applies at the next
// showing.
void PopupBuyIn::close() {
  setVisible(false);
  if (onClose_) onClose_();
}
