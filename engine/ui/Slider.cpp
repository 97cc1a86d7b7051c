/*
 * Maps a finger's position along a bar to a whole number from 0 to maxPercent_, and draws the bar,
 * a progress picture clipped at the ball, and one of three ball pictures. Touches go through
 * dragTo, which converts the point with percentAt, stores the value and reports it. percent_ is
 * the one source of position: getBallPosition derives from it the ball's place, the clip's edge
 * and the ball's touch area.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Touch.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/Renderer.h"
#include "engine/ui/FramePicture.h"

namespace engine::ui {

bool Slider::init() {
  if (!Widget::init()) return false;
  bar_ = FramePicture::create();
  progress_ = FramePicture::create();
  ball_ = FramePicture::create();
  ballPressed_ = FramePicture::create();
  ballDisabled_ = FramePicture::create();
  addProtectedChild(bar_, -3);
  addProtectedChild(progress_, -2);
  addProtectedChild(ball_, -1);
  addProtectedChild(ballPressed_, -1);
  addProtectedChild(ballDisabled_, -1);
  ignoreSize_ = true;
  setTouchEnabled(true);
  // Needs all three ball pictures to exist, and leaves only the normal one visible.
  showBall(0);
  return true;
}

void Slider::loadBarTexture(const std::string& name, TextureResType type) { loadBarTexture(frameFor(name, type)); }
void Slider::loadSlidBallTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                                  TextureResType type) {
  loadSlidBallTextureNormal(normal, type);
  loadSlidBallTexturePressed(pressed, type);
  loadSlidBallTextureDisabled(disabled, type);
}
void Slider::loadSlidBallTextureNormal(const std::string& name, TextureResType type) {
  loadSlidBallTextureNormal(frameFor(name, type));
}
void Slider::loadSlidBallTexturePressed(const std::string& name, TextureResType type) {
  loadSlidBallTexturePressed(frameFor(name, type));
}
void Slider::loadSlidBallTextureDisabled(const std::string& name, TextureResType type) {
  loadSlidBallTextureDisabled(frameFor(name, type));
}
void Slider::loadProgressBarTexture(const std::string& name, TextureResType type) {
  loadProgressBarTexture(frameFor(name, type));
}

void Slider::loadBarTexture(SpriteFrame* frame) {
  bar_->setFrame(frame);
  // The bar's picture alone gives the slider its size; the progress and ball pictures are laid out
  // within it.
  updateContentSizeWithTextureSize(getVirtualRendererSize());
}

void Slider::loadSlidBallTextureNormal(SpriteFrame* frame) {
  ball_->setFrame(frame);
  layoutPictures();
  updateState();
}

void Slider::loadSlidBallTexturePressed(SpriteFrame* frame) {
  ballPressed_->setFrame(frame);
  layoutPictures();
  updateState();
}

void Slider::loadSlidBallTextureDisabled(SpriteFrame* frame) {
  ballDisabled_->setFrame(frame);
  layoutPictures();
  updateState();
}

void Slider::loadProgressBarTexture(SpriteFrame* frame) {
  progress_->setFrame(frame);
  layoutPictures();
}

void Slider::setScale9Enabled(bool enabled) {
  scale9_ = enabled;
  bar_->setScale9Enabled(enabled);
  progress_->setScale9Enabled(enabled);
  ignoreSize_ = !enabled;
  // Without a custom size on either axis, the current size is adopted before the pictures are
  // stretched.
  if (enabled && customSize_.width <= 0 && customSize_.height <= 0) customSize_ = getContentSize();
  updateContentSizeWithTextureSize(getVirtualRendererSize());
}

Size Slider::getVirtualRendererSize() const { return bar_ ? bar_->getOriginalSize() : Size::ZERO; }

void Slider::onSizeChanged() { layoutPictures(); }

Vec2 Slider::getBallPosition() const {
  const Size& size = getContentSize();
  // The ball's centre travels the full width: 30 of 120 on a bar 200 wide puts it at x 50.
  return {maxPercent_ > 0 ? size.width * static_cast<float>(percent_) / static_cast<float>(maxPercent_) : 0,
          size.height / 2};
}

void Slider::layoutPictures() {
  if (!bar_) return;
  const Size& size = getContentSize();
  // The progress picture is laid out over the whole bar like the bar itself; how much of it shows
  // is decided in visit.
  for (FramePicture* picture : {bar_, progress_}) {
    picture->setPosition(size.width / 2, size.height / 2);
    picture->fit(size);
  }
  Vec2 ball = getBallPosition();
  for (FramePicture* picture : {ball_, ballPressed_, ballDisabled_}) {
    picture->setPosition(ball);
    picture->fit(Size::ZERO);
  }
}

void Slider::visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags) {
  // The progress picture shows from the bar's start to the ball: drawn under a clip, which
  // needs no cropped copy of its frame.
  if (!renderer || !isVisible() || !progress_->hasFrame()) {
    Widget::visit(renderer, parentTransform, parentFlags);
    return;
  }
  FramePicture* over[] = {progress_, ball_, ballPressed_, ballDisabled_};
  // The four pictures are hidden while the base class draws the rest, because progress needs a
  // clip of its own and the ball must come after it. Their visibility is saved first, so the
  // choice made by showBall survives.
  bool shown[4];
  for (int i = 0; i < 4; ++i) {
    shown[i] = over[i]->isVisible();
    over[i]->setVisible(false);
  }
  Widget::visit(renderer, parentTransform, parentFlags);
  for (int i = 0; i < 4; ++i) {
    over[i]->setVisible(shown[i]);
    over[i]->updateDisplayedOpacity(getDisplayedOpacity());
    over[i]->updateDisplayedColor(getDisplayedColor());
  }
  // The pictures are visited directly here, so they need the slider's own transform already
  // applied to the parent's.
  AffineTransform world = parentTransform * getNodeToParentTransform();
  const Size& size = getContentSize();
  ClippingRectangleNode::pushRectangle(renderer, world, Rect(0, 0, getBallPosition().x, size.height));
  progress_->visit(renderer, world, parentFlags);
  renderer->popClip();
  // The ball over the progress.
  for (int i = 1; i < 4; ++i) over[i]->visit(renderer, world, parentFlags);
}

void Slider::setPercent(int percent) {
  // Reports nothing: ON_PERCENTAGE_CHANGED is sent from dragTo, so setting the value in code
  // doesn't call the listener.
  percent_ = std::clamp(percent, 0, maxPercent_);
  layoutPictures();
}

void Slider::setMaxPercent(int maxPercent) {
  // A maximum of at least 1 keeps the clamp's range valid. Storing the value again then brings it
  // within the new limit: 80 becomes 50 when the maximum drops to 50.
  maxPercent_ = std::max(1, maxPercent);
  setPercent(percent_);
}

bool Slider::hitTest(const Vec2& worldPoint) const {
  // The bar, or the ball where it stands out of the bar.
  if (Widget::hitTest(worldPoint)) return true;
  // The normal ball's size is used whichever ball is showing. With a ball 40 wide at value 0,
  // touches count from x -20, left of the bar.
  const FramePicture* ball = ball_->hasFrame() ? ball_ : nullptr;
  if (!ball) return false;
  Vec2 local = convertToNodeSpace(worldPoint);
  Size ballSize = ball->getOriginalSize();
  Vec2 centre = getBallPosition();
  return Rect(centre.x - ballSize.width / 2, centre.y - ballSize.height / 2, ballSize.width, ballSize.height)
      .containsPoint(local);
}

int Slider::percentAt(const Vec2& worldPoint) const {
  float width = getContentSize().width;
  // With no width there is nothing to measure against, so the value stays and dragTo sees no
  // change.
  if (width <= 0) return percent_;
  float fraction = convertToNodeSpace(worldPoint).x / width;
  // On a bar 200 wide with a maximum of 100, x 130 gives 65. A finger beyond either end gives 0 or
  // the maximum.
  return static_cast<int>(std::lround(std::clamp(fraction, 0.0f, 1.0f) * static_cast<float>(maxPercent_)));
}

void Slider::dragTo(const Vec2& worldPoint) {
  int percent = percentAt(worldPoint);
  // Moves too small to change the whole number send no event.
  if (percent == percent_) return;
  setPercent(percent);
  emit(EventType::ON_PERCENTAGE_CHANGED);
}

void Slider::emit(EventType type) {
  if (callback_) {
    // Calls a copy, so the listener may replace itself while it runs.
    auto callback = callback_;
    callback(this, type);
  }
}

bool Slider::onTouchBegan(Touch* touch, Event* event) {
  if (!Widget::onTouchBegan(touch, event)) return false;
  // The down event comes before any change of value. A press anywhere on the bar then brings the
  // ball to the finger at once.
  emit(EventType::ON_SLIDEBALL_DOWN);
  dragTo(touch->getLocation());
  return true;
}

void Slider::onTouchMoved(Touch* touch, Event* event) {
  Widget::onTouchMoved(touch, event);
  // Keeps following the finger off the bar, and stays pressed while held.
  setHighlighted(true);
  dragTo(touch->getLocation());
}

void Slider::onTouchEnded(Touch* touch, Event* event) {
  Widget::onTouchEnded(touch, event);
  // The value isn't read again here; it stays as the last press or move left it.
  emit(EventType::ON_SLIDEBALL_UP);
}

void Slider::onTouchCancelled(Touch* touch, Event* event) {
  Widget::onTouchCancelled(touch, event);
  emit(EventType::ON_SLIDEBALL_CANCEL);
}

void Slider::showBall(int which) {
  // A ball picture that was never loaded gives way to the normal one, so the ball doesn't vanish
  // when pressed or disabled.
  if (which == 1 && !ballPressed_->hasFrame()) which = 0;
  if (which == 2 && !ballDisabled_->hasFrame()) which = 0;
  ball_->setVisible(which == 0);
  ballPressed_->setVisible(which == 1);
  ballDisabled_->setVisible(which == 2);
}

void Slider::onPressStateChangedToNormal() { showBall(0); }
void Slider::onPressStateChangedToPressed() { showBall(1); }
void Slider::onPressStateChangedToDisabled() { showBall(2); }

}  // namespace engine::ui
