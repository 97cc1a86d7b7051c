#pragma once

#include "engine/base/Types.h"

namespace engine {

// One finger (or the mouse), in design coordinates: y up, origin bottom left.
class Touch {
 public:
  Touch() = default;
  explicit Touch(int id) : id_(id) {}

  int getId() const { return id_; }
  Vec2 getLocation() const { return location_; }
  Vec2 getPreviousLocation() const { return previous_; }
  Vec2 getStartLocation() const { return start_; }
  // Location minus previous location.
  Vec2 getDelta() const { return location_ - previous_; }

  // A new touch: start, previous and location all at the point.
  void setTouchInfo(int id, const Vec2& location) {
    id_ = id;
    start_ = previous_ = location_ = location;
  }
  // The touch moved (or ended) at the point.
  void moveTo(const Vec2& location) {
    previous_ = location_;
    location_ = location;
  }

 private:
  int id_ = 0;
  Vec2 location_;
  Vec2 previous_;
  Vec2 start_;
};

}  // namespace engine
