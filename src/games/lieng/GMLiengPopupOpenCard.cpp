#include "games/lieng/GMLiengPopupOpenCard.h"

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "engine/scene/Director.h"
#include "games/betting/GMBaCayCard.h"
#include "games/lieng/GMLiengParse.h"
#include "net/GMJsonMessageData.h"
#include "ui/GMButtonFrame.h"

GMLiengPopupOpenCard::~GMLiengPopupOpenCard() {
  for (GMBaCayCard* card : cards_) card->release();
}

bool GMLiengPopupOpenCard::init() {
  engine::SpriteFrame* frame = GMImageManager::getInstance()->spriteFrame(kKeySysDialog, "sys_dialog2.png");
  if (!frame || !engine::Sprite::init()) return false;
  setSpriteFrame(frame);
  initUI();
  isTouch_ = false;
  return true;
}

void GMLiengPopupOpenCard::initUI() {
  GMImageManager* images = GMImageManager::getInstance();
  if (engine::Label* text = engine::Label::createWithTTF(GMCommon::getInstance()->getStringforKey("txt_notice_lat"),
                                                         kFontSystem2Medium, 30)) {
    text->setPosition(340, 300);
    addChild(text);
  }
  if (engine::Sprite* track = images->sprite(kKeyPoker, "pk_loading_bar_1.png")) {
    track->setPosition(340, 250);
    addChild(track);
    if ((timer_ = engine::ProgressTimer::create(images->sprite(kKeyPoker, "pk_loading_bar_2.png")))) {
      timer_->setType(engine::ProgressTimer::Type::BAR);
      timer_->setBarChangeRate({1, 0});
      timer_->setMidpoint({0, 0});
      timer_->setPercentage(0);
      timer_->setPosition(track->getContentSize().width / 2, track->getContentSize().height / 2);
      track->addChild(timer_);
    }
  }
  const float xs[3] = {190, 340, 490};
  for (float x : xs) {
    GMBaCayCard* card = GMBaCayCard::create();
    if (!card) continue;
    card->setPosition(x, 100);
    card->setVisible(false);
    card->setScale(0);
    addChild(card);
    card->retain();
    cards_.push_back(card);
  }
  if ((close_ = GMButtonFrame::create(kKeySysDialog_Extend, "sys_button_x2.png", kKeySysDialog_Extend,
                                      "sys_button_x2.png"))) {
    close_->setPosition({637.7f, 378.87f});
    close_->addTouchEventListener([this](engine::Ref* s, engine::ui::Widget::TouchEventType e) { onBtnCancel(s, e); });
    addChild(close_);
  }
  // Not swallowing: a touch the popup does not take goes on to the table.
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
  listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
  setVisible(false);
}

void GMLiengPopupOpenCard::showView(const std::string& cards, const std::vector<GMCard*>& shown) {
  stopAllActions();
  isTouch_ = true;
  if (cards.empty()) return;
  if (timer_) {
    timer_->stopAllActions();
    timer_->runAction(engine::Spawn::create(
        engine::ProgressFromTo::create(kSeconds, 100, 0),
        engine::Sequence::create(engine::DelayTime::create(kSeconds), engine::CallFunc::create([this] { autoClose(); }))));
  }
  const std::vector<std::string> ids = GMLiengParse::cardIds(cards);
  for (size_t n = 0; n < cards_.size(); ++n) {
    GMBaCayCard* card = cards_[n];
    card->reset();
    card->setIsDim(false);
    card->setIndex_Swicth_TEP_BICH(n < ids.size() ? GMJsonMessageData::toInt(ids[n]) : 0);
    card->setVisible(true);
    card->runAction(engine::ScaleTo::create(0.5f, 0.8f));
  }
  for (GMCard* up : shown)
    for (GMBaCayCard* card : cards_)
      if (up && card->getIndex() == up->getIndex()) card->dimCard(true);
  GMCommon::getInstance()->createActionShowPopup(this, 0.25f);
}

bool GMLiengPopupOpenCard::onTouchBegan(engine::Touch*, engine::Event*) { return isTouch_; }

void GMLiengPopupOpenCard::onTouchEnded(engine::Touch* touch, engine::Event*) {
  if (touch) chooseAt(touch->getLocation());
}

bool GMLiengPopupOpenCard::chooseAt(const engine::Vec2& location) {
  if (!isTouch_) return false;
  for (size_t i = 0; i < cards_.size(); ++i) {
    GMBaCayCard* card = cards_[i];
    if (card->getIsDim() || !card->isVisible() || !card->getBoundingBox().containsPoint(location)) continue;
    isTouch_ = false;
    if (onChoice_) onChoice_(card->getIndex(), static_cast<int>(i));
    GMCommon::getInstance()->createActionHiddenPopup(this, 0.25f);
    return true;
  }
  return false;
}

void GMLiengPopupOpenCard::onBtnCancel(engine::Ref*, engine::ui::Widget::TouchEventType event) {
  if (event != engine::ui::Widget::TouchEventType::ENDED) return;
  GMCommon::getInstance()->createActionHiddenPopup(this, 0.25f);
  isTouch_ = false;
}

void GMLiengPopupOpenCard::autoClose() {
  isTouch_ = false;
  GMCommon::getInstance()->createActionHiddenPopup(this, 0.25f);
}
