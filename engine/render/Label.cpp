/*
 * Breaks text into placed lines and draws them as textured quads, from a TrueType or a bitmap
 * font. Changes of text, font, box or alignment end in relayout, which wraps display_, the
 * sanitized copy of text_, and sets lines_, textSize_ and the content size; draw only reads the
 * result. While bitmapFont_ is set, glyphs are drawn one by one from the font's page textures;
 * otherwise whole lines come from TextCache. Positions are in node space with y up, and a line is
 * placed by its top edge.
 */
#include "engine/render/Label.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/base/Log.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/FontCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/ResourceFile.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// The font every label falls back to: the bundled Roboto.
const char* const kDefaultFont = "fonts/Roboto-Regular.ttf";

// Rounds to a whole size of at least 1: 11.5 becomes 12 and 0.3 becomes 1. Layout and drawing both
// go through here, so they ask for the same font size.
int pixelSize(float size) { return std::max(1, static_cast<int>(std::lround(size))); }

// Only the name's letters are lowered, so "A.TTF" matches but the extensions passed in must be
// lower case.
bool isFontFile(const std::string& name) {
  auto ends = [&](const char* ext) {
    size_t n = std::char_traits<char>::length(ext);
    return name.size() >= n && std::equal(name.end() - n, name.end(), ext, [](char a, char b) {
             return std::tolower(static_cast<unsigned char>(a)) == b;
           });
  };
  return ends(".ttf") || ends(".otf");
}

// Next code point of valid UTF-8 (sanitized text), advancing i.
uint32_t nextCodepoint(const std::string& s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  // The lead byte gives the length, and each later byte adds six bits. For C3 A9, n is 2 and cp is
  // 3 << 6 | 0x29 = 0xE9.
  size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 4;
  uint32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
  for (size_t k = 1; k < n && i + k < s.size(); ++k)
    cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  // May step past the end if the last sequence is cut short, so callers loop on i < size().
  i += n;
  return cp;
}

// Adds up kerning and advances by the same rules as drawBitmapLine: a character without a glyph
// adds no width but still counts as the previous one for kerning. The two must stay in step, or
// aligned lines would be drawn off their place.
int bitmapWidth(const BitmapFont& font, const std::string& text) {
  int x = 0;
  uint32_t prev = 0;
  for (size_t i = 0; i < text.size();) {
    uint32_t cp = nextCodepoint(text, i);
    if (const BitmapFont::Glyph* g = font.glyph(cp)) {
      x += font.kerning(prev, cp) + g->xAdvance;
    }
    prev = cp;
  }
  return x;
}

std::vector<TextLayout::Line> bitmapWrap(const BitmapFont& font, const std::string& text,
                                         int maxWidth) {
  std::vector<TextLayout::Line> out;
  size_t pos = 0;
  // One paragraph per pass, split at newlines. Empty paragraphs are kept as empty lines, so "a\n"
  // gives "a" and "".
  while (true) {
    size_t nl = text.find('\n', pos);
    std::string para = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
    if (maxWidth <= 0) {
      out.push_back({para, bitmapWidth(font, para)});
    } else {
      std::string line;
      size_t p = 0;
      while (true) {
        size_t space = para.find(' ', p);
        std::string word = para.substr(p, space == std::string::npos ? std::string::npos : space - p);
        std::string candidate = line.empty() ? word : line + " " + word;
        // Words are added while they fit. A line that is still empty takes its word whatever the
        // width, so a word wider than maxWidth stands whole on a line of its own.
        if (!line.empty() && bitmapWidth(font, candidate) > maxWidth) {
          out.push_back({line, bitmapWidth(font, line)});
          line = word;
        } else {
          line = candidate;
        }
        if (space == std::string::npos) break;
        p = space + 1;
      }
      out.push_back({line, bitmapWidth(font, line)});
    }
    if (nl == std::string::npos) break;
    pos = nl + 1;
  }
  return out;
}

}  // namespace

Label::Label() {
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  ttf_.fontFilePath = kDefaultFont;
}

Label::~Label() = default;

bool Label::init() { return Node::init(); }

Label* Label::create() {
  auto* label = new (std::nothrow) Label;
  return autoreleaseOrDelete(label, label && label->init());
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment h, TextVAlignment v) {
  auto* label = new (std::nothrow) Label;
  if (!label || !label->init()) {
    delete label;
    return nullptr;
  }
  label->hAlignment_ = h;
  label->vAlignment_ = v;
  label->dimensions_ = dimensions;
  label->text_ = text;
  // Must be set before setTTFConfig, which lays out display_. The untouched text is kept as well,
  // because setString compares against it.
  label->display_ = TextLayout::sanitizeUtf8(text);
  label->setTTFConfig(TTFConfig(fontFile, fontSize));
  label->relayout();
  label->autorelease();
  return label;
}

Label* Label::createWithTTF(const TTFConfig& config, const std::string& text, TextHAlignment h,
                            int maxLineWidth) {
  auto* label = new (std::nothrow) Label;
  if (!label || !label->init()) {
    delete label;
    return nullptr;
  }
  label->hAlignment_ = h;
  // A negative width becomes 0, which means no wrapping; the height of 0 lets the box grow with
  // the lines.
  label->dimensions_ = Size(static_cast<float>(std::max(0, maxLineWidth)), 0);
  label->text_ = text;
  label->display_ = TextLayout::sanitizeUtf8(text);
  label->setTTFConfig(config);
  label->relayout();
  label->autorelease();
  return label;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName,
                                   float fontSize, const Size& dimensions, TextHAlignment h,
                                   TextVAlignment v) {
  // A name that is not an existing .ttf or .otf resource, such as a family name like "Arial",
  // gives the default font.
  std::string file = isFontFile(fontName) && !ResourceFile::fullPath(fontName).empty()
                         ? fontName
                         : std::string(kDefaultFont);
  return createWithTTF(text, file, fontSize, dimensions, h, v);
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text,
                               TextHAlignment h, int maxLineWidth) {
  auto* label = new (std::nothrow) Label;
  // An unloadable bitmap font fails the whole creation and gives null, whereas the TrueType
  // factories do not check the result of setTTFConfig.
  if (!label || !label->init() || !label->setBMFontFilePath(fntFile)) {
    delete label;
    return nullptr;
  }
  label->hAlignment_ = h;
  label->dimensions_ = Size(static_cast<float>(std::max(0, maxLineWidth)), 0);
  // Comes after the alignment and width so that its layout uses them. lines_ is still empty here,
  // so even an empty text is not skipped by the early return.
  label->setString(text);
  label->autorelease();
  return label;
}

void Label::setString(const std::string& text) {
  // The same text is skipped only if it has lines; a label left without lines, for instance for
  // want of a font, is laid out again.
  if (text == text_ && !lines_.empty()) return;
  text_ = text;
  display_ = TextLayout::sanitizeUtf8(text);
  relayout();
}

// Falls back to the default font when the configured file is missing or is not a font file. The
// result is empty if the default cannot be found either, which setTTFConfig checks.
std::string Label::resolvedFont() const {
  std::string full = ResourceFile::fullPath(ttf_.fontFilePath);
  if (full.empty() || !isFontFile(full)) {
    if (!ttf_.fontFilePath.empty())
      log("Label: font %s not found, using %s", ttf_.fontFilePath.c_str(), kDefaultFont);
    full = ResourceFile::fullPath(kDefaultFont);
  }
  return full;
}

// Installs the new config first and tries it by opening the font; on failure the old config and
// path come back, so the label keeps drawing as before. The fallback in resolvedFont means that a
// missing file alone does not fail here.
bool Label::setTTFConfig(const TTFConfig& config) {
  TTFConfig old = ttf_;
  std::string oldPath = fontPath_;
  ttf_ = config;
  if (ttf_.outlineSize < 0) ttf_.outlineSize = 0;
  if (ttf_.fontSize <= 0) ttf_.fontSize = 12;
  fontPath_ = resolvedFont();
  if (fontPath_.empty() || !FontCache::instance().font(fontPath_, pixelSize(ttf_.fontSize))) {
    log("Label: cannot use font %s", config.fontFilePath.c_str());
    ttf_ = old;
    fontPath_ = oldPath;
    relayout();
    return false;
  }
  // A TrueType config that works ends bitmap mode. Since the system font setters and outline
  // changes also come through here, they switch a bitmap label over too.
  bitmapFont_.reset();
  relayout();
  return true;
}

bool Label::setBMFontFilePath(const std::string& fntFile) {
  std::string full = ResourceFile::fullPath(fntFile);
  // Loaded into a local first, so a failure leaves the current font and layout alone.
  auto font = full.empty() ? nullptr : BitmapFont::load(full);
  if (!font) {
    log("Label: bitmap font %s cannot be loaded", fntFile.c_str());
    return false;
  }
  bitmapFont_ = font;
  relayout();
  return true;
}

void Label::setSystemFontName(const std::string& fontName) {
  // Starts from a copy of the current config so that size and outline are kept.
  TTFConfig config = ttf_;
  config.fontFilePath = isFontFile(fontName) && !ResourceFile::fullPath(fontName).empty()
                            ? fontName
                            : std::string(kDefaultFont);
  setTTFConfig(config);
}

void Label::setSystemFontSize(float size) {
  TTFConfig config = ttf_;
  config.fontSize = size;
  setTTFConfig(config);
}

void Label::enableOutline(const Color4B& color, int size) {
  outlineColor_ = color;
  // A new colour alone needs no layout, because draw reads outlineColor_ every time. A size of 0
  // or less does not remove the outline; disableEffect does.
  if (size > 0 && size != ttf_.outlineSize) {
    TTFConfig config = ttf_;
    config.outlineSize = size;
    setTTFConfig(config);
  }
}

void Label::disableEffect() {
  if (ttf_.outlineSize == 0) return;
  TTFConfig config = ttf_;
  config.outlineSize = 0;
  setTTFConfig(config);
}

void Label::setDimensions(float width, float height) {
  // 0 in either direction means no limit there: no wrapping for the width, and a box as tall as
  // the text for the height.
  dimensions_ = Size(std::max(0.0f, width), std::max(0.0f, height));
  relayout();
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
  hAlignment_ = h;
  vAlignment_ = v;
  relayout();
}

void Label::setHorizontalAlignment(TextHAlignment h) {
  hAlignment_ = h;
  relayout();
}

void Label::setVerticalAlignment(TextVAlignment v) {
  vAlignment_ = v;
  relayout();
}

void Label::relayout() {
  // Emptied before anything can return early, so that without a font nothing stale is drawn.
  lines_.clear();
  std::vector<TextLayout::Line> raw;
  float outline = 0;
  if (bitmapFont_) {
    lineHeight_ = static_cast<float>(bitmapFont_->lineHeight());
    raw = bitmapWrap(*bitmapFont_, display_, static_cast<int>(dimensions_.width));
  } else {
    TTF_Font* font = fontPath_.empty() ? nullptr
                                       : FontCache::instance().font(fontPath_, pixelSize(ttf_.fontSize));
    if (!font) {
      lineHeight_ = 0;
      textSize_ = Size::ZERO;
      setContentSize(dimensions_);
      return;
    }
    outline = static_cast<float>(ttf_.outlineSize);
    lineHeight_ = static_cast<float>(TTF_FontLineSkip(font));
    // The outline takes room on both sides: a box 100 wide with outline 2 wraps at 96. The floor
    // of 1 matters because 0 stands for no wrapping.
    int wrapWidth = dimensions_.width > 0
                        ? std::max(1, static_cast<int>(dimensions_.width - 2 * outline))
                        : 0;
    raw = TextLayout::wrap(font, display_, wrapWidth);
  }
  float longest = 0;
  for (auto& line : raw) longest = std::max(longest, static_cast<float>(line.width));
  const bool empty = display_.empty();
  // The outline is counted once around the whole block, not per line: two lines of height 20, the
  // longest 80 wide, with outline 2 make 84 by 44. Bitmap fonts leave outline at 0.
  textSize_ = empty ? Size(0, 0)
                    : Size(longest + 2 * outline, raw.size() * lineHeight_ + 2 * outline);
  if (empty && !bitmapFont_) textSize_.height = 0;
  // A fixed dimension wins over the text's own size, even when the text is larger; drawTexture
  // then cuts off the excess.
  Size box(dimensions_.width > 0 ? dimensions_.width : textSize_.width,
           dimensions_.height > 0 ? dimensions_.height : textSize_.height);

  // Upper edge of the first line, measured up from the bottom of the box. With a box 100 high and
  // text 40 high it is 100 for the default, 70 for CENTER and 40 for BOTTOM.
  float top = box.height;
  if (dimensions_.height > 0) {
    if (vAlignment_ == TextVAlignment::CENTER) top = box.height - (box.height - textSize_.height) / 2;
    else if (vAlignment_ == TextVAlignment::BOTTOM) top = textSize_.height;
  }
  // Wrapping an empty text can still yield one empty line; the extra test keeps lines_ empty for
  // it.
  for (size_t i = 0; i < raw.size() && !empty; ++i) {
    Line line;
    line.text = raw[i].text;
    // Includes the outline so that the outlined picture is what gets aligned. In a box 100 wide, a
    // line of 60 with outline 2 is 64 wide and starts at 18 when centred, at 36 when on the right.
    line.width = raw[i].width + 2 * outline;
    switch (hAlignment_) {
      case TextHAlignment::LEFT: line.x = 0; break;
      case TextHAlignment::CENTER: line.x = (box.width - line.width) / 2; break;
      case TextHAlignment::RIGHT: line.x = box.width - line.width; break;
    }
    line.top = top - i * lineHeight_;
    lines_.push_back(std::move(line));
  }
  setContentSize(box);
}

// Draws a texture at its own size, one texel to a unit, with its top left corner at (x, top). That
// scale lets the box clipping below move positions and texel coordinates by equal amounts.
void Label::drawTexture(Renderer* renderer, const AffineTransform& world, Texture* texture,
                        float x, float top, const Color4B& color) {
  if (!texture || color.a == 0) return;
  float w = static_cast<float>(texture->pixelsWide());
  float h = static_cast<float>(texture->pixelsHigh());
  float x0 = x, x1 = x + w, y0 = top - h, y1 = top;
  float u0 = 0, u1 = w, v0 = 0, v1 = h;  // v0 at the top edge
  // A box clamps the text: what lies outside it is cut off.
  const Size& box = getContentSize();
  if (dimensions_.width > 0) {
    // A texture 120 wide centred in a box of 100 runs from -10 to 110; both ends are cut by 10,
    // leaving x from 0 to 100 and texels from 10 to 110.
    if (x0 < 0) { u0 += -x0; x0 = 0; }
    if (x1 > box.width) { u1 -= x1 - box.width; x1 = box.width; }
  }
  if (dimensions_.height > 0) {
    // Texel rows count downwards while y counts up, so a cut at the top raises v0 and a cut at the
    // bottom lowers v1.
    if (y1 > box.height) { v0 += y1 - box.height; y1 = box.height; }
    if (y0 < 0) { v1 -= -y0; y0 = 0; }
  }
  // A line wholly outside the box has its edges crossed by the cuts and is dropped here.
  if (x1 <= x0 || y1 <= y0) return;
  const Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  // Listed in the order of corners, bottom edge first, so v1 goes with y0; swapping them would
  // turn the text upside down.
  const float uv[4][2] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
  Renderer::Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    Vec2 p = world.apply(corners[i]);
    v[i] = {p.x, p.y, uv[i][0], uv[i][1], color.r, color.g, color.b, color.a};
  }
  renderer->drawQuad(texture, v);
}

void Label::drawBitmapLine(Renderer* renderer, const AffineTransform& world, const Line& line) {
  const BitmapFont& font = *bitmapFont_;
  const Color3B& node = getDisplayedColor();
  const uint8_t alpha = static_cast<uint8_t>(textColor_.a * getDisplayedOpacity() / 255);
  // Text colour times node colour, in ints: 200 under a node value of 128 gives 100, and a white
  // node leaves the colour as it is.
  const uint8_t r = static_cast<uint8_t>(textColor_.r * node.r / 255);
  const uint8_t g = static_cast<uint8_t>(textColor_.g * node.g / 255);
  const uint8_t b = static_cast<uint8_t>(textColor_.b * node.b / 255);
  float pen = line.x;
  uint32_t prev = 0;
  for (size_t i = 0; i < line.text.size();) {
    uint32_t cp = nextCodepoint(line.text, i);
    const BitmapFont::Glyph* gl = font.glyph(cp);
    if (!gl) {
      prev = cp;
      continue;
    }
    pen += font.kerning(prev, cp);
    prev = cp;
    Texture* page = TextureCache::getInstance()->addImage(font.pages()[gl->page]);
    // A glyph without area, or one whose rectangle leaves its page, is not drawn, but the pen
    // still advances below, so the rest of the line keeps its place.
    if (page && gl->width > 0 && gl->height > 0 && gl->x + gl->width <= page->pixelsWide() &&
        gl->y + gl->height <= page->pixelsHigh()) {
      // Offsets are measured right from the pen and down from the line's top, so yOffset is
      // subtracted in a space where y points up.
      float x0 = pen + gl->xOffset, y1 = line.top - gl->yOffset;
      float x1 = x0 + gl->width, y0 = y1 - gl->height;
      const Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
      const float u0 = static_cast<float>(gl->x), u1 = static_cast<float>(gl->x + gl->width);
      const float v0 = static_cast<float>(gl->y), v1 = static_cast<float>(gl->y + gl->height);
      const float uv[4][2] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
      Renderer::Vertex v[4];
      for (int k = 0; k < 4; ++k) {
        Vec2 p = world.apply(corners[k]);
        v[k] = {p.x, p.y, uv[k][0], uv[k][1], r, g, b, alpha};
      }
      renderer->drawQuad(page, v);
    }
    pen += gl->xAdvance;
  }
}

void Label::draw(Renderer* renderer, const AffineTransform& world) {
  if (!renderer || lines_.empty()) return;
  if (bitmapFont_) {
    for (const Line& line : lines_) drawBitmapLine(renderer, world, line);
    return;
  }
  const Color3B& node = getDisplayedColor();
  const uint8_t opacity = getDisplayedOpacity();
  const int size = pixelSize(ttf_.fontSize);
  const int outline = ttf_.outlineSize;
  Color4B fill(static_cast<uint8_t>(textColor_.r * node.r / 255),
               static_cast<uint8_t>(textColor_.g * node.g / 255),
               static_cast<uint8_t>(textColor_.b * node.b / 255),
               static_cast<uint8_t>(textColor_.a * opacity / 255));
  // The outline keeps its own colour whatever the node's tint; only the opacity fades it.
  Color4B edge(outlineColor_.r, outlineColor_.g, outlineColor_.b,
               static_cast<uint8_t>(outlineColor_.a * opacity / 255));
  for (const Line& line : lines_) {
    // A blank line needs no picture; its height is already in the tops of the lines after it.
    if (line.text.empty()) continue;
    const float top = line.top;
    // The outline goes first so that the fill covers its middle; in the other order it would hide
    // the letters.
    if (outline > 0) {
      drawTexture(renderer, world, TextCache::instance().line(line.text, fontPath_, size, outline),
                  line.x, top, edge);
    }
    // The outlined picture is larger by the outline on each side, so the fill moves right and down
    // by that much to sit centred in it: with outline 2, a line at x 18 has its fill at 20.
    drawTexture(renderer, world, TextCache::instance().line(line.text, fontPath_, size, 0),
                line.x + outline, top - outline, fill);
  }
}

}  // namespace engine
