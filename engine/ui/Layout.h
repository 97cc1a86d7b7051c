#pragma once

#include "engine/ui/Widget.h"

namespace engine {
class LayerColor;
}

namespace engine::ui {

class FramePicture;

// A panel: a sized widget with an optional solid background colour (with an opacity of its own,
// so a black 200 dimmer fades its content nothing), an optional background picture and optional
// rectangle clipping of its content, which follows the panel's transform. Touch-enabled, it takes
// and swallows every touch inside it while visible: the screens use it as a touch blocker.
class Layout : public Widget {
 public:
  enum class BackGroundColorType { NONE, SOLID };

  ENGINE_CREATE_FUNC(Layout)
  bool init() override;

  void setBackGroundColorType(BackGroundColorType type);
  BackGroundColorType getBackGroundColorType() const { return colorType_; }
  void setBackGroundColor(const Color3B& color);
  const Color3B& getBackGroundColor() const { return backgroundColor_; }
  void setBackGroundColorOpacity(uint8_t opacity);
  uint8_t getBackGroundColorOpacity() const { return backgroundOpacity_; }

  // Centred at its own size, or stretched over the panel as a nine-slice.
  void setBackGroundImage(const std::string& name, TextureResType type = TextureResType::LOCAL);
  void setBackGroundImage(SpriteFrame* frame);
  void setBackGroundImageScale9Enabled(bool enabled);
  bool isBackGroundImageScale9Enabled() const { return backgroundScale9_; }
  void removeBackGroundImage();
  Size getBackGroundImageTextureSize() const;

  virtual void setClippingEnabled(bool enabled) { clipping_ = enabled; }
  bool isClippingEnabled() const { return clipping_; }

  void visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags) override;

 protected:
  Layout() = default;
  void onSizeChanged() override;

 private:
  void updateBackground();

  BackGroundColorType colorType_ = BackGroundColorType::NONE;
  Color3B backgroundColor_ = Color3B::WHITE;
  uint8_t backgroundOpacity_ = 255;
  bool backgroundScale9_ = false;
  bool clipping_ = false;
  LayerColor* colorLayer_ = nullptr;
  FramePicture* background_ = nullptr;
};

}  // namespace engine::ui
