#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class Texture;

// One picture of a sheet: a rectangle of a texture, possibly stored turned a quarter clockwise
// (rotated), trimmed of its transparent border (offset and original size say where the trimmed
// rectangle sits in the untrimmed picture). Holds its texture.
class SpriteFrame : public Ref {
 public:
  // rect: the untrimmed-orientation size of the trimmed picture at its place in the texture (for
  // a rotated frame the texture area is rect.height wide and rect.width high). Autoreleased.
  static SpriteFrame* create(Texture* texture, const Rect& rect, bool rotated = false,
                             const Vec2& offset = Vec2::ZERO, const Size& originalSize = Size::ZERO);
  // The whole texture.
  static SpriteFrame* createWithTexture(Texture* texture);

  Texture* getTexture() const { return texture_; }
  void setTexture(Texture* texture);
  const Rect& getRect() const { return rect_; }
  void setRect(const Rect& rect) { rect_ = rect; }
  bool isRotated() const { return rotated_; }
  void setRotated(bool rotated) { rotated_ = rotated; }
  const Vec2& getOffset() const { return offset_; }
  void setOffset(const Vec2& offset) { offset_ = offset; }
  const Size& getOriginalSize() const { return originalSize_; }
  void setOriginalSize(const Size& size) { originalSize_ = size; }

  // Texture coordinates (pixels, y down) of the point (nx, ny) of the trimmed picture, both 0..1
  // with y up, whatever the rotation.
  Vec2 texCoord(float nx, float ny) const;

  SpriteFrame* clone() const;
  ~SpriteFrame() override;

 private:
  SpriteFrame() = default;
  Texture* texture_ = nullptr;
  Rect rect_;
  bool rotated_ = false;
  Vec2 offset_;
  Size originalSize_;
};

}  // namespace engine
