#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine::ui {

// One entry of a Menu: a node with a callback, enabled or not, selected while a touch holds it.
class MenuItem : public Node {
 public:
  using Callback = std::function<void(Ref*)>;

  ENGINE_CREATE_FUNC(MenuItem)
  static MenuItem* create(const Callback& callback);
  bool init() override;

  // Runs the callback when enabled.
  virtual void activate();
  virtual void selected() { selected_ = true; }
  virtual void unselected() { selected_ = false; }
  bool isSelected() const { return selected_; }
  virtual void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  void setCallback(Callback callback) { callback_ = std::move(callback); }

  // Whether a world point lies on the item (its rectangle under its full transform).
  bool containsWorldPoint(const Vec2& worldPoint) const;
  // The item's box in its parent's space.
  Rect rect() const { return getBoundingBox(); }

 protected:
  MenuItem() = default;

 private:
  Callback callback_;
  bool enabled_ = true;
  bool selected_ = false;
};

}  // namespace engine::ui
