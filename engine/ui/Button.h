#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {
class Label;
}

namespace engine::ui {

class FramePicture;

// A push button: a normal picture, a pressed one shown while the touch is held over it and a
// disabled one, each from a sprite frame (or an image file); an optional title label; an optional
// zoom of the pictures while pressed. Plainly it takes the normal picture's size; in nine-slice
// mode it keeps the content size set and stretches its pictures to it. Touch-enabled from the
// start; it acts (ended, then the click) only when the touch is released over it.
class Button : public Widget {
 public:
  ENGINE_CREATE_FUNC(Button)
  static Button* create(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "",
                        TextureResType type = TextureResType::LOCAL);
  bool init() override;

  void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                    TextureResType type = TextureResType::LOCAL);
  void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::LOCAL);
  void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::LOCAL);
  void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);
  void loadTextureNormal(SpriteFrame* frame);
  void loadTexturePressed(SpriteFrame* frame);
  void loadTextureDisabled(SpriteFrame* frame);

  virtual void setScale9Enabled(bool enabled);
  bool isScale9Enabled() const { return scale9_; }

  // While pressed, the pictures and title grow by the zoom scale (0.1 = 10 %).
  void setPressedActionEnabled(bool enabled) { pressedActionEnabled_ = enabled; }
  bool isPressedActionEnabled() const { return pressedActionEnabled_; }
  void setZoomScale(float scale) { zoomScale_ = scale; }
  float getZoomScale() const { return zoomScale_; }

  // The title, centred: a label child made on first use (Roboto-Regular at 20 until set).
  void setTitleText(const std::string& text);
  std::string getTitleText() const;
  void setTitleColor(const Color3B& color);
  Color3B getTitleColor() const;
  void setTitleFontSize(float size);
  float getTitleFontSize() const;
  void setTitleFontName(const std::string& fontFile);
  std::string getTitleFontName() const;
  void setTitleOutline(const Color4B& color, int width);
  // The title label (made when missing).
  Label* getTitleRenderer();
  Label* getTitleLabel() { return getTitleRenderer(); }

  Size getVirtualRendererSize() const override;
  // Which picture shows now: 0 normal, 1 pressed, 2 disabled (tests).
  int shownPicture() const { return shown_; }

 protected:
  Button() = default;
  void onPressStateChangedToNormal() override;
  void onPressStateChangedToPressed() override;
  void onPressStateChangedToDisabled() override;
  void onSizeChanged() override;

 private:
  void show(int which, bool zoom);
  void layoutPictures();

  FramePicture* normal_ = nullptr;
  FramePicture* pressed_ = nullptr;
  FramePicture* disabled_ = nullptr;
  Label* title_ = nullptr;
  bool scale9_ = false;
  bool pressedActionEnabled_ = false;
  float zoomScale_ = 0.1f;
  int shown_ = 0;
};

}  // namespace engine::ui
