#pragma once

#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Types.h"

namespace engine {

class ProgressTarget;

// An action over a duration. step(dt) adds dt to the elapsed time and applies
// update(elapsed / duration); a duration of 0 or less completes on the first step.
// Users subclass it: override startWithTarget (calling the base first), update(t), and clone;
// reverse and stop where they mean something.
class ActionInterval : public FiniteTimeAction {
 public:
  bool initWithDuration(float duration);

  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override;
  ActionInterval* clone() const override = 0;
  ActionInterval* reverse() const override { return nullptr; }

  float getElapsed() const { return static_cast<float>(elapsed_); }
  // Time stepped past the end (what a repeat hands on to its next round).
  double getOvershoot() const;

 protected:
  double elapsed_ = 0;
};

// ---- composites ---------------------------------------------------------------------------------

// Runs its actions one after the other; lasts the sum of their durations. Time left over when a
// step finishes passes to the next, and zero-length steps complete (and start their successor)
// within the same step, so a chain ends on time at any frame rate. Null arguments are skipped.
class Sequence : public ActionInterval {
 public:
  template <class... More>
  static Sequence* create(FiniteTimeAction* first, More... more) {
    return createWithVector({first, static_cast<FiniteTimeAction*>(more)...});
  }
  static Sequence* createWithVector(const std::vector<FiniteTimeAction*>& actions);
  ~Sequence() override;

  bool initWithActions(const std::vector<FiniteTimeAction*>& actions);
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  void update(float t) override;
  void stop() override;
  Sequence* clone() const override;
  Sequence* reverse() const override;

 private:
  void advanceTo(double time);
  std::vector<FiniteTimeAction*> actions_;
  std::vector<double> ends_;  // running sum of durations
  size_t current_ = 0;
  bool currentStarted_ = false;
};

// Runs its actions together; lasts as long as the longest.
class Spawn : public ActionInterval {
 public:
  template <class... More>
  static Spawn* create(FiniteTimeAction* first, More... more) {
    return createWithVector({first, static_cast<FiniteTimeAction*>(more)...});
  }
  static Spawn* createWithVector(const std::vector<FiniteTimeAction*>& actions);
  ~Spawn() override;

  bool initWithActions(const std::vector<FiniteTimeAction*>& actions);
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  void update(float t) override;
  void stop() override;
  Spawn* clone() const override;
  Spawn* reverse() const override;

 private:
  void advanceTo(double time);
  std::vector<FiniteTimeAction*> actions_;
  std::vector<bool> finished_;
};

// Runs the action `times` times back to back.
class Repeat : public ActionInterval {
 public:
  static Repeat* create(FiniteTimeAction* action, unsigned times);
  ~Repeat() override;

  bool initWithAction(FiniteTimeAction* action, unsigned times);
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  void update(float t) override;
  void stop() override;
  bool isDone() const override;
  Repeat* clone() const override;
  Repeat* reverse() const override;
  FiniteTimeAction* getInnerAction() const { return inner_; }

 private:
  void advanceTo(double time);
  FiniteTimeAction* inner_ = nullptr;
  unsigned times_ = 0;
  unsigned completed_ = 0;
  bool innerStarted_ = false;
};

// Runs the action again and again, handing each round's overshoot to the next; never done.
class RepeatForever : public ActionInterval {
 public:
  static RepeatForever* create(ActionInterval* action);
  ~RepeatForever() override;

  bool initWithAction(ActionInterval* action);
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  void stop() override;
  bool isDone() const override { return false; }
  // Clones the inner action too.
  RepeatForever* clone() const override;
  RepeatForever* reverse() const override;
  ActionInterval* getInnerAction() const { return inner_; }

 private:
  ActionInterval* inner_ = nullptr;
};

// ---- timing -------------------------------------------------------------------------------------

// Waits; a delay of 0 or less completes at once.
class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float duration);
  void update(float) override {}
  DelayTime* clone() const override;
  DelayTime* reverse() const override;
};

// ---- position -----------------------------------------------------------------------------------

// Moves by a delta from where the node is when the action starts. Moves add up: a position
// change made meanwhile (another move, a drag) is kept and the move continues from there.
class MoveBy : public ActionInterval {
 public:
  static MoveBy* create(float duration, const Vec2& delta);
  bool initWithDuration(float duration, const Vec2& delta);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  MoveBy* clone() const override;
  MoveBy* reverse() const override;

 protected:
  Vec2 delta_;
  Vec2 startPosition_;
  Vec2 previousPosition_;
};

// Moves to a point and ends exactly on it (unless something else moved the node meanwhile).
class MoveTo : public MoveBy {
 public:
  static MoveTo* create(float duration, const Vec2& position);
  bool initWithDuration(float duration, const Vec2& position);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  MoveTo* clone() const override;
  MoveTo* reverse() const override { return nullptr; }

 private:
  Vec2 end_;
  Vec2 initialStart_;
};

// `jumps` hops of the given height while moving by the delta; back on the line after each hop.
class JumpBy : public ActionInterval {
 public:
  static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
  bool initWithDuration(float duration, const Vec2& delta, float height, int jumps);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  JumpBy* clone() const override;
  JumpBy* reverse() const override;

 protected:
  Vec2 delta_;
  float height_ = 0;
  int jumps_ = 1;
  Vec2 startPosition_;
  Vec2 previousPosition_;
};

class JumpTo : public JumpBy {
 public:
  static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
  bool initWithDuration(float duration, const Vec2& position, float height, int jumps);
  void startWithTarget(Node* target) override;
  JumpTo* clone() const override;
  JumpTo* reverse() const override { return nullptr; }

 private:
  Vec2 end_;
};

struct BezierConfig {
  Vec2 controlPoint_1;
  Vec2 controlPoint_2;
  Vec2 endPosition;
};

// A cubic Bezier path; the points are relative to the start.
class BezierBy : public ActionInterval {
 public:
  static BezierBy* create(float duration, const BezierConfig& config);
  bool initWithDuration(float duration, const BezierConfig& config);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  BezierBy* clone() const override;
  BezierBy* reverse() const override;

 protected:
  BezierConfig config_;
  Vec2 startPosition_;
  Vec2 previousPosition_;
};

// A cubic Bezier path through absolute control points to an absolute end.
class BezierTo : public BezierBy {
 public:
  static BezierTo* create(float duration, const BezierConfig& config);
  bool initWithDuration(float duration, const BezierConfig& config);
  void startWithTarget(Node* target) override;
  BezierTo* clone() const override;
  BezierTo* reverse() const override { return nullptr; }

 private:
  BezierConfig absolute_;
};

class Place;  // instant, ActionInstant.h

// ---- scale --------------------------------------------------------------------------------------

class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float duration, float scale);
  static ScaleTo* create(float duration, float scaleX, float scaleY);
  bool initWithDuration(float duration, float scaleX, float scaleY);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  ScaleTo* clone() const override;
  ScaleTo* reverse() const override { return nullptr; }

 protected:
  float startX_ = 1, startY_ = 1;
  float endX_ = 1, endY_ = 1;
  float deltaX_ = 0, deltaY_ = 0;
  float finalX_ = 1, finalY_ = 1;
};

// Multiplies the start scale.
class ScaleBy : public ScaleTo {
 public:
  static ScaleBy* create(float duration, float scale);
  static ScaleBy* create(float duration, float scaleX, float scaleY);
  void startWithTarget(Node* target) override;
  ScaleBy* clone() const override;
  ScaleBy* reverse() const override;
};

// ---- rotation -----------------------------------------------------------------------------------

// Turns to an angle the shorter way, from the start angle taken modulo 360 (so "to 180, then to
// 360", repeated, keeps turning one way).
class RotateTo : public ActionInterval {
 public:
  static RotateTo* create(float duration, float degrees);
  bool initWithDuration(float duration, float degrees);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  RotateTo* clone() const override;
  RotateTo* reverse() const override { return nullptr; }

 private:
  float destination_ = 0;
  float start_ = 0;
  float diff_ = 0;
};

class RotateBy : public ActionInterval {
 public:
  static RotateBy* create(float duration, float degrees);
  bool initWithDuration(float duration, float degrees);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  RotateBy* clone() const override;
  RotateBy* reverse() const override;

 private:
  float delta_ = 0;
  float start_ = 0;
};

// ---- look ---------------------------------------------------------------------------------------

// Node opacity from its value at the start to the given one (cascades where the node does).
class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float duration, uint8_t opacity);
  bool initWithDuration(float duration, uint8_t opacity);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  FadeTo* clone() const override;
  FadeTo* reverse() const override;

 protected:
  uint8_t to_ = 255;
  uint8_t from_ = 255;
};

class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float duration);
  FadeIn* clone() const override;
  FadeTo* reverse() const override;
};

class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float duration);
  FadeOut* clone() const override;
  FadeTo* reverse() const override;
};

class TintTo : public ActionInterval {
 public:
  static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
  static TintTo* create(float duration, const Color3B& color);
  bool initWithDuration(float duration, const Color3B& color);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  TintTo* clone() const override;
  TintTo* reverse() const override { return nullptr; }

 private:
  Color3B to_;
  Color3B from_;
};

class TintBy : public ActionInterval {
 public:
  static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
  bool initWithDuration(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  TintBy* clone() const override;
  TintBy* reverse() const override;

 private:
  int16_t deltaR_ = 0, deltaG_ = 0, deltaB_ = 0;
  int16_t fromR_ = 0, fromG_ = 0, fromB_ = 0;
};

// ---- flips and progress -------------------------------------------------------------------------

// A turn about the vertical axis, for card flips: the node's flip angle goes from angleZ to
// angleZ + deltaAngleZ, drawn as the X scale times |cos angle|. Radius and the X angles are
// accepted for the familiar signature and have no 2D effect. A zero duration with all zero
// resets the flip.
class OrbitFlip : public ActionInterval {
 public:
  static OrbitFlip* create(float duration, float radius, float deltaRadius, float angleZ,
                           float deltaAngleZ, float angleX, float deltaAngleX);
  bool initWithDuration(float duration, float radius, float deltaRadius, float angleZ,
                        float deltaAngleZ, float angleX, float deltaAngleX);
  void update(float t) override;
  OrbitFlip* clone() const override;
  OrbitFlip* reverse() const override;

 private:
  float radius_ = 0, deltaRadius_ = 0;
  float angleZ_ = 0, deltaAngleZ_ = 0;
  float angleX_ = 0, deltaAngleX_ = 0;
};

// Drives a ProgressTarget's percentage from one value to another. On a node that is not a
// ProgressTarget it does nothing but take its time.
class ProgressFromTo : public ActionInterval {
 public:
  static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
  bool initWithDuration(float duration, float fromPercentage, float toPercentage);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  ProgressFromTo* clone() const override;
  ProgressFromTo* reverse() const override;

 private:
  float from_ = 0, to_ = 100;
  ProgressTarget* progress_ = nullptr;
};

// From the target's percentage at the start to the given one.
class ProgressTo : public ActionInterval {
 public:
  static ProgressTo* create(float duration, float toPercentage);
  bool initWithDuration(float duration, float toPercentage);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  ProgressTo* clone() const override;

 private:
  float from_ = 0, to_ = 100;
  ProgressTarget* progress_ = nullptr;
};

}  // namespace engine
