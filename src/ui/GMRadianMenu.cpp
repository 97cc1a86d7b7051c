/*
 * Lays menu items out on a circle and animates them between the centre and their places. angleOf
 * and placeOf give the geometry for opening, closing and aligning, and touch matching uses the
 * same spacing. Both animations send each item through flyItem, which disables it until
 * animEndedCallback runs at the end of the flight. swirlItemsRadially_ changes as soon as an
 * animation starts, so it tells the direction last asked for and not whether the items have
 * arrived.
 */
#include "ui/GMRadianMenu.h"

#include <cmath>
#include <new>

#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"

namespace {
constexpr float kFullTurn = 6.28f;  // the item spacing is laid out with this value
constexpr double kTwoPi = 6.283185307179586;
// A tenth of a full turn, or 36 degrees, to either side of an item's angle.
constexpr double kHitAngle = 0.6283185307179586;
constexpr float kSqrt2 = 1.4142135623730951f;
const engine::Color3B kTintDim(192, 192, 192);
}  // namespace

GMRadianMenu* GMRadianMenu::create(const std::vector<engine::ui::MenuItem*>& items, float radius) {
  return create(items, radius, 0, false);
}

GMRadianMenu* GMRadianMenu::create(const std::vector<engine::ui::MenuItem*>& items, float radius, float time) {
  return create(items, radius, time, false);
}

GMRadianMenu* GMRadianMenu::create(const std::vector<engine::ui::MenuItem*>& items, float radius, float time,
                                   bool fitAnchors) {
  auto* menu = new (std::nothrow) GMRadianMenu();
  return engine::autoreleaseOrDelete(menu, menu && menu->init(items, radius, time, fitAnchors));
}

bool GMRadianMenu::init(const std::vector<engine::ui::MenuItem*>& items, float radius, float time, bool fitAnchors) {
  if (!initWithArray(items)) return false;
  radius_ = radius;
  if (time == 0) {
    for (int i = 0; i < itemCount(); ++i) getChildren()[static_cast<size_t>(i)]->setVisible(false);
  } else {
    swirlItemsRadially(time, fitAnchors);
  }
  return true;
}

engine::ui::MenuItem* GMRadianMenu::itemAt(int i) const {
  return dynamic_cast<engine::ui::MenuItem*>(getChildren().at(static_cast<size_t>(i)));
}

float GMRadianMenu::angleOf(int i) const {
  const int n = itemCount();
  return n == 0 ? 0 : static_cast<float>(i) * (kFullTurn / static_cast<float>(n));
}

engine::Vec2 GMRadianMenu::placeOf(int i) const {
  const float a = angleOf(i);
  // Sine for x and cosine for y make the angle run clockwise from the top: with four items, item 1
  // has angle 1.57 and lands at about (radius, 0).
  return {radius_ * std::sin(a), radius_ * std::cos(a)};
}

void GMRadianMenu::fitAnchor(engine::Node* item, float angle, bool fitAnchors) {
  // Item 0, straight up, keeps its anchor. Items on the right half are held near their left edge
  // and those on the left half near their right edge, so they extend outwards.
  if (!fitAnchors || angle <= 0.01f) return;
  item->setAnchorPoint(angle <= static_cast<float>(M_PI) ? engine::Vec2(0.2f, 0.5f) : engine::Vec2(0.8f, 0.5f));
}

void GMRadianMenu::flyItem(int i, float t, const engine::BezierConfig& path, engine::FiniteTimeAction* tint) {
  engine::Node* item = getChildren()[static_cast<size_t>(i)];
  // A flight cut short must lose its pending callback, which would otherwise enable the item in
  // the middle of the new flight.
  item->stopAllActions();
  item->setRotation(0);
  engine::ui::MenuItem* menuItem = itemAt(i);
  if (menuItem) menuItem->setEnabled(false);
  item->setColor(kTintDim);
  item->runAction(engine::Spawn::create(
      engine::BezierTo::create(t, path),
      engine::Sequence::create(engine::DelayTime::create(t),
                               engine::CallFuncN::create([this, menuItem](engine::Node* node) {
                                 animEndedCallback(node, menuItem);
                               })),
      tint));
}

void GMRadianMenu::swirlItemsRadially(float t, bool fitAnchors) {
  if (swirlItemsRadially_) return;
  if (backGroundMenu_) {
    backGroundMenu_->stopAllActions();
    backGroundMenu_->setScale(0);
    backGroundMenu_->setOpacity(0);
    backGroundMenu_->runAction(engine::Spawn::create(engine::ScaleTo::create(0.85f * t, 1.05f), engine::FadeIn::create(0.85f * t)));
  }
  swirlItemsRadially_ = true;
  for (int i = 0; i < itemCount(); ++i) {
    engine::Node* item = getChildren()[static_cast<size_t>(i)];
    const float a = angleOf(i);
    item->setVisible(true);
    fitAnchor(item, a, fitAnchors);
    // The curve starts wherever the item is now and is pulled towards points 45 and 22.5 degrees
    // before its place, the second lying further out, so the item sweeps in clockwise.
    engine::BezierConfig path;
    path.controlPoint_1 = {radius_ * std::sin(a - 0.785f), radius_ * std::cos(a - 0.785f)};
    path.controlPoint_2 = {radius_ * kSqrt2 * std::sin(a - 0.3925f), radius_ * kSqrt2 * std::cos(a - 0.3925f)};
    path.endPosition = placeOf(i);
    flyItem(i, t, path, engine::TintTo::create(t, 255, 255, 255));
  }
}

void GMRadianMenu::close(float t, bool fitAnchors) {
  if (backGroundMenu_) {
    backGroundMenu_->stopAllActions();
    backGroundMenu_->runAction(engine::Spawn::create(engine::ScaleTo::create(1.5f * t, 0), engine::FadeOut::create(1.5f * t)));
  }
  swirlItemsRadially_ = false;
  for (int i = 0; i < itemCount(); ++i) {
    engine::Node* item = getChildren()[static_cast<size_t>(i)];
    const float a = angleOf(i);
    fitAnchor(item, a, fitAnchors);
    engine::BezierConfig path;
    path.controlPoint_1 = placeOf(i);
    path.controlPoint_2 = {radius_ * kSqrt2 * std::sin(a - 0.3925f), radius_ * kSqrt2 * std::cos(a - 0.3925f)};
    path.endPosition = engine::Vec2::ZERO;
    // Hiding follows the tint, so an item stays visible until it is back at the centre. Being
    // hidden then keeps it out of the ring test in getItemForTouch, although it is enabled again.
    flyItem(i, t, path, engine::Sequence::create(engine::TintTo::create(t, 255, 255, 255), engine::Hide::create()));
  }
}

void GMRadianMenu::alignItemsRadially() {
  for (int i = 0; i < itemCount(); ++i) getChildren()[static_cast<size_t>(i)]->setPosition(placeOf(i));
}

void GMRadianMenu::animEndedCallback(engine::Node*, engine::ui::MenuItem* item) {
  if (item) item->setEnabled(true);
}

engine::ui::MenuItem* GMRadianMenu::getItemForTouch(engine::Touch* touch, const engine::Camera* camera) {
  const int n = itemCount();
  if (touch && n > 0) {
    const engine::Vec2 p = convertTouchToNodeSpace(touch);
    const double d = p.length();
    if (d >= 0.5 * radius_ && d <= 1.5 * radius_) {
      const double step = kFullTurn / static_cast<double>(n);
      // The swapped arguments measure the angle clockwise from straight up, as angleOf does.
      double angle = std::atan2(p.x, p.y);
      if (angle < 0) angle += kTwoPi;
      // Rounds to the nearest item. With four items and radius 100, a touch at (-5, 100) has angle
      // 6.23, which rounds to 4 and wraps to item 0; its offset of 6.23 then becomes 0.05 round
      // the circle. A touch at 45 degrees is about 0.785 from the nearest item, beyond kHitAngle,
      // and goes to the base menu's test.
      int k = static_cast<int>(angle / step + 0.5);
      if (k >= n) k = 0;
      // Measured round the circle, so a touch just left of straight up still finds item 0.
      double off = std::fabs(angle - k * step);
      off = std::fmin(off, kTwoPi - off);
      engine::ui::MenuItem* item = itemAt(k);
      if (off <= kHitAngle && item && item->isVisible() && item->isEnabled()) return item;
    }
  }
  return engine::ui::Menu::getItemForTouch(touch, camera);
}
