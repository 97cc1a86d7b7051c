/*
 * Paints the picture a frame spec asks for: paintFrame looks up the spec's kind in a table, makes
 * a canvas of the frame's size and hands it to the painter found there. Painters read their
 * options from the spec's attributes, each with a fallback, and scale most shapes from the canvas
 * size. Compositing is "over", so the order of calls is the order of layers: shadow first, then
 * body, gloss, marks and text. Suits, glyphs, button bodies and panel bodies come from shared
 * helpers. Some painters also run another painter on a small canvas and blit the result, passing a
 * spec that holds just the attributes it needs.
 */
#include "tools/sheetgen/Painter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

namespace sheetgen {

namespace {

// The shared colours are opaque; painters take a translucent copy with alpha() where a layer must
// let the one below show through.
const Color kBlack = Color::hex(0x000000);
const Color kWhite = Color::hex(0xffffff);
const Color kGold = Color::hex(0xffd54a);
const Color kCardRed = Color::hex(0xd32f2f);
const Color kCardBlack = Color::hex(0x1f1f24);

using Draw = std::function<void(Canvas&, const FrameSpec&, Fonts&)>;

// Sizes are handed out as floats so that halves and fractions keep their precision: the centre of
// a 75 pixel wide canvas is 37.5, not 37.
float W(const Canvas& c) { return float(c.width()); }
float H(const Canvas& c) { return float(c.height()); }
float minWH(const Canvas& c) { return std::min(W(c), H(c)); }

// The result has alpha 1 whatever the attribute holds, because Color::hex reads the low 24 bits
// only. An eight digit value such as 80ff0000 therefore gives plain red.
Color colourOf(const FrameSpec& f, unsigned fallback, const char* key = "color") {
  return Color::hex(f.getHex(key, fallback));
}

// ---- suits ------------------------------------------------------------------------------------

void drawSuit(Canvas& c, char suit, float cx, float cy, float s, Color col) {
  // Suits are built from overlapping circles and polygons about (cx, cy), with s close to the full
  // height and y growing downwards. An opaque colour hides the joins; with a translucent one the
  // overlaps come out denser.
  switch (suit) {
    case 'h':
      // The circles reach 0.24 + 0.27 = 0.51 s to each side and the triangle's upper corners stand
      // at 0.5 s, so lobes and sides meet almost flush.
      c.circle(cx - 0.24f * s, cy - 0.14f * s, 0.27f * s, col);
      c.circle(cx + 0.24f * s, cy - 0.14f * s, 0.27f * s, col);
      c.polygon({{cx - 0.5f * s, cy - 0.06f * s}, {cx + 0.5f * s, cy - 0.06f * s}, {cx, cy + 0.5f * s}}, col);
      break;
    case 'd':
      c.polygon({{cx, cy - 0.52f * s}, {cx + 0.38f * s, cy}, {cx, cy + 0.52f * s}, {cx - 0.38f * s, cy}}, col);
      break;
    case 's':
      c.circle(cx - 0.24f * s, cy + 0.1f * s, 0.25f * s, col);
      c.circle(cx + 0.24f * s, cy + 0.1f * s, 0.25f * s, col);
      // The blade is the heart's construction turned over, and the second triangle adds a foot
      // that starts inside the blade so no gap shows.
      c.polygon({{cx - 0.48f * s, cy + 0.06f * s}, {cx + 0.48f * s, cy + 0.06f * s}, {cx, cy - 0.5f * s}}, col);
      c.polygon({{cx, cy + 0.05f * s}, {cx - 0.2f * s, cy + 0.52f * s}, {cx + 0.2f * s, cy + 0.52f * s}}, col);
      break;
    default:  // clubs
      // Any letter other than h, d or s ends up here, which agrees with suitColour giving black to
      // everything but h and d.
      c.circle(cx, cy - 0.24f * s, 0.23f * s, col);
      c.circle(cx - 0.25f * s, cy + 0.08f * s, 0.23f * s, col);
      c.circle(cx + 0.25f * s, cy + 0.08f * s, 0.23f * s, col);
      // The side lobes stop 0.02 s short of the centre line on either side, so this small disc
      // closes the hole left between the three lobes.
      c.circle(cx, cy + 0.02f * s, 0.12f * s, col);
      c.polygon({{cx, cy}, {cx - 0.2f * s, cy + 0.52f * s}, {cx + 0.2f * s, cy + 0.52f * s}}, col);
      break;
  }
}

Color suitColour(char suit) { return (suit == 'h' || suit == 'd') ? kCardRed : kCardBlack; }

std::string rankText(int r) {
  // The leading "?" shifts the table so that the rank itself is the index: 1 gives "A", 10 gives
  // "10" and 13 gives "K".
  static const char* names[] = {"?", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  // The range test runs before the indexing, so a rank of 0 or 14 yields "?" and never reads
  // outside the table.
  return (r >= 1 && r <= 13) ? names[r] : "?";
}

// ---- glyphs (white marks on icons and buttons) -------------------------------------------------

void drawGlyph(Canvas& c, const std::string& g, float cx, float cy, float s, Color col, Fonts& fonts) {
  // Stroke width follows the glyph size but stays at 2 or more, so small icons keep visible lines:
  // s = 50 gives 7, and s = 10 would give 1.4 and is raised to 2.
  float t = std::max(2.0f, s * 0.14f);
  if (g == "close" || g == "x") {
    c.line({cx - 0.3f * s, cy - 0.3f * s}, {cx + 0.3f * s, cy + 0.3f * s}, t * 1.2f, col);
    c.line({cx + 0.3f * s, cy - 0.3f * s}, {cx - 0.3f * s, cy + 0.3f * s}, t * 1.2f, col);
  } else if (g == "check") {
    c.line({cx - 0.32f * s, cy}, {cx - 0.08f * s, cy + 0.26f * s}, t * 1.2f, col);
    c.line({cx - 0.08f * s, cy + 0.26f * s}, {cx + 0.34f * s, cy - 0.28f * s}, t * 1.2f, col);
  } else if (g == "plus" || g == "minus") {
    c.line({cx - 0.32f * s, cy}, {cx + 0.32f * s, cy}, t * 1.3f, col);
    // Both names share the horizontal stroke, and the vertical one is what turns a minus into a
    // plus.
    if (g == "plus") c.line({cx, cy - 0.32f * s}, {cx, cy + 0.32f * s}, t * 1.3f, col);
  } else if (g == "up" || g == "down" || g == "left" || g == "right") {
    // One triangle pointing right serves all four directions by being turned. With y growing
    // downwards a positive quarter turn points down, so "up" needs the negative one.
    float a = g == "up" ? -M_PI / 2 : g == "down" ? M_PI / 2 : g == "left" ? M_PI : 0;
    auto P = [&](float x, float y) {
      // This is a plain rotation about (cx, cy). For "up" the tip (0.38 s, 0) lands at (cx, cy -
      // 0.38 s).
      return Pt{cx + x * std::cos(a) - y * std::sin(a), cy + x * std::sin(a) + y * std::cos(a)};
    };
    c.polygon({P(0.38f * s, 0), P(-0.22f * s, -0.36f * s), P(-0.22f * s, 0.36f * s)}, col);
  } else if (g == "back") {
    c.polygon({{cx - 0.38f * s, cy}, {cx - 0.02f * s, cy - 0.3f * s}, {cx - 0.02f * s, cy + 0.3f * s}}, col);
    c.line({cx - 0.1f * s, cy}, {cx + 0.34f * s, cy}, t * 1.3f, col);
  } else if (g == "gear" || g == "setting") {
    // Eight spokes at 45 degree steps run from the centre out to 0.4 s. The disc of 0.3 s drawn
    // over them hides all but the outer ends, which are left as teeth, and the dark disc comes
    // last as the hole.
    for (int i = 0; i < 8; ++i) {
      float a = i * float(M_PI) / 4;
      c.line({cx, cy}, {cx + 0.4f * s * std::cos(a), cy + 0.4f * s * std::sin(a)}, t * 1.3f, col);
    }
    c.circle(cx, cy, 0.3f * s, col);
    c.circle(cx, cy, 0.12f * s, Color::hex(0x333333, 0.9f));
  } else if (g == "mail") {
    c.roundRect(cx - 0.38f * s, cy - 0.26f * s, 0.76f * s, 0.52f * s, 0.06f * s, col);
    // Details inside a glyph, such as this flap, have fixed colours of their own. A caller's col
    // tints the main shape and does not reach them.
    Color d = Color::hex(0x37474f);
    c.line({cx - 0.34f * s, cy - 0.2f * s}, {cx, cy + 0.06f * s}, t * 0.6f, d);
    c.line({cx + 0.34f * s, cy - 0.2f * s}, {cx, cy + 0.06f * s}, t * 0.6f, d);
  } else if (g == "star") {
    c.star(cx, cy, 0.42f * s, 0.18f * s, 5, col);
  } else if (g == "user") {
    c.circle(cx, cy - 0.16f * s, 0.17f * s, col);
    c.ellipse(cx, cy + 0.3f * s, 0.3f * s, 0.2f * s, col);
  } else if (g == "users") {
    // The person behind is drawn first and at 80% alpha, so the one in front overlaps it and
    // stands out.
    c.circle(cx - 0.16f * s, cy - 0.14f * s, 0.13f * s, col.alpha(0.8f));
    c.ellipse(cx - 0.16f * s, cy + 0.24f * s, 0.22f * s, 0.16f * s, col.alpha(0.8f));
    c.circle(cx + 0.14f * s, cy - 0.1f * s, 0.15f * s, col);
    c.ellipse(cx + 0.14f * s, cy + 0.3f * s, 0.25f * s, 0.18f * s, col);
  } else if (g == "coin") {
    // The coin keeps its own golds and does not use col at all, whatever tint the caller passes.
    c.circle(cx, cy, 0.4f * s, Color::hex(0xffc107));
    c.ring(cx, cy, 0.4f * s, 0.06f * s, Color::hex(0xb8860b));
    c.text(fonts, "$", cx, cy, int(0.5f * s), Color::hex(0x8d5a00));
  } else if (g == "chat") {
    c.roundRect(cx - 0.38f * s, cy - 0.3f * s, 0.76f * s, 0.5f * s, 0.16f * s, col);
    // The tail's upper corners lie above the bubble's lower edge at cy + 0.2 s, so the two shapes
    // join without a seam.
    c.polygon({{cx - 0.2f * s, cy + 0.15f * s}, {cx - 0.28f * s, cy + 0.4f * s}, {cx + 0.02f * s, cy + 0.18f * s}}, col);
  } else if (g == "phone") {
    c.roundRect(cx - 0.2f * s, cy - 0.38f * s, 0.4f * s, 0.76f * s, 0.08f * s, col);
    c.roundRect(cx - 0.15f * s, cy - 0.28f * s, 0.3f * s, 0.5f * s, 0.02f * s, Color::hex(0x455a64));
  } else if (g == "list" || g == "history") {
    // Three rows at -0.24 s, 0 and +0.24 s, each a bullet with a stroke beside it.
    for (int i = -1; i <= 1; ++i) {
      c.circle(cx - 0.28f * s, cy + i * 0.24f * s, t * 0.6f, col);
      c.line({cx - 0.14f * s, cy + i * 0.24f * s}, {cx + 0.34f * s, cy + i * 0.24f * s}, t, col);
    }
  } else if (g == "clock") {
    c.ring(cx, cy, 0.38f * s, t, col);
    c.line({cx, cy}, {cx, cy - 0.24f * s}, t, col);
    c.line({cx, cy}, {cx + 0.18f * s, cy + 0.08f * s}, t, col);
  } else if (g == "trophy" || g == "rank") {
    c.polygon({{cx - 0.3f * s, cy - 0.36f * s}, {cx + 0.3f * s, cy - 0.36f * s}, {cx + 0.2f * s, cy + 0.04f * s}, {cx - 0.2f * s, cy + 0.04f * s}}, col);
    c.ring(cx - 0.3f * s, cy - 0.2f * s, 0.14f * s, t * 0.6f, col);
    c.ring(cx + 0.3f * s, cy - 0.2f * s, 0.14f * s, t * 0.6f, col);
    // The stem starts at cy, just inside the cup, which ends at cy + 0.04 s, and runs down to the
    // top of the foot.
    c.line({cx, cy}, {cx, cy + 0.24f * s}, t, col);
    c.roundRect(cx - 0.22f * s, cy + 0.24f * s, 0.44f * s, 0.12f * s, 0.03f * s, col);
  } else if (g == "gift") {
    c.roundRect(cx - 0.34f * s, cy - 0.1f * s, 0.68f * s, 0.46f * s, 0.04f * s, col);
    c.roundRect(cx - 0.38f * s, cy - 0.24f * s, 0.76f * s, 0.16f * s, 0.04f * s, col);
    c.line({cx, cy - 0.24f * s}, {cx, cy + 0.36f * s}, t, Color::hex(0xe53935));
    c.ring(cx - 0.1f * s, cy - 0.32f * s, 0.1f * s, t * 0.5f, col);
    c.ring(cx + 0.1f * s, cy - 0.32f * s, 0.1f * s, t * 0.5f, col);
  } else if (g == "info") {
    c.circle(cx, cy - 0.26f * s, 0.07f * s, col);
    c.line({cx, cy - 0.08f * s}, {cx, cy + 0.32f * s}, t * 1.2f, col);
  } else if (g == "help") {
    c.text(fonts, "?", cx, cy, int(0.8f * s), col);
  } else if (g == "refresh") {
    c.ring(cx, cy, 0.32f * s, t, col);
    // The arrow head sits over the upper right of a full ring, which is enough to suggest turning
    // without cutting a gap in the ring.
    c.polygon({{cx + 0.18f * s, cy - 0.42f * s}, {cx + 0.44f * s, cy - 0.3f * s}, {cx + 0.2f * s, cy - 0.12f * s}}, col);
  } else if (g == "play") {
    c.polygon({{cx - 0.22f * s, cy - 0.32f * s}, {cx + 0.34f * s, cy}, {cx - 0.22f * s, cy + 0.32f * s}}, col);
  } else if (g == "money" || g == "card") {
    c.roundRect(cx - 0.4f * s, cy - 0.24f * s, 0.8f * s, 0.48f * s, 0.06f * s, col);
    c.circle(cx, cy, 0.14f * s, Color::hex(0x2e7d32));
  } else if (g == "web") {
    c.ring(cx, cy, 0.38f * s, t * 0.8f, col);
    c.line({cx - 0.38f * s, cy}, {cx + 0.38f * s, cy}, t * 0.6f, col);
    c.line({cx, cy - 0.38f * s}, {cx, cy + 0.38f * s}, t * 0.6f, col);
    c.ring(cx, cy, 0.2f * s, t * 0.5f, col);
  } else if (g == "home") {
    c.polygon({{cx, cy - 0.4f * s}, {cx + 0.4f * s, cy}, {cx - 0.4f * s, cy}}, col);
    c.roundRect(cx - 0.26f * s, cy - 0.02f * s, 0.52f * s, 0.36f * s, 0.02f * s, col);
  } else if (g == "lock") {
    c.ring(cx, cy - 0.12f * s, 0.18f * s, t * 0.8f, col);
    // The body is drawn after the shackle ring and covers its lower part, leaving an arch above.
    c.roundRect(cx - 0.28f * s, cy - 0.06f * s, 0.56f * s, 0.42f * s, 0.06f * s, col);
  } else if (g == "fb") {
    c.text(fonts, "f", cx + 0.04f * s, cy + 0.04f * s, int(0.9f * s), col);
  } else if (g == "crown") {
    c.polygon({{cx - 0.4f * s, cy + 0.26f * s}, {cx - 0.4f * s, cy - 0.26f * s}, {cx - 0.18f * s, cy}, {cx, cy - 0.36f * s}, {cx + 0.18f * s, cy}, {cx + 0.4f * s, cy - 0.26f * s}, {cx + 0.4f * s, cy + 0.26f * s}}, col);
  } else if (g == "eye") {
    c.ellipse(cx, cy, 0.4f * s, 0.22f * s, col);
    c.circle(cx, cy, 0.13f * s, Color::hex(0x263238));
  } else if (g == "sound") {
    c.polygon({{cx - 0.36f * s, cy - 0.12f * s}, {cx - 0.18f * s, cy - 0.12f * s}, {cx + 0.06f * s, cy - 0.34f * s}, {cx + 0.06f * s, cy + 0.34f * s}, {cx - 0.18f * s, cy + 0.12f * s}, {cx - 0.36f * s, cy + 0.12f * s}}, col);
    c.ring(cx + 0.06f * s, cy, 0.3f * s, t * 0.6f, col);
  } else if (g == "chart") {
    for (int i = 0; i < 4; ++i) {
      // The remainder mixes up the heights without a table: i = 0 to 3 gives 0, 3, 2, 1, so the
      // bars are 0.2, 0.68, 0.52 and 0.36 s high.
      float hgt = (0.2f + 0.16f * ((i * 7) % 4)) * s;
      // Subtracting the height from the fixed base line cy + 0.34 s makes the bars grow upwards
      // from a common foot.
      c.roundRect(cx - 0.36f * s + i * 0.19f * s, cy + 0.34f * s - hgt, 0.14f * s, hgt, 0.02f * s, col);
    }
  } else if (g == "keyboard") {
    c.roundRect(cx - 0.42f * s, cy - 0.24f * s, 0.84f * s, 0.48f * s, 0.06f * s, col);
    // Two rows of five keys, stepped by more than a key's size so that the keyboard's own colour
    // shows between them.
    for (int r = 0; r < 2; ++r)
      for (int k = 0; k < 5; ++k)
        c.roundRect(cx - 0.36f * s + k * 0.15f * s, cy - 0.17f * s + r * 0.17f * s, 0.1f * s, 0.11f * s, 0.02f * s, Color::hex(0x455a64));
  } else if (g == "fast") {
    c.polygon({{cx - 0.38f * s, cy - 0.28f * s}, {cx, cy}, {cx - 0.38f * s, cy + 0.28f * s}}, col);
    c.polygon({{cx, cy - 0.28f * s}, {cx + 0.38f * s, cy}, {cx, cy + 0.28f * s}}, col);
  } else if (g == "dice") {
    c.roundRect(cx - 0.32f * s, cy - 0.32f * s, 0.64f * s, 0.64f * s, 0.12f * s, col);
    Color d = Color::hex(0xc62828);
    // Three pips along the falling diagonal, in a fixed red that stands out on the body whatever
    // col is.
    c.circle(cx - 0.15f * s, cy - 0.15f * s, 0.07f * s, d);
    c.circle(cx, cy, 0.07f * s, d);
    c.circle(cx + 0.15f * s, cy + 0.15f * s, 0.07f * s, d);
  } else if (g == "power") {
    c.ring(cx, cy, 0.34f * s, t, col);
    c.line({cx, cy - 0.42f * s}, {cx, cy - 0.05f * s}, t * 1.2f, col);
  } else if (g == "arrow_up_down") {
    c.polygon({{cx, cy - 0.42f * s}, {cx + 0.24f * s, cy - 0.1f * s}, {cx - 0.24f * s, cy - 0.1f * s}}, col);
    c.polygon({{cx, cy + 0.42f * s}, {cx + 0.24f * s, cy + 0.1f * s}, {cx - 0.24f * s, cy + 0.1f * s}}, col);
  } else if (g == "diamond") {
    c.polygon({{cx - 0.34f * s, cy - 0.12f * s}, {cx - 0.18f * s, cy - 0.32f * s}, {cx + 0.18f * s, cy - 0.32f * s}, {cx + 0.34f * s, cy - 0.12f * s}, {cx, cy + 0.38f * s}}, col);
  } else if (!g.empty()) {
    // a short word or number
    c.text(fonts, g, cx, cy, int(std::max(8.0f, 0.56f * s)), col, "black", 0, kBlack, s * 0.95f);
  }
}

// ---- shared looks ------------------------------------------------------------------------------

// Rounded, shaded button body: a darker rim, a vertical gradient, and a gloss on the upper half.
void buttonBody(Canvas& c, float x, float y, float w, float h, float r, Color base) {
  // The rim ends at y + h while the body above it ends at y + h - 5, so a 5 pixel lip stays
  // visible along the bottom and gives the button its thickness.
  c.roundRect(x, y + 2, w, h - 2, r, base.darker(0.55f).alpha(0.9f));
  c.roundRectGradient(x + 2, y, w - 4, h - 5, r - 1, base.lighter(0.3f), base.darker(0.2f));
  // Gloss covers 48% of the body's inner height and fades downwards. Its radius is reduced along
  // with its inset but held at 1 or more, so r = 10 gives 6 and r = 3 gives 1.
  c.roundRectGradient(x + 5, y + 3, w - 10, (h - 8) * 0.48f, std::max(1.0f, r - 4), kWhite.alpha(0.45f),
                      kWhite.alpha(0.08f));
  c.roundRectOutline(x + 2, y, w - 4, h - 5, r - 1, 1.5f, base.lighter(0.55f).alpha(0.8f));
}

void panelBody(Canvas& c, float x, float y, float w, float h, float r, Color base, Color border) {
  // Three nested rectangles make the frame: insets of 0, 3 and 7 leave a 3 pixel dark edge and a 4
  // pixel band of border colour around the body. Corner radii shrink with the inset so the bends
  // stay roughly parallel, and are held at 1 or more on small panels.
  c.roundRect(x, y, w, h, r, border.darker(0.5f));
  c.roundRectGradient(x + 3, y + 3, w - 6, h - 6, std::max(1.0f, r - 3), border.lighter(0.25f), border.darker(0.2f));
  c.roundRectGradient(x + 7, y + 7, w - 14, h - 14, std::max(1.0f, r - 6), base.lighter(0.12f), base.darker(0.25f));
  c.roundRectOutline(x + 7, y + 7, w - 14, h - 14, std::max(1.0f, r - 6), 1.5f, kWhite.alpha(0.18f));
}

// A "radius" attribute is taken in pixels and wins; otherwise the radius is the share k of the
// shorter side. A 200 by 50 button with k = 0.42 gets 21.
float radiusOf(const FrameSpec& f, const Canvas& c, float k) { return f.getFloat("radius", minWH(c) * k); }

// ---- kinds -------------------------------------------------------------------------------------

void paintCard(Canvas& c, const FrameSpec& f, Fonts& fonts) {
  // A missing rank means an ace.
  int rank = f.getInt("rank", 1);
  // Only the first letter counts, so "hearts" works like "h". A missing attribute means spades.
  char suit = f.get("suit", "s")[0];
  float w = W(c), h = H(c), r = w * 0.09f;
  Color sc = suitColour(suit);
  // The face drawn next is a pixel narrower and ends 2 pixels above the bottom edge, so this
  // shadow shows along the right and lower sides.
  c.roundRect(0, 1, w, h - 1, r, kBlack.alpha(0.35f));
  c.roundRectGradient(0, 0, w - 1, h - 2, r, Color::hex(0xffffff), Color::hex(0xeef0f2));
  c.roundRectOutline(0, 0, w - 1, h - 2, r, 1.5f, Color::hex(0x9e9e9e));
  // corner index: rank over suit, top left, and the same turned half round at the bottom right
  int fs = int(w * 0.26f);
  std::string rt = rankText(rank);
  // The corner index gets a canvas of its own so that the very same pixels can be used twice, once
  // upright and once turned. Its positions are still fractions of the whole card's size.
  Canvas idx(int(w * 0.3f), int(h * 0.32f));
  // "10" is the one rank with two characters and is set at 85% of the size: on a card 100 wide the
  // others get 26 and it gets 22.
  idx.text(fonts, rt, w * 0.15f, h * 0.1f, rank == 10 ? int(fs * 0.85f) : fs, sc, "black", 0, kBlack, w * 0.28f);
  drawSuit(idx, suit, w * 0.15f, h * 0.23f, w * 0.16f, sc);
  c.blit(idx, 0, 0);
  Canvas turned(idx.width(), idx.height());
  // Both coordinates are reversed, which is a half turn and not a mirror image, so the rank stays
  // readable with the card upside down. On a 30 by 32 index the pixel (0, 0) goes to (29, 31).
  for (int y = 0; y < idx.height(); ++y)
    for (int x = 0; x < idx.width(); ++x) turned.at(idx.width() - 1 - x, idx.height() - 1 - y) = idx.at(x, y);
  // The extra 2 follows the face, which ends 2 pixels above the canvas edge to leave room for the
  // shadow.
  c.blit(turned, c.width() - idx.width(), c.height() - 2 - idx.height());

  // The area is centred across the card, as 0.33 + 0.34 / 2 = 0.5, and leaves both sides free for
  // the corner indices.
  float ax = w * 0.33f, ay = h * 0.16f, aw = w * 0.34f, ah = h * 0.66f;  // pip area
  if (rank == 1) {
    drawSuit(c, suit, w / 2, h / 2, w * 0.5f, sc);
  } else if (rank >= 11) {
    // Jack, queen and king share a framed panel with a large rank letter, tinted warm for red
    // suits and cool for black ones.
    Color tint = (suit == 'h' || suit == 'd') ? Color::hex(0xffe0e0) : Color::hex(0xe3e8f5);
    c.roundRectGradient(w * 0.27f, h * 0.13f, w * 0.46f, h * 0.74f, w * 0.05f, tint, kWhite);
    c.roundRectOutline(w * 0.27f, h * 0.13f, w * 0.46f, h * 0.74f, w * 0.05f, 2, Color::hex(0xc9a227));
    float cy = h * 0.5f;
    // The mark above the letter tells the court cards apart: a crown for 13, a ring for 12 and a
    // plain suit mark for 11.
    if (rank == 13) drawGlyph(c, "crown", w / 2, h * 0.28f, w * 0.32f, Color::hex(0xe0a800), fonts);
    if (rank == 12) c.ring(w / 2, h * 0.28f, w * 0.09f, w * 0.03f, Color::hex(0xe0a800));
    if (rank == 11) drawSuit(c, suit, w / 2, h * 0.28f, w * 0.16f, sc);
    c.text(fonts, rt, w / 2, cy + h * 0.04f, int(w * 0.42f), sc, "black", 0, kBlack);
    drawSuit(c, suit, w / 2, h * 0.74f, w * 0.14f, sc);
  } else {
    // the usual pip layouts, columns left/middle/right and rows as fractions of the pip area
    static const std::map<int, std::vector<std::pair<int, float>>> layouts = {
        {2, {{1, 0}, {1, 1}}},
        {3, {{1, 0}, {1, .5f}, {1, 1}}},
        {4, {{0, 0}, {2, 0}, {0, 1}, {2, 1}}},
        {5, {{0, 0}, {2, 0}, {1, .5f}, {0, 1}, {2, 1}}},
        {6, {{0, 0}, {2, 0}, {0, .5f}, {2, .5f}, {0, 1}, {2, 1}}},
        {7, {{0, 0}, {2, 0}, {1, .25f}, {0, .5f}, {2, .5f}, {0, 1}, {2, 1}}},
        {8, {{0, 0}, {2, 0}, {1, .25f}, {0, .5f}, {2, .5f}, {1, .75f}, {0, 1}, {2, 1}}},
        {9, {{0, 0}, {2, 0}, {0, .333f}, {2, .333f}, {1, .5f}, {0, .667f}, {2, .667f}, {0, 1}, {2, 1}}},
        {10, {{0, 0}, {2, 0}, {1, .167f}, {0, .333f}, {2, .333f}, {0, .667f}, {2, .667f}, {1, .833f}, {0, 1}, {2, 1}}},
    };
    // Pip size depends on the card's width alone, so it is the same for all ranks from 2 to 10.
    float ps = w * 0.17f;
    // Every rank from 2 to 10 has an entry. A rank below 1 also comes to this branch, and at()
    // then throws std::out_of_range, while 14 and above takes the court branch and shows "?".
    for (auto [col, row] : layouts.at(rank)) {
      // Columns 0, 1 and 2 fall on the left edge, the middle and the right edge of the pip area;
      // column 1 gives 0.33 w + 0.17 w = half the card.
      float px = ax + aw * col / 2.0f;
      // Rows run over the area less one pip, so the outer pips stay inside it. On a 100 by 140
      // card the first centre is 22.4 + 8.5 = 30.9 and the last is 30.9 + 75.4 = 106.3.
      float py = ay + ps / 2 + (ah - ps) * row;
      drawSuit(c, suit, px, py, ps, sc);
    }
  }
}

void paintCardBack(Canvas& c, const FrameSpec& f, Fonts& fonts) {
  float w = W(c), h = H(c), r = w * 0.09f;
  Color base = colourOf(f, 0x1e4fa3);
  // Shadow, face and outline have the same measures as in paintCard, so fronts and backs of equal
  // size line up when one replaces the other.
  c.roundRect(0, 1, w, h - 1, r, kBlack.alpha(0.35f));
  c.roundRect(0, 0, w - 1, h - 2, r, kWhite);
  c.roundRectOutline(0, 0, w - 1, h - 2, r, 1.5f, Color::hex(0x9e9e9e));
  // The margin m is the white border; the inner panel, the lattice trim and the gold outline all
  // take their position from it.
  float m = w * 0.07f;
  c.roundRectGradient(m, m, w - 1 - 2 * m, h - 2 - 2 * m, r * 0.6f, base.lighter(0.2f), base.darker(0.25f));
  // a diamond lattice, kept inside the inner panel
  Canvas lattice(c.width(), c.height());
  Color line = kWhite.alpha(0.22f);
  // Each line runs at 45 degrees and moves h sideways on its way down. Starting h to the left and
  // going on past the right side makes both directions reach every corner. On a card 100 wide the
  // lines are 12 pixels apart.
  for (float d = -h; d < w + h; d += w * 0.12f) {
    lattice.line({m + d, m}, {m + d + h, m + h}, 1.5f, line);
    lattice.line({m + d, m}, {m + d - h, m + h}, 1.5f, line);
  }
  // The slanted lines overrun the panel, so they are drawn on a separate layer and everything
  // outside the panel has its alpha set to 0 before the layer is blitted. At w = 100, m is 7 and
  // the columns 9 to 89 survive.
  for (int y = 0; y < lattice.height(); ++y)
    for (int x = 0; x < lattice.width(); ++x)
      if (x < m + 2 || y < m + 2 || x >= w - 3 - m || y >= h - 4 - m) lattice.at(x, y).a = 0;
  c.blit(lattice, 0, 0);
  // Coming after the lattice, the gold outline covers the place where its lines were cut off.
  c.roundRectOutline(m, m, w - 1 - 2 * m, h - 2 - 2 * m, r * 0.6f, 2, kGold.alpha(0.9f));
  // The dark medallion hides the lattice behind the letter and keeps it legible.
  c.circle(w / 2, h / 2, w * 0.2f, base.darker(0.3f));
  c.ring(w / 2, h / 2, w * 0.2f, 2.5f, kGold);
  c.text(fonts, f.get("text", "G"), w / 2, h / 2, int(w * 0.24f), kGold, "black");
}

void paintChip(Canvas& c, const FrameSpec& f, Fonts& fonts) {
  // Two pixels are kept free around the chip, which is exactly what the shadow, lowered by 2,
  // takes up at the bottom.
  float w = W(c), h = H(c), cx = w / 2, cy = h / 2, rad = minWH(c) / 2 - 2;
  Color base = colourOf(f, 0xc62828);
  c.circle(cx + 1, cy + 2, rad, kBlack.alpha(0.35f));
  c.circleGradient(cx, cy, rad, base.lighter(0.25f), base.darker(0.3f));
  // edge inserts
  for (int i = 0; i < 8; ++i) {
    // The extra eighth of pi puts the first insert at 22.5 degrees, and the rest follow every 45,
    // so that none lies on the horizontal or vertical axis.
    float a = i * float(M_PI) / 4 + float(M_PI) / 8;
    float ca = std::cos(a), sa = std::sin(a);
    float r0 = rad * 0.74f, r1 = rad * 0.98f, hw = rad * 0.13f;
    // Each insert is a rectangle laid along its own direction: (ca, sa) times r0 or r1 sets the
    // distance from the centre, and (-sa, ca) times hw steps sideways. At angle 0 the corners
    // would be (r0, hw), (r1, hw), (r1, -hw) and (r0, -hw).
    c.polygon({{cx + ca * r0 - sa * hw, cy + sa * r0 + ca * hw}, {cx + ca * r1 - sa * hw, cy + sa * r1 + ca * hw},
               {cx + ca * r1 + sa * hw, cy + sa * r1 - ca * hw}, {cx + ca * r0 + sa * hw, cy + sa * r0 - ca * hw}},
              kWhite.alpha(0.92f));
  }
  // Placed at 0.72 of the radius, the ring runs beside the inner ends of the inserts, which start
  // at 0.74.
  c.ring(cx, cy, rad * 0.72f, rad * 0.06f, kWhite.alpha(0.85f));
  c.circleGradient(cx, cy, rad * 0.62f, base.lighter(0.45f), base.darker(0.05f));
  // Without text the chip stays blank, which is how paintTile uses it for its small stacks. The
  // rim around the text grows with the chip and is 1 or more: a radius of 48 gives 2.
  std::string t = f.get("text");
  if (!t.empty())
    c.text(fonts, t, cx, cy, int(rad * 0.62f), kWhite, "black", std::max(1, int(rad / 22)), base.darker(0.6f), rad * 1.15f);
}

void paintButton(Canvas& c, const FrameSpec& f, Fonts& fonts) {
  float w = W(c), h = H(c);
  // With no "radius" attribute the corners take 42% of the shorter side, which makes most buttons
  // nearly pill shaped.
  float r = radiusOf(f, c, 0.42f);
  Color base = colourOf(f, 0x2e7dd7);
  buttonBody(c, 0, 0, w, h, r, base);
  std::string glyph = f.get("glyph");
  std::string t = f.get("text");
  // A glyph on its own is centred; next to text it moves to the left end. Both are raised by 2
  // because the body stops 5 pixels above the bottom, which puts its middle about 2.5 above the
  // canvas middle.
  if (!glyph.empty()) drawGlyph(c, glyph, t.empty() ? w / 2 : h * 0.55f, h / 2 - 2, h * 0.62f, kWhite, fonts);
  if (!t.empty()) {
    // Next to a glyph the text is centred in what remains to the right. On a 200 by 50 button the
    // glyph stands at x = 27.5, and the text at x = 125 with a limit of 140, so it stays between
    // 55 and 195.
    float cx = glyph.empty() ? w / 2 : (h + w) / 2;
    float mw = glyph.empty() ? w * 0.86f : w - h * 1.2f;
    // "size" sets the font size in place of 40% of the height; the fraction is cut off, not
    // rounded.
    c.text(fonts, t, cx, h / 2 - 2, int(f.getFloat("size", h * 0.4f)), colourOf(f, 0xffffff, "textcolor"), "black", 2,
           base.darker(0.6f), mw);
  }
}

void paintTab(Canvas& c, const FrameSpec& f, Fonts& fonts) {
  float w = W(c), h = H(c);
  Color base = colourOf(f, 0x6a3fb5);
  // Three layers with insets of 0, 2 and 4 give the dark edge, the body and the gloss, and their
  // radii shrink from 0.25 to 0.18 of the height along with them.
  c.roundRect(0, 0, w, h, h * 0.25f, base.darker(0.5f));
  c.roundRectGradient(2, 2, w - 4, h - 4, h * 0.22f, base.lighter(0.25f), base.darker(0.15f));
  c.roundRectGradient(4, 4, w - 8, h * 0.42f, h * 0.18f, kWhite.alpha(0.3f), kWhite.alpha(0.04f));
  c.text(fonts, f.get("text"), w / 2, h / 2, int(h * 0.38f), kWhite, "black", 2, base.darker(0.6f), w * 0.85f);
}

void paintPanel(Canvas& c, const FrameSpec& f, Fonts& fonts) {
  float w = W(c), h = H(c);
  // Panels are large, so their default corner is just 8% of the shorter side; a "radius" attribute
  // replaces it.
  float r = radiusOf(f, c, 0.08f);
  Color base = colourOf(f, 0x1f2a44);
  Color border = colourOf(f, 0xc9a227, "border");
  // Flat panels have a plain gradient and one outline. The others get the nested frame of
  // panelBody, whose fixed insets take up 7 pixels on each side.
  if (f.get("flat") == "1") {
    c.roundRectGradient(0, 0, w, h, r, base.lighter(0.1f).alpha(base.a), base.darker(0.15f).alpha(base.a));
    c.roundRectOutline(0, 0, w, h, r, std::max(1.0f, minWH(c) * 0.04f), border);
  } else {
    panelBody(c, 0, 0, w, h, r, base, border);
  }
  if (f.get("title") == "1") {
    // a title band across the top, as on every dialog of the client
    float th = std::min(h * 0.16f, 64.0f);
    // The band covers the middle 60% of the width. Its height is 16% of the panel but no more than
    // 64: a panel 300 high gets 48, and one 600 high gets 64.
    c.roundRectGradient(w * 0.2f, 10, w * 0.6f, th, th / 2, border.lighter(0.2f), border.darker(0.35f));
    c.roundRectGradient(w * 0.2f + 3, 13, w * 0.6f - 6, th * 0.45f, th / 2, kWhite.alpha(0.35f), kWhite.alpha(0.05f));
  }
  if (f.get("plate") == "1") {
    // the round plate in the middle of a game window, where dice and cards land
    float r = std::min(w, h) * 0.36f;
    // Inside this block r is the plate's radius and hides the corner radius of the same name. On a
    // 300 by 200 panel it is 72.
    c.circle(w / 2, h / 2 + 4, r, kBlack.alpha(0.4f));
    c.circleGradient(w / 2, h / 2, r, base.lighter(0.25f), base.darker(0.45f));
    c.ring(w / 2, h / 2, r, 4, border);
    // A second, thinner ring 10 pixels further in gives the plate a double rim.
    c.ring(w / 2, h / 2, r - 10, 1.5f, border.alpha(0.5f));
  }
  // Text goes on last, so it stays above the title band and the plate when those are switched on.
  std::string t = f.get("text");
  // "texty": the text's middle as a share of the height from the top, where labels the client
  // places on the panel leave room.
  if (!t.empty())
    c.text(fonts, t, w / 2, h * f.getFloat("texty", 0.5f), int(f.getFloat("size", std::min(h * 0.45f, 36.0f))),
           colourOf(f, 0xffffff, "textcolor"), "black", 2, kBlack, w * 0.9f);
}

void paintBackground(Canvas& c, const FrameSpec& f, Fonts& fonts) {
  float w = W(c), h = H(c);
  Color base = colourOf(f, 0x0f4d2e);
  // Coverage is 1 everywhere, so the colour function alone decides the picture. It is evaluated
  // for each pixel, which lets the gradient and the diagonal lines be worked out in one pass.
  c.paint([](float, float) { return 1.0f; },
          [=](float x, float y) {
            // Dividing by the half sizes makes the distance 1 at the middle of every edge, so the
            // gradient is elliptical on a wide canvas.
            float dx = (x - w / 2) / (w / 2), dy = (y - h / 2) / (h / 2);
            // The 1.3 saves the darkest tone for the corners: the middle of an edge reaches 1 /
            // 1.3 = 0.77, and a corner reaches 1.41 / 1.3 and is cut to 1.
            float d = std::min(1.0f, std::sqrt(dx * dx + dy * dy) / 1.3f);
            // The value x - y is constant along a diagonal, so every 28th diagonal below is mixed
            // 3% towards white. The 4096 keeps the sum positive for every height readManifest lets
            // through, which is 2048 at most.
            Color col = Color::mix(base.lighter(0.18f), base.darker(0.6f), d);
            // a faint damask of diagonal lines
            if (int(x - y + 4096) % 28 == 0) col = Color::mix(col, kWhite, 0.03f);
            return col;
          });
  std::string table = f.get("table");
  if (table == "oval") {
    // The table is centred a little below the middle. All its parts derive from this one ellipse:
    // the two wooden rims are wider by 22 and 16 pixels, and the shadow is the outer rim lowered
    // by 8.
    float cx = w / 2, cy = h * 0.52f, rx = w * 0.42f, ry = h * 0.34f;
    c.ellipse(cx, cy + 8, rx + 22, ry + 22, kBlack.alpha(0.45f));
    c.ellipse(cx, cy, rx + 22, ry + 22, Color::hex(0x5d3a1a));
    c.ellipse(cx, cy - 3, rx + 16, ry + 16, Color::hex(0x8b5a2b));
    Color felt = colourOf(f, 0x1b7a43, "felt");
    // The felt needs a gradient that follows the ellipse, so it is painted through functions and
    // not with ellipse(), which takes one colour. The bounds passed at the end keep the work to a
    // box just around it.
    c.paint(
        [=](float x, float y) {
          float nx = (x - cx) / rx, ny = (y - cy) / ry;
          // The normalised distance is turned into approximate pixels by the shorter half axis.
          // Adding 0.5 puts half coverage exactly on the edge, which smooths the rim.
          return std::clamp((1 - std::sqrt(nx * nx + ny * ny)) * std::min(rx, ry) + 0.5f, 0.0f, 1.0f);
        },
        [=](float x, float y) {
          float nx = (x - cx) / rx, ny = (y - cy) / ry;
          // The colour uses the same distance, so the darkest felt falls right at the rim.
          return Color::mix(felt.lighter(0.15f), felt.darker(0.35f), std::min(1.0f, std::sqrt(nx * nx + ny * ny)));
        },
        int(cx - rx) - 1, int(cy - ry) - 1, int(cx + rx) + 2, int(cy + ry) + 2);
    // A thin gold line on the felt follows a smaller ellipse, at 80% of the width and 72% of the
    // height.
    c.paint(
        [=](float x, float y) {
          float nx = (x - cx) / (rx * 0.8f), ny = (y - cy) / (ry * 0.72f);
          float d = std::fabs(1 - std::sqrt(nx * nx + ny * ny)) * std::min(rx, ry);
          // Coverage is full within 0.5 of the curve and gone at 1.5, so the line is soft on both
          // of its sides.
          return std::clamp(1.5f - d, 0.0f, 1.0f);
        },
        [=](float, float) { return kGold.alpha(0.35f); }, int(cx - rx) - 1, int(cy - ry) - 1, int(cx + rx) + 2,
        int(cy + ry) + 2);
  }
  // The table is already drawn here, so these marks lie across it as well as across the backdrop.
  if (f.get("suits") == "1") {
    // large faint suit marks scattered over the backdrop
    const char suits[] = {'s', 'h', 'c', 'd'};
    for (int i = 0; i < 14; ++i) {
      // The fractional parts of multiples of 0.618 and 0.382 spread the marks evenly without
      // visible rows: x starts at 0, 0.618, 0.236, 0.854. No random numbers are used, so the same
      // spec gives the same positions on every run.
      float x = std::fmod(i * 0.618f, 1.0f) * w, y = std::fmod(i * 0.382f + 0.17f, 1.0f) * h;
      // Suits repeat every four marks and sizes every three, at 8, 13 and 18% of the height, so a
      // pair of suit and size returns only after twelve.
      drawSuit(c, suits[i % 4], x, y, h * (0.08f + 0.05f * (i % 3)), kWhite.alpha(0.05f));
    }
  }
  std::string t = f.get("text");
  // At 16% alpha the text reads as a watermark.
  if (!t.empty()) c.text(fonts, t, w / 2, h * 0.5f, int(h * 0.06f), kWhite.alpha(0.16f), "black");
}

void paintIcon(Canvas& c, const FrameSpec& f, Fonts& fonts) {
  float w = W(c), h = H(c), s = minWH(c);
  // The plate colour comes from "color" and the mark's colour from "glyphcolor". Only the bare
  // shape lets "color" tint the mark itself.
  Color base = colourOf(f, 0x1e88e5);
  Color gc = colourOf(f, 0xffffff, "glyphcolor");
  std::string shape = f.get("shape", "circle");
  if (shape == "none") {
    // a bare mark with a soft dark rim so it reads on any background
    drawGlyph(c, f.get("glyph"), w / 2 + 1, h / 2 + 2, s * 0.95f, kBlack.alpha(0.4f), fonts);
    // The attribute's presence is tested because base always holds something, if only the blue
    // fallback. A given "color" tints the bare mark, and without one "glyphcolor" or white is
    // used.
    drawGlyph(c, f.get("glyph"), w / 2, h / 2, s * 0.95f, f.attrs.count("color") ? base : gc, fonts);
    return;
  }
  // Every shape name other than "none" and "square" falls through to the round plate.
  if (shape == "square") {
    buttonBody(c, 1, 1, w - 2, h - 2, s * 0.22f, base);
  } else {
    // The radius leaves 1.5 pixels free, the same amount by which the shadow is lowered, so the
    // shadow ends right at the canvas edge on a square icon.
    float rad = s / 2 - 1.5f;
    c.circle(w / 2, h / 2 + 1.5f, rad, kBlack.alpha(0.35f));
    c.circleGradient(w / 2, h / 2, rad - 1, base.lighter(0.35f), base.darker(0.35f));
    c.ring(w / 2, h / 2, rad - 1, std::max(1.5f, s * 0.05f), base.lighter(0.5f));
    // A pale ellipse in the upper half acts as the reflection. It goes under the glyph, which is
    // drawn afterwards and stays clear.
    c.ellipse(w / 2, h / 2 - rad * 0.45f, rad * 0.6f, rad * 0.32f, kWhite.alpha(0.2f));
  }
  // On a plate the glyph takes 62% of the shorter side, against 95% for a bare mark, so that the
  // rim stays free.
  drawGlyph(c, f.get("glyph"), w / 2, h / 2, s * 0.62f, gc, fonts);
}

void paintAvatar(Canvas& c, const FrameSpec& f, Fonts& fonts) {
  (void)fonts;
  // Avatars are derived from the number n alone, by remainders into these tables, so a given n
  // shows the same face every time.
  static const unsigned palette[] = {0x5c6bc0, 0x26a69a, 0xef6c00, 0xab47bc, 0x42a5f5, 0xd81b60,
                                     0x7cb342, 0x8d6e63, 0x00acc1, 0xf4511e, 0x3949ab, 0xc0ca33};
  static const unsigned skins[] = {0xf5d0a9, 0xe0ac69, 0xc68642, 0xf1c27d};
  static const unsigned hairs[] = {0x2b1b10, 0x3b2314, 0x111111, 0x6d4c41, 0xb7852f};
  // Negative numbers become 0, since a negative remainder would index in front of the tables.
  int n = std::max(0, f.getInt("n", 1));
  float w = W(c), h = H(c), cx = w / 2, cy = h / 2, rad = minWH(c) / 2 - 2;
  Color bg = Color::hex(f.attrs.count("color") ? f.getHex("color", 0) : palette[n % 12]);
  // The bust is drawn on its own canvas because the shirt extends well below the circle, to 0.95 +
  // 0.55 = 1.5 times the radius, and has to be trimmed before it joins the picture.
  Canvas inner(c.width(), c.height());
  inner.circleGradient(cx, cy, rad, bg.lighter(0.35f), bg.darker(0.3f));
  // Tables of different lengths vary the combinations: n = 7 takes background 7, skin 3, hair 21 %
  // 5 = 1 and shirt 12 % 12 = 0, and the whole face repeats only after 60.
  Color skin = Color::hex(skins[n % 4]), hair = Color::hex(hairs[(n * 3) % 5]);
  // The shift by 5 makes the shirt use a different palette entry from the default background.
  Color shirt = Color::hex(palette[(n + 5) % 12]).darker(0.15f);
  inner.ellipse(cx, cy + rad * 0.95f, rad * 0.78f, rad * 0.55f, shirt);
  inner.roundRect(cx - rad * 0.12f, cy + rad * 0.12f, rad * 0.24f, rad * 0.3f, rad * 0.05f, skin.darker(0.1f));
  // This has to come before the face, which covers its middle and leaves hair showing at the
  // sides. Odd numbers go without it.
  if (n % 2 == 0) inner.ellipse(cx, cy - rad * 0.05f, rad * 0.44f, rad * 0.5f, hair);  // long hair
  inner.ellipse(cx, cy - rad * 0.12f, rad * 0.34f, rad * 0.4f, skin);
  // The top hair comes after the face, so that it cuts across the forehead.
  inner.ellipse(cx, cy - rad * 0.42f, rad * 0.36f, rad * 0.18f, hair);
  inner.circle(cx - rad * 0.13f, cy - rad * 0.12f, rad * 0.045f, Color::hex(0x222222));
  inner.circle(cx + rad * 0.13f, cy - rad * 0.12f, rad * 0.045f, Color::hex(0x222222));
  inner.line({cx - rad * 0.1f, cy + rad * 0.07f}, {cx + rad * 0.1f, cy + rad * 0.07f}, rad * 0.04f, Color::hex(0xa0522d));
  // clip to the circle
  for (int y = 0; y < inner.height(); ++y)
    for (int x = 0; x < inner.width(); ++x) {
      // The signed distance from the circle is taken at the pixel centre: negative inside,
      // positive outside.
      float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) - rad;
      Color& p = inner.at(x, y);
      // Alpha is scaled and not simply cleared, which smooths the edge: a pixel 0.5 or more inside
      // is kept whole, one on the rim is halved, and one 0.5 outside vanishes.
      p.a *= std::clamp(0.5f - d, 0.0f, 1.0f);
    }
  c.circle(cx, cy + 1.5f, rad, kBlack.alpha(0.3f));
  c.blit(inner, 0, 0);
  // The ring goes on last and covers the trimmed edge of the bust.
  c.ring(cx, cy, rad, std::max(2.0f, rad * 0.06f), colourOf(f, 0xffd54a, "border"));
}

void paintDice(Canvas& c, const FrameSpec& f, Fonts& fonts) {
  (void)fonts;
  // Values outside 1 to 6 are pulled to the nearest face, so 9 draws a six.
  int n = std::clamp(f.getInt("n", 1), 1, 6);
  // The die is the largest centred square that leaves 2 pixels on each side, whatever the canvas
  // proportions.
  float w = W(c), h = H(c), s = minWH(c) - 4, x = (w - s) / 2, y = (h - s) / 2;
  c.roundRect(x + 1, y + 3, s, s, s * 0.2f, kBlack.alpha(0.35f));
  c.roundRectGradient(x, y, s, s, s * 0.2f, Color::hex(0xffffff), Color::hex(0xd7d7d7));
  c.roundRectOutline(x, y, s, s, s * 0.2f, 1.5f, Color::hex(0x9a9a9a));
  // One and four are red, as is usual on East Asian dice.
  Color pip = (n == 1 || n == 4) ? Color::hex(0xd32f2f) : Color::hex(0x1a1a1a);
  // The single pip of the one is larger than the pips of the other faces.
  float pr = s * (n == 1 ? 0.13f : 0.09f);
  // Pip positions are fractions of the die's side, measured from its top left corner.
  auto P = [&](float u, float v) { c.circle(x + s * u, y + s * v, pr, pip); };
  // As 0.27 + 0.73 = 1, the outer rows and columns lie at equal distances from opposite edges, and
  // each face is symmetrical about the centre.
  float a = 0.27f, b = 0.5f, d = 0.73f;
  switch (n) {
    case 1: P(b, b); break;
    case 2: P(a, a), P(d, d); break;
    case 3: P(a, a), P(b, b), P(d, d); break;
    case 4: P(a, a), P(d, a), P(a, d), P(d, d); break;
    case 5: P(a, a), P(d, a), P(b, b), P(a, d), P(d, d); break;
    // After the clamp only six is left for this case.
    default: P(a, a), P(d, a), P(a, b), P(d, b), P(a, d), P(d, d); break;
  }
}

void paintSymbol(Canvas& c, const FrameSpec& f, Fonts& fonts) {
  float w = W(c), h = H(c), s = minWH(c);
  Color base = colourOf(f, 0x3949ab);
  // The tile under every symbol is the same; only its outline takes the "color" attribute, so a
  // set of reels looks uniform.
  c.roundRect(2, 3, w - 4, h - 4, s * 0.16f, kBlack.alpha(0.3f));
  c.roundRectGradient(2, 1, w - 4, h - 5, s * 0.16f, Color::hex(0xfdfdfd), Color::hex(0xdfe3ea));
  c.roundRectOutline(2, 1, w - 4, h - 5, s * 0.16f, 2, base.darker(0.2f));
  std::string g = f.get("glyph", "seven");
  float cx = w / 2, cy = h / 2;
  if (g == "seven") {
    c.text(fonts, "7", cx, cy, int(s * 0.78f), Color::hex(0xe53935), "black", 3, Color::hex(0x7f0000));
  } else if (g == "bar") {
    c.roundRect(cx - s * 0.36f, cy - s * 0.16f, s * 0.72f, s * 0.32f, s * 0.06f, Color::hex(0x212121));
    c.text(fonts, "BAR", cx, cy, int(s * 0.24f), kGold, "black");
  } else if (g == "cherry") {
    // Both stalks meet at one point above the fruit. They are drawn first, so that the cherries
    // cover their lower ends.
    c.line({cx - s * 0.14f, cy + s * 0.1f}, {cx + s * 0.08f, cy - s * 0.3f}, s * 0.04f, Color::hex(0x2e7d32));
    c.line({cx + s * 0.16f, cy + s * 0.14f}, {cx + s * 0.08f, cy - s * 0.3f}, s * 0.04f, Color::hex(0x2e7d32));
    c.circleGradient(cx - s * 0.14f, cy + s * 0.16f, s * 0.16f, Color::hex(0xff5252), Color::hex(0x8e0000));
    c.circleGradient(cx + s * 0.16f, cy + s * 0.2f, s * 0.16f, Color::hex(0xff5252), Color::hex(0x8e0000));
  } else if (g == "bell") {
    c.polygon({{cx - s * 0.3f, cy + s * 0.2f}, {cx - s * 0.2f, cy - s * 0.2f}, {cx, cy - s * 0.32f}, {cx + s * 0.2f, cy - s * 0.2f}, {cx + s * 0.3f, cy + s * 0.2f}}, Color::hex(0xffb300));
    // The lip overlaps the bell's lower edge, and the clapper drawn after it hangs below.
    c.roundRect(cx - s * 0.34f, cy + s * 0.16f, s * 0.68f, s * 0.08f, s * 0.04f, Color::hex(0xe08e00));
    c.circle(cx, cy + s * 0.3f, s * 0.07f, Color::hex(0xe08e00));
  } else if (g == "diamond") {
    drawGlyph(c, "diamond", cx, cy, s * 0.8f, Color::hex(0x29b6f6), fonts);
  } else if (g == "star") {
    c.star(cx, cy, s * 0.38f, s * 0.16f, 5, Color::hex(0xffc107));
  } else if (g == "crown") {
    drawGlyph(c, "crown", cx, cy, s * 0.8f, Color::hex(0xffb300), fonts);
  } else if (g == "melon") {
    c.ellipse(cx, cy, s * 0.34f, s * 0.26f, Color::hex(0x43a047));
    // Five stripes, 0.1 s apart, are centred on the fruit, as i runs from -2 to 2.
    for (int i = -2; i <= 2; ++i) c.line({cx + i * s * 0.1f, cy - s * 0.22f}, {cx + i * s * 0.1f, cy + s * 0.22f}, 2, Color::hex(0x1b5e20));
  } else if (g == "lemon") {
    c.ellipse(cx, cy, s * 0.34f, s * 0.24f, Color::hex(0xfdd835));
  } else {
    // A name without a picture is written as a word, using "text" if given and the glyph name
    // itself otherwise.
    c.text(fonts, f.get("text", g), cx, cy, int(s * 0.3f), base, "black", 2, kWhite, w * 0.9f);
  }
}

void paintLabel(Canvas& c, const FrameSpec& f, Fonts& fonts) {
  float w = W(c), h = H(c);
  Color col = colourOf(f, 0xffd54a);
  Color rim = colourOf(f, 0x5a1800, "outline");
  if (f.get("ribbon") == "1") {
    Color rb = colourOf(f, 0xb71c1c, "ribboncolor");
    // The fifth point lies 5% in from the edge and cuts the notch into the ribbon's tail. The
    // tails are drawn first and reach in to 10% of the width, so the band, which begins at 6%,
    // hides their inner ends.
    c.polygon({{0, h * 0.2f}, {w * 0.1f, h * 0.2f}, {w * 0.1f, h * 0.85f}, {0, h * 0.85f}, {w * 0.05f, h * 0.52f}}, rb.darker(0.35f));
    c.polygon({{w, h * 0.2f}, {w * 0.9f, h * 0.2f}, {w * 0.9f, h * 0.85f}, {w, h * 0.85f}, {w * 0.95f, h * 0.52f}}, rb.darker(0.35f));
    c.roundRectGradient(w * 0.06f, h * 0.1f, w * 0.88f, h * 0.68f, h * 0.12f, rb.lighter(0.2f), rb.darker(0.25f));
    c.roundRectOutline(w * 0.06f, h * 0.1f, w * 0.88f, h * 0.68f, h * 0.12f, 2, kGold);
  }
  // With a ribbon the text moves up to the middle of the band: 0.1 + 0.68 / 2 = 0.44 of the
  // height.
  float cy = f.get("ribbon") == "1" ? h * 0.44f : h / 2;
  int outline = std::max(2, int(h * 0.05f));
  // The same text is drawn twice, first as a translucent shadow 2 to the right and 3 down. Size,
  // font, outline and width limit must match in both calls, or the shadow no longer fits the
  // letters.
  c.text(fonts, f.get("text"), w / 2 + 2, cy + 3, int(f.getFloat("size", h * 0.55f)), kBlack.alpha(0.5f), f.get("font", "black"), outline, kBlack.alpha(0.5f), w * 0.86f);
  c.text(fonts, f.get("text"), w / 2, cy, int(f.getFloat("size", h * 0.55f)), col, f.get("font", "black"), outline, rim, w * 0.86f);
}

void paintText(Canvas& c, const FrameSpec& f, Fonts& fonts) {
  float w = W(c), h = H(c);
  // Plain text fills the canvas and has no shadow. An "outline" of 0 leaves the dark rim off, and
  // 95% of the width is passed as the limit.
  c.text(fonts, f.get("text"), w / 2, h / 2, int(f.getFloat("size", h * 0.7f)), colourOf(f, 0xffffff),
         f.get("font", "black"), f.getInt("outline", 2), colourOf(f, 0x000000, "outlinecolor"), w * 0.95f);
}

void paintGlow(Canvas& c, const FrameSpec& f, Fonts&) {
  float w = W(c), h = H(c);
  Color col = colourOf(f, 0xfff3a0);
  // "alpha" is the strength at the very centre; the fade outwards is applied on top of it.
  float k = f.getFloat("alpha", 0.85f);
  c.paint(
      [=](float x, float y) {
        float nx = (x - w / 2) / (w / 2), ny = (y - h / 2) / (h / 2);
        float v = std::clamp(1 - std::sqrt(nx * nx + ny * ny), 0.0f, 1.0f);
        // Squaring makes the light drop quickly and run out softly: halfway to the edge v is 0.5,
        // so the coverage is 0.25 * 0.85 = 0.21. The colour stays opaque, as the coverage carries
        // the whole fade.
        return v * v * k;
      },
      [=](float, float) { return col; });
  if (f.get("rays") == "1")
    for (int i = 0; i < 12; ++i) {
      float a = i * float(M_PI) / 6;
      // Each ray is a thin triangle from the centre, 0.08 radians to either side of its angle.
      // Scaling cosine and sine by the two half sizes makes the rays end on the same ellipse as
      // the glow.
      c.polygon({{w / 2, h / 2}, {w / 2 + w / 2 * std::cos(a - 0.08f), h / 2 + h / 2 * std::sin(a - 0.08f)},
                 {w / 2 + w / 2 * std::cos(a + 0.08f), h / 2 + h / 2 * std::sin(a + 0.08f)}},
                col.alpha(0.18f));
    }
}

void paintFrameBorder(Canvas& c, const FrameSpec& f, Fonts&) {
  float w = W(c), h = H(c);
  Color col = colourOf(f, 0xffe066);
  // Without "thick" the line is 5% of the shorter side and 3 or more. The line is also inset by t,
  // which leaves a strip outside it for the halo.
  float t = f.getFloat("thick", std::max(3.0f, minWH(c) * 0.05f));
  float r = radiusOf(f, c, 0.12f);
  // Six thin outlines step outwards from the line and get fainter: i = 1, next to it, has alpha
  // 0.48, and i = 6, the outermost, has 0.08. The solid line follows, so that it lies over the
  // halo's inner edge.
  for (int i = 6; i >= 1; --i) c.roundRectOutline(t - i, t - i, w - 2 * (t - i), h - 2 * (t - i), r, 2, col.alpha(0.08f * (7 - i)));
  c.roundRectOutline(t, t, w - 2 * t, h - 2 * t, r, t, col);
}

void paintBar(Canvas& c, const FrameSpec& f, Fonts&) {
  float w = W(c), h = H(c);
  Color base = colourOf(f, 0x43a047);
  // A radius of half the height gives the bar fully round ends.
  float r = h / 2;
  c.roundRectGradient(0, 0, w, h, r, base.lighter(0.35f), base.darker(0.3f));
  c.roundRectGradient(2, 1, w - 4, h * 0.45f, r, kWhite.alpha(0.45f), kWhite.alpha(0.05f));
}

void paintTrack(Canvas& c, const FrameSpec& f, Fonts&) {
  float w = W(c), h = H(c);
  Color base = colourOf(f, 0x101820);
  c.roundRect(0, 0, w, h, h / 2, colourOf(f, 0x8d6e3f, "border"));
  // The gradient runs from dark to light, the reverse of paintBar, so the track looks hollow and
  // the bar looks raised. Its radius is 2 less than the border's, to match the inset.
  c.roundRectGradient(2, 2, w - 4, h - 4, h / 2 - 2, base.darker(0.3f), base.lighter(0.1f));
}

void paintBall(Canvas& c, const FrameSpec& f, Fonts& fonts) {
  float w = W(c), h = H(c), rad = minWH(c) / 2 - 1.5f;
  Color base = colourOf(f, 0xe53935);
  c.circle(w / 2, h / 2 + 1, rad, kBlack.alpha(0.3f));
  c.circleGradient(w / 2, h / 2, rad - 0.5f, base.lighter(0.45f), base.darker(0.35f));
  // The rim is on by default and only "0" removes it, unlike most switches here, which need "1" to
  // turn something on.
  if (f.get("rim") != "0") c.ring(w / 2, h / 2, rad - 0.5f, std::max(1.0f, rad * 0.1f), base.darker(0.45f));
  std::string t = f.get("text");
  // The font size equals the radius, and the width limit of 1.7 radii keeps longer numbers inside
  // the ball.
  if (!t.empty()) c.text(fonts, t, w / 2, h / 2, int(rad * 1.0f), colourOf(f, 0xffffff, "textcolor"), "black", 1, base.darker(0.6f), rad * 1.7f);
}

void paintRing(Canvas& c, const FrameSpec& f, Fonts&) {
  float w = W(c), h = H(c), rad = minWH(c) / 2 - 2;
  Color col = colourOf(f, 0xffd54a);
  // The default thickness is 12% of the radius and 3 or more, so a radius of 50 gives 6.
  float t = f.getFloat("thick", std::max(3.0f, rad * 0.12f));
  // A wider, faint ring is laid underneath, and its edges soften the solid one.
  c.ring(w / 2, h / 2, rad + 1, t + 2, col.alpha(0.25f));
  c.ring(w / 2, h / 2, rad, t, col);
}

void paintSpinner(Canvas& c, const FrameSpec& f, Fonts&) {
  float w = W(c), h = H(c), rad = minWH(c) / 2;
  Color col = colourOf(f, 0xffffff);
  for (int i = 0; i < 12; ++i) {
    float a = i * float(M_PI) / 6;
    // Dividing by 11 and not 12 lets the last dot reach the full value: k rises from 0.15 at i = 0
    // to 1 at i = 11. It drives both alpha and size, so dots grow from about 0.08 to 0.14 of the
    // radius and the tail appears to trail behind the brightest one.
    float k = 0.15f + 0.85f * i / 11.0f;
    c.circle(w / 2 + std::cos(a) * rad * 0.72f, h / 2 + std::sin(a) * rad * 0.72f, rad * (0.07f + 0.07f * k), col.alpha(k));
  }
}

void paintCheck(Canvas& c, const FrameSpec& f, Fonts& fonts) {
  float w = W(c), h = H(c), s = minWH(c);
  // The box is a centred square with 2 pixels left free on each side, so a wide canvas does not
  // stretch it.
  float x = (w - s) / 2 + 2, y = (h - s) / 2 + 2, d = s - 4;
  c.roundRect(x, y + 1, d, d, d * 0.2f, kBlack.alpha(0.4f));
  c.roundRectGradient(x, y, d, d - 1, d * 0.2f, Color::hex(0xfafafa), Color::hex(0xc8ccd2));
  c.roundRectOutline(x, y, d, d - 1, d * 0.2f, 2, Color::hex(0x607d8b));
  // The tick is sized from s and not from the box, and is drawn last so that it lies over the
  // outline. Any value of "on" other than "1" leaves the box empty.
  if (f.get("on") == "1") drawGlyph(c, "check", w / 2, h / 2, s * 0.9f, Color::hex(0x2e9e3e), fonts);
}

void paintInput(Canvas& c, const FrameSpec& f, Fonts&) {
  float w = W(c), h = H(c);
  float r = radiusOf(f, c, 0.25f);
  c.roundRect(0, 0, w, h, r, colourOf(f, 0x6d5a2a, "border"));
  // The field goes from near black at the top to the chosen colour at the bottom, and the shadow
  // strip below the upper edge adds to the sunken look.
  c.roundRectGradient(2, 2, w - 4, h - 4, r - 2, Color::hex(0x05080c), colourOf(f, 0x1b2533));
  c.roundRectGradient(3, 3, w - 6, h * 0.25f, r - 3, kBlack.alpha(0.35f), kBlack.alpha(0.0f));
}

void paintLine(Canvas& c, const FrameSpec& f, Fonts&) {
  float w = W(c), h = H(c);
  Color col = colourOf(f, 0xc9a227);
  // The direction follows from the canvas shape: taller than wide gives a vertical line, and a
  // square counts as horizontal.
  bool vertical = h > w;
  c.paint([](float, float) { return 1.0f; },
          [=](float x, float y) {
            float t = vertical ? y / h : x / w;
            // The line fades out at both ends and has full strength from one sixth of its length
            // inwards. At 10 of 120 pixels t is 0.083 and the fade is 0.5.
            float fade = std::clamp(std::min(t, 1 - t) * 6, 0.0f, 1.0f);
            return col.alpha(col.a * fade);
          });
}

void paintPerson(Canvas& c, const FrameSpec& f, Fonts&) {
  float w = W(c), h = H(c), cx = w / 2;
  Color dress = colourOf(f, 0xc2185b), skin = Color::hex(0xf3cfa8), hair = Color::hex(0x2a160c);
  // The figure is at most about 0.52 s wide, at the hem and across the arms, so limiting s to w /
  // 0.6 keeps it within a narrow canvas with some room to spare.
  float s = std::min(w / 0.6f, h);
  // Spare height goes above the head, so the hem stands on the lower edge: at 120 by 400, s is
  // 200, top is 200 and Y(1) is 400.
  float top = h - s;
  auto Y = [&](float v) { return top + s * v; };
  // The long hair is drawn before the neck and face so that it falls behind them; the fringe comes
  // after the face.
  c.ellipse(cx, Y(0.2f), s * 0.14f, s * 0.17f, hair);
  c.polygon({{cx - s * 0.14f, Y(0.2f)}, {cx + s * 0.14f, Y(0.2f)}, {cx + s * 0.18f, Y(0.45f)}, {cx - s * 0.18f, Y(0.45f)}}, hair);
  c.roundRect(cx - s * 0.035f, Y(0.28f), s * 0.07f, s * 0.08f, s * 0.02f, skin.darker(0.08f));
  c.ellipse(cx, Y(0.2f), s * 0.1f, s * 0.13f, skin);
  c.ellipse(cx, Y(0.1f), s * 0.12f, s * 0.06f, hair);
  c.circle(cx - s * 0.035f, Y(0.2f), s * 0.01f, Color::hex(0x222222));
  c.circle(cx + s * 0.035f, Y(0.2f), s * 0.01f, Color::hex(0x222222));
  c.line({cx - s * 0.025f, Y(0.265f)}, {cx + s * 0.025f, Y(0.265f)}, s * 0.008f, Color::hex(0xc2185b));
  // The six corners run from the shoulders in to the waist at 0.62 and out again to the hem.
  c.polygon({{cx - s * 0.2f, Y(0.36f)}, {cx + s * 0.2f, Y(0.36f)}, {cx + s * 0.12f, Y(0.62f)}, {cx + s * 0.26f, Y(1.0f)}, {cx - s * 0.26f, Y(1.0f)}, {cx - s * 0.12f, Y(0.62f)}}, dress);
  c.ellipse(cx - s * 0.22f, Y(0.5f), s * 0.04f, s * 0.15f, skin);
  c.ellipse(cx + s * 0.22f, Y(0.5f), s * 0.04f, s * 0.15f, skin);
  // The neckline is a patch of skin laid over the dress, so it must come after it.
  c.polygon({{cx - s * 0.12f, Y(0.36f)}, {cx, Y(0.46f)}, {cx + s * 0.12f, Y(0.36f)}}, skin);
}

void paintLogo(Canvas& c, const FrameSpec& f, Fonts& fonts) {
  float w = W(c), h = H(c);
  Color base = colourOf(f, 0x7b1fa2);
  // The plate leaves 12% of the height clear above and below, and its inner parts repeat the same
  // offset with 4 more pixels of inset.
  c.roundRect(0, h * 0.12f, w, h * 0.76f, h * 0.3f, base.darker(0.5f));
  c.roundRectGradient(4, h * 0.12f + 4, w - 8, h * 0.76f - 8, h * 0.28f, base.lighter(0.3f), base.darker(0.25f));
  c.roundRectOutline(4, h * 0.12f + 4, w - 8, h * 0.76f - 8, h * 0.28f, 4, kGold);
  c.star(w * 0.1f, h * 0.5f, h * 0.16f, h * 0.07f, 5, kGold);
  c.star(w * 0.9f, h * 0.5f, h * 0.16f, h * 0.07f, 5, kGold);
  // The limit of 72% keeps the title between 14 and 86% of the width, inside the stars' centres at
  // 10 and 90%.
  c.text(fonts, f.get("text", "GAME BÀI"), w / 2, h * 0.5f, int(h * 0.4f), kGold, "black", 4, Color::hex(0x3a0b00), w * 0.72f);
}

void paintTile(Canvas& c, const FrameSpec& f, Fonts& fonts) {
  float w = W(c), h = H(c);
  Color base = colourOf(f, 0x8e24aa);
  float r = minWH(c) * 0.14f;
  // Shadow, gold rim and coloured body are nested, and the body's corners are 3 tighter than the
  // rim's.
  c.roundRect(3, 6, w - 6, h - 6, r, kBlack.alpha(0.35f));
  c.roundRect(2, 2, w - 4, h - 6, r, kGold.darker(0.25f));
  c.roundRectGradient(6, 6, w - 12, h - 14, r - 3, base.lighter(0.35f), base.darker(0.35f));
  // The glow lies behind the motif and lifts it off the dark lower part of the gradient.
  c.radialGlow(w / 2, h * 0.38f, w * 0.42f, kWhite.alpha(0.35f));
  // An unknown motif name draws nothing here, which leaves the glow and the caption.
  std::string motif = f.get("motif", "cards");
  float cx = w / 2, cy = h * 0.4f, s = std::min(w, h) * 0.34f;
  if (motif == "cards") {
    // Three cards are laid from left to right, each overlapping the one before, as a card is 0.6 s
    // wide and the step is 0.35 s. Every card brings its own shadow, so the edges stay visible.
    for (int i = -1; i <= 1; ++i) {
      float ox = i * s * 0.35f;
      c.roundRect(cx + ox - s * 0.3f + 2, cy - s * 0.42f + 3, s * 0.6f, s * 0.84f, s * 0.06f, kBlack.alpha(0.3f));
      c.roundRect(cx + ox - s * 0.3f, cy - s * 0.42f, s * 0.6f, s * 0.84f, s * 0.06f, kWhite);
      c.roundRectOutline(cx + ox - s * 0.3f, cy - s * 0.42f, s * 0.6f, s * 0.84f, s * 0.06f, 1.5f, Color::hex(0x888888));
      // The index i + 1 picks s, h and d for the left, middle and right card.
      char suit = "shd"[i + 1];
      drawSuit(c, suit, cx + ox, cy, s * 0.3f, suitColour(suit));
    }
  } else if (motif == "dice") {
    Canvas d(int(s * 0.7f), int(s * 0.7f));
    // A bare spec is enough here, as paintDice reads only "n" and takes its size from the canvas.
    FrameSpec ds;
    ds.attrs["n"] = "5";
    paintDice(d, ds, fonts);
    // The two dice stand on either side of cx: one spans -0.75 s to -0.05 s and the other 0.05 s
    // to 0.75 s.
    c.blit(d, int(cx - s * 0.75f), int(cy - s * 0.35f));
    ds.attrs["n"] = "3";
    Canvas d2(int(s * 0.7f), int(s * 0.7f));
    paintDice(d2, ds, fonts);
    c.blit(d2, int(cx + s * 0.05f), int(cy - s * 0.35f));
  } else if (motif == "chips") {
    for (int i = 0; i < 3; ++i) {
      Canvas ch(int(s * 0.62f), int(s * 0.62f));
      FrameSpec cs;
      // No "text" is set, so paintChip leaves the chip's face blank.
      cs.attrs["color"] = i == 0 ? "c62828" : i == 1 ? "1565c0" : "2e7d32";
      paintChip(ch, cs, fonts);
      // Chips are 0.62 s wide and 0.42 s apart, so each overlaps its neighbour by 0.2 s.
      c.blit(ch, int(cx - s * 0.31f + (i - 1) * s * 0.42f), int(cy - s * 0.31f));
    }
  } else if (motif == "bowl") {
    c.ellipse(cx, cy + s * 0.2f, s * 0.6f, s * 0.22f, kWhite.darker(0.1f));
    c.ellipse(cx, cy, s * 0.46f, s * 0.4f, Color::hex(0x8d1c1c));
    c.ellipse(cx - s * 0.14f, cy - s * 0.16f, s * 0.14f, s * 0.08f, kWhite.alpha(0.3f));
  }
  c.text(fonts, f.get("text"), w / 2, h * 0.8f, int(h * 0.13f), kWhite, "black", 3, base.darker(0.65f), w * 0.86f);
}

// Bau Cua door pictures: an animal or object drawn simply on a round plate, with its name.
void paintAnimal(Canvas& c, const FrameSpec& f, Fonts& fonts) {
  float w = W(c), h = H(c), s = minWH(c);
  std::string a = f.get("animal", "bau");
  // One table holds both the colour and the caption, so a new picture needs an entry here and a
  // drawing branch below.
  static const std::map<std::string, std::pair<unsigned, const char*>> looks = {
      {"bau", {0x7cb342, "BẦU"}}, {"cua", {0xe53935, "CUA"}}, {"tom", {0xff7043, "TÔM"}},
      {"ca", {0x1e88e5, "CÁ"}},   {"ga", {0xfdd835, "GÀ"}},   {"huou", {0x8d6e63, "NAI"}}};
  auto it = looks.find(a);
  Color col = Color::hex(it != looks.end() ? it->second.first : 0x9e9e9e);
  // For an unknown name the caption is the attribute itself. The pointer stays valid because the
  // string a lives until the function returns.
  const char* name = it != looks.end() ? it->second.second : a.c_str();
  c.roundRect(2, 4, w - 4, h - 4, s * 0.18f, kBlack.alpha(0.35f));
  c.roundRectGradient(2, 2, w - 4, h - 6, s * 0.18f, Color::hex(0xfff8e1), Color::hex(0xe8d7a8));
  c.roundRectOutline(2, 2, w - 4, h - 6, s * 0.18f, 3, Color::hex(0xb8860b));
  float cx = w / 2, cy = h * 0.42f, r = s * 0.28f;
  if (a == "bau") {
    c.circle(cx, cy + r * 0.35f, r * 0.75f, col);
    c.circle(cx, cy - r * 0.45f, r * 0.45f, col);
    c.line({cx, cy - r * 0.9f}, {cx + r * 0.2f, cy - r * 1.2f}, r * 0.12f, Color::hex(0x5d4037));
  } else if (a == "cua") {
    c.ellipse(cx, cy, r * 0.85f, r * 0.6f, col);
    // Taking i as -1 and 1 mirrors the claw and the legs about the centre.
    for (int i = -1; i <= 1; i += 2) {
      c.line({cx + i * r * 0.7f, cy - r * 0.2f}, {cx + i * r * 1.1f, cy - r * 0.7f}, r * 0.14f, col);
      c.circle(cx + i * r * 1.1f, cy - r * 0.8f, r * 0.22f, col);
      // The three legs on each side start close together and spread out downwards, ending 0.2,
      // 0.45 and 0.7 r below the middle.
      for (int k = 0; k < 3; ++k) c.line({cx + i * r * 0.6f, cy + r * 0.1f * k}, {cx + i * r * 1.15f, cy + r * (0.2f + 0.25f * k)}, r * 0.08f, col.darker(0.2f));
    }
    c.circle(cx - r * 0.25f, cy - r * 0.35f, r * 0.1f, kBlack);
    c.circle(cx + r * 0.25f, cy - r * 0.35f, r * 0.1f, kBlack);
  } else if (a == "tom") {
    // Five overlapping circles form the curved body. They shrink from 0.38 to 0.22 r and darken by
    // up to 20% towards the tail, while the sine bends their line.
    for (int k = 0; k < 5; ++k) c.circle(cx - r * 0.7f + k * r * 0.32f, cy + std::sin(k * 0.7f) * r * 0.3f, r * (0.38f - k * 0.04f), col.darker(k * 0.05f));
    c.line({cx - r * 0.8f, cy}, {cx - r * 1.2f, cy - r * 0.8f}, r * 0.05f, col.darker(0.3f));
    c.circle(cx - r * 0.8f, cy - r * 0.1f, r * 0.07f, kBlack);
  } else if (a == "ca") {
    c.ellipse(cx - r * 0.1f, cy, r * 0.85f, r * 0.5f, col);
    // The tail is on the right and the eye on the left, so the fish faces left.
    c.polygon({{cx + r * 0.6f, cy}, {cx + r * 1.15f, cy - r * 0.5f}, {cx + r * 1.15f, cy + r * 0.5f}}, col.darker(0.15f));
    c.circle(cx - r * 0.55f, cy - r * 0.1f, r * 0.1f, kBlack);
  } else if (a == "ga") {
    c.ellipse(cx + r * 0.1f, cy + r * 0.2f, r * 0.75f, r * 0.55f, col);
    c.circle(cx - r * 0.45f, cy - r * 0.45f, r * 0.35f, col);
    c.polygon({{cx - r * 0.55f, cy - r * 0.8f}, {cx - r * 0.35f, cy - r * 1.05f}, {cx - r * 0.2f, cy - r * 0.72f}}, Color::hex(0xe53935));
    c.polygon({{cx - r * 0.78f, cy - r * 0.48f}, {cx - r * 1.05f, cy - r * 0.38f}, {cx - r * 0.78f, cy - r * 0.3f}}, Color::hex(0xff8f00));
    // The tail feathers are drawn over the body and have a colour of their own.
    c.polygon({{cx + r * 0.7f, cy}, {cx + r * 1.15f, cy - r * 0.6f}, {cx + r * 1.0f, cy + r * 0.3f}}, Color::hex(0x2e7d32));
  } else {
    // This branch serves "huou" and also any name the table lacks, which then appears in grey.
    c.ellipse(cx, cy + r * 0.2f, r * 0.8f, r * 0.5f, col);
    c.circle(cx - r * 0.7f, cy - r * 0.4f, r * 0.3f, col);
    c.line({cx - r * 0.8f, cy - r * 0.6f}, {cx - r * 1.0f, cy - r * 1.2f}, r * 0.08f, Color::hex(0x5d4037));
    c.line({cx - r * 0.6f, cy - r * 0.6f}, {cx - r * 0.4f, cy - r * 1.2f}, r * 0.08f, Color::hex(0x5d4037));
    for (int k = 0; k < 4; ++k) c.circle(cx - r * 0.3f + k * r * 0.25f, cy + r * 0.1f, r * 0.06f, kWhite.alpha(0.8f));
  }
  // name=0 leaves the name off, for pictures whose labels stand where it would be.
  if (f.get("name", "1") != "0")
    c.text(fonts, name, w / 2, h * 0.83f, int(s * 0.16f), col.darker(0.45f), "black", 1, kWhite, w * 0.9f);
}

void paintBowl(Canvas& c, const FrameSpec& f, Fonts&) {
  float w = W(c), h = H(c), cx = w / 2, cy = h / 2;
  std::string what = f.get("what", "bowl");
  if (what == "plate") {
    c.ellipse(cx, cy + 4, w / 2 - 2, h / 2 - 6, kBlack.alpha(0.35f));
    c.ellipse(cx, cy, w / 2 - 2, h / 2 - 6, Color::hex(0xe9e4d8));
    c.ellipse(cx, cy, w / 2 - 14, h / 2 - 16, Color::hex(0xfaf7f0));
    // The blue band follows an ellipse halfway between the plate's edge and its inner face: the
    // insets 2 and 14 average to 8, and 6 and 16 to 11.
    c.paint(
        [=](float x, float y) {
          float nx = (x - cx) / (w / 2 - 8), ny = (y - cy) / (h / 2 - 11);
          float d = std::fabs(1 - std::sqrt(nx * nx + ny * ny)) * std::min(w, h) / 2;
          // Within 1 pixel of the curve the band has full coverage, and at 2 it is gone.
          return std::clamp(2.0f - d, 0.0f, 1.0f);
        },
        [=](float, float) { return Color::hex(0x1565c0, 0.8f); });
  } else {
    Color col = colourOf(f, 0x9b1b1b);
    c.ellipse(cx, cy + 6, w / 2 - 2, h / 2 - 4, kBlack.alpha(0.35f));
    // The bowl is painted through functions because its light is off centre, while circleGradient
    // takes a single centre for shape and shade.
    c.paint(
        [=](float x, float y) {
          float nx = (x - cx) / (w / 2 - 2), ny = (y - cy) / (h / 2 - 6);
          // Half the shorter side turns the normalised distance into approximate pixels, so the
          // edge fades over a narrow strip with half coverage on the curve.
          return std::clamp((1 - std::sqrt(nx * nx + ny * ny)) * std::min(w, h) / 2 + 0.5f, 0.0f, 1.0f);
        },
        [=](float x, float y) {
          // Measuring from a point up and to the left of the centre makes the light seem to fall
          // from there; full darkness is reached 0.7 w away from it.
          float d = std::hypot(x - (cx - w * 0.15f), y - (cy - h * 0.2f)) / (w * 0.7f);
          return Color::mix(col.lighter(0.35f), col.darker(0.5f), std::min(1.0f, d));
        });
    c.ring(cx, cy, std::min(w, h) * 0.18f, 4, kGold.alpha(0.8f));
    c.ellipse(cx - w * 0.16f, cy - h * 0.2f, w * 0.12f, h * 0.06f, kWhite.alpha(0.35f));
  }
}

// Animation frames: a shaker (bowl on plate) moving through a shake cycle, or tumbling dice.
void paintShake(Canvas& c, const FrameSpec& f, Fonts& fonts) {
  float w = W(c), h = H(c);
  // Frames are numbered from 1. A "count" below 1 is raised to 1, which keeps the division on the
  // next line defined.
  int n = f.getInt("n", 1), count = std::max(1, f.getInt("count", 18));
  // The whole series covers three full turns. With 18 frames each step is 60 degrees, and frame 1
  // starts at 0.
  float phase = float(n - 1) / count * 2 * float(M_PI) * 3;
  std::string what = f.get("what", "bowl");
  if (what == "dice") {
    // three dice tumbling inside a dome
    c.ellipse(w / 2, h * 0.78f, w * 0.42f, h * 0.12f, Color::hex(0x5d4037));
    c.ellipse(w / 2, h * 0.48f, w * 0.42f, h * 0.4f, Color::hex(0xbbdefb, 0.25f));
    for (int k = 0; k < 3; ++k) {
      // An offset of 2.1 radians is about a third of a turn, so the three dice stay spread around
      // the dome.
      float ang = phase + k * 2.1f;
      // The factor 1.3 lets the vertical movement run ahead of the horizontal one, so the path is
      // not a plain ellipse. The last term of each moves from the die's centre to its top left
      // corner, roughly.
      float dx = w / 2 + std::cos(ang) * w * 0.2f - w * 0.1f, dy = h * 0.5f + std::sin(ang * 1.3f) * h * 0.16f - h * 0.1f;
      Canvas d(int(w * 0.22f), int(w * 0.22f));
      FrameSpec ds;
      // The faces change from frame to frame and differ among the dice: frame 1 shows 2, 4 and 6,
      // and frame 2 shows 3, 5 and 1.
      ds.attrs["n"] = std::to_string(1 + (n + k * 2) % 6);
      paintDice(d, ds, fonts);
      c.blit(d, int(dx), int(dy));
    }
    // The ring is drawn over the dice, so they appear to be behind the glass.
    c.ring(w / 2, h * 0.48f, std::min(w * 0.42f, h * 0.4f), 3, kWhite.alpha(0.5f));
    return;
  }
  // The bowl swings by 6% of the width and 4% of the height. The vertical part runs one and a half
  // times as fast, which makes the shaking look less regular.
  float ox = std::sin(phase) * w * 0.06f, oy = std::cos(phase * 1.5f) * h * 0.04f;
  // "rest" gives the still pose with the bowl centred. It does not affect the dice, as that branch
  // has already returned.
  if (f.get("rest") == "1") ox = oy = 0;
  FrameSpec plate;
  plate.attrs["what"] = "plate";
  Canvas p(int(w * 0.9f), int(h * 0.45f));
  paintBowl(p, plate, fonts);
  // The plate follows at 30% of the bowl's movement: on a canvas 200 wide the bowl swings 12
  // pixels and the plate 3.6.
  c.blit(p, int(w * 0.05f + ox * 0.3f), int(h * 0.5f + oy * 0.3f));
  FrameSpec bowl;
  // Only the colour is passed on. With "what" left out paintBowl draws its bowl, which is blitted
  // after the plate and so covers part of it.
  bowl.attrs["color"] = f.get("color", "9b1b1b");
  Canvas b(int(w * 0.7f), int(h * 0.6f));
  paintBowl(b, bowl, fonts);
  c.blit(b, int(w * 0.15f + ox), int(h * 0.12f + oy));
}

void paintDisc(Canvas& c, const FrameSpec& f, Fonts&) {
  float w = W(c), h = H(c), rad = minWH(c) / 2 - 1.5f;
  Color base = colourOf(f, 0xe53935);
  c.circle(w / 2, h / 2 + 1.5f, rad, kBlack.alpha(0.35f));
  c.circleGradient(w / 2, h / 2, rad - 0.5f, base.lighter(0.3f), base.darker(0.25f));
  // The groove at 70% of the radius is the one mark on the disc; this kind reads no text.
  c.ring(w / 2, h / 2, rad * 0.7f, std::max(1.0f, rad * 0.08f), base.darker(0.3f).alpha(0.6f));
}

void paintBadge(Canvas& c, const FrameSpec& f, Fonts& fonts) {
  float w = W(c), h = H(c);
  Color base = colourOf(f, 0x37474f);
  // Half the height as the radius gives a pill. The body is raised and 2 pixels shorter, so the
  // shadow shows beneath it.
  c.roundRect(0, 1, w, h - 1, h / 2, kBlack.alpha(0.35f));
  c.roundRectGradient(1, 0, w - 2, h - 2, h / 2, base.lighter(0.2f).alpha(base.a), base.darker(0.3f).alpha(base.a));
  c.roundRectOutline(1, 0, w - 2, h - 2, h / 2, 1.5f, colourOf(f, 0xc9a227, "border"));
  std::string t = f.get("text");
  if (!t.empty()) c.text(fonts, t, w / 2, h / 2, int(h * 0.5f), colourOf(f, 0xffffff, "textcolor"), "black", 1, kBlack, w * 0.85f);
}

// The 21 chat faces, in the order of the client's emoticon codes: ":-x", ":x", ":-s", "X(", ":-o",
// "/:)", "~^o^~", ":((", "B-)", ";(", "]:(", ":(", ";)", "@-)", "8-}", ":-?", "X_X", ":)", ":P",
// "(:|", ">:D<".
void paintEmoticon(Canvas& c, const FrameSpec& f, Fonts&) {
  float w = W(c), h = H(c), cx = w / 2, cy = h / 2, r = minWH(c) / 2 - 2;
  // The default 18 is the plain smile. Numbers outside the list are pulled to 1 or 21, so the
  // switch below always finds a face.
  int n = std::clamp(f.getInt("n", 18), 1, 21);
  Color ink = Color::hex(0x5d4037), red = Color::hex(0xc62828), tongue = Color::hex(0xff5c8a);
  Color face0 = Color::hex(0xfff176), face1 = Color::hex(0xf9a825);
  // The two angry faces change their colours here because the gradient is painted before the
  // switch on n.
  if (n == 4 || n == 11) face0 = Color::hex(0xff8a65), face1 = Color::hex(0xd84315);  // angry
  c.circle(cx, cy + 1.5f, r, kBlack.alpha(0.3f));
  c.circleGradient(cx, cy, r, face0, face1);
  // Eye height, eye spacing and mouth height are shared by all the helpers below, which keeps the
  // features in the same place on every face.
  float ey = cy - r * 0.2f, ex = r * 0.33f, my = cy + r * 0.38f;
  auto dotEyes = [&](float size) {
    c.circle(cx - ex, ey, r * size, ink);
    c.circle(cx + ex, ey, r * size, ink);
  };
  // The heart is built like the one in drawSuit, with (x, y) at the triangle's top edge.
  auto heart = [&](float x, float y, float s) {
    c.circle(x - s * 0.25f, y - s * 0.1f, s * 0.28f, red);
    c.circle(x + s * 0.25f, y - s * 0.1f, s * 0.28f, red);
    c.polygon({{x - s * 0.52f, y}, {x + s * 0.52f, y}, {x, y + s * 0.55f}}, red);
  };
  // mouths drawn as arcs of short strokes (smile, frown) or a filled lower half-ellipse (grin)
  auto arc = [&](float ccx, float ccy, float rx, float ry, float t0, float t1) {
    // Twelve straight strokes stand in for the curve, each starting where the last one ended.
    // Because y grows downwards, angles from 0 to pi trace the lower half, a smile, and pi to 2 pi
    // the upper half, a frown.
    Pt prev{ccx + rx * std::cos(t0), ccy + ry * std::sin(t0)};
    for (int i = 1; i <= 12; ++i) {
      float t = t0 + (t1 - t0) * i / 12;
      Pt p{ccx + rx * std::cos(t), ccy + ry * std::sin(t)};
      c.line(prev, p, r * 0.08f, ink);
      prev = p;
    }
  };
  auto smile = [&](float width, float depth) {
    // Depth chooses the kind of mouth: above 0.2 an open grin, otherwise a curved line. Of the
    // calls below only face 21, at 0.26, gets the grin.
    if (depth > 0.2f) {  // an open grin
      std::vector<Pt> pts;
      // Seventeen points go from the right corner through the bottom to the left one, and the
      // polygon's closing edge forms the straight upper lip.
      for (int i = 0; i <= 16; ++i) {
        float t = float(M_PI) * i / 16;
        pts.push_back({cx + r * width * std::cos(t), my - r * 0.1f + r * depth * std::sin(t)});
      }
      c.polygon(pts, ink);
      c.ellipse(cx, my + r * depth * 0.55f, r * width * 0.5f, r * depth * 0.3f, tongue);
    } else {
      // The arc stops 12% short of either end, so the corners of the mouth do not turn straight
      // up.
      arc(cx, my - r * 0.12f, r * width, r * depth * 1.3f, float(M_PI) * 0.12f, float(M_PI) * 0.88f);
    }
  };
  // The centre is lowered by 0.18 r, the arc's own height, so the top of the frown lies at the
  // usual mouth height.
  auto frown = [&]() { arc(cx, my + r * 0.18f, r * 0.28f, r * 0.18f, float(M_PI) * 1.15f, float(M_PI) * 1.85f); };
  auto flat = [&](float width) { c.line({cx - r * width, my}, {cx + r * width, my}, r * 0.08f, ink); };
  auto tear = [&](float x) { c.ellipse(x, ey + r * 0.3f, r * 0.09f, r * 0.16f, Color::hex(0x4fc3f7)); };
  auto xEye = [&](float x) {
    c.line({x - r * 0.1f, ey - r * 0.1f}, {x + r * 0.1f, ey + r * 0.1f}, r * 0.07f, ink);
    c.line({x - r * 0.1f, ey + r * 0.1f}, {x + r * 0.1f, ey - r * 0.1f}, r * 0.07f, ink);
  };
  auto brows = [&](float tilt) {
    // A positive tilt raises the outer ends and lowers the inner ones, which reads as a scowl.
    c.line({cx - ex - r * 0.15f, ey - r * 0.22f - tilt}, {cx - ex + r * 0.15f, ey - r * 0.22f + tilt}, r * 0.07f, ink);
    c.line({cx + ex - r * 0.15f, ey - r * 0.22f + tilt}, {cx + ex + r * 0.15f, ey - r * 0.22f - tilt}, r * 0.07f, ink);
  };
  switch (n) {
    case 1: case 2:  // love struck
      heart(cx - ex, ey, r * 0.32f), heart(cx + ex, ey, r * 0.32f);
      // Both faces have heart eyes; 1 has a small red mouth and 2 smiles.
      if (n == 1) c.circle(cx, my, r * 0.1f, red); else smile(0.3f, 0.18f);
      break;
    case 3:  // worried
      dotEyes(0.09f);
      // The sign flips with each stroke, so the end of one is the start of the next. The result is
      // one zigzag from -0.3 r to 0.3 r.
      for (int i = 0; i < 4; ++i)
        c.line({cx - r * 0.3f + i * r * 0.15f, my + (i % 2 ? r * 0.06f : -r * 0.06f)},
               {cx - r * 0.15f + i * r * 0.15f, my + (i % 2 ? -r * 0.06f : r * 0.06f)}, r * 0.06f, ink);
      break;
    case 4:  // angry
      dotEyes(0.09f), brows(r * 0.08f), frown();
      break;
    case 5:  // surprised
      dotEyes(0.11f), c.ellipse(cx, my, r * 0.14f, r * 0.18f, ink);
      break;
    case 6:  // raised eyebrow
      dotEyes(0.09f);
      // Only the right eye gets a brow, and with the slanted mouth this gives the doubtful look.
      c.line({cx + ex - r * 0.15f, ey - r * 0.3f}, {cx + ex + r * 0.15f, ey - r * 0.36f}, r * 0.07f, ink);
      c.line({cx - r * 0.25f, my + r * 0.02f}, {cx + r * 0.25f, my - r * 0.08f}, r * 0.08f, ink);
      break;
    case 7:  // happy dance
      c.line({cx - ex - r * 0.12f, ey + r * 0.06f}, {cx - ex, ey - r * 0.08f}, r * 0.07f, ink);
      c.line({cx - ex, ey - r * 0.08f}, {cx - ex + r * 0.12f, ey + r * 0.06f}, r * 0.07f, ink);
      c.line({cx + ex - r * 0.12f, ey + r * 0.06f}, {cx + ex, ey - r * 0.08f}, r * 0.07f, ink);
      c.line({cx + ex, ey - r * 0.08f}, {cx + ex + r * 0.12f, ey + r * 0.06f}, r * 0.07f, ink);
      c.ellipse(cx, my, r * 0.22f, r * 0.16f, red);
      break;
    case 8: case 10:  // crying
      dotEyes(0.09f), tear(cx - ex), frown();
      // Face 8 cries from both eyes and face 10 from the left one only.
      if (n == 8) tear(cx + ex);
      break;
    case 9:  // cool
      // The lenses take the place of eyes, so dotEyes is not called; a short line joins them as
      // the bridge.
      c.roundRect(cx - r * 0.66f, ey - r * 0.16f, r * 0.58f, r * 0.3f, r * 0.1f, Color::hex(0x212121));
      c.roundRect(cx + r * 0.08f, ey - r * 0.16f, r * 0.58f, r * 0.3f, r * 0.1f, Color::hex(0x212121));
      c.line({cx - r * 0.1f, ey - r * 0.08f}, {cx + r * 0.1f, ey - r * 0.08f}, r * 0.06f, Color::hex(0x212121));
      smile(0.32f, 0.16f);
      break;
    case 11:  // devilish
      // The horns start at the upper edge of the face and lean outwards, one the mirror image of
      // the other.
      c.polygon({{cx - r * 0.7f, cy - r * 0.55f}, {cx - r * 0.45f, cy - r * 0.75f}, {cx - r * 0.85f, cy - r * 1.0f}}, red);
      c.polygon({{cx + r * 0.7f, cy - r * 0.55f}, {cx + r * 0.45f, cy - r * 0.75f}, {cx + r * 0.85f, cy - r * 1.0f}}, red);
      dotEyes(0.09f), brows(r * 0.1f), frown();
      break;
    case 12:  // sad
      dotEyes(0.09f), frown();
      break;
    case 13:  // wink
      c.circle(cx - ex, ey, r * 0.09f, ink);
      // A flat stroke stands for the closed eye, on the right.
      c.line({cx + ex - r * 0.13f, ey}, {cx + ex + r * 0.13f, ey}, r * 0.08f, ink);
      smile(0.32f, 0.18f);
      break;
    case 14:  // hypnotised
      for (int s2 = -1; s2 <= 1; s2 += 2) {
        // Two rings of 0.16 and 0.07 r around each eye position make the dizzy look.
        c.ring(cx + s2 * ex, ey, r * 0.16f, r * 0.05f, ink);
        c.ring(cx + s2 * ex, ey, r * 0.07f, r * 0.05f, ink);
      }
      flat(0.22f);
      break;
    case 15:  // silly
      c.circle(cx - ex, ey, r * 0.17f, kWhite), c.circle(cx + ex, ey, r * 0.17f, kWhite);
      // The pupils are shifted 0.04 r towards the nose, so the eyes cross slightly.
      c.circle(cx - ex + r * 0.04f, ey, r * 0.08f, ink), c.circle(cx + ex - r * 0.04f, ey, r * 0.08f, ink);
      smile(0.36f, 0.14f);
      break;
    case 16:  // thinking
      // Eyes placed higher than usual seem to look up.
      c.circle(cx - ex, ey - r * 0.05f, r * 0.09f, ink), c.circle(cx + ex, ey - r * 0.05f, r * 0.09f, ink);
      c.line({cx - r * 0.1f, my}, {cx + r * 0.25f, my - r * 0.05f}, r * 0.08f, ink);
      break;
    case 17:  // knocked out
      xEye(cx - ex), xEye(cx + ex), flat(0.25f);
      break;
    case 19:  // tongue out
      dotEyes(0.09f), flat(0.3f);
      // The tongue is drawn after the mouth line and hangs below it, a little to the right.
      c.ellipse(cx + r * 0.08f, my + r * 0.14f, r * 0.14f, r * 0.16f, tongue);
      break;
    case 20:  // tired
      c.ellipse(cx - ex, ey, r * 0.12f, r * 0.05f, ink), c.ellipse(cx + ex, ey, r * 0.12f, r * 0.05f, ink);
      c.ellipse(cx, my, r * 0.14f, r * 0.2f, ink);
      break;
    case 21:  // big hug
      c.line({cx - ex - r * 0.12f, ey + r * 0.05f}, {cx - ex + r * 0.12f, ey - r * 0.05f}, r * 0.07f, ink);
      c.line({cx + ex - r * 0.12f, ey - r * 0.05f}, {cx + ex + r * 0.12f, ey + r * 0.05f}, r * 0.07f, ink);
      smile(0.42f, 0.26f);
      // The hands use the darker face colour, which sets them off from the face they overlap.
      c.ellipse(cx - r * 0.85f, cy + r * 0.5f, r * 0.18f, r * 0.12f, face1);
      c.ellipse(cx + r * 0.85f, cy + r * 0.5f, r * 0.18f, r * 0.12f, face1);
      break;
    default:  // smile
      // Only 18 comes here, since the clamp and the cases account for every other number.
      dotEyes(0.1f), smile(0.34f, 0.18f);
      c.ellipse(cx - r * 0.55f, cy + r * 0.12f, r * 0.14f, r * 0.08f, Color::hex(0xff8a80, 0.7f));
      c.ellipse(cx + r * 0.55f, cy + r * 0.12f, r * 0.14f, r * 0.08f, Color::hex(0xff8a80, 0.7f));
      break;
  }
}

const std::map<std::string, Draw>& kinds() {
  // The table is built at the first call and kept. A painter becomes available by having a row
  // here: paintFrame and knownKinds both read this map, so nothing else needs to be registered.
  static const std::map<std::string, Draw> k = {
      {"card", paintCard},       {"cardback", paintCardBack}, {"chip", paintChip},     {"button", paintButton},
      {"tab", paintTab},         {"panel", paintPanel},       {"bg", paintBackground}, {"icon", paintIcon},
      {"avatar", paintAvatar},   {"dice", paintDice},         {"symbol", paintSymbol}, {"label", paintLabel},
      {"text", paintText},       {"glow", paintGlow},         {"border", paintFrameBorder}, {"bar", paintBar},
      {"track", paintTrack},     {"ball", paintBall},         {"ring", paintRing},     {"spinner", paintSpinner},
      {"check", paintCheck},     {"input", paintInput},       {"line", paintLine},     {"person", paintPerson},
      {"logo", paintLogo},       {"tile", paintTile},         {"animal", paintAnimal}, {"bowl", paintBowl},
      {"shake", paintShake},     {"disc", paintDisc},         {"badge", paintBadge},   {"emoticon", paintEmoticon},
  };
  return k;
}

}  // namespace

const std::vector<std::string>& knownKinds() {
  // The names are taken from the painter table once and then kept, so the list cannot disagree
  // with what paintFrame accepts. They come out sorted, as the map orders its keys.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (auto& [name, fn] : kinds()) v.push_back(name);
    return v;
  }();
  return names;
}

Canvas paintFrame(const FrameSpec& f, Fonts& fonts) {
  auto it = kinds().find(f.kind);
  // An unknown kind is reported with the frame's name before a canvas is made. Errors thrown
  // inside a painter, such as a bad number in an attribute, pass through to the caller unchanged.
  if (it == kinds().end()) throw std::runtime_error("frame " + f.name + ": unknown kind " + f.kind);
  // The canvas takes the spec's size as it stands; readManifest has already limited both sides to
  // 1 to 2048 for specs that come from a list.
  Canvas c(f.w, f.h);
  it->second(c, f, fonts);
  return c;
}

}  // namespace sheetgen
