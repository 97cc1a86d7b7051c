/*
 * Shows one of three stacked pictures according to the press state, with an optional title on top.
 * The press-state hooks all lead to show(), which picks the picture and sets the scale. Sizes flow
 * the other way: getVirtualRendererSize() offers a natural size, and a change of the content size
 * comes back through onSizeChanged() to layoutPictures(), which centres and fits everything.
 * init() has to run before a texture or the title text is set, because those methods use the
 * pictures without a null check.
 */
#include "engine/ui/Button.h"

#include "engine/render/Label.h"
#include "engine/ui/FramePicture.h"

namespace engine::ui {

namespace {
constexpr const char* kDefaultTitleFont = "fonts/Roboto-Regular.ttf";
constexpr float kDefaultTitleSize = 20;
}  // namespace

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type) {
  Button* button = create();
  if (button) button->loadTextures(normal, pressed, disabled, type);
  return button;
}

bool Button::init() {
  if (!Widget::init()) return false;
  normal_ = FramePicture::create();
  pressed_ = FramePicture::create();
  disabled_ = FramePicture::create();
  addProtectedChild(normal_, -2);
  addProtectedChild(pressed_, -2);
  addProtectedChild(disabled_, -2);
  ignoreSize_ = true;
  setTouchEnabled(true);
  // Comes after the pictures are made, since show() uses all three.
  show(0, false);
  return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
  loadTextureNormal(normal, type);
  loadTexturePressed(pressed, type);
  loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& name, TextureResType type) { loadTextureNormal(frameFor(name, type)); }
void Button::loadTexturePressed(const std::string& name, TextureResType type) { loadTexturePressed(frameFor(name, type)); }
void Button::loadTextureDisabled(const std::string& name, TextureResType type) { loadTextureDisabled(frameFor(name, type)); }

// The normal picture supplies the natural size, so loading it measures the button again; the
// pressed and disabled pictures are only fitted into the size already there. All three loaders
// refresh the state at the end, because show() chooses by which pictures have a frame.
void Button::loadTextureNormal(SpriteFrame* frame) {
  normal_->setFrame(frame);
  updateContentSizeWithTextureSize(getVirtualRendererSize());
  updateState();
}

void Button::loadTexturePressed(SpriteFrame* frame) {
  pressed_->setFrame(frame);
  layoutPictures();
  updateState();
}

void Button::loadTextureDisabled(SpriteFrame* frame) {
  disabled_->setFrame(frame);
  layoutPictures();
  updateState();
}

void Button::setScale9Enabled(bool enabled) {
  scale9_ = enabled;
  for (FramePicture* picture : {normal_, pressed_, disabled_}) picture->setScale9Enabled(enabled);
  // Nine-slice buttons keep the size they are given; plain ones follow their picture.
  ignoreSize_ = !enabled;
  // With no custom size set, the current one is taken over: a plain button of 120 by 40 enters
  // nine-slice mode with a custom size of 120 by 40.
  if (enabled && customSize_.width <= 0 && customSize_.height <= 0) customSize_ = getContentSize();
  updateContentSizeWithTextureSize(getVirtualRendererSize());
}

// The title's size counts only when the normal picture has neither width nor height. The result is
// zero before init() has made the pictures, or when there is no title to fall back on.
Size Button::getVirtualRendererSize() const {
  Size size = normal_ ? normal_->getOriginalSize() : Size::ZERO;
  if (size.width <= 0 && size.height <= 0 && title_) size = title_->getContentSize();
  return size;
}

void Button::onSizeChanged() { layoutPictures(); }

void Button::layoutPictures() {
  // The pictures are null until init() makes them, so an earlier size change has nothing to lay
  // out.
  if (!normal_) return;
  const Size& size = getContentSize();
  for (FramePicture* picture : {normal_, pressed_, disabled_}) {
    picture->setPosition(size.width / 2, size.height / 2);
    picture->fit(size);
  }
  if (title_) title_->setPosition(size.width / 2, size.height / 2);
}

// shown_ records the picture after the fallback: show(2, false) without a disabled frame stores 0.
// The fallback leaves zoom alone, so a button without a pressed picture can still grow while
// pressed.
void Button::show(int which, bool zoom) {
  // A state without its own picture shows the normal one.
  if (which == 1 && !pressed_->hasFrame()) which = 0;
  if (which == 2 && !disabled_->hasFrame()) which = 0;
  shown_ = which;
  normal_->setVisible(which == 0);
  pressed_->setVisible(which == 1);
  disabled_->setVisible(which == 2);
  // A zoom scale of 0.1 gives 1.1. The scale is set on hidden pictures too, so none keeps an old
  // zoom when it is shown next.
  float scale = zoom ? 1 + zoomScale_ : 1;
  for (FramePicture* picture : {normal_, pressed_, disabled_}) picture->setScale(scale);
  if (title_) title_->setScale(scale);
}

void Button::onPressStateChangedToNormal() { show(0, false); }

void Button::onPressStateChangedToPressed() { show(1, pressedActionEnabled_); }

void Button::onPressStateChangedToDisabled() { show(2, false); }

// The title setters come through here and so create the label, while the getters read title_
// directly and answer with defaults when it is null.
Label* Button::getTitleRenderer() {
  if (!title_) {
    title_ = Label::createWithTTF("", kDefaultTitleFont, kDefaultTitleSize);
    // Falls back to a plain label when the default font gives none.
    if (!title_) title_ = Label::create();
    title_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    title_->setAlignment(TextHAlignment::CENTER, TextVAlignment::CENTER);
    addChild(title_, 1);
    layoutPictures();
  }
  return title_;
}

void Button::setTitleText(const std::string& text) {
  getTitleRenderer()->setString(text);
  // Without a normal picture the title determines the natural size, so it is measured again once
  // the new text is in place.
  if (!normal_->hasFrame()) updateContentSizeWithTextureSize(getVirtualRendererSize());
  layoutPictures();
}

std::string Button::getTitleText() const { return title_ ? title_->getString() : ""; }

// The title is made fully opaque; getTitleColor() leaves the alpha out.
void Button::setTitleColor(const Color3B& color) { getTitleRenderer()->setTextColor(Color4B(color, 255)); }

Color3B Button::getTitleColor() const {
  if (!title_) return Color3B::WHITE;
  const Color4B& c = title_->getTextColor();
  return Color3B(c.r, c.g, c.b);
}

void Button::setTitleFontSize(float size) {
  Label* label = getTitleRenderer();
  // Changes a copy of the configuration and sets it back whole, so the other font settings
  // survive.
  TTFConfig config = label->getTTFConfig();
  // A label without a font file gets the default one, so that the size has a font to apply to.
  if (config.fontFilePath.empty()) config.fontFilePath = kDefaultTitleFont;
  config.fontSize = size;
  label->setTTFConfig(config);
}

float Button::getTitleFontSize() const { return title_ ? title_->getFontSize() : kDefaultTitleSize; }

void Button::setTitleFontName(const std::string& fontFile) {
  Label* label = getTitleRenderer();
  TTFConfig config = label->getTTFConfig();
  config.fontFilePath = fontFile;
  label->setTTFConfig(config);
}

std::string Button::getTitleFontName() const { return title_ ? title_->getTTFConfig().fontFilePath : kDefaultTitleFont; }

void Button::setTitleOutline(const Color4B& color, int width) { getTitleRenderer()->enableOutline(color, width); }

}  // namespace engine::ui
