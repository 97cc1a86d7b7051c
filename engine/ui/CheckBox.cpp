/*
 * Draws a box, an optional disabled box and a tick as stacked pictures, and flips the tick on
 * release. The selection and the press state are kept apart: setSelected() touches only the tick,
 * while the press-state hooks choose only between the two boxes. As in the button, loading a
 * picture may change the size, and onSizeChanged() then lays the pictures out again.
 */
#include "engine/ui/CheckBox.h"

#include "engine/ui/FramePicture.h"

namespace engine::ui {

CheckBox* CheckBox::create(const std::string& background, const std::string& cross, TextureResType type) {
  CheckBox* box = create();
  if (box) {
    box->loadTextureBackGround(background, type);
    box->loadTextureFrontCross(cross, type);
  }
  return box;
}

bool CheckBox::init() {
  if (!Widget::init()) return false;
  background_ = FramePicture::create();
  backgroundDisabled_ = FramePicture::create();
  cross_ = FramePicture::create();
  addProtectedChild(background_, -2);
  addProtectedChild(backgroundDisabled_, -2);
  addProtectedChild(cross_, -1);
  ignoreSize_ = true;
  setTouchEnabled(true);
  // Needs cross_ to exist, and hides the tick to match the unselected start.
  setSelected(false);
  return true;
}

void CheckBox::loadTextureBackGround(const std::string& name, TextureResType type) { loadTextureBackGround(frameFor(name, type)); }
void CheckBox::loadTextureFrontCross(const std::string& name, TextureResType type) { loadTextureFrontCross(frameFor(name, type)); }
void CheckBox::loadTextureBackGroundDisabled(const std::string& name, TextureResType type) {
  loadTextureBackGroundDisabled(frameFor(name, type));
}

void CheckBox::loadTextureBackGround(SpriteFrame* frame) {
  background_->setFrame(frame);
  updateContentSizeWithTextureSize(getVirtualRendererSize());
}

void CheckBox::loadTextureFrontCross(SpriteFrame* frame) {
  cross_->setFrame(frame);
  // The tick gives the size only while the background has no frame; otherwise it is just centred
  // on the box.
  if (!background_->hasFrame()) updateContentSizeWithTextureSize(getVirtualRendererSize());
  layoutPictures();
}

void CheckBox::loadTextureBackGroundDisabled(SpriteFrame* frame) {
  backgroundDisabled_->setFrame(frame);
  layoutPictures();
  updateState();
}

// Zero before init(). A background with either a width or a height wins over the tick.
Size CheckBox::getVirtualRendererSize() const {
  if (!background_) return Size::ZERO;
  Size size = background_->getOriginalSize();
  return (size.width > 0 || size.height > 0) ? size : cross_->getOriginalSize();
}

void CheckBox::onSizeChanged() { layoutPictures(); }

void CheckBox::layoutPictures() {
  if (!background_) return;
  const Size& size = getContentSize();
  for (FramePicture* picture : {background_, backgroundDisabled_}) {
    picture->setPosition(size.width / 2, size.height / 2);
    picture->fit(size);
  }
  // The tick keeps its own size, centred on the box.
  cross_->setPosition(size.width / 2, size.height / 2);
  cross_->fit(Size::ZERO);
}

// Does not call the callback, so setting the state from code stays silent; only releaseUpEvent()
// reports a change here.
void CheckBox::setSelected(bool selected) {
  selected_ = selected;
  cross_->setVisible(selected);
}

// The base class handles the release first, with the old selection still in place. The flip comes
// before the dispatch, so the callback finds the new state already set.
void CheckBox::releaseUpEvent() {
  Widget::releaseUpEvent();
  setSelected(!selected_);
  dispatchSelectChangedEvent(selected_);
}

void CheckBox::dispatchSelectChangedEvent(bool selected) {
  if (callback_) {
    // Calls a copy, so a callback that replaces or clears callback_ does not destroy the function
    // while it runs.
    auto callback = callback_;
    callback(this, selected ? EventType::SELECTED : EventType::UNSELECTED);
  }
}

void CheckBox::onPressStateChangedToNormal() {
  disabledLook_ = false;
  background_->setVisible(true);
  backgroundDisabled_->setVisible(false);
}

// There is no pressed picture, so a pressed box looks like a normal one.
void CheckBox::onPressStateChangedToPressed() { onPressStateChangedToNormal(); }

void CheckBox::onPressStateChangedToDisabled() {
  // Without a disabled picture of its own, the box keeps showing the normal background.
  bool own = backgroundDisabled_->hasFrame();
  disabledLook_ = true;
  background_->setVisible(!own);
  backgroundDisabled_->setVisible(own);
}

}  // namespace engine::ui
