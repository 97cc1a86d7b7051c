#pragma once

#include <string>

#include "engine/input/TextInputTarget.h"
#include "engine/render/Label.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class EditBox;
class FramePicture;

// What an edit box tells its owner. editBoxReturn comes after the end of editing by the return
// key.
class EditBoxDelegate {
 public:
  enum class EditBoxEndAction { UNKNOWN, TAB_TO_NEXT, TAB_TO_PREVIOUS, RETURN };
  virtual ~EditBoxDelegate() = default;
  virtual void editBoxEditingDidBegin(EditBox*) {}
  virtual void editBoxEditingDidEnd(EditBox*) {}
  virtual void editBoxEditingDidEndWithAction(EditBox*, EditBoxEndAction) {}
  virtual void editBoxTextChanged(EditBox*, const std::string&) {}
  virtual void editBoxReturn(EditBox* editBox) = 0;
};

// A text field on a nine-slice background. A tap focuses it: typed text arrives through the
// window's text input (SDL) or the harness, Backspace removes the last character, Enter ends the
// editing and returns. The maximum length counts characters, not bytes, so 25 Vietnamese letters
// fit a box of 25. Bytes below 0x20 never enter the text, typed or set: they would split the
// fields of a server message. A password box shows one '*' per character; an empty one shows the
// placeholder in its own font and colour.
class EditBox : public Widget, public TextInputTarget {
 public:
  enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO, NEXT };
  enum class InputMode { ANY, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
  enum class InputFlag {
    PASSWORD,
    SENSITIVE,
    INITIAL_CAPS_WORD,
    INITIAL_CAPS_SENTENCE,
    INITIAL_CAPS_ALL_CHARACTERS,
    LOWERCASE_ALL_CHARACTERS
  };

  static EditBox* create(const Size& size, const std::string& background, TextureResType type = TextureResType::LOCAL);
  static EditBox* create(const Size& size, SpriteFrame* background);
  bool initWithSizeAndBackground(const Size& size, SpriteFrame* background);
  ~EditBox() override;

  void setText(const std::string& text);
  const std::string& getText() const { return text_; }

  // A font file, or any other name for the bundled Roboto.
  void setFont(const std::string& fontName, float fontSize);
  void setFontName(const std::string& fontName) { setFont(fontName, fontSize_); }
  void setFontSize(float fontSize) { setFont(fontName_, fontSize); }
  void setFontColor(const Color3B& color) { setFontColor(Color4B(color, 255)); }
  void setFontColor(const Color4B& color);
  const Color4B& getFontColor() const { return fontColor_; }

  void setPlaceHolder(const std::string& text);
  const std::string& getPlaceHolder() const { return placeholder_; }
  void setPlaceholderFont(const std::string& fontName, float fontSize);
  void setPlaceholderFontName(const std::string& fontName) { setPlaceholderFont(fontName, placeholderFontSize_); }
  void setPlaceholderFontSize(float fontSize) { setPlaceholderFont(placeholderFontName_, fontSize); }
  void setPlaceholderFontColor(const Color3B& color) { setPlaceholderFontColor(Color4B(color, 255)); }
  void setPlaceholderFontColor(const Color4B& color);

  // In characters; 0 or less: no limit.
  void setMaxLength(int length);
  int getMaxLength() const { return maxLength_; }
  void setInputMode(InputMode mode);
  InputMode getInputMode() const { return inputMode_; }
  void setInputFlag(InputFlag flag);
  InputFlag getInputFlag() const { return inputFlag_; }
  void setReturnType(KeyboardReturnType type) { returnType_ = type; }
  KeyboardReturnType getReturnType() const { return returnType_; }
  void setTextHorizontalAlignment(TextHAlignment alignment);

  void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
  EditBoxDelegate* getDelegate() const { return delegate_; }

  // Focus: typed text comes here until the editing ends.
  void openKeyboard();
  void closeKeyboard();
  bool isEditing() const { return editing_; }

  // What the box shows now (the text, its mask, or the placeholder).
  std::string getDisplayedText() const;

  void onTextInput(const std::string& utf8) override;
  bool onTextKey(EventKeyboard::KeyCode code) override;
  void onTextFocusLost() override;
  void onExit() override;

 protected:
  EditBox() = default;
  void releaseUpEvent() override;
  void onSizeChanged() override;

 private:
  // The text as it may be kept: no control bytes, only what the mode allows, within the length.
  std::string accept(const std::string& current, const std::string& added) const;
  void refresh();
  void endEditing(bool byReturn, bool releaseFocus);
  static void applyFont(Label* label, const std::string& fontName, float fontSize);

  FramePicture* background_ = nullptr;
  Label* textLabel_ = nullptr;
  Label* placeholderLabel_ = nullptr;
  Node* caret_ = nullptr;
  std::string text_;
  std::string placeholder_;
  std::string fontName_ = "fonts/Roboto-Regular.ttf";
  float fontSize_ = 24;
  Color4B fontColor_ = Color4B::WHITE;
  std::string placeholderFontName_ = "fonts/Roboto-Regular.ttf";
  float placeholderFontSize_ = 24;
  Color4B placeholderColor_ = Color4B(166, 166, 166, 255);
  int maxLength_ = 0;
  InputMode inputMode_ = InputMode::SINGLE_LINE;
  InputFlag inputFlag_ = InputFlag::INITIAL_CAPS_ALL_CHARACTERS;
  KeyboardReturnType returnType_ = KeyboardReturnType::DEFAULT;
  TextHAlignment alignment_ = TextHAlignment::LEFT;
  EditBoxDelegate* delegate_ = nullptr;
  bool editing_ = false;
};

}  // namespace engine::ui
