/*
 * Wraps one FramePicture as a widget, offering the picture's original size to the widget whenever
 * the frame or the nine-slice mode changes, while onSizeChanged centres and fits the picture to
 * the resulting size.
 */
#include "engine/ui/ImageView.h"

#include "engine/ui/FramePicture.h"

namespace engine::ui {

ImageView* ImageView::create(const std::string& name, TextureResType type) {
  ImageView* view = create();
  if (view) view->loadTexture(name, type);
  return view;
}

bool ImageView::init() {
  if (!Widget::init()) return false;
  picture_ = FramePicture::create();
  addProtectedChild(picture_, -1);
  ignoreSize_ = true;
  return true;
}

void ImageView::loadTexture(const std::string& name, TextureResType type) { loadTexture(frameFor(name, type)); }

void ImageView::loadTexture(SpriteFrame* frame) {
  picture_->setFrame(frame);
  updateContentSizeWithTextureSize(getVirtualRendererSize());
}

SpriteFrame* ImageView::getSpriteFrame() const { return picture_->getFrame(); }

void ImageView::setScale9Enabled(bool enabled) {
  scale9_ = enabled;
  picture_->setScale9Enabled(enabled);
  ignoreSize_ = !enabled;
  // Nine-slice mode stops following the picture, so it needs a size to keep. If neither custom
  // side is positive, the present one, say 80x40, is recorded before the update below.
  if (enabled && customSize_.width <= 0 && customSize_.height <= 0) customSize_ = getContentSize();
  updateContentSizeWithTextureSize(getVirtualRendererSize());
}

Size ImageView::getVirtualRendererSize() const { return picture_ ? picture_->getOriginalSize() : Size::ZERO; }

void ImageView::onSizeChanged() {
  if (!picture_) return;
  const Size& size = getContentSize();
  picture_->setPosition(size.width / 2, size.height / 2);
  picture_->fit(size);
}

}  // namespace engine::ui
