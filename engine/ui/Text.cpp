#include "engine/ui/Text.h"

#include "engine/storage/FileUtils.h"

namespace engine::ui {

Text* Text::create(const std::string& text, const std::string& fontName, float fontSize) {
  Text* widget = create();
  if (!widget) return nullptr;
  widget->fontName_ = fontName;
  widget->fontSize_ = fontSize;
  widget->applyFont();
  widget->setString(text);
  return widget;
}

bool Text::init() {
  if (!Widget::init()) return false;
  label_ = Label::create();
  label_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  addChild(label_, 0);
  ignoreSize_ = true;
  applyFont();
  refit();
  return true;
}

void Text::applyFont() {
  if (!label_) return;
  if (FileUtils::getInstance()->isFileExist(fontName_)) {
    label_->setTTFConfig(TTFConfig(fontName_, fontSize_, label_->getOutlineSize()));
  } else {
    label_->setSystemFontName(fontName_);
    label_->setSystemFontSize(fontSize_);
  }
  refit();
}

void Text::setString(const std::string& text) {
  label_->setString(text);
  refit();
}

const std::string& Text::getString() const { return label_->getString(); }

void Text::setFontName(const std::string& fontName) {
  fontName_ = fontName;
  applyFont();
}

void Text::setFontSize(float size) {
  fontSize_ = size;
  applyFont();
}

void Text::setTextColor(const Color4B& color) { label_->setTextColor(color); }

const Color4B& Text::getTextColor() const { return label_->getTextColor(); }

void Text::enableOutline(const Color4B& color, int size) {
  label_->enableOutline(color, size);
  refit();
}

void Text::setTextAreaSize(const Size& size) {
  areaSize_ = size;
  ignoreSize_ = size.width <= 0 && size.height <= 0;
  label_->setDimensions(size.width, size.height);
  customSize_ = size;
  refit();
}

void Text::setTextHorizontalAlignment(TextHAlignment alignment) {
  label_->setHorizontalAlignment(alignment);
  refit();
}

TextHAlignment Text::getTextHorizontalAlignment() const { return label_->getHorizontalAlignment(); }

void Text::setTextVerticalAlignment(TextVAlignment alignment) {
  label_->setVerticalAlignment(alignment);
  refit();
}

TextVAlignment Text::getTextVerticalAlignment() const { return label_->getVerticalAlignment(); }

Size Text::getVirtualRendererSize() const { return label_ ? label_->getContentSize() : Size::ZERO; }

void Text::refit() { updateContentSizeWithTextureSize(getVirtualRendererSize()); }

void Text::onSizeChanged() {
  if (!label_) return;
  const Size& size = getContentSize();
  label_->setPosition(size.width / 2, size.height / 2);
}

}  // namespace engine::ui
