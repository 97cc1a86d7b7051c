#pragma once

#include <string>

#include "engine/render/Label.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A text as a widget: a label child in a TrueType font, sized to its text, or to a text area that
// wraps, clamps and aligns it. Made touchable it acts like any widget (ended and click on a
// release over it).
class Text : public Widget {
 public:
  ENGINE_CREATE_FUNC(Text)
  // fontName: a font file ("fonts/Roboto-Regular.ttf"); anything else falls back to Roboto.
  static Text* create(const std::string& text, const std::string& fontName, float fontSize);
  bool init() override;

  void setString(const std::string& text);
  const std::string& getString() const;
  void setFontName(const std::string& fontName);
  const std::string& getFontName() const { return fontName_; }
  void setFontSize(float size);
  float getFontSize() const { return fontSize_; }
  void setTextColor(const Color4B& color);
  const Color4B& getTextColor() const;
  void enableOutline(const Color4B& color, int size = 1);

  // A fixed box for the text; zero goes back to the text's own size.
  void setTextAreaSize(const Size& size);
  const Size& getTextAreaSize() const { return areaSize_; }
  void setTextHorizontalAlignment(TextHAlignment alignment);
  TextHAlignment getTextHorizontalAlignment() const;
  void setTextVerticalAlignment(TextVAlignment alignment);
  TextVAlignment getTextVerticalAlignment() const;

  Label* getVirtualRenderer() const { return label_; }
  Size getVirtualRendererSize() const override;

 protected:
  Text() = default;
  void onSizeChanged() override;

 private:
  void applyFont();
  void refit();
  Label* label_ = nullptr;
  std::string fontName_ = "fonts/Roboto-Regular.ttf";
  float fontSize_ = 20;
  Size areaSize_;
};

}  // namespace engine::ui
