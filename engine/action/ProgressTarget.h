#pragma once

namespace engine {

// A node with a percentage to drive (the render layer's ProgressTimer), for the progress actions.
class ProgressTarget {
 public:
  virtual ~ProgressTarget() = default;
  virtual void setPercentage(float percentage) = 0;
  virtual float getPercentage() const = 0;
};

}  // namespace engine
