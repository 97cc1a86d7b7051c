#pragma once

// The mini-games' circular launcher: its items swirl out along curves to evenly spaced places on
// a circle (item i at angle i x 6.28 / n clockwise from straight up) and swirl back in. A touch
// is matched to an item by its angle around the centre, in a ring from half to one and a half
// radii; elsewhere the menu's rectangle test decides. Items cannot be pressed while they move.

#include <vector>

#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

namespace engine {
class FiniteTimeAction;
class Sprite;
struct BezierConfig;
}

class GMRadianMenu : public engine::ui::Menu {
 public:
  static GMRadianMenu* create(const std::vector<engine::ui::MenuItem*>& items, float radius);
  static GMRadianMenu* create(const std::vector<engine::ui::MenuItem*>& items, float radius, float time);
  static GMRadianMenu* create(const std::vector<engine::ui::MenuItem*>& items, float radius, float time,
                              bool fitAnchors);
  // Time 0: the items start hidden; otherwise they swirl out at once.
  using engine::ui::Menu::init;  // the engine's own init stays callable beside this one
  bool init(const std::vector<engine::ui::MenuItem*>& items, float radius, float time, bool fitAnchors);

  engine::ui::MenuItem* getItemForTouch(engine::Touch* touch, const engine::Camera* camera) override;
  virtual bool getSwirlItemsRadially() const { return swirlItemsRadially_; }
  virtual engine::Sprite* getBackGroundMenu() const { return backGroundMenu_; }
  // Not owned: the owner adds it where it belongs.
  virtual void setBackGroundMenu(engine::Sprite* background) { backGroundMenu_ = background; }

  // Opens over t seconds; nothing when already open.
  void swirlItemsRadially(float t) { swirlItemsRadially(t, false); }
  void swirlItemsRadially(float t, bool fitAnchors);
  // Closes over t seconds (also when already closed).
  void close(float t) { close(t, false); }
  void close(float t, bool fitAnchors);
  // Every item at its place on the circle at once.
  void alignItemsRadially();
  void animEndedCallback(engine::Node* node, engine::ui::MenuItem* item);

  float getRadius() const { return radius_; }
  // The angle of item i (radians, clockwise from straight up) and its place on the circle.
  float angleOf(int i) const;
  engine::Vec2 placeOf(int i) const;

 protected:
  GMRadianMenu() = default;

 private:
  int itemCount() const { return static_cast<int>(getChildrenCount()); }
  engine::ui::MenuItem* itemAt(int i) const;
  static void fitAnchor(engine::Node* item, float angle, bool fitAnchors);
  // Flies item i along the path over t, dimmed and disabled on the way; tint restores its colour.
  void flyItem(int i, float t, const engine::BezierConfig& path, engine::FiniteTimeAction* tint);

  float radius_ = 0;
  bool swirlItemsRadially_ = false;
  engine::Sprite* backGroundMenu_ = nullptr;
};
