/*
 * Reduces text to valid UTF-8 and breaks it into lines with their pixel widths. wrap splits at
 * newlines and hands each paragraph to wrapParagraph, which fills lines word by word and cuts a
 * word between characters only when it is wider than a line by itself. wrap does not check the
 * encoding, so text that may be malformed has to pass through sanitizeUtf8 first.
 */
#include "engine/render/TextLayout.h"

#include <SDL2/SDL_ttf.h>

namespace engine {

namespace {

// Length of the valid UTF-8 sequence starting at s[i], or 0 when it is not one.
size_t sequenceLength(const std::string& s, size_t i, uint32_t* codepoint) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = byte(i);
  if (c < 0x80) {
    *codepoint = c;
    return 1;
  }
  size_t n;
  uint32_t cp;
  if ((c & 0xE0) == 0xC0) {
    n = 2;
    cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    n = 3;
    cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    n = 4;
    cp = c & 0x07;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    unsigned char cc = byte(i + k);
    if ((cc & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (cc & 0x3F);
  }
  static const uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  // Rejects overlong forms, surrogates and values past the Unicode range. The bytes E2 82 AC build
  // up 0x2, 0x82, 0x20AC and pass; C0 80 gives 0, below the two-byte minimum of 0x80.
  if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  *codepoint = cp;
  return n;
}

bool isCombining(uint32_t cp) {
  return (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x1AB0 && cp <= 0x1AFF) ||
         (cp >= 0x1DC0 && cp <= 0x1DFF) || (cp >= 0x20D0 && cp <= 0x20FF) ||
         (cp >= 0xFE20 && cp <= 0xFE2F);
}

// Byte offsets where a line may be broken inside a word: before every character that is not a
// combining mark.
std::vector<size_t> characterStarts(const std::string& s) {
  std::vector<size_t> starts;
  size_t i = 0;
  while (i < s.size()) {
    uint32_t cp = 0;
    size_t n = sequenceLength(s, i, &cp);
    if (n == 0) n = 1;  // sanitized text never gets here
    // The first offset is kept even for a combining mark, so starts[0] is 0 for a non-empty word.
    // An "e" with a two-byte combining accent, followed by "a", gives 0 and 3.
    if (!isCombining(cp) || starts.empty()) starts.push_back(i);
    i += n;
  }
  return starts;
}

void wrapParagraph(TTF_Font* font, const std::string& para, int maxWidth,
                   std::vector<TextLayout::Line>& out) {
  // No limit means one line per paragraph. A negative limit must not reach the loops below, as
  // even an emptied word measures 0 and would stay too wide forever.
  if (maxWidth <= 0 || para.empty()) {
    out.push_back({para, TextLayout::measure(font, para)});
    return;
  }
  std::string line;
  int lineWidth = 0;
  size_t pos = 0;
  while (pos <= para.size()) {
    size_t space = para.find(' ', pos);
    if (space == std::string::npos) space = para.size();
    std::string word = para.substr(pos, space - pos);
    std::string candidate = line.empty() ? word : line + " " + word;
    int width = TextLayout::measure(font, candidate);
    if (width <= maxWidth || (line.empty() && word.empty())) {
      line = std::move(candidate);
      lineWidth = width;
    } else {
      if (!line.empty()) {
        out.push_back({line, lineWidth});
        line.clear();
        lineWidth = 0;
      }
      // The word alone: break it between characters while it is too wide.
      width = TextLayout::measure(font, word);
      while (width > maxWidth) {
        std::vector<size_t> starts = characterStarts(word);
        size_t cut = 0;  // longest prefix that fits, at least one character
        for (size_t k = 1; k < starts.size(); ++k) {
          if (TextLayout::measure(font, word.substr(0, starts[k])) > maxWidth) break;
          cut = starts[k];
        }
        // Taking one character even when it is too wide keeps the loop moving. With a limit of 50
        // and 20 per character, "abcde" gives "ab", "cd" and a remaining "e" that starts the next
        // line.
        if (cut == 0) cut = starts.size() > 1 ? starts[1] : word.size();
        std::string head = word.substr(0, cut);
        out.push_back({head, TextLayout::measure(font, head)});
        word.erase(0, cut);
        width = TextLayout::measure(font, word);
      }
      line = word;
      lineWidth = width;
    }
    if (space >= para.size()) break;
    pos = space + 1;
  }
  out.push_back({line, lineWidth});
}

}  // namespace

std::string TextLayout::sanitizeUtf8(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    uint32_t cp = 0;
    size_t n = sequenceLength(text, i, &cp);
    if (n == 0) {
      ++i;  // a stray or truncated byte
      continue;
    }
    // A NUL would end the text early in the c_str() calls to SDL_ttf. Newlines are kept for wrap
    // to split on, and a tab becomes a space, where a line may break.
    if (cp == '\r' || cp == 0) {
    } else if (cp == '\t') {
      out.push_back(' ');
    } else {
      out.append(text, i, n);
    }
    i += n;
  }
  return out;
}

int TextLayout::measure(TTF_Font* font, const std::string& text) {
  if (!font || text.empty()) return 0;
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

std::vector<TextLayout::Line> TextLayout::wrap(TTF_Font* font, const std::string& text,
                                               int maxWidth) {
  std::vector<Line> lines;
  size_t pos = 0;
  while (true) {
    size_t nl = text.find('\n', pos);
    std::string para = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
    wrapParagraph(font, para, maxWidth, lines);
    // The last paragraph has no newline after it, so "a\n\nb" gives three lines and empty text
    // gives one empty line.
    if (nl == std::string::npos) break;
    pos = nl + 1;
  }
  return lines;
}

}  // namespace engine
