/*
 * Draws one picture under a clip whose width follows a percentage, so filling the bar never crops
 * or stretches the picture itself. A loaded texture supplies the size, and a size change lays the
 * picture out again. Percent and direction are only stored: visit reads them through getFilledRect
 * at each draw, so changing them needs no new layout.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>

#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/Renderer.h"
#include "engine/ui/FramePicture.h"

namespace engine::ui {

LoadingBar* LoadingBar::create(const std::string& name, TextureResType type, float percent) {
  LoadingBar* bar = create();
  if (bar) {
    bar->loadTexture(name, type);
    bar->setPercent(percent);
  }
  return bar;
}

bool LoadingBar::init() {
  if (!Widget::init()) return false;
  bar_ = FramePicture::create();
  addProtectedChild(bar_, -1);
  ignoreSize_ = true;
  return true;
}

void LoadingBar::loadTexture(const std::string& name, TextureResType type) { loadTexture(frameFor(name, type)); }

void LoadingBar::loadTexture(SpriteFrame* frame) {
  bar_->setFrame(frame);
  updateContentSizeWithTextureSize(getVirtualRendererSize());
}

void LoadingBar::setScale9Enabled(bool enabled) {
  bar_->setScale9Enabled(enabled);
  ignoreSize_ = !enabled;
  // With no custom size on either axis, the current size becomes the custom one, so there is
  // something to stretch to.
  if (enabled && customSize_.width <= 0 && customSize_.height <= 0) customSize_ = getContentSize();
  updateContentSizeWithTextureSize(getVirtualRendererSize());
}

void LoadingBar::setPercent(float percent) { percent_ = std::clamp(percent, 0.0f, 100.0f); }

Size LoadingBar::getVirtualRendererSize() const { return bar_ ? bar_->getOriginalSize() : Size::ZERO; }

void LoadingBar::onSizeChanged() {
  if (!bar_) return;
  const Size& size = getContentSize();
  bar_->setPosition(size.width / 2, size.height / 2);
  bar_->fit(size);
}

Rect LoadingBar::getFilledRect() const {
  const Size& size = getContentSize();
  float width = size.width * percent_ / 100;
  // A bar 200 wide at 25 percent shows x from 0 to 50 for LEFT, and from 150 to 200 for RIGHT.
  float x = direction_ == Direction::LEFT ? 0 : size.width - width;
  return Rect(x, 0, width, size.height);
}

void LoadingBar::visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags) {
  if (!renderer || !isVisible()) {
    Widget::visit(renderer, parentTransform, parentFlags);
    return;
  }
  // Push and pop must stay paired around the base visit, or later nodes would be drawn under this
  // clip.
  ClippingRectangleNode::pushRectangle(renderer, parentTransform * getNodeToParentTransform(), getFilledRect());
  Widget::visit(renderer, parentTransform, parentFlags);
  renderer->popClip();
}

}  // namespace engine::ui
