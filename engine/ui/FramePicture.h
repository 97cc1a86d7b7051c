#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Scale9Sprite;
class Sprite;
class SpriteFrame;
}  // namespace engine

namespace engine::ui {

// One picture of a widget (a button's normal face, a slider's bar): a sprite frame shown as a
// plain sprite, or as a nine-slice when stretched. The widget sizes it; a plain picture scales to
// the size, a nine-slice keeps its corners. Without a frame it draws nothing.
class FramePicture : public Node {
 public:
  ENGINE_CREATE_FUNC(FramePicture)
  bool init() override;

  void setFrame(SpriteFrame* frame);
  SpriteFrame* getFrame() const { return frame_; }
  bool hasFrame() const { return frame_ != nullptr; }
  void setScale9Enabled(bool enabled);
  bool isScale9Enabled() const { return scale9_; }
  // The frame's untrimmed size; zero without a frame.
  Size getOriginalSize() const;
  // Shows the picture filling `size` (its natural size when zero), centred on the position.
  void fit(const Size& size);

  ~FramePicture() override;

 protected:
  FramePicture() = default;

 private:
  void rebuild();
  SpriteFrame* frame_ = nullptr;
  bool scale9_ = false;
  Size size_;
  Node* shown_ = nullptr;  // Sprite or Scale9Sprite child
};

}  // namespace engine::ui
