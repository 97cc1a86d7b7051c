#pragma once

#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Breaking a label's text into lines with the font's own metrics, so a label knows its size
// without drawing anything (panels size themselves from it, headless as in the program).
class TextLayout {
 public:
  struct Line {
    std::string text;
    int width = 0;  // pixels at the font's size
  };

  // Valid UTF-8 only: bytes of a truncated or malformed sequence (a name cut inside a character)
  // are dropped, carriage returns removed, tabs turned into spaces.
  static std::string sanitizeUtf8(const std::string& text);

  // Lines of `text` (already sanitized): split at '\n', then, when maxWidth > 0, wrapped at spaces
  // so no line is wider than maxWidth; a word wider than maxWidth alone is broken between
  // characters (never inside one, nor before a combining mark).
  static std::vector<Line> wrap(TTF_Font* font, const std::string& text, int maxWidth);

  // Width in pixels of one line of text (0 for empty text or no font).
  static int measure(TTF_Font* font, const std::string& text);
};

}  // namespace engine
