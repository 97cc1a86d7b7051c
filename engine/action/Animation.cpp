/*
 * Holds a list of frames with its timing, and plays it on a node that implements FrameDisplay.
 * Starting an Animate looks up the display and, if asked to, retains the frame shown at that
 * moment. Each update turns the elapsed fraction into a frame index, and stop puts the retained
 * frame back.
 */
#include "engine/action/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/action/FrameDisplay.h"

namespace engine {

Animation* Animation::create() {
  Animation* animation = new (std::nothrow) Animation();
  return autoreleaseOrDelete(animation, animation != nullptr);
}

void Animation::addFrame(Ref* frame) { frames_.pushBack(frame); }

// Eight frames at 0.1 s with 2 loops last 1.6 s; no frames or zero loops give 0.
float Animation::getDuration() const {
  return static_cast<float>(frames_.size()) * delayPerUnit_ * static_cast<float>(loops_);
}

// The copy has its own list but shares the frame objects, each retained once more.
Animation* Animation::clone() const {
  Animation* copy = create();
  copy->frames_ = frames_;
  copy->delayPerUnit_ = delayPerUnit_;
  copy->loops_ = loops_;
  copy->restoreOriginalFrame_ = restoreOriginalFrame_;
  return copy;
}

Animate* Animate::create(Animation* animation) {
  Animate* animate = new (std::nothrow) Animate();
  return autoreleaseOrDelete(animate, animate && animate->initWithAnimation(animation));
}

Animate::~Animate() {
  if (originalFrame_) originalFrame_->release();
  if (animation_) animation_->release();
}

bool Animate::initWithAnimation(Animation* animation) {
  if (!animation) return false;
  animation->retain();
  animation_ = animation;
  // The duration is read once, here: changing the animation's delay, loops or frames afterwards
  // does not change how long this action runs.
  return ActionInterval::initWithDuration(animation->getDuration());
}

void Animate::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // No frame has index -1, so the first update after a start sets its frame even when that is
  // frame 0.
  shownIndex_ = -1;
  if (originalFrame_) {
    originalFrame_->release();
    originalFrame_ = nullptr;
  }
  display_ = dynamic_cast<FrameDisplay*>(target);
  if (display_ && animation_->getRestoreOriginalFrame()) {
    originalFrame_ = display_->getDisplayFrameRef();
    if (originalFrame_) originalFrame_->retain();
  }
}

void Animate::update(float t) {
  // display_ is the target node seen through another base class, so it is used only while target_
  // is set.
  FrameDisplay* display = target_ ? display_ : nullptr;
  const auto& frames = animation_->getFrames();
  if (!display || frames.empty()) return;
  const size_t count = frames.size();
  const unsigned loops = std::max(1u, animation_->getLoops());
  // Equal shares: frame i of a round shows from i/count of it; the last frame holds at the end.
  double units = static_cast<double>(t) * static_cast<double>(count) * loops;
  // With 4 frames and 2 loops, t = 0.625 gives 5 units, and 5 mod 4 shows frame 1 of the second
  // round. At t = 1 the 8 units would wrap to frame 0, hence the separate case.
  long index = t >= 1 ? static_cast<long>(count) - 1
                      : static_cast<long>(std::fmod(std::floor(units + kActionTimeEpsilon), static_cast<double>(count)));
  if (index != shownIndex_) {
    shownIndex_ = index;
    display->setDisplayFrameRef(frames[static_cast<size_t>(index)]);
  }
}

void Animate::stop() {
  // The frame goes back first, while display_ and the retained frame are still held.
  if (animation_->getRestoreOriginalFrame() && originalFrame_ && target_ && display_)
    display_->setDisplayFrameRef(originalFrame_);
  display_ = nullptr;
  if (originalFrame_) {
    originalFrame_->release();
    originalFrame_ = nullptr;
  }
  ActionInterval::stop();
}

// The new action gets its own Animation, so changing the timing of one leaves the other alone.
Animate* Animate::clone() const { return create(animation_->clone()); }

Animate* Animate::reverse() const {
  Animation* reversed = Animation::create();
  const auto& frames = animation_->getFrames();
  for (auto it = frames.rbegin(); it != frames.rend(); ++it) reversed->addFrame(*it);
  reversed->setDelayPerUnit(animation_->getDelayPerUnit());
  reversed->setLoops(animation_->getLoops());
  reversed->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
  return create(reversed);
}

}  // namespace engine
