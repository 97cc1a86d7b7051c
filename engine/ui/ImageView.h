#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

class FramePicture;

// A picture as a widget: the base of seats and list rows, and a plain touch blocker when made
// touchable. The picture can change at run time; the widget takes its size unless nine-slice
// mode (or ignoreContentAdaptWithSize(false)) keeps the size set.
class ImageView : public Widget {
 public:
  ENGINE_CREATE_FUNC(ImageView)
  static ImageView* create(const std::string& name, TextureResType type = TextureResType::LOCAL);
  bool init() override;

  void loadTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
  void loadTexture(SpriteFrame* frame);
  SpriteFrame* getSpriteFrame() const;
  void setScale9Enabled(bool enabled);
  bool isScale9Enabled() const { return scale9_; }

  Size getVirtualRendererSize() const override;

 protected:
  ImageView() = default;
  void onSizeChanged() override;

 private:
  FramePicture* picture_ = nullptr;
  bool scale9_ = false;
};

}  // namespace engine::ui
