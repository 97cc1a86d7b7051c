#pragma once

#include <type_traits>
#include <vector>

#include "engine/action/ActionInterval.h"
#include "engine/base/RefVector.h"

namespace engine {

class FrameDisplay;
class SpriteFrame;  // engine/render/SpriteFrame.h

// A list of frames shown one after the other, `delayPerUnit` seconds each, `loops` times;
// optionally the frame shown before the animation comes back at its end. Frames are retained.
class Animation : public Ref {
 public:
  static Animation* create();
  // Any container of frame pointers (std::vector<SpriteFrame*>, RefVector<SpriteFrame>...).
  template <class Frames>
  static Animation* createWithSpriteFrames(const Frames& frames, float delayPerUnit,
                                           unsigned loops = 1) {
    Animation* animation = create();
    for (auto* frame : frames) animation->addSpriteFrame(frame);
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
  }

  template <class Frame>
  void addSpriteFrame(Frame* frame) {
    static_assert(std::is_base_of_v<Ref, Frame>, "frames are reference counted");
    addFrame(static_cast<Ref*>(frame));
  }
  void addFrame(Ref* frame);
  const RefVector<Ref>& getFrames() const { return frames_; }

  void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
  float getDelayPerUnit() const { return delayPerUnit_; }
  void setLoops(unsigned loops) { loops_ = loops; }
  unsigned getLoops() const { return loops_; }
  void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
  bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
  // frames x delay x loops.
  float getDuration() const;
  Animation* clone() const;

 private:
  RefVector<Ref> frames_;
  float delayPerUnit_ = 0;
  unsigned loops_ = 1;
  bool restoreOriginalFrame_ = false;
};

// Plays an animation on a FrameDisplay node (a sprite): the duration is split evenly between
// the frames; with restore-original, the frame shown before comes back when it ends or stops.
// On any other node it only takes its time.
class Animate : public ActionInterval {
 public:
  static Animate* create(Animation* animation);
  ~Animate() override;

  bool initWithAnimation(Animation* animation);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
  Animate* clone() const override;
  Animate* reverse() const override;
  Animation* getAnimation() const { return animation_; }

 private:
  Animation* animation_ = nullptr;
  FrameDisplay* display_ = nullptr;
  Ref* originalFrame_ = nullptr;
  long shownIndex_ = -1;
};

}  // namespace engine
