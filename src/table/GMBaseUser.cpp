/*
 * Draws one seat of a card table and tells its owner what a touch on it means. A seat counts as
 * occupied while avatar_ is visible: onUserSitdownSuccess shows it and reset hides it. On an empty
 * seat inviteMode_ chooses between the invite and the sit-down callback; on an occupied one a
 * touch asks for the profile. user_ holds the player's data, and refreshStatus turns its owner and
 * ready flags into marks. init makes the parts that the other methods change, so seats are made
 * through create.
 */
#include "table/GMBaseUser.h"

#include <new>

#include "core/GMAudio.h"
#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "ui/GMAvartarCircles.h"

namespace {

engine::Sprite* seatSprite(const std::string& frame) {
  engine::Sprite* sprite = GMImageManager::getInstance()->sprite(kKeyPhom, frame);
  // An empty sprite stands in for a missing image, so one absent picture doesn't make init fail.
  return sprite ? sprite : engine::Sprite::create();
}

constexpr const char* kPlaceholder = "xxx";
// Shared by the name label and setName, which must size the plate for the label as it is drawn.
constexpr float kNameScale = 26.0f / 36.0f;

}  // namespace

GMBaseUser* GMBaseUser::create() {
  auto* seat = new (std::nothrow) GMBaseUser();
  // The nothrow new gives null when memory runs out, and the && then keeps init from being called
  // on it.
  return engine::autoreleaseOrDelete(seat, seat && seat->init());
}

std::string GMBaseUser::displayName(const std::string& name, double userId) {
  // A short name gives way to one made from the id: "An" with id 1024 becomes "zv" followed by
  // 1024. With an id of 0 or below the name stays as it is.
  if (name.size() <= 5 && userId > 0) return "zv" + GMCommon::doubleToStr(userId);
  return name;
}

bool GMBaseUser::init() {
  if (!GMImageViewFrame::init()) return false;
  onSitdown_ = nullptr;
  onStandup_ = nullptr;
  // Loaded before the size is read, because the parts below are placed from this picture's size.
  // setDisplaySisdown puts another picture in its place at the end.
  loadFrameTexture(kKeyPhom, "phom_avartar1.png");
  const engine::Size size = getContentSize();
  const engine::Vec2 centre{size.width / 2, size.height / 2};
  GMCommon* common = GMCommon::getInstance();

  sitdownLabel_ = engine::Label::createWithTTF(common->getStringforKey("user_sitdown"), kFontSystem2Medium, 36);
  timer_ = engine::ProgressTimer::create(seatSprite("phom_timer_1.png"));
  spark_ = seatSprite("phom_timer_2.png");
  avatar_ = GMAvartarCircles::create();
  ownerMark_ = seatSprite("phom_Owner.png");
  readyMark_ = seatSprite("phom_ready_1.png");
  readySpinner_ = seatSprite("phom_ready_2.png");
  engine::SpriteFrame* plate = GMImageManager::getInstance()->spriteFrame(kKeyPhom, "phom_name_bg.png");
  nameBackground_ = plate ? engine::Scale9Sprite::createWithSpriteFrame(plate) : engine::Scale9Sprite::create();
  nameLabel_ = engine::Label::createWithTTF(kPlaceholder, kFontSystem2Medium, 36);
  moneyLabel_ = engine::Label::createWithTTF(kPlaceholder, kFontSystem2Medium, 36);
  if (!sitdownLabel_ || !timer_ || !spark_ || !avatar_ || !ownerMark_ || !readyMark_ || !readySpinner_ ||
      !nameBackground_ || !nameLabel_ || !moneyLabel_)
    return false;

  sitdownLabel_->setPosition(0.5f * size.width, 0.3f * size.height);
  sitdownLabel_->setScale(30.0f / 36.0f);
  addChild(sitdownLabel_);

  timer_->setType(engine::ProgressTimer::Type::RADIAL);
  timer_->setPercentage(100);
  timer_->setReverseDirection(true);
  timer_->setPosition(centre);
  timer_->setVisible(false);
  addChild(timer_, 1);

  spark_->setPosition(centre);
  spark_->setVisible(false);
  addChild(spark_, 2);

  avatar_->setPosition(centre);
  avatar_->setVisible(false);
  addChild(avatar_);

  ownerMark_->setPosition(118, 96);
  ownerMark_->setVisible(false);
  addChild(ownerMark_);

  readyMark_->setPosition(centre);
  readyMark_->setVisible(false);
  addChild(readyMark_, 3);
  const engine::Size markSize = readyMark_->getContentSize();
  readySpinner_->setPosition(markSize.width / 2, markSize.height / 2);
  // As a child of the ready mark, the spinner is placed in the mark's own coordinates and
  // disappears whenever the mark is hidden.
  readyMark_->addChild(readySpinner_);

  nameBackground_->setPosition(64, 6);
  nameBackground_->setVisible(false);
  addChild(nameBackground_, 5);

  nameLabel_->setPosition(64, 6);
  nameLabel_->setScale(kNameScale);
  nameLabel_->setVisible(false);
  addChild(nameLabel_, 6);

  moneyLabel_->setPosition(64, -30);
  moneyLabel_->setTextColor(engine::Color4B(255, 255, 37, 255));
  moneyLabel_->setScale(24.0f / 36.0f);
  moneyLabel_->setVisible(false);
  addChild(moneyLabel_, 5);

  setDisplaySisdown();
  setTouchEnabled(true);
  addTouchEventListener([this](engine::Ref*, TouchEventType type) {
    if (type == TouchEventType::ENDED) callbackTouchMe();
  });
  return true;
}

bool GMBaseUser::isOccupied() const { return avatar_ && avatar_->isVisible(); }

void GMBaseUser::callbackTouchMe() {
  if (!isOccupied()) {
    if (inviteMode_) {
      if (onInvite_) onInvite_(this);
    } else if (onSitdown_) {
      onSitdown_();
    }
  } else if (onInfo_) {
    onInfo_(this);
  }
  // The click sounds for every finished touch, even when no callback is set.
  GMAudio::getInstance()->clickUserInGame();
}

void GMBaseUser::turnMe(float seconds) {
  // Stopping the old actions lets a second call start again from a full ring instead of running
  // two countdowns at once.
  timer_->stopAllActions();
  timer_->setVisible(true);
  timer_->setPercentage(100);
  timer_->runAction(engine::ProgressTo::create(seconds, 0));
  spark_->stopAllActions();
  spark_->setRotation(0);
  spark_->setVisible(true);
  // The spark keeps pace with the ring: with 20 seconds given, after 10 the ring stands at 50
  // percent and the spark at 175 degrees. The spark then hides itself, while the ring stays
  // visible at 0 until nextTURN.
  spark_->runAction(engine::Sequence::create(engine::RotateBy::create(seconds, 350), engine::Hide::create()));
}

void GMBaseUser::nextTURN() {
  timer_->stopAllActions();
  timer_->setVisible(false);
  spark_->stopAllActions();
  spark_->setVisible(false);
}

void GMBaseUser::stopSpinner() {
  readySpinner_->stopAllActions();
  readySpinner_->setRotation(0);
}

void GMBaseUser::refreshStatus() {
  if (!ownerMark_ || !readyMark_) return;
  if (user_.isOwner) {
    // Being owner wins over being ready, and this changes the stored data, not just the picture,
    // so the two marks can't show together.
    user_.isReady = false;
    ownerMark_->setVisible(true);
    readyMark_->setVisible(false);
    stopSpinner();
  } else if (user_.isReady) {
    ownerMark_->setVisible(false);
    readyMark_->setVisible(true);
    stopSpinner();
    // Two half turns of 2 seconds each make one full turn every 4 seconds until stopSpinner ends
    // it.
    readySpinner_->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::RotateTo::create(2, 180), engine::RotateTo::create(2, 360))));
  } else {
    ownerMark_->setVisible(false);
    readyMark_->setVisible(false);
    stopSpinner();
  }
}

engine::SpriteFrame* GMBaseUser::getAvartarFrame() const { return avatar_ ? avatar_->getAvartarFrame() : nullptr; }

// Occupancy isn't tested here, unlike in displayInvite, so this is meant for a seat that is
// already empty.
void GMBaseUser::setDisplaySisdown() {
  loadFrameTexture(kKeyPhom, "phom_avartar2.png");
  inviteMode_ = false;
  sitdownLabel_->setVisible(true);
  sitdownLabel_->setString(GMCommon::getInstance()->getStringforKey("user_sitdown"));
}

void GMBaseUser::displayInvite() {
  if (isOccupied()) return;
  loadFrameTexture(kKeyPhom, "phom_avartar1.png");
  inviteMode_ = true;
  sitdownLabel_->setVisible(true);
  sitdownLabel_->setString(GMCommon::getInstance()->getStringforKey("user_invite"));
}

void GMBaseUser::setName(const std::string& name) {
  if (!nameLabel_ || !nameBackground_ || name.empty()) return;
  nameLabel_->setString(GMCommon::cutString(name, 9));
  const engine::Size size = nameLabel_->getContentSize();
  // Measured after the text is set and shortened. A label of 180 by 36 is drawn at 130 by 26,
  // which gives a plate of 170 by 46.
  nameBackground_->setContentSize({size.width * kNameScale + 40, size.height * kNameScale + 20});
  nameBackground_->setVisible(true);
  nameLabel_->setVisible(true);
}

// Touches the label only; user_.money keeps its value, and refreshMoney writes that one back.
void GMBaseUser::setMoney(double money) {
  moneyLabel_->setString(GMCommon::convertMoney(money));
  moneyLabel_->setVisible(true);
}

void GMBaseUser::refreshMoney() { setMoney(user_.money); }

// The owner and ready marks are not drawn here; refreshStatus does that from the record stored at
// the end.
void GMBaseUser::onUserSitdownSuccess(const GMUserData& user) {
  sitdownLabel_->setVisible(false);
  setName(displayName(user.userName, user.userId));
  setMoney(user.money);
  avatar_->setVisible(true);
  GMCommon* common = GMCommon::getInstance();
  if (user.userId == common->meData.userId) {
    avatar_->changeAvartar(common->getAvartarMe());
  } else {
    // A social id found in the avatar text decides where the picture comes from; without one the
    // text itself is used for the download.
    const std::string socialId = GMCommon::getIDFacebookFromString(user.avatar);
    if (!socialId.empty())
      avatar_->downloadAvartarWith_fbID(socialId);
    else
      avatar_->downloadAvartarWith_BaseID(user.avatar);
  }
  user_ = user;
}

// Doesn't choose what the empty seat offers next: displayInvite or setDisplaySisdown does that
// afterwards, as the scene's stand-up callback shows.
void GMBaseUser::reset() {
  user_ = GMUserData();
  inviteMode_ = false;
  // Ends a countdown that is still running if the player goes during his turn.
  nextTURN();
  nameLabel_->setString(kPlaceholder);
  nameLabel_->setVisible(false);
  moneyLabel_->setString(kPlaceholder);
  moneyLabel_->setVisible(false);
  avatar_->resetAvartar();
  avatar_->setVisible(false);
  ownerMark_->setVisible(false);
  readyMark_->setVisible(false);
  stopSpinner();
  nameBackground_->setVisible(false);
}

void GMBaseUser::onUserStandUp() {
  // Must come before the callback, which may call displayInvite, and that does nothing on an
  // occupied seat.
  reset();
  if (onStandup_) {
    // The copy keeps the function alive while it runs, even if the call replaces onStandup_ or
    // leads to the seat being removed.
    std::function<void(GMBaseUser*)> standup = onStandup_;
    standup(this);
  }
}

void GMBaseUser::resetCardEndGame() {
  // The player keeps his seat but counts as waiting for the next hand, so onBackButtonKey no
  // longer treats him as playing.
  user_.isWaiting = true;
  user_.inGame = false;
  user_.flag2 = false;
}
