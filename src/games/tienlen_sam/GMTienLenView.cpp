/*
 * Puts short-lived pictures on the table node and gives each its whole life as one action
 * sequence: appear, wait, remove itself. A banner whose picture is missing is never added to the
 * table. The light or plate behind a banner is its child, so it goes when the banner goes. The
 * arrow is different: it belongs to the caller, and only its place, visibility and motion are set
 * here.
 */
#include "games/tienlen_sam/GMTienLenView.h"

#include <algorithm>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionEase.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

namespace {

// A light that turns for ever behind a banner, fading in after `delay`.
void addTurningLight(engine::Sprite* banner, float scale, float delay, float fade) {
  engine::Sprite* light = GMTienLenView::sheetSprite(kKeyPhom, "phom_light_effect.png");
  if (!banner || !light) return;
  const engine::Size size = banner->getContentSize();
  light->setPosition(size.width / 2, size.height / 2);
  light->setScale(scale);
  light->setOpacity(0);
  banner->addChild(light, -1);
  // Two half turns of 3 seconds make a full turn every 6. The fade is a separate action beside it,
  // since nothing placed after an endless repeat would ever start.
  light->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::RotateTo::create(3, 180), engine::RotateTo::create(3, 360))));
  light->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeIn::create(fade)));
}

// A banner at a side seat would hang past the screen edge: its centre moves in just enough.
engine::Vec2 onScreen(engine::Sprite* banner, engine::Vec2 at) {
  const float half = banner->getContentSize().width * banner->getScaleX() / 2;
  const float width = engine::Director::getInstance()->getVisibleSize().width;
  // On a screen 1280 wide, a banner 300 wide asked for at x 100 moves to 150, and one at 640
  // stays. A banner as wide as the screen or wider is left alone, because std::clamp needs a low
  // bound that is not above the high one.
  if (half * 2 < width) at.x = std::clamp(at.x, half, width - half);
  return at;
}

void addPlate(engine::Sprite* banner) {
  engine::Sprite* plate = GMTienLenView::sheetSprite(kKeyBinh, "chi_bg_chi.png");
  if (!banner || !plate) return;
  const engine::Size size = banner->getContentSize();
  plate->setPosition(size.width / 2, size.height / 2);
  banner->addChild(plate, -1);
}

}  // namespace

engine::Sprite* GMTienLenView::sheetSprite(const std::string& key, const std::string& frame) {
  engine::Sprite* sprite = GMImageManager::getInstance()->sprite(key, frame);
  if (sprite) sprite->setName(frame);
  return sprite;
}

void GMTienLenView::specialPlay(const std::string& frame) const {
  engine::Sprite* banner = sheetSprite(kKeySam, frame);
  if (!banner) return;
  table_->addChild(banner, 888);
  banner->setPosition(640, 525);
  banner->setScale(0);
  // The light waits 0.2 seconds, just past the banner's 0.15 seconds of growth.
  addTurningLight(banner, 1.5f, 0.2f, 0.2f);
  banner->runAction(engine::Sequence::create(
      engine::Spawn::create(engine::FadeIn::create(0.15f), engine::ScaleTo::create(0.15f, 0.7f)),
      engine::DelayTime::create(1.85f), engine::RemoveSelf::create()));
}

void GMTienLenView::pass(const engine::Vec2& at) const {
  engine::Sprite* banner = sheetSprite(kKeySam, "sam_boluot.png");
  if (!banner) return;
  addPlate(banner);
  table_->addChild(banner, 888);
  banner->setPosition(at);
  banner->setScale(0);
  banner->runAction(engine::Sequence::create(
      engine::Spawn::create(engine::FadeIn::create(0.15f), engine::ScaleTo::create(0.15f, 1)),
      engine::DelayTime::create(0.75f), engine::RemoveSelf::create()));
}

void GMTienLenView::money(const engine::Vec2& seatAt, bool leftSide, double amount) const {
  engine::Label* label = engine::Label::createWithTTF(GMCommon::convertSmartMoney(amount), kFontSystem2ItalicBold, 44);
  if (!label) return;
  label->setName("runEffectMoney");
  // The anchor is the edge nearest the seat, so a longer amount grows away from it. For a
  // left-hand seat at (150, 290) the label starts at (230, 260), rises to y 340 in 2 seconds and
  // stays 1 more.
  label->setAnchorPoint({leftSide ? 0.0f : 1.0f, 0.5f});
  label->setPosition(seatAt + engine::Vec2(leftSide ? 80.0f : -80.0f, -30));
  // Zero takes the winning colour.
  label->setTextColor(amount >= 0 ? kColorMoneyWin : kColorMoneyLoss);
  label->enableOutline(engine::Color4B(0, 0, 0, 255), 2);
  table_->addChild(label, 888);
  label->runAction(engine::Sequence::create(engine::EaseExponentialOut::create(engine::MoveBy::create(2, {0, 80})),
                                            engine::DelayTime::create(1), engine::RemoveSelf::create()));
}

bool GMTienLenView::result(const std::string& frame, bool light, const engine::Vec2& at) const {
  engine::Sprite* banner = sheetSprite(kKeySam, frame);
  if (!banner) return false;
  table_->addChild(banner, 99);
  if (light)
    addTurningLight(banner, 1, 0.25f, 0.5f);
  else
    addPlate(banner);
  banner->setPosition(onScreen(banner, at));
  banner->setOpacity(0);
  banner->runAction(engine::Sequence::create(engine::FadeIn::create(0.25f), engine::DelayTime::create(2.75f),
                                             engine::RemoveSelf::create()));
  return true;
}

void GMTienLenView::instantWin(float scale, const engine::Vec2& at) const {
  engine::Sprite* banner = sheetSprite(kKeySam, "sam_toitrang2.png");
  if (!banner) return;
  table_->addChild(banner, 99);
  addTurningLight(banner, 1.5f, 0.15f, 0.5f);
  // Must come before the scale drops to 0: onScreen measures the scaled width, and at scale 0 it
  // would find no overhang to correct.
  banner->setPosition(onScreen(banner, at));
  banner->setOpacity(0);
  banner->setScale(0);
  banner->runAction(engine::Sequence::create(
      engine::Spawn::create(engine::FadeIn::create(0.15f), engine::ScaleTo::create(0.15f, scale)),
      engine::DelayTime::create(1.85f), engine::RemoveSelf::create()));
}

void GMTienLenView::bounce(engine::Sprite* arrow, const engine::Vec2& over, bool show) {
  // Stopping first keeps repeated calls from stacking jumps, and the place is set anew because the
  // arrow may be caught in mid-air. Each jump ends where it began, so the arrow doesn't drift.
  // `arrow` must not be null.
  arrow->stopAllActions();
  arrow->setVisible(show);
  arrow->setPosition(over + engine::Vec2(0, kArrowLift));
  if (show) arrow->runAction(engine::RepeatForever::create(engine::JumpBy::create(0.5f, {0, 0}, 20, 1)));
}
