/*
 * Keeps an ordered list of items beside the scroll view's children and computes their positions
 * from it. Each change of items, margin, gravity, direction or size ends in doLayout, which sizes
 * the inner container and then places the items along the list's axis. Jumping and scrolling read
 * those positions to work out where the inner container must go. An item's scale counts towards
 * its room, so call doLayout after changing an item's size or scale.
 */
#include "engine/ui/ListView.h"

#include <algorithm>

namespace engine::ui {

namespace {

// The absolute value keeps a mirrored item's room positive: width 80 at scale -1 still takes 80.
Size scaledSize(const Node* node) {
  const Size& size = node->getContentSize();
  return {size.width * std::fabs(node->getScaleX()), size.height * std::fabs(node->getScaleY())};
}

}  // namespace

bool ListView::init() {
  if (!ScrollView::init()) return false;
  setDirection(Direction::VERTICAL);
  return true;
}

void ListView::setDirection(Direction direction) {
  // A list runs one way.
  if (direction != Direction::HORIZONTAL) direction = Direction::VERTICAL;
  ScrollView::setDirection(direction);
  // Changing the direction resets the gravity to the centre of the cross axis, so call setGravity
  // afterwards.
  gravity_ = direction == Direction::VERTICAL ? Gravity::CENTER_HORIZONTAL : Gravity::CENTER_VERTICAL;
  doLayout();
}

void ListView::pushBackCustomItem(Widget* item) { insertCustomItem(item, static_cast<long>(items_.size())); }

void ListView::insertCustomItem(Widget* item, long index) {
  // An item listed twice would be counted and placed twice, so a repeat is ignored, as is null.
  if (!item || items_.contains(item)) return;
  // In a list of three, index 9 becomes 3 and appends, while -1 becomes 0.
  index = std::clamp(index, 0L, static_cast<long>(items_.size()));
  items_.insert(static_cast<size_t>(index), item);
  ScrollView::addChild(item, 0, item->getTag());
  doLayout();
}

void ListView::removeItem(long index) {
  Widget* item = getItem(index);
  if (!item) return;
  // Holds the item through both removals, as the list and the parent each let go of it.
  item->retain();
  items_.erase(static_cast<size_t>(index));
  ScrollView::removeChild(item, true);
  item->release();
  doLayout();
}

// On an empty list the index is -1, for which getItem gives null and removeItem does nothing.
void ListView::removeLastItem() { removeItem(static_cast<long>(items_.size()) - 1); }

void ListView::removeAllItems() {
  RefVector<Widget> old;
  // Empties items_ before the children go, so code run by their removal sees no half-removed list;
  // the local vector serves the loop.
  std::swap(old, items_);
  for (Widget* item : old) ScrollView::removeChild(item, true);
  doLayout();
}

Widget* ListView::getItem(long index) const { return index < 0 ? nullptr : items_.at(static_cast<size_t>(index)); }

void ListView::removeChild(Node* child, bool cleanup) {
  auto* widget = dynamic_cast<Widget*>(child);
  if (widget && items_.contains(widget)) {
    // Goes through removeItem so that items_ and the children stay in step and the gap closes.
    removeItem(items_.getIndex(widget));
    return;
  }
  ScrollView::removeChild(child, cleanup);
}

void ListView::removeAllChildrenWithCleanup(bool cleanup) {
  items_.clear();
  ScrollView::removeAllChildrenWithCleanup(cleanup);
  doLayout();
}

void ListView::setItemsMargin(float margin) {
  margin_ = margin;
  doLayout();
}

void ListView::setGravity(Gravity gravity) {
  gravity_ = gravity;
  doLayout();
}

void ListView::onSizeChanged() {
  ScrollView::onSizeChanged();
  doLayout();
}

void ListView::doLayout() {
  // Sizing the inner container may lead back here; laying_ stops that nested call from placing
  // items midway.
  if (!getInnerContainer() || laying_) return;
  laying_ = true;
  const Size& view = getContentSize();
  bool vertical = getDirection() == Direction::VERTICAL;
  float total = 0;
  for (size_t i = 0; i < items_.size(); ++i) {
    Size size = scaledSize(items_[i]);
    total += (vertical ? size.height : size.width) + (i > 0 ? margin_ : 0);
  }
  if (vertical) {
    setInnerContainerSize(Size(view.width, total));
  } else {
    setInnerContainerSize(Size(total, view.height));
  }
  // Read back after setting, because items stack from the container's actual top. Three items 50
  // high with margin 10 total 170; in a container of that height, with anchors at 0.5, they land
  // at y 145, 85 and 25.
  const Size& inner = getInnerContainerSize();
  float cursor = vertical ? inner.height : 0;  // the next item's top (vertical) or left edge
  for (Widget* item : items_) {
    Size size = scaledSize(item);
    Vec2 anchor = item->getAnchorPoint();
    Vec2 position;
    if (vertical) {
      float left = 0;
      if (gravity_ == Gravity::CENTER_HORIZONTAL) left = (inner.width - size.width) / 2;
      if (gravity_ == Gravity::RIGHT) left = inner.width - size.width;
      position = Vec2(left + size.width * anchor.x, cursor - size.height + size.height * anchor.y);
      cursor -= size.height + margin_;
    } else {
      float bottom = 0;
      if (gravity_ == Gravity::CENTER_VERTICAL) bottom = (inner.height - size.height) / 2;
      if (gravity_ == Gravity::TOP) bottom = inner.height - size.height;
      position = Vec2(cursor + size.width * anchor.x, bottom + size.height * anchor.y);
      cursor += size.width + margin_;
    }
    item->setPosition(position);
  }
  laying_ = false;
}

Vec2 ListView::targetFor(long index, const Vec2& positionRatio, const Vec2& itemAnchor) const {
  Widget* item = getItem(index);
  // No such item: the present position is the target, so nothing moves.
  if (!item) return getInnerContainerPosition();
  Size size = scaledSize(item);
  Vec2 corner = item->getPosition() - Vec2(size.width * item->getAnchorPoint().x, size.height * item->getAnchorPoint().y);
  Vec2 itemPoint = corner + Vec2(size.width * itemAnchor.x, size.height * itemAnchor.y);
  const Size& view = getContentSize();
  Vec2 viewPoint(view.width * positionRatio.x, view.height * positionRatio.y);
  // A point of the content appears at the container's position plus that point, hence the
  // subtraction. To put an item's top at 170 on the top of a view 300 high, the container goes to
  // y 130.
  Vec2 target = viewPoint - itemPoint;
  // Only the list's own axis moves.
  if (getDirection() == Direction::VERTICAL) target.x = getInnerContainerPosition().x;
  if (getDirection() == Direction::HORIZONTAL) target.y = getInnerContainerPosition().y;
  return target;
}

void ListView::jumpToItem(long index, const Vec2& positionRatio, const Vec2& itemAnchor) {
  startAutoScroll(targetFor(index, positionRatio, itemAnchor), 0, false);
}

void ListView::scrollToItem(long index, const Vec2& positionRatio, const Vec2& itemAnchor, float time) {
  startAutoScroll(targetFor(index, positionRatio, itemAnchor), time, true);
}

}  // namespace engine::ui
