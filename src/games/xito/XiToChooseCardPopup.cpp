/*
 * Builds a dialog with two cards and a draining bar once, hidden, and then reuses it for every
 * choice. showView fills the cards and starts the countdown, which is an action on the bar itself.
 * The view closes through hideView either way: a tap goes on to report the card's id to the
 * callback, while the end of the countdown reports nothing. Touches count only while the popup is
 * visible.
 */
#include "games/xito/XiToChooseCardPopup.h"

#include <new>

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
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "games/poker/PokerSceneParse.h"
#include "table/GMCard.h"

XiToChooseCardPopup* XiToChooseCardPopup::create() {
  auto* popup = new (std::nothrow) XiToChooseCardPopup();
  return engine::autoreleaseOrDelete(popup, popup && popup->init());
}

XiToChooseCardPopup::~XiToChooseCardPopup() {
  // Gives back the reference initUI took on each card.
  for (GMCard* card : cards_) card->release();
}

bool XiToChooseCardPopup::init() {
  engine::SpriteFrame* frame = GMImageManager::getInstance()->spriteFrame(kKeySysDialog, "sys_dialog2.png");
  if (!engine::Sprite::init()) return false;
  // Without the frame picture the popup still comes up, only with no background.
  if (frame) setSpriteFrame(frame);
  initUI();
  return true;
}

void XiToChooseCardPopup::initUI() {
  GMCommon* common = GMCommon::getInstance();
  if (engine::Label* text = engine::Label::createWithTTF(common->getStringforKey("txt_notice_lat"), kFontSystem2Medium, 30)) {
    text->setAnchorPoint({0.5f, 0.5f});
    text->setPosition(340, 300);
    addChild(text);
  }
  engine::Sprite* track = GMImageManager::getInstance()->sprite(kKeyPoker, "pk_loading_bar_1.png");
  // An empty sprite stands in for a missing track, so that the fill below still has a parent.
  if (!track) track = engine::Sprite::create();
  track->setPosition(340, 250);
  addChild(track);
  if (engine::Sprite* fill = GMImageManager::getInstance()->sprite(kKeyPoker, "pk_loading_bar_2.png")) {
    timer_ = engine::ProgressTimer::create(fill);
    timer_->setType(engine::ProgressTimer::Type::BAR);
    timer_->setMidpoint({0, 0});
    // Only the width changes, measured from the left edge: at 50 percent the left half of the bar
    // shows.
    timer_->setBarChangeRate({1, 0});
    timer_->setPercentage(0);
    timer_->setPosition(track->getContentSize().width / 2, track->getContentSize().height / 2);
    track->addChild(timer_);
  }
  for (float x : {240.f, 440.f}) {
    GMCard* card = GMCard::create();
    card->retain();
    card->setPosition(x, 100);
    card->setScale(0.8f);
    card->setVisible(false);
    addChild(card);
    cards_.push_back(card);
  }
  // The popup looks at touches and lets them through.
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(false);
  listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
  listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
  setVisible(false);
}

void XiToChooseCardPopup::showView(const std::string& cards, int seconds) {
  const std::vector<int> ids = PokerSceneParse::cardIds(cards);
  // Without ids the popup stays as it was, and a countdown already running goes on.
  if (ids.empty()) return;
  for (size_t n = 0; n < cards_.size(); ++n) {
    cards_[n]->reset();
    // With one id the second card stays hidden; ids past the second are ignored.
    cards_[n]->setVisible(n < ids.size());
    if (n < ids.size()) cards_[n]->setIndex(ids[n]);
  }
  if (timer_) {
    // Drops an earlier countdown, which would otherwise close this view too soon. Without timer_
    // there is no countdown at all, and the popup doesn't close by itself.
    timer_->stopAllActions();
    timer_->runAction(engine::Sequence::create(engine::ProgressFromTo::create(static_cast<float>(std::max(seconds, 0)), 100, 0),
                                               engine::CallFunc::create([this] { autoLatBai(); }), nullptr));
  }
  GMCommon::getInstance()->createActionShowPopup(this, 0.25f);
}

void XiToChooseCardPopup::autoLatBai() {
  if (timer_) timer_->stopAllActions();
  if (isVisible()) hideView();
}

void XiToChooseCardPopup::hideView() {
  if (timer_) timer_->stopAllActions();
  GMCommon::getInstance()->createActionHiddenPopup(this, 0.25f);
}

bool XiToChooseCardPopup::onTouchBegan(engine::Touch*, engine::Event*) { return isVisible(); }

void XiToChooseCardPopup::onTouchEnded(engine::Touch* touch, engine::Event*) {
  if (!isVisible()) return;
  for (GMCard* card : cards_) {
    if (!card->isVisible() || !card->getBoundingBox().containsPoint(touch->getLocation())) continue;
    const int id = card->getIndex();
    // Closing comes before the callback, so the countdown is already stopped when the choice is
    // reported.
    hideView();
    if (onChoice_) onChoice_(id);
    return;
  }
}
