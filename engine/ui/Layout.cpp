/*
 * Draws a panel's content over an optional colour layer and an optional picture, and can clip it
 * to the panel's rectangle. The setters store their values and call updateBackground, which brings
 * whichever backgrounds exist into line with the fields and the current size. A size change takes
 * the same path, so colour, opacity and size may be set in any order.
 */
#include "engine/ui/Layout.h"

#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Renderer.h"
#include "engine/ui/FramePicture.h"

namespace engine::ui {

bool Layout::init() {
  if (!Widget::init()) return false;
  setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
  return true;
}

void Layout::setBackGroundColorType(BackGroundColorType type) {
  colorType_ = type;
  // The layer exists only while the type is SOLID; a colour set before that waits in
  // backgroundColor_. At -2 it lies beneath the picture at -1.
  if (type == BackGroundColorType::SOLID && !colorLayer_) {
    colorLayer_ = LayerColor::create(Color4B(backgroundColor_, 255));
    addProtectedChild(colorLayer_, -2);
  } else if (type == BackGroundColorType::NONE && colorLayer_) {
    removeProtectedChild(colorLayer_);
    colorLayer_ = nullptr;
  }
  updateBackground();
}

void Layout::setBackGroundColor(const Color3B& color) {
  backgroundColor_ = color;
  updateBackground();
}

void Layout::setBackGroundColorOpacity(uint8_t opacity) {
  backgroundOpacity_ = opacity;
  updateBackground();
}

void Layout::setBackGroundImage(const std::string& name, TextureResType type) {
  SpriteFrame* frame = frameFor(name, type);
  if (frame) {
    setBackGroundImage(frame);
  } else {
    removeBackGroundImage();
  }
}

void Layout::setBackGroundImage(SpriteFrame* frame) {
  if (!frame) {
    removeBackGroundImage();
    return;
  }
  if (!background_) {
    background_ = FramePicture::create();
    addProtectedChild(background_, -1);
  }
  // Setting the mode before the frame lets a new FramePicture build its child once, already of the
  // right kind.
  background_->setScale9Enabled(backgroundScale9_);
  background_->setFrame(frame);
  updateBackground();
}

void Layout::setBackGroundImageScale9Enabled(bool enabled) {
  backgroundScale9_ = enabled;
  if (background_) background_->setScale9Enabled(enabled);
  updateBackground();
}

void Layout::removeBackGroundImage() {
  if (!background_) return;
  removeProtectedChild(background_);
  background_ = nullptr;
}

Size Layout::getBackGroundImageTextureSize() const { return background_ ? background_->getOriginalSize() : Size::ZERO; }

void Layout::onSizeChanged() { updateBackground(); }

void Layout::updateBackground() {
  const Size& size = getContentSize();
  if (colorLayer_) {
    colorLayer_->setContentSize(size);
    colorLayer_->setColor(backgroundColor_);
    colorLayer_->setOpacity(backgroundOpacity_);
  }
  if (background_) {
    background_->setPosition(size.width / 2, size.height / 2);
    // A zero size asks FramePicture for its natural size: without nine-slice, a 100x100 picture in
    // a 300x200 panel stays 100x100, centred at (150, 100).
    background_->fit(backgroundScale9_ ? size : Size::ZERO);
  }
}

void Layout::visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags) {
  if (!isVisible()) return;
  if (!clipping_ || !renderer) {
    Widget::visit(renderer, parentTransform, parentFlags);
    return;
  }
  const Size& size = getContentSize();
  // The rectangle is in the panel's own coordinates, so it needs the panel's full transform. The
  // push must precede the visit and be matched by popClip, or the clip would reach nodes drawn
  // later; the early returns above push nothing.
  ClippingRectangleNode::pushRectangle(renderer, parentTransform * getNodeToParentTransform(),
                                       Rect(0, 0, size.width, size.height));
  Widget::visit(renderer, parentTransform, parentFlags);
  renderer->popClip();
}

}  // namespace engine::ui
