/*
 * Builds autoreleased frames that each hold a reference to their texture, and turns a point of the
 * upright picture into texture pixels whether or not the sheet stores it turned.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/Texture.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect, bool rotated,
                                 const Vec2& offset, const Size& originalSize) {
  auto* frame = new SpriteFrame;
  frame->setTexture(texture);
  frame->rect_ = rect;
  frame->rotated_ = rotated;
  frame->offset_ = offset;
  frame->originalSize_ =
      (originalSize.width > 0 || originalSize.height > 0) ? originalSize : rect.size;
  frame->autorelease();
  return frame;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture) {
  Rect rect;
  if (texture) rect = Rect(0, 0, static_cast<float>(texture->pixelsWide()),
                           static_cast<float>(texture->pixelsHigh()));
  return create(texture, rect);
}

void SpriteFrame::setTexture(Texture* texture) {
  if (texture == texture_) return;
  if (texture) texture->retain();
  if (texture_) texture_->release();
  texture_ = texture;
}

Vec2 SpriteFrame::texCoord(float nx, float ny) const {
  const float x = rect_.origin.x, y = rect_.origin.y;
  const float w = rect_.size.width, h = rect_.size.height;
  // For rect (10, 20, 30, 40) the corner (0, 0) maps to (10, 60) when upright, as y is turned
  // over. Rotated, the area is 40 wide and 30 high, and the same corner maps to (10, 20), with (1,
  // 0) at (10, 50).
  if (!rotated_) return {x + nx * w, y + (1 - ny) * h};
  // Stored a quarter turn clockwise: the picture's left edge is the area's top edge, its bottom
  // edge the area's left edge.
  return {x + ny * h, y + nx * w};
}

SpriteFrame* SpriteFrame::clone() const {
  return create(texture_, rect_, rotated_, offset_, originalSize_);
}

SpriteFrame::~SpriteFrame() {
  if (texture_) texture_->release();
}

}  // namespace engine
