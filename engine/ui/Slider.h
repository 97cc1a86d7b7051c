#pragma once

#include <functional>
#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

class FramePicture;

// A bar with a ball: dragging (or touching the bar) moves the ball and raises percent-changed
// with 0..100 taken along the bar in the slider's own space, so it follows the finger inside a
// turned or scaled parent. setPercent moves the ball quietly. The progress picture covers the bar
// up to the ball.
class Slider : public Widget {
 public:
  enum class EventType { ON_PERCENTAGE_CHANGED, ON_SLIDEBALL_DOWN, ON_SLIDEBALL_UP, ON_SLIDEBALL_CANCEL };
  using ccSliderCallback = std::function<void(Ref*, EventType)>;

  ENGINE_CREATE_FUNC(Slider)
  bool init() override;

  void loadBarTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
  void loadSlidBallTextures(const std::string& normal, const std::string& pressed = "",
                            const std::string& disabled = "", TextureResType type = TextureResType::LOCAL);
  void loadSlidBallTextureNormal(const std::string& name, TextureResType type = TextureResType::LOCAL);
  void loadSlidBallTexturePressed(const std::string& name, TextureResType type = TextureResType::LOCAL);
  void loadSlidBallTextureDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);
  void loadProgressBarTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
  void loadBarTexture(SpriteFrame* frame);
  void loadSlidBallTextureNormal(SpriteFrame* frame);
  void loadSlidBallTexturePressed(SpriteFrame* frame);
  void loadSlidBallTextureDisabled(SpriteFrame* frame);
  void loadProgressBarTexture(SpriteFrame* frame);

  // Nine-slice bar and progress keep the size set.
  void setScale9Enabled(bool enabled);
  bool isScale9Enabled() const { return scale9_; }

  void setPercent(int percent);
  int getPercent() const { return percent_; }
  void setMaxPercent(int maxPercent);
  int getMaxPercent() const { return maxPercent_; }
  void addEventListener(ccSliderCallback callback) { callback_ = std::move(callback); }

  bool hitTest(const Vec2& worldPoint) const override;
  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void onTouchCancelled(Touch* touch, Event* event) override;

  Size getVirtualRendererSize() const override;
  // Where the ball's centre is, in the slider's space (tests).
  Vec2 getBallPosition() const;

  void visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags) override;

 protected:
  Slider() = default;
  void onSizeChanged() override;
  void onPressStateChangedToNormal() override;
  void onPressStateChangedToPressed() override;
  void onPressStateChangedToDisabled() override;

 private:
  int percentAt(const Vec2& worldPoint) const;
  void dragTo(const Vec2& worldPoint);
  void emit(EventType type);
  void layoutPictures();
  void showBall(int which);

  FramePicture* bar_ = nullptr;
  FramePicture* progress_ = nullptr;
  FramePicture* ball_ = nullptr;
  FramePicture* ballPressed_ = nullptr;
  FramePicture* ballDisabled_ = nullptr;
  bool scale9_ = false;
  int percent_ = 0;
  int maxPercent_ = 100;
  ccSliderCallback callback_;
};

}  // namespace engine::ui
