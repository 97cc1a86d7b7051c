/*
 * Builds a card-table seat on the framework seat and switches its marks, badge and side-bet
 * buttons as a hand goes on. init makes the labels and marks empty or hidden; initButton adds the
 * buttons later, so the methods that touch one skip it while it is null. Two buttons hang on a
 * node the caller gives and are placed from the seat's position, so placing and hiding them is
 * done here by hand. Showing or resetting a button also stops its running actions, so an old
 * animation cannot go on under the new state.
 */
#include "games/betting/GMBaCayUser.h"

#include <algorithm>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "games/betting/GMBetAmounts.h"
#include "games/betting/GMShake3C.h"
#include "net/GMJsonMessageData.h"
#include "ui/GMAvartarCircles.h"
#include "ui/GMButtonFrame.h"

namespace {

// A missing frame gives an empty sprite instead of null, since init uses the result without a
// test.
engine::Sprite* liengSprite(const std::string& frame) {
  engine::Sprite* sprite = GMImageManager::getInstance()->sprite(kKeyLieng, frame);
  return sprite ? sprite : engine::Sprite::create();
}

// A label no wider than its plate, less a margin.
void fitWidth(engine::Label* label, float width) {
  const float text = label->getContentSize().width;
  // A plate 115 wide leaves 100: a text of 200 shrinks to 0.5, one of 80 goes back to 1. The test
  // for text above 0 keeps an empty label from dividing by zero.
  label->setScaleX(text > width - 15 && text > 0 ? (width - 15) / text : 1.f);
}

const engine::Color4B kYellow(255, 255, 0, 255);

}  // namespace

GMBaCayUser::~GMBaCayUser() {
  // Gives back the reference createButton took; buttons made without a parent are not in the list.
  for (GMButtonFrame* button : buttons_) button->release();
}

bool GMBaCayUser::init() {
  if (!GMBaseUser::init()) return false;
  setChangeIndex(false);
  cardShow_ = waitingAccept_ = datGa_ = isFold_ = false;
  handPos_ = engine::Vec2(0, 0);

  scoreLabel_ = engine::Label::createWithTTF("", kFontSystem2Medium, 60);
  scoreLabel_->setTextColor(engine::Color4B(255, 0, 0, 255));
  scoreLabel_->setPosition(engine::Vec2(50, 80));
  addChild(scoreLabel_);

  chickenMark_ = liengSprite("lieng_ga.png");
  chickenMark_->setPosition(engine::Vec2(20, 40));
  // Starts at nothing because datGa grows it to full size.
  chickenMark_->setScale(0);
  chickenMark_->setVisible(false);
  addChild(chickenMark_);

  badge_ = liengSprite("bg_danhbien2.png");
  badge_->setPosition(engine::Vec2(120, 80));
  badge_->setScale(0.5f);
  badge_->setVisible(false);
  badgeLabel_ = engine::Label::createWithTTF("", kFontSystem2Bold, 30);
  badgeLabel_->setTextColor(kYellow);
  const engine::Size plate = badge_->getContentSize();
  badgeLabel_->setPosition(engine::Vec2(plate.width / 2, plate.height / 2));
  // As a child of the badge, the label scales and hides with it.
  badge_->addChild(badgeLabel_);
  addChild(badge_);
  return true;
}

void GMBaCayUser::initWithGame3c() {
  if (engine::SpriteFrame* frame = GMImageManager::getInstance()->spriteFrame(kKeyLieng, "lieng_chuong.png"))
    getOwnerMark()->setSpriteFrame(frame);
  getOwnerMark()->setPosition(engine::Vec2(65, 40));
}

void GMBaCayUser::dimAvatar(bool dim) {
  getAvatar()->setColor(dim ? engine::Color3B(90, 90, 90) : engine::Color3B(255, 255, 255));
}

void GMBaCayUser::effectUpdateMoney(double from, double to) {
  const std::vector<double> steps = GMBetAmounts::countSteps(from, to, 10);
  for (size_t i = 0; i < steps.size(); ++i) {
    const double shown = steps[i];
    // The steps are scheduled at once, each with a longer delay: 100 to 200 shows 110 after 0.05 s
    // and 200 after 0.5 s. They run on the seat, so stopping its actions also stops the count.
    runAction(engine::Sequence::create(engine::DelayTime::create(0.05f * static_cast<float>(i + 1)),
                                       engine::CallFunc::create([this, shown] { setMoney(shown); })));
  }
}

void GMBaCayUser::placeOnParent(GMButtonFrame* button, float dx, float dy) {
  // The seat's position is in its parent's space, so the offset fits only when the button's parent
  // shares that space. The button does not follow a seat that moves; it has to be placed again.
  const engine::Vec2 at = getPosition();
  button->setPosition(engine::Vec2(at.x + dx, at.y + dy));
}

void GMBaCayUser::setButtonText(GMButtonFrame* button, const std::string& text) {
  // Tag 0 is the one createButton gives the label; a button without such a label stays as it is.
  if (auto* label = dynamic_cast<engine::Label*>(button->getChildByTag(0))) {
    label->setString(text);
    fitWidth(label, button->getContentSize().width);
  }
}

GMButtonFrame* GMBaCayUser::createButton(int type, const std::string& text, ButtonCallback callback,
                                         engine::Node* parent) {
  const char* frame = type == kDanhBien ? "bg_danhbien.png" : type == kDanhBienDouble ? "bg_danhbien2.png" : "bg_kecua.png";
  GMButtonFrame* button = GMButtonFrame::create(kKeyLieng, frame, kKeyLieng, frame);
  if (!button) return nullptr;
  if (type != kKeCua) button->setCascadeOpacityEnabled(true);
  auto* label = engine::Label::createWithTTF(text, kFontSystem2Bold, 28);
  label->setTextColor(kYellow);
  const engine::Size size = button->getContentSize();
  label->setPosition(engine::Vec2(size.width / 2, size.height / 2));
  button->addChild(label, 0, 0);
  fitWidth(label, size.width);
  // Without a parent the caller gets a bare button: not hidden, with no listener, and not kept in
  // buttons_.
  if (!parent) return button;
  parent->addChild(button);
  button->setVisible(false);
  button->addTouchEventListener([this, button, callback](engine::Ref* sender, engine::ui::Widget::TouchEventType event) {
    // A dimmed button (opacity 150) is out of use.
    if (button->getOpacity() < 200) return;
    using T = engine::ui::Widget::TouchEventType;
    // Any event but the press restores the size, so a drag or a cancelled touch cannot leave the
    // button enlarged.
    if (event == T::BEGAN) button->setScale(1.05f);
    else button->setScale(1.0f);
    if (event == T::ENDED && callback) {
      // Written on release, so the callback can read the seat's index as it is now, not as it was
      // when the button was made.
      button->setTag(getIndex());
      callback(sender, event);
    }
  });
  // Keeps the seat's raw pointers valid even if the parent drops the button; the destructor
  // releases it.
  button->retain();
  buttons_.push_back(button);
  return button;
}

void GMBaCayUser::initButton(engine::Node* parent, double bet, ButtonCallback danhBien, ButtonCallback danhBienDouble,
                             ButtonCallback keCua) {
  danhBienButton_ = createButton(kDanhBien, GMCommon::convertMoney(bet), std::move(danhBien), parent);
  if (danhBienButton_) placeOnParent(danhBienButton_, -50, 50);
  danhBienDoubleButton_ = createButton(kDanhBienDouble, GMCommon::convertMoney(2 * bet), std::move(danhBienDouble), parent);
  if (danhBienDoubleButton_) placeOnParent(danhBienDoubleButton_, 50, 50);
  // This one is a child of the seat, so its position is in seat coordinates and it moves along.
  keCuaButton_ = createButton(kKeCua, GMCommon::getInstance()->getStringforKey("btnKeCua"), std::move(keCua), this);
  if (keCuaButton_) keCuaButton_->setPosition(engine::Vec2(130, 40));
  // The index is read once here, so it must be set before this call.
  if (getIndex() == 0) showBtn(false);
}

void GMBaCayUser::showBtn(bool show) {
  for (GMButtonFrame* button : buttons_) {
    // Ends the endless tremble blinkButton may have started.
    button->stopAllActions();
    button->setEnabled(show);
    button->setVisible(show);
  }
}

engine::Node* GMBaCayUser::getButtonByTag(int tag) { return getChildByTag(tag); }

void GMBaCayUser::showKeCua(bool show) {
  if (!keCuaButton_) return;
  keCuaButton_->stopAllActions();
  keCuaButton_->setVisible(show);
  keCuaButton_->setEnabled(show);
}

void GMBaCayUser::onConfirmDanhBien(int answer) {
  // Only answer 1 acts: the button stops trembling and is disabled, but stays in view.
  if (answer != 1 || !danhBienButton_) return;
  danhBienButton_->stopAllActions();
  danhBienButton_->setEnabled(false);
}

void GMBaCayUser::showDanhBien(bool show, double amount) {
  if (!danhBienButton_ || !danhBienDoubleButton_) return;
  // Placed anew because blinkButton moves an offered button to another spot. The amount is the
  // single stake: 500 shows 500 and 1000. Whether the buttons are enabled is left as it was.
  placeOnParent(danhBienButton_, -50, 50);
  setButtonText(danhBienButton_, GMCommon::convertMoney(amount));
  placeOnParent(danhBienDoubleButton_, 50, 50);
  setButtonText(danhBienDoubleButton_, GMCommon::convertMoney(2 * amount));
  for (GMButtonFrame* button : {danhBienButton_, danhBienDoubleButton_}) {
    button->stopAllActions();
    button->setVisible(show);
  }
}

void GMBaCayUser::blinkButton(int type, double amount) {
  // Set before the checks, so the seat counts as waiting even for another type or without buttons;
  // resetCardEndGame and onResetGame3Cay clear it.
  waitingAccept_ = true;
  if (type != kDanhBien && type != kDanhBienDouble) return;
  if (!danhBienButton_ || !danhBienDoubleButton_) return;
  GMButtonFrame* offered = type == kDanhBien ? danhBienButton_ : danhBienDoubleButton_;
  GMButtonFrame* other = type == kDanhBien ? danhBienDoubleButton_ : danhBienButton_;
  offered->stopAllActions();
  offered->setVisible(true);
  offered->setEnabled(true);
  placeOnParent(offered, 55, 50);
  setButtonText(offered, GMCommon::convertMoney(type == kDanhBien ? amount : 2 * amount));
  // One second of shaking and one of rest, repeated until the button's actions are stopped.
  offered->runAction(engine::RepeatForever::create(
      engine::Sequence::create(GMShake3C::actionWithDuration(1.0f, 5), engine::DelayTime::create(1.0f))));
  other->setVisible(false);
}

void GMBaCayUser::danhBien(bool show, double amount) {
  // Restarts from nothing so that an agreed bet pops up anew, ending at 0.8. With show false the
  // growth runs unseen.
  badge_->setScale(0);
  badge_->setVisible(show);
  badge_->stopAllActions();
  badgeLabel_->setString(GMCommon::convertMoney(amount));
  fitWidth(badgeLabel_, badge_->getContentSize().width);
  badge_->runAction(engine::ScaleTo::create(1.0f, 0.8f));
}

void GMBaCayUser::datGa(bool paid) {
  // Keeps flag and mark in step, whereas setDatGa changes the flag alone.
  datGa_ = paid;
  chickenMark_->stopAllActions();
  chickenMark_->setScale(0);
  chickenMark_->setVisible(paid);
  if (paid) chickenMark_->runAction(engine::ScaleTo::create(1.0f, 1.0f));
}

int GMBaCayUser::getScoreCardsHand(const std::string& ids) {
  int sum = 0;
  if (ids.empty()) return 0;
  for (const std::string& id : GMJsonMessageData::split(ids, '#')) {
    const int value = GMJsonMessageData::toInt(id);
    // Ids run in groups of thirteen: 1 gives 1, 13 gives 13 and 14 gives 1 again, so "1#15#27"
    // sums to 1 + 2 + 1 = 4. Ids outside 1 to 52 add nothing.
    if (value >= 1 && value <= 52) sum += (value - 1) % 13 + 1;
  }
  return sum;
}

void GMBaCayUser::resetCardEndGame() {
  GMBaseUser::resetCardEndGame();
  cardShow_ = false;
  waitingAccept_ = false;
  scoreLabel_->setString("");
  dimAvatar(false);
  if (engine::Node* status = getChildByTag(kOwnStatusTag)) status->removeFromParent();
}

void GMBaCayUser::onResetGame3Cay() {
  for (GMButtonFrame* button : {danhBienButton_, danhBienDoubleButton_, keCuaButton_}) {
    if (!button) continue;
    button->stopAllActions();
    // onConfirmDanhBien may have disabled its button, so it is enabled again for the next hand,
    // though hidden.
    button->setEnabled(true);
    button->setVisible(false);
  }
  datGa(false);
  // Comes after the loop and disables the ke cua button again, so only the danh bien pair stays
  // enabled while hidden.
  showKeCua(false);
  setWaitingAccept(false);
  danhBien(false, 0);
}

void GMBaCayUser::onResetGame_Lieng() {
  if (engine::Node* status = getChildByTag(kOwnStatusTag)) status->removeFromParent();
  dimAvatar(false);
  isFold_ = false;
}

void GMBaCayUser::onUserStandUpNotResetCards() {
  // Drops pending money steps before the base class stands the user up.
  stopAllActions();
  GMBaseUser::onUserStandUp();
  // The danh bien buttons are not children of the seat, so hiding the seat would not hide them.
  for (GMButtonFrame* button : buttons_) button->setVisible(false);
}
