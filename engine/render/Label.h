#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class BitmapFont;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// A TrueType font set-up: file, size and outline width. The distance-field flag is kept for
// callers that set it; text is always rendered from the outlines at the asked size.
struct TTFConfig {
  std::string fontFilePath;
  float fontSize = 12;
  int outlineSize = 0;
  bool distanceFieldEnabled = false;

  TTFConfig() = default;
  TTFConfig(const std::string& file, float size = 12, int outline = 0, bool distanceField = false)
      : fontFilePath(file), fontSize(size), outlineSize(outline), distanceFieldEnabled(distanceField) {}
};

// A text node: UTF-8 text in a TrueType font (SDL_ttf) or a bitmap font (.fnt and its page
// images), laid out at once whenever the text or its set-up changes, so the content size is exact
// right after setString, headless or not. Lines wrap at a width when one is set; a width x height
// box clamps the text and aligns it. Text colour (with its alpha) and the node's colour and
// opacity multiply. Bytes that are not valid UTF-8 (a name cut inside a character) are left out.
class Label : public Node {
 public:
  static Label* create();
  static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                              const Size& dimensions = Size::ZERO,
                              TextHAlignment hAlignment = TextHAlignment::LEFT,
                              TextVAlignment vAlignment = TextVAlignment::TOP);
  static Label* createWithTTF(const TTFConfig& config, const std::string& text,
                              TextHAlignment hAlignment = TextHAlignment::LEFT,
                              int maxLineWidth = 0);
  // A font by name: a font file when the name is one, else the bundled Roboto.
  static Label* createWithSystemFont(const std::string& text, const std::string& fontName,
                                     float fontSize, const Size& dimensions = Size::ZERO,
                                     TextHAlignment hAlignment = TextHAlignment::LEFT,
                                     TextVAlignment vAlignment = TextVAlignment::TOP);
  // Null when the descriptor cannot be read or holds no glyph.
  static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                 TextHAlignment hAlignment = TextHAlignment::LEFT,
                                 int maxLineWidth = 0);

  bool init() override;

  virtual void setString(const std::string& text);
  const std::string& getString() const { return text_; }

  // False (logged) when the font file cannot be opened; the label then keeps its old font.
  bool setTTFConfig(const TTFConfig& config);
  const TTFConfig& getTTFConfig() const { return ttf_; }
  bool setBMFontFilePath(const std::string& fntFile);
  void setSystemFontName(const std::string& fontName);
  void setSystemFontSize(float size);
  float getFontSize() const { return ttf_.fontSize; }
  bool isBitmapFont() const { return bitmapFont_ != nullptr; }

  void setTextColor(const Color4B& color) { textColor_ = color; }
  const Color4B& getTextColor() const { return textColor_; }
  // An outline of `size` pixels around every glyph (the text grows by it on each side).
  void enableOutline(const Color4B& color, int size = -1);
  void disableEffect();
  const Color4B& getOutlineColor() const { return outlineColor_; }
  int getOutlineSize() const { return ttf_.outlineSize; }

  // A width wraps the lines; a height clamps them; 0 leaves either free.
  void setDimensions(float width, float height);
  const Size& getDimensions() const { return dimensions_; }
  void setWidth(float width) { setDimensions(width, dimensions_.height); }
  void setHeight(float height) { setDimensions(dimensions_.width, height); }
  void setMaxLineWidth(float width) { setDimensions(width, dimensions_.height); }
  float getMaxLineWidth() const { return dimensions_.width; }

  void setAlignment(TextHAlignment h) { setHorizontalAlignment(h); }
  void setAlignment(TextHAlignment h, TextVAlignment v);
  void setHorizontalAlignment(TextHAlignment h);
  void setVerticalAlignment(TextVAlignment v);
  TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
  TextVAlignment getVerticalAlignment() const { return vAlignment_; }

  int getStringNumLines() const { return static_cast<int>(lines_.size()); }
  float getLineHeight() const { return lineHeight_; }
  // The laid-out text's own size (before the box): longest line by the lines' height.
  Size getTextSize() const { return textSize_; }

  void draw(Renderer* renderer, const AffineTransform& worldTransform) override;

  ~Label() override;

 protected:
  Label();

 private:
  struct Line {
    std::string text;
    float width = 0;  // with the outline
    float x = 0;      // left edge in node space
    float top = 0;    // top edge in node space
  };
  void relayout();
  std::string resolvedFont() const;
  void drawBitmapLine(Renderer* renderer, const AffineTransform& world, const Line& line);
  void drawTexture(Renderer* renderer, const AffineTransform& world, class Texture* texture,
                   float x, float top, const Color4B& color);

  std::string text_;
  std::string display_;  // text_ as valid UTF-8
  TTFConfig ttf_;
  std::string fontPath_;  // full path of the TTF file
  std::shared_ptr<const BitmapFont> bitmapFont_;
  Color4B textColor_ = Color4B::WHITE;
  Color4B outlineColor_ = Color4B::BLACK;
  Size dimensions_;
  TextHAlignment hAlignment_ = TextHAlignment::LEFT;
  TextVAlignment vAlignment_ = TextVAlignment::TOP;
  std::vector<Line> lines_;
  float lineHeight_ = 0;
  Size textSize_;
};

}  // namespace engine
