#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

class FramePicture;

// A bar filled to a percent, from the left or from the right.
class LoadingBar : public Widget {
 public:
  enum class Direction { LEFT, RIGHT };

  ENGINE_CREATE_FUNC(LoadingBar)
  static LoadingBar* create(const std::string& name, TextureResType type = TextureResType::LOCAL, float percent = 0);
  bool init() override;

  void loadTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
  void loadTexture(SpriteFrame* frame);
  void setScale9Enabled(bool enabled);
  void setDirection(Direction direction) { direction_ = direction; }
  Direction getDirection() const { return direction_; }
  // Clamped to 0..100.
  void setPercent(float percent);
  float getPercent() const { return percent_; }

  Size getVirtualRendererSize() const override;
  // The shown part of the bar in its own space.
  Rect getFilledRect() const;

  void visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags) override;

 protected:
  LoadingBar() = default;
  void onSizeChanged() override;

 private:
  FramePicture* bar_ = nullptr;
  Direction direction_ = Direction::LEFT;
  float percent_ = 100;
};

}  // namespace engine::ui
