/*
 * Keeps the field's content in text_ and redraws from it: the dispatcher delivers typing to
 * onTextInput and onTextKey, and refresh then rebuilds the visible label and the caret. Typed and
 * set text both pass through accept, which filters and shortens them. A tap or openKeyboard makes
 * the box the dispatcher's text input target; endEditing serves Enter, closeKeyboard, loss of
 * focus and leaving the scene. The delegate hears of a change only after text_, editing_ and the
 * labels agree.
 */
#include "engine/ui/EditBox.h"

#include <SDL.h>

#include "engine/input/EventDispatcher.h"
#include "engine/render/LayerColor.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/FramePicture.h"

namespace engine::ui {

namespace {

constexpr float kPadding = 10;

// Judges one byte, not one character. The digit modes refuse bytes from 0x80 up, so no piece of a
// multi-byte letter gets in; the default branch passes them, which keeps such letters whole.
bool allowedByMode(EditBox::InputMode mode, unsigned char c) {
  switch (mode) {
    case EditBox::InputMode::NUMERIC: return c >= '0' && c <= '9';
    case EditBox::InputMode::DECIMAL: return (c >= '0' && c <= '9') || c == '.';
    case EditBox::InputMode::PHONE_NUMBER: return (c >= '0' && c <= '9') || c == '+' || c == '*' || c == '#';
    default: return true;
  }
}

EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

}  // namespace

EditBox* EditBox::create(const Size& size, const std::string& background, TextureResType type) {
  return create(size, frameFor(background, type));
}

EditBox* EditBox::create(const Size& size, SpriteFrame* background) {
  auto* box = new (std::nothrow) EditBox();
  return autoreleaseOrDelete(box, box && box->initWithSizeAndBackground(size, background));
}

bool EditBox::initWithSizeAndBackground(const Size& size, SpriteFrame* background) {
  if (!Widget::init()) return false;
  background_ = FramePicture::create();
  background_->setScale9Enabled(true);
  background_->setFrame(background);
  addProtectedChild(background_, -2);

  textLabel_ = Label::create();
  placeholderLabel_ = Label::create();
  for (Label* label : {textLabel_, placeholderLabel_}) {
    label->setAnchorPoint(Vec2::ANCHOR_MIDDLE_LEFT);
    label->setAlignment(TextHAlignment::LEFT, TextVAlignment::CENTER);
    addChild(label, 0);
  }
  applyFont(textLabel_, fontName_, fontSize_);
  applyFont(placeholderLabel_, placeholderFontName_, placeholderFontSize_);
  placeholderLabel_->setTextColor(placeholderColor_);
  textLabel_->setTextColor(fontColor_);

  caret_ = LayerColor::create(Color4B::WHITE, 2, 1);
  caret_->setVisible(false);
  addProtectedChild(caret_, 1);

  // The size comes after the children: without them onSizeChanged and refresh return early and
  // nothing would be placed.
  ignoreSize_ = false;
  setContentSize(size);
  setTouchEnabled(true);
  refresh();
  return true;
}

EditBox::~EditBox() {
  // The dispatcher must not keep a pointer to a destroyed box. Clearing editing_ first makes any
  // onTextFocusLost raised by the release return at once, with no delegate call from a dying box.
  if (dispatcher()->getTextInputTarget() == this) {
    editing_ = false;
    dispatcher()->setTextInputTarget(nullptr);
  }
}

void EditBox::applyFont(Label* label, const std::string& fontName, float fontSize) {
  if (FileUtils::getInstance()->isFileExist(fontName)) {
    label->setTTFConfig(TTFConfig(fontName, fontSize));
  } else {
    label->setSystemFontName(fontName);
    label->setSystemFontSize(fontSize);
  }
}

// Filters only the added part, then cuts the joined result from its end. In NUMERIC mode with a
// limit of 4, "12" plus "3a45" keeps "345", joins to "12345" and returns "1234".
std::string EditBox::accept(const std::string& current, const std::string& added) const {
  std::string kept;
  kept.reserve(added.size());
  // The unsigned type matters: as negative signed values, bytes from 0x80 up would fail the test
  // below and accented letters would vanish.
  for (unsigned char c : added) {
    if (c < 0x20) continue;
    if (!allowedByMode(inputMode_, c)) continue;
    kept.push_back(static_cast<char>(c));
  }
  std::string result = current + kept;
  if (maxLength_ > 0) result = utf8::prefix(result, static_cast<size_t>(maxLength_));
  return result;
}

// Passes the whole text through accept again, which is why setMaxLength and setInputMode call it
// to bring old text under a new rule: with a limit of 3, "Hello" becomes "Hel". The delegate is
// not told.
void EditBox::setText(const std::string& text) {
  text_ = accept("", text);
  refresh();
}

void EditBox::setFont(const std::string& fontName, float fontSize) {
  fontName_ = fontName;
  fontSize_ = fontSize;
  applyFont(textLabel_, fontName_, fontSize_);
  refresh();
}

void EditBox::setFontColor(const Color4B& color) {
  fontColor_ = color;
  textLabel_->setTextColor(color);
}

void EditBox::setPlaceHolder(const std::string& text) {
  placeholder_ = text;
  refresh();
}

void EditBox::setPlaceholderFont(const std::string& fontName, float fontSize) {
  placeholderFontName_ = fontName;
  placeholderFontSize_ = fontSize;
  applyFont(placeholderLabel_, placeholderFontName_, placeholderFontSize_);
  refresh();
}

void EditBox::setPlaceholderFontColor(const Color4B& color) {
  placeholderColor_ = color;
  placeholderLabel_->setTextColor(color);
}

void EditBox::setMaxLength(int length) {
  maxLength_ = length;
  setText(text_);
}

void EditBox::setInputMode(InputMode mode) {
  inputMode_ = mode;
  setText(text_);
}

void EditBox::setInputFlag(InputFlag flag) {
  inputFlag_ = flag;
  refresh();
}

void EditBox::setTextHorizontalAlignment(TextHAlignment alignment) {
  alignment_ = alignment;
  refresh();
}

std::string EditBox::getDisplayedText() const {
  // Tested before the mask, so a placeholder stays readable in a password box.
  if (text_.empty()) return placeholder_;
  if (inputFlag_ == InputFlag::PASSWORD) return std::string(utf8::length(text_), '*');
  return text_;
}

void EditBox::onSizeChanged() {
  if (!background_) return;
  const Size& size = getContentSize();
  background_->setPosition(size.width / 2, size.height / 2);
  background_->fit(size);
  refresh();
}

void EditBox::refresh() {
  if (!textLabel_) return;
  const Size& size = getContentSize();
  float room = std::max(0.0f, size.width - 2 * kPadding);
  bool showText = !text_.empty();
  textLabel_->setVisible(showText);
  placeholderLabel_->setVisible(!showText);
  Label* label = showText ? textLabel_ : placeholderLabel_;
  std::string shown = getDisplayedText();
  if (inputMode_ == InputMode::ANY) {
    // Free text wraps inside the box.
    label->setDimensions(room, std::max(0.0f, size.height - 4));
    label->setString(shown);
  } else {
    // One line: while it is too long, its end stays in view, as typing goes on there.
    label->setDimensions(0, 0);
    label->setString(shown);
    // Drops whole characters from the front, never single bytes, which would break a multi-byte
    // letter. Only the local copy shrinks; text_ stays complete.
    while (label->getContentSize().width > room && !shown.empty()) {
      shown = shown.substr(utf8::prefix(shown, 1).size());
      label->setString(shown);
    }
  }
  float width = label->getContentSize().width;
  // For a box 200 wide and a label 50 wide, x is 10 on the left, 75 centred and 140 on the right.
  float x = kPadding;
  if (alignment_ == TextHAlignment::CENTER) x = (size.width - width) / 2;
  if (alignment_ == TextHAlignment::RIGHT) x = size.width - kPadding - width;
  for (Label* each : {textLabel_, placeholderLabel_}) each->setPosition(x, size.height / 2);
  if (caret_) {
    float height = std::max(2.0f, fontSize_);
    caret_->setContentSize(Size(2, height));
    // Just past the visible text, or at the placeholder's start when the text is empty.
    caret_->setPosition(showText ? x + width + 1 : x, (size.height - height) / 2);
    caret_->setVisible(editing_);
  }
}

void EditBox::releaseUpEvent() {
  Widget::releaseUpEvent();
  openKeyboard();
}

void EditBox::openKeyboard() {
  if (editing_) return;
  dispatcher()->setTextInputTarget(this);  // the previous field, if any, ends its editing
  editing_ = true;
  // Comes after the change of target, so that if the previous box stopped text input while ending
  // its editing, it is running again for this one.
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
  refresh();
  if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::closeKeyboard() { endEditing(false, true); }

void EditBox::endEditing(bool byReturn, bool releaseFocus) {
  // Makes a second call harmless: editing_ drops before the focus is released, so a nested
  // onTextFocusLost ends here and the delegate gets one set of end calls.
  if (!editing_) return;
  editing_ = false;
  if (releaseFocus && dispatcher()->getTextInputTarget() == this) dispatcher()->setTextInputTarget(nullptr);
  // Text input stays on while the dispatcher still has a target, which needs it.
  if (SDL_WasInit(SDL_INIT_VIDEO) && !dispatcher()->getTextInputTarget()) SDL_StopTextInput();
  refresh();
  retain();  // a delegate may remove the box
  if (delegate_) {
    delegate_->editBoxEditingDidEnd(this);
    delegate_->editBoxEditingDidEndWithAction(
        this, byReturn ? EditBoxDelegate::EditBoxEndAction::RETURN : EditBoxDelegate::EditBoxEndAction::UNKNOWN);
    if (byReturn && delegate_) delegate_->editBoxReturn(this);
  }
  release();
}

void EditBox::onTextInput(const std::string& typed) {
  if (!editing_) return;
  std::string next = accept(text_, typed);
  // Input that was wholly refused, or typed into a full box, raises no change event.
  if (next == text_) return;
  text_ = next;
  refresh();
  if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

bool EditBox::onTextKey(EventKeyboard::KeyCode code) {
  if (!editing_) return false;
  if (code == EventKeyboard::KeyCode::KEY_BACKSPACE) {
    if (!text_.empty()) {
      text_ = utf8::dropLast(text_);
      refresh();
      if (delegate_) delegate_->editBoxTextChanged(this, text_);
    }
    // Backspace counts as handled even on empty text, but then reports no change.
    return true;
  }
  if (code == EventKeyboard::KeyCode::KEY_ENTER) {
    endEditing(true, true);
    return true;
  }
  return false;
}

// Leaves the dispatcher's target alone, since the focus is already being moved there.
void EditBox::onTextFocusLost() { endEditing(false, false); }

void EditBox::onExit() {
  closeKeyboard();
  Widget::onExit();
}

}  // namespace engine::ui
