/*
 * Provides the state and callback of a menu entry, with a hit test in the item's own space.
 */
#include "engine/ui/MenuItem.h"

namespace engine::ui {

MenuItem* MenuItem::create(const Callback& callback) {
  MenuItem* item = create();
  if (item) item->setCallback(callback);
  return item;
}

bool MenuItem::init() {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  return true;
}

void MenuItem::activate() {
  if (!enabled_ || !callback_) return;
  auto callback = callback_;  // the callback may replace itself or drop the item
  // Holds the item through the call, so it outlives a callback that removes it from its menu; the
  // release below balances this.
  retain();
  callback(this);
  release();
}

bool MenuItem::containsWorldPoint(const Vec2& worldPoint) const {
  const Size& size = getContentSize();
  return Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(worldPoint));
}

}  // namespace engine::ui
