/*
 * Draws a small plate with a chip picture and a money label, and animates the label when the stake
 * changes. The plate is laid out for the left side first; initWithIndex mirrors it afterwards.
 */
#include "games/betting/GMFrameBet.h"

#include <cstdlib>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "games/betting/GMBetAmounts.h"
#include "core/GMImageManager.h"
#include "ui/GMImageViewFrame.h"

bool GMFrameBet::init() {
  if (!engine::Node::init()) return false;
  background_ = GMImageViewFrame::create(kKeyPoker, "bg_money_center.png");
  background_->setPosition(engine::Vec2(0, 0));
  background_->setOpacity(180);
  background_->setScale(0.55f);
  addChild(background_);

  // The remainder plus one gives a picture number from 1 to 9.
  const std::string chip = "chip_" + std::to_string(std::rand() % 9 + 1) + ".png";
  chip_ = GMImageManager::getInstance()->sprite(kKeyPoker, chip);
  // An empty sprite stands in for a missing picture, so the chip pointer can be used without
  // checks later on.
  if (!chip_) chip_ = engine::Sprite::create();
  chip_->setScale(0.5f);
  chip_->setPosition(engine::Vec2(-50, 0));
  addChild(chip_);

  label_ = engine::Label::createWithTTF("", kFontSystem2Italic, 25);
  label_->setPosition(engine::Vec2(10, 0));
  addChild(label_);
  return true;
}

void GMFrameBet::initWithIndex(int index) {
  const bool right = index >= 1 && index <= 4;
  chip_->setPosition(engine::Vec2(right ? 50.f : -50.f, 0));
  label_->setPosition(engine::Vec2(right ? -10.f : 10.f, 0));
}

void GMFrameBet::setValueBet(double amount) {
  // A count still running has to end first, or its remaining callbacks would write old amounts
  // over the new ones.
  label_->stopAllActions();
  std::vector<engine::FiniteTimeAction*> steps;
  for (double value : GMBetAmounts::countSteps(shown_, amount, 5)) {
    steps.push_back(engine::DelayTime::create(0.1f));
    steps.push_back(engine::CallFunc::create([this, value] { label_->setString(GMCommon::convertMoney(value)); }));
  }
  // Set to the target at once, not step by step: a stake arriving halfway through a count starts
  // from the previous target.
  shown_ = amount;
  // The same amount again while a count runs: the count stops, so the label takes it at once.
  if (steps.empty()) label_->setString(GMCommon::convertMoney(amount));
  if (!steps.empty()) label_->runAction(engine::Sequence::createWithVector(steps));
}

float GMFrameBet::getKc_width() const {
  return background_->getContentSize().width * background_->getScaleX() + 15;
}
