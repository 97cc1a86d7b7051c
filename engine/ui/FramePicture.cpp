/*
 * Shows one sprite frame through a child node and keeps that child matched to the requested size.
 * A new frame or a switch of nine-slice mode discards the child and builds another, then applies
 * the last size given to fit. The frame is retained while held and released on replacement or
 * destruction.
 */
#include "engine/ui/FramePicture.h"

#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"

namespace engine::ui {

bool FramePicture::init() {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  return true;
}

FramePicture::~FramePicture() {
  if (frame_) frame_->release();
}

void FramePicture::setFrame(SpriteFrame* frame) {
  if (frame == frame_) return;
  if (frame) frame->retain();
  if (frame_) frame_->release();
  frame_ = frame;
  rebuild();
}

void FramePicture::setScale9Enabled(bool enabled) {
  if (enabled == scale9_) return;
  scale9_ = enabled;
  rebuild();
}

Size FramePicture::getOriginalSize() const {
  if (!frame_) return Size::ZERO;
  Size original = frame_->getOriginalSize();
  if (original.width <= 0 || original.height <= 0) original = frame_->getRect().size;
  return original;
}

void FramePicture::rebuild() {
  if (shown_) {
    removeChild(shown_, true);
    shown_ = nullptr;
  }
  if (frame_) {
    shown_ = scale9_ ? static_cast<Node*>(Scale9Sprite::createWithSpriteFrame(frame_))
                     : static_cast<Node*>(Sprite::createWithSpriteFrame(frame_));
    if (shown_) {
      shown_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
      addChild(shown_);
    }
  }
  fit(size_);
}

void FramePicture::fit(const Size& size) {
  size_ = size;
  Size natural = getOriginalSize();
  // One positive side is enough to take the request as it stands: 200x0 gives a box without
  // height, not the natural size.
  Size box = (size.width > 0 || size.height > 0) ? size : natural;
  Node::setContentSize(box);
  if (!shown_) return;
  shown_->setPosition(box.width / 2, box.height / 2);
  if (scale9_) {
    shown_->setScale(1);
    shown_->setContentSize(box);
  } else {
    // A 100x50 frame fitted to 200x50 gets scales 2 and 1. A natural side of zero keeps scale 1
    // instead of dividing by zero.
    shown_->setScale(natural.width > 0 ? box.width / natural.width : 1, natural.height > 0 ? box.height / natural.height : 1);
  }
}

}  // namespace engine::ui
