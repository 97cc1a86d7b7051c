/*
 * Shows one of up to three child sprites according to the item's enabled and selected state. Each
 * setter swaps its sprite through replace, and every change of picture or state ends in
 * updateImages, which alone decides what is visible.
 */
#include "engine/ui/MenuItemImage.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"

namespace engine::ui {

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, const Callback& callback,
                                     TextureResType type) {
  // No disabled picture is given here, so a disabled item made this way shows its normal one.
  return createWithSpriteFrames(Widget::frameFor(normal, type), Widget::frameFor(selected, type), nullptr, callback);
}

MenuItemImage* MenuItemImage::createWithSpriteFrames(SpriteFrame* normal, SpriteFrame* selected, SpriteFrame* disabled,
                                                     const Callback& callback) {
  MenuItemImage* item = create();
  if (!item) return nullptr;
  item->setNormalSpriteFrame(normal);
  item->setSelectedSpriteFrame(selected);
  item->setDisabledSpriteFrame(disabled);
  item->setCallback(callback);
  return item;
}

bool MenuItemImage::init() { return MenuItem::init(); }

// Removes the old sprite even when the new frame is null. The caller must store the result,
// because the old pointer is no longer valid to use.
Sprite* MenuItemImage::replace(Sprite* old, SpriteFrame* frame) {
  if (old) removeChild(old, true);
  if (!frame) return nullptr;
  Sprite* sprite = Sprite::createWithSpriteFrame(frame);
  if (!sprite) return nullptr;
  sprite->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
  addChild(sprite, -1);
  return sprite;
}

void MenuItemImage::setNormalSpriteFrame(SpriteFrame* frame) {
  normal_ = replace(normal_, frame);
  // Only the normal picture sets the size, and with it the touch area; without one the size is
  // zero.
  setContentSize(normal_ ? normal_->getContentSize() : Size::ZERO);
  updateImages();
}

void MenuItemImage::setSelectedSpriteFrame(SpriteFrame* frame) {
  selected_ = replace(selected_, frame);
  updateImages();
}

void MenuItemImage::setDisabledSpriteFrame(SpriteFrame* frame) {
  disabled_ = replace(disabled_, frame);
  updateImages();
}

void MenuItemImage::selected() {
  // The base call comes first because updateImages reads the flag it sets.
  MenuItem::selected();
  updateImages();
}

void MenuItemImage::unselected() {
  MenuItem::unselected();
  updateImages();
}

void MenuItemImage::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  updateImages();
}

void MenuItemImage::updateImages() {
  // Disabled outranks selected: an item disabled while held, with no disabled picture, goes from 2
  // to 0 and not to 1.
  int which = !isEnabled() ? 2 : isSelected() ? 1 : 0;
  if (which == 1 && !selected_) which = 0;
  if (which == 2 && !disabled_) which = 0;
  shown_ = which;
  if (normal_) normal_->setVisible(which == 0);
  if (selected_) selected_->setVisible(which == 1);
  if (disabled_) disabled_->setVisible(which == 2);
}

}  // namespace engine::ui
