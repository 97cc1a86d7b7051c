#pragma once

#include "engine/action/ProgressTarget.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;

// Shows part of a sprite's picture by a percentage: a radial sweep from twelve o'clock
// (clockwise, or counter-clockwise when reversed) about the midpoint, or a bar growing from the
// midpoint along the change rate's axes (midpoint (0, 0) with rate (1, 0): left to right). The
// sprite is drawn through the timer, in the timer's place, tinted by both colours; the progress
// actions drive the percentage.
class ProgressTimer : public Node, public ProgressTarget {
 public:
  enum class Type { RADIAL, BAR };

  // Null without a sprite.
  static ProgressTimer* create(Sprite* sprite);
  bool initWithSprite(Sprite* sprite);

  void setSprite(Sprite* sprite);
  Sprite* getSprite() const { return sprite_; }
  void setType(Type type) { type_ = type; }
  Type getType() const { return type_; }
  // Clamped to 0..100.
  void setPercentage(float percentage) override;
  float getPercentage() const override { return percentage_; }
  void setReverseDirection(bool reverse) { reverse_ = reverse; }
  void setReverseProgress(bool reverse) { reverse_ = reverse; }
  bool isReverseDirection() const { return reverse_; }
  // Both 0..1 of the picture.
  void setMidpoint(const Vec2& midpoint);
  const Vec2& getMidpoint() const { return midpoint_; }
  void setBarChangeRate(const Vec2& rate);
  const Vec2& getBarChangeRate() const { return barChangeRate_; }

  // The shown part as a polygon (a fan from its first point for radial, a rectangle for bar) in
  // 0..1 picture coordinates; empty at 0 %.
  std::vector<Vec2> shownPolygon() const;

  void draw(Renderer* renderer, const AffineTransform& worldTransform) override;
  ~ProgressTimer() override;

 protected:
  ProgressTimer();

 private:
  Sprite* sprite_ = nullptr;
  Type type_ = Type::RADIAL;
  float percentage_ = 0;
  bool reverse_ = false;
  Vec2 midpoint_{0.5f, 0.5f};
  Vec2 barChangeRate_{1, 1};
};

}  // namespace engine
