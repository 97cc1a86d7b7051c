/*
 * Scrolls by moving one inner container behind a clipped view. Touches reach press, drag and
 * release either from the view's own listener or, through interceptTouchEvent, from a touchable
 * child. A release hands over to a scheduled animation when the content must spring back or was
 * flicked, and a new press stops that animation. Positions run from minPosition (top and right
 * ends) up to 0 (bottom and left ends), and clamp keeps them in that range.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

namespace engine::ui {

namespace {
constexpr const char* kAutoScrollKey = "engine.ui.ScrollView.autoScroll";
// The speed of a flick is measured over the last few frames before the release.
constexpr uint64_t kFlickFrames = 5;
// A flick travels the distance its speed covers in this long, slowing to a stop over kFlickTime.
constexpr float kFlickReach = 0.25f;
constexpr float kFlickTime = 0.8f;
}  // namespace

bool ScrollView::init() {
  if (!Layout::init()) return false;
  setClippingEnabled(true);
  setTouchEnabled(true);
  inner_ = Layout::create();
  inner_->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
  // The base version is called by name because this class's addChild would now send inner_ into
  // itself.
  Layout::addChild(inner_, 1, kInvalidTag);
  return true;
}

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
  // Until init has made the inner container, children go to the view itself.
  if (!inner_) {
    Layout::addChild(child, localZOrder, tag);
    return;
  }
  inner_->addChild(child, localZOrder, tag);
}

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
  if (!inner_) {
    Layout::addChild(child, localZOrder, name);
    return;
  }
  inner_->addChild(child, localZOrder, name);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
  // Only children of the inner container are removed from it; the rest, such as inner_ itself, are
  // the base class's to remove.
  if (inner_ && child && child->getParent() == inner_) {
    inner_->removeChild(child, cleanup);
  } else {
    Layout::removeChild(child, cleanup);
  }
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
  // Empties the inner container but keeps it, since the other methods rely on inner_.
  if (inner_) inner_->removeAllChildrenWithCleanup(cleanup);
}

Node* ScrollView::getChildByTag(int tag) const {
  return inner_ ? inner_->getChildByTag(tag) : Layout::getChildByTag(tag);
}

Node* ScrollView::getChildByName(const std::string& name) const {
  return inner_ ? inner_->getChildByName(name) : Layout::getChildByName(name);
}

void ScrollView::onSizeChanged() {
  Layout::onSizeChanged();
  // Setting the same size again reapplies the minimum, so the container grows with a view that has
  // become larger than it.
  if (inner_) setInnerContainerSize(inner_->getContentSize());
}

void ScrollView::setInnerContainerSize(const Size& size) {
  const Size& view = getContentSize();
  Size inner(std::max(size.width, view.width), std::max(size.height, view.height));
  Vec2 position = inner_->getPosition();
  // The top edge must be read before the resize. With a view 100 high and content 300 high at y
  // -200, the top is at 100; growing to 500 gives y 100 - 500 = -400, still showing the top.
  float top = position.y + inner_->getContentSize().height;
  inner_->setContentSize(inner);
  // The content's top edge stays where it was in the view.
  inner_->setPosition(clamp(Vec2(position.x, top - inner.height)));
}

const Size& ScrollView::getInnerContainerSize() const { return inner_->getContentSize(); }

// Sets the position as given, without clamping.
void ScrollView::setInnerContainerPosition(const Vec2& position) { inner_->setPosition(position); }

const Vec2& ScrollView::getInnerContainerPosition() const { return inner_->getPosition(); }

Vec2 ScrollView::minPosition() const {
  const Size& view = getContentSize();
  const Size& inner = inner_->getContentSize();
  // A view 100 high over content 300 high gives -200. Content no larger than the view gives 0,
  // which leaves it no room to move.
  return {std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height)};
}

Vec2 ScrollView::clamp(const Vec2& position) const {
  Vec2 low = minPosition();
  return {std::clamp(position.x, low.x, 0.0f), std::clamp(position.y, low.y, 0.0f)};
}

void ScrollView::jumpToTop() {
  stopAutoScroll();
  inner_->setPosition(inner_->getPositionX(), minPosition().y);
}

void ScrollView::jumpToBottom() {
  stopAutoScroll();
  inner_->setPosition(inner_->getPositionX(), 0);
}

void ScrollView::jumpToLeft() {
  stopAutoScroll();
  inner_->setPosition(0, inner_->getPositionY());
}

void ScrollView::jumpToRight() {
  stopAutoScroll();
  inner_->setPosition(minPosition().x, inner_->getPositionY());
}

void ScrollView::scrollToTop(float time, bool attenuated) {
  startAutoScroll(Vec2(inner_->getPositionX(), minPosition().y), time, attenuated);
}

void ScrollView::scrollToBottom(float time, bool attenuated) {
  startAutoScroll(Vec2(inner_->getPositionX(), 0), time, attenuated);
}

void ScrollView::scrollToLeft(float time, bool attenuated) {
  startAutoScroll(Vec2(0, inner_->getPositionY()), time, attenuated);
}

void ScrollView::scrollToRight(float time, bool attenuated) {
  startAutoScroll(Vec2(minPosition().x, inner_->getPositionY()), time, attenuated);
}

void ScrollView::startAutoScroll(const Vec2& target, float time, bool attenuated) {
  stopAutoScroll();
  Vec2 end = clamp(target);
  // A jump still reports AUTOSCROLL_ENDED, so a listener gets the same ending as from an animated
  // scroll.
  if (time <= 0) {
    inner_->setPosition(end);
    emit(EventType::AUTOSCROLL_ENDED);
    return;
  }
  autoScrolling_ = true;
  attenuated_ = attenuated;
  autoTime_ = time;
  autoElapsed_ = 0;
  autoStart_ = inner_->getPosition();
  autoTarget_ = end;
  schedule([this](float dt) { stepAutoScroll(dt); }, kAutoScrollKey);
}

void ScrollView::stepAutoScroll(float dt) {
  autoElapsed_ += dt;
  // Capped at 1, so a long frame can't carry the content past its target.
  float t = std::min(1.0f, autoElapsed_ / autoTime_);
  // The cubic covers most of the way early: at half the time the content has gone 1 - 0.125 =
  // 0.875 of the distance.
  float eased = attenuated_ ? 1 - std::pow(1 - t, 3.0f) : t;
  inner_->setPosition(autoStart_ + (autoTarget_ - autoStart_) * eased);
  emit(EventType::SCROLLING);
  if (t >= 1) {
    // Sets the exact target, free of rounding from the interpolation.
    inner_->setPosition(autoTarget_);
    // Stopped before the event goes out, so a scroll that the callback starts isn't cancelled
    // here.
    stopAutoScroll();
    emit(EventType::AUTOSCROLL_ENDED);
  }
}

void ScrollView::stopAutoScroll() {
  if (!autoScrolling_) return;
  autoScrolling_ = false;
  unschedule(kAutoScrollKey);
}

void ScrollView::emit(EventType type) {
  if (scrollCallback_) {
    // The copy keeps the running function alive if it installs another listener.
    auto callback = scrollCallback_;
    callback(this, type);
  }
}

void ScrollView::press() {
  // A finger put down catches content that is still moving.
  stopAutoScroll();
  takenOver_ = false;
  recentMoves_.clear();
}

void ScrollView::drag(Touch* touch) {
  // The finger's move in the view's own space, so a turned or scaled view scrolls true.
  Vec2 delta = convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation());
  if (direction_ == Direction::VERTICAL) delta.x = 0;
  if (direction_ == Direction::HORIZONTAL) delta.y = 0;
  if (direction_ == Direction::NONE) return;
  Vec2 position = inner_->getPosition();
  Vec2 low = minPosition();
  Vec2 next = position + delta;
  if (bounce_) {
    // Past an end the content follows the finger at half speed.
    auto resist = [](float from, float to, float lo) {
      // Only movement further out is halved. From -10 to 10 crosses the end at 0 and gives 5; from
      // 10 to 30, already outside, gives 20. Moving back in follows the finger fully.
      if (to > 0 && to > from) {
        float edge = std::max(from, 0.0f);
        return edge + (to - edge) / 2;
      }
      if (to < lo && to < from) {
        float edge = std::min(from, lo);
        return edge + (to - edge) / 2;
      }
      return to;
    };
    next = Vec2(resist(position.x, next.x, low.x), resist(position.y, next.y, low.y));
  } else {
    next = clamp(next);
  }
  if (next == position) return;
  // Records the move actually made, after resistance or clamping, so a flick's speed matches what
  // was seen.
  recentMoves_.push_back(Move{Director::getInstance()->getTotalFrames(), next - position});
  inner_->setPosition(next);
  emit(EventType::SCROLLING);
  if (!bounce_) {
    // The exact comparison works because clamp returns the bound itself. In a vertical view,
    // pushing on against an end leaves next equal to position and has returned above, so the event
    // isn't repeated.
    if (direction_ != Direction::HORIZONTAL && next.y == low.y && delta.y < 0) emit(EventType::SCROLL_TO_TOP);
    if (direction_ != Direction::HORIZONTAL && next.y == 0 && delta.y > 0) emit(EventType::SCROLL_TO_BOTTOM);
  }
}

bool ScrollView::flick() {
  if (!inertia_ || recentMoves_.empty()) return false;
  Director* director = Director::getInstance();
  uint64_t now = director->getTotalFrames();
  uint64_t first = now;
  Vec2 travel;
  for (const Move& move : recentMoves_) {
    // At frame 100 a move from frame 95 still counts and one from 94 doesn't. A finger that rests
    // before lifting therefore leaves nothing to measure.
    if (move.frame + kFlickFrames < now) continue;
    first = std::min(first, move.frame);
    travel += move.delta;
  }
  recentMoves_.clear();
  // Moves all within the frame of the release have no measurable speed.
  uint64_t frames = now - first;
  if (frames == 0) return false;
  // Falls back to the nominal frame interval when the last frame's time is zero, which keeps the
  // division below valid.
  float frameTime = director->getDeltaTime() > 0 ? director->getDeltaTime() : static_cast<float>(director->getAnimationInterval());
  // For example, 100 points over 5 frames of 0.02 s is 1000 points a second, above the minimum of
  // 300, and aims 250 points further on.
  Vec2 speed = travel / (static_cast<float>(frames) * frameTime);
  if (speed.length() < kInertiaMinSpeed) return false;
  Vec2 target = clamp(inner_->getPosition() + speed * kFlickReach);
  // Content already at the end it was flicked towards has nowhere to go.
  if (target == inner_->getPosition()) return false;
  startAutoScroll(target, kFlickTime, true);
  return true;
}

void ScrollView::release() {
  takenOver_ = false;
  Vec2 position = inner_->getPosition();
  Vec2 inside = clamp(position);
  // Within range a release may become a flick; outside it the content springs back instead, after
  // an event for each end it has passed.
  if (inside == position) {
    flick();
    return;
  }
  recentMoves_.clear();
  if (position.y > 0) emit(EventType::BOUNCE_BOTTOM);
  if (position.y < minPosition().y) emit(EventType::BOUNCE_TOP);
  if (position.x > 0) emit(EventType::BOUNCE_LEFT);
  if (position.x < minPosition().x) emit(EventType::BOUNCE_RIGHT);
  startAutoScroll(inside, kBounceBackTime, true);
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
  if (!Layout::onTouchBegan(touch, event)) return false;
  // Marks the touch as the view's own, so that interceptTouchEvent doesn't handle it as well.
  ownTouch_ = true;
  press();
  return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
  Layout::onTouchMoved(touch, event);
  drag(touch);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
  Layout::onTouchEnded(touch, event);
  ownTouch_ = false;
  release();
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
  Layout::onTouchCancelled(touch, event);
  ownTouch_ = false;
  // A cancelled touch is finished like a lifted one, or content dragged past an end would stay
  // there.
  release();
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
  if (ownTouch_ || !isEnabled() || !isVisibleOnStage()) return;
  switch (type) {
    case TouchEventType::BEGAN: press(); break;
    case TouchEventType::MOVED: {
      if (!takenOver_) {
        // Measured from where the touch started, so slow movement adds up. Below 10 points along
        // the scroll direction the touch stays with the child.
        Vec2 travel = convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getStartLocation());
        float along = direction_ == Direction::VERTICAL     ? std::fabs(travel.y)
                      : direction_ == Direction::HORIZONTAL ? std::fabs(travel.x)
                                                            : travel.length();
        if (direction_ == Direction::NONE || along < kTakeOverDistance) return;
        takenOver_ = true;
        sender->interceptCurrentTouch();
      }
      // Drags by the latest step only, so the content doesn't jump by the distance travelled
      // before the take-over.
      drag(touch);
      break;
    }
    case TouchEventType::ENDED:
    // Also runs after a plain tap on a child: press has cleared the moves, so there is no flick,
    // but a spring-back that the tap stopped is started again.
    case TouchEventType::CANCELED: release(); break;
  }
}

}  // namespace engine::ui
