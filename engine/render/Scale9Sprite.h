#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;

// A frame stretched to any content size in nine pieces: the corners keep their size, the edges
// stretch along one axis and the centre along both. The frame is split in thirds each way (no
// caller sets its own insets); a size smaller than two corners shrinks the corners to fit. Colour
// and opacity tint and fade it as a sprite.
class Scale9Sprite : public Node {
 public:
  static Scale9Sprite* create();
  static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame);
  // Null when no frame has that name in the shared cache.
  static Scale9Sprite* createWithSpriteFrameName(const std::string& name);

  bool init() override;
  bool initWithSpriteFrame(SpriteFrame* frame);
  // Keeps the content size when one was set, else takes the frame's size.
  void setSpriteFrame(SpriteFrame* frame);
  SpriteFrame* getSpriteFrame() const { return frame_; }
  // The frame's own size.
  Size getOriginalSize() const;
  void setPreferredSize(const Size& size) { setContentSize(size); }
  Size getPreferredSize() const { return getContentSize(); }

  void draw(Renderer* renderer, const AffineTransform& worldTransform) override;
  ~Scale9Sprite() override;

 protected:
  Scale9Sprite();

 private:
  SpriteFrame* frame_ = nullptr;
};

}  // namespace engine
