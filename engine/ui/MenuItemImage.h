#pragma once

#include <string>

#include "engine/ui/MenuItem.h"
#include "engine/ui/Widget.h"

namespace engine {
class Sprite;
}

namespace engine::ui {

// A menu item of pictures: the normal one, the selected one while held (else the normal), and a
// disabled one (else the normal). The item takes the normal picture's size.
class MenuItemImage : public MenuItem {
 public:
  ENGINE_CREATE_FUNC(MenuItemImage)
  static MenuItemImage* create(const std::string& normal, const std::string& selected, const Callback& callback,
                               TextureResType type = TextureResType::LOCAL);
  static MenuItemImage* createWithSpriteFrames(SpriteFrame* normal, SpriteFrame* selected, SpriteFrame* disabled,
                                               const Callback& callback);
  bool init() override;

  void setNormalSpriteFrame(SpriteFrame* frame);
  void setSelectedSpriteFrame(SpriteFrame* frame);
  void setDisabledSpriteFrame(SpriteFrame* frame);

  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;
  // 0 normal, 1 selected, 2 disabled (tests).
  int shownPicture() const { return shown_; }

 protected:
  MenuItemImage() = default;

 private:
  Sprite* replace(Sprite* old, SpriteFrame* frame);
  void updateImages();
  Sprite* normal_ = nullptr;
  Sprite* selected_ = nullptr;
  Sprite* disabled_ = nullptr;
  int shown_ = 0;
};

}  // namespace engine::ui
