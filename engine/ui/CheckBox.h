#pragma once

#include <functional>
#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

class FramePicture;

// A box with a tick: a tap toggles it and raises selected or unselected; setSelected changes it
// quietly. dispatchSelectChangedEvent is the one place the event leaves, for subclasses to add
// to (call the base first).
class CheckBox : public Widget {
 public:
  enum class EventType { SELECTED, UNSELECTED };
  using ccCheckBoxCallback = std::function<void(Ref*, EventType)>;

  ENGINE_CREATE_FUNC(CheckBox)
  static CheckBox* create(const std::string& background, const std::string& cross,
                          TextureResType type = TextureResType::LOCAL);
  bool init() override;

  void loadTextureBackGround(const std::string& name, TextureResType type = TextureResType::LOCAL);
  void loadTextureFrontCross(const std::string& name, TextureResType type = TextureResType::LOCAL);
  void loadTextureBackGroundDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);
  void loadTextureBackGround(SpriteFrame* frame);
  void loadTextureFrontCross(SpriteFrame* frame);
  void loadTextureBackGroundDisabled(SpriteFrame* frame);

  void setSelected(bool selected);
  bool isSelected() const { return selected_; }
  void addEventListener(ccCheckBoxCallback callback) { callback_ = std::move(callback); }

  virtual void dispatchSelectChangedEvent(bool selected);

  Size getVirtualRendererSize() const override;

 protected:
  CheckBox() = default;
  void releaseUpEvent() override;
  void onPressStateChangedToNormal() override;
  void onPressStateChangedToPressed() override;
  void onPressStateChangedToDisabled() override;
  void onSizeChanged() override;

 private:
  void layoutPictures();
  FramePicture* background_ = nullptr;
  FramePicture* backgroundDisabled_ = nullptr;
  FramePicture* cross_ = nullptr;
  bool selected_ = false;
  bool disabledLook_ = false;
  ccCheckBoxCallback callback_;
};

}  // namespace engine::ui
