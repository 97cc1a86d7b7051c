/*
 * Keeps a poker seat's own state beside the base seat's: the record he sat down with, the folded
 * and all-in flags and the money shown. Sitting down copies the record into the base's user data,
 * and from then on the money label is computed from that data.
 */
#include "games/poker/AvaPokerComp.h"

#include <new>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/render/Sprite.h"

AvaPokerComp* AvaPokerComp::create() {
  auto* seat = new (std::nothrow) AvaPokerComp();
  return engine::autoreleaseOrDelete(seat, seat && seat->init());
}

AvaPokerComp::~AvaPokerComp() = default;

bool AvaPokerComp::init() {
  if (!GMBaseUser::init()) return false;
  GMCommon::getInstance()->autoScaleNode(this);
  return true;
}

void AvaPokerComp::reset() {
  GMBaseUser::reset();
  folded_ = false;
  allIn_ = false;
  shownText_.clear();
  record_ = GMUserPokerData();
}

void AvaPokerComp::onUserSitdownSuccess(const GMUserPokerData& record) {
  record_ = record;
  GMUserData user;
  user.userId = record.userId;
  user.userName = record.name;
  user.money = record.money;
  user.avatar = record.avatar;
  user.isReady = record.ready;
  user.isOwner = record.owner;
  user.isWaiting = record.waiting;
  user.inGame = record.inHand;
  shownText_ = record.shownText;
  folded_ = false;
  allIn_ = false;
  shownMoney_ = record.money;
  GMBaseUser::onUserSitdownSuccess(user);
}

void AvaPokerComp::refreshMoney() {
  shownMoney_ = getGMUserData().money;
  setMoney(shownMoney_);
}

void AvaPokerComp::setMoneyChange(double committed) {
  // committed is the total for the hand, not the latest bet, because the record's money is left
  // unchanged: 1000 with 50 and then 150 committed shows 950 and then 850.
  shownMoney_ = getGMUserData().money - committed;
  setMoney(shownMoney_);
}

void AvaPokerComp::runEffectMoney(double change) {
  if (!(change > 0)) return;
  engine::Sprite* light = GMImageManager::getInstance()->sprite(kKeyPhom, "phom_light_effect.png");
  if (!light) return;
  light->setName(kWinLight);
  light->setPosition(getContentSize().width / 2, getContentSize().height / 2);
  light->setOpacity(0);
  addChild(light, -1);
  light->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::RotateTo::create(3, 180), engine::RotateTo::create(3, 360), nullptr)));
  light->runAction(engine::FadeIn::create(0.5f));
  // Removing the light also ends its endless rotation, which has turned it about 135 degrees by
  // then (180 in 3 s).
  light->runAction(engine::Sequence::create(engine::DelayTime::create(2.25f), engine::RemoveSelf::create(), nullptr));
}
