/*
 * Draws smooth-edged shapes, text and other canvases into a grid of float colours and turns the
 * result into an SDL surface. A shape supplies a coverage function, a colour function and a
 * bounding box; paint asks both functions at each pixel centre and passes the result to blend.
 * Text and canvas copies call blend directly. Colours are not premultiplied, and y grows
 * downwards. Fonts keeps its fonts open for reuse, so SDL_ttf has to be initialised before the
 * first get and still be running when Fonts is destroyed.
 */
#include "tools/sheetgen/Canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sheetgen {

namespace {

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Signed distance from a point to the outline: negative inside, positive outside. The point is
// folded into one quarter and measured from the centre of the corner circle, with r limited to
// half the shorter side. For a 100 x 40 box at (0, 0) with r = 10, the point (105, 20) gives qx =
// 55 - 40 = 15 and qy = 0 - 10 = -10, so the distance is 15 - 10 = 5.
float roundRectDistance(float px, float py, float x, float y, float w, float h, float r) {
  float hw = w / 2, hh = h / 2;
  r = std::min(r, std::min(hw, hh));
  float qx = std::fabs(px - (x + hw)) - (hw - r);
  float qy = std::fabs(py - (y + hh)) - (hh - r);
  float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Follows a ray to the right and flips the answer at each edge it crosses, so an odd number of
// crossings means inside. Comparing both ends with the same > counts a shared corner once and
// skips level edges, which also keeps the division away from zero.
bool insidePolygon(const std::vector<Pt>& pts, float x, float y) {
  bool in = false;
  for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    if ((pts[i].y > y) != (pts[j].y > y) &&
        x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
      in = !in;
  }
  return in;
}

}  // namespace

Fonts::~Fonts() {
  for (auto& [k, f] : fonts_) TTF_CloseFont(f);
}

// A style that matches none of the names gets the black face. The font stays owned by Fonts, so
// callers must not close it or use it after Fonts is gone.
TTF_Font* Fonts::get(const std::string& style, int size) {
  auto key = std::make_pair(style, size);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  std::string file = "Roboto-Black.ttf";
  if (style == "medium") file = "Roboto-Medium.ttf";
  else if (style == "regular") file = "Roboto-Regular.ttf";
  else if (style == "italic") file = "Roboto-Italic.ttf";
  else if (style == "condensed") file = "RobotoCondensed-BoldItalic.ttf";
  // Debian keeps the plain faces one folder down from the condensed ones
  std::string path = dir_ + "/" + file;
  // Opened only to see whether the file is there, and closed again at once.
  if (SDL_RWops* probe = SDL_RWFromFile(path.c_str(), "rb")) SDL_RWclose(probe);
  else path = dir_ + "/RobotoTTF/" + file;
  TTF_Font* f = TTF_OpenFont(path.c_str(), size);
  if (!f) throw std::runtime_error("cannot open font " + dir_ + "/" + file + ": " + TTF_GetError());
  fonts_[key] = f;
  return f;
}

Canvas::Canvas(int w, int h) : w_(w), h_(h), px_(size_t(w) * size_t(h), Color{0, 0, 0, 0}) {}

// Source-over mixing, with the colour's alpha scaled by the coverage. Opaque red at half coverage
// over opaque white gives sa = 0.5, oa = 1 and the colour (1, 0.5, 0.5). Dividing by oa keeps the
// stored colour unpremultiplied. Points off the canvas are dropped here, so callers may draw
// across its edges.
void Canvas::blend(int x, int y, Color c, float cover) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  float sa = c.a * cover;
  if (sa <= 0) return;
  Color& d = px_[size_t(y) * w_ + x];
  float oa = sa + d.a * (1 - sa);
  if (oa <= 0) return;
  d.r = (c.r * sa + d.r * d.a * (1 - sa)) / oa;
  d.g = (c.g * sa + d.g * d.a * (1 - sa)) / oa;
  d.b = (c.b * sa + d.b * d.a * (1 - sa)) / oa;
  d.a = oa;
}

void Canvas::paint(const std::function<float(float, float)>& coverage,
                   const std::function<Color(float, float)>& colour, int x0, int y0, int x1, int y1) {
  // A negative end stands for the canvas's own edge. The ends are exclusive.
  if (x1 < 0) x1 = w_;
  if (y1 < 0) y1 = h_;
  x0 = std::max(0, x0), y0 = std::max(0, y0), x1 = std::min(w_, x1), y1 = std::min(h_, y1);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      float fx = x + 0.5f, fy = y + 0.5f;
      float cv = coverage(fx, fy);
      if (cv > 0) blend(x, y, colour(fx, fy), cv);
    }
}

void Canvas::roundRect(float x, float y, float w, float h, float r, Color c) {
  paint([=](float px, float py) { return clamp01(0.5f - roundRectDistance(px, py, x, y, w, h, r)); },
        [=](float, float) { return c; }, int(x) - 1, int(y) - 1, int(x + w) + 2, int(y + h) + 2);
}

void Canvas::roundRectGradient(float x, float y, float w, float h, float r, Color top, Color bottom) {
  paint([=](float px, float py) { return clamp01(0.5f - roundRectDistance(px, py, x, y, w, h, r)); },
        [=](float, float py) { return Color::mix(top, bottom, clamp01((py - y) / std::max(1.0f, h))); },
        int(x) - 1, int(y) - 1, int(x + w) + 2, int(y + h) + 2);
}

// The product of two edges, one at the outline and one t further in, so the stroke lies wholly
// within the rectangle. With t = 4, a distance of -2 gives 1, -4 gives 0.5 and -5 gives 0.
void Canvas::roundRectOutline(float x, float y, float w, float h, float r, float t, Color c) {
  paint(
      [=](float px, float py) {
        float d = roundRectDistance(px, py, x, y, w, h, r);
        return clamp01(0.5f - d) * clamp01(0.5f + d + t);
      },
      [=](float, float) { return c; }, int(x) - 1, int(y) - 1, int(x + w) + 2, int(y + h) + 2);
}

void Canvas::circle(float cx, float cy, float rad, Color c) {
  paint([=](float px, float py) { return clamp01(0.5f - (std::hypot(px - cx, py - cy) - rad)); },
        [=](float, float) { return c; }, int(cx - rad) - 1, int(cy - rad) - 1, int(cx + rad) + 2,
        int(cy + rad) + 2);
}

void Canvas::circleGradient(float cx, float cy, float rad, Color inner, Color outer) {
  paint([=](float px, float py) { return clamp01(0.5f - (std::hypot(px - cx, py - cy) - rad)); },
        [=](float px, float py) {
          // light from the upper left, as on every shaded shape of the client
          float d = std::hypot(px - (cx - rad * 0.3f), py - (cy - rad * 0.3f)) / (rad * 1.3f);
          // The clamp matters at the lower right: the rim there is about 1.42 radii from the
          // light, more than the 1.3 the gradient spans.
          return Color::mix(inner, outer, clamp01(d));
        },
        int(cx - rad) - 1, int(cy - rad) - 1, int(cx + rad) + 2, int(cy + rad) + 2);
}

// The band runs from rad - t to rad, so a thicker ring grows inwards.
void Canvas::ring(float cx, float cy, float rad, float t, Color c) {
  paint(
      [=](float px, float py) {
        float d = std::hypot(px - cx, py - cy);
        return clamp01(0.5f - (d - rad)) * clamp01(0.5f + (d - (rad - t)));
      },
      [=](float, float) { return c; }, int(cx - rad) - 1, int(cy - rad) - 1, int(cx + rad) + 2,
      int(cy + rad) + 2);
}

// The distance is an estimate: the relative distance from the centre times the shorter radius. It
// is exact along the short axis, while along the long axis the soft edge widens; with radii of 20
// and 10 it is 2 pixels wide there. Both radii are divided by and must not be zero.
void Canvas::ellipse(float cx, float cy, float rx, float ry, Color c) {
  paint(
      [=](float px, float py) {
        float nx = (px - cx) / rx, ny = (py - cy) / ry;
        float k = std::sqrt(nx * nx + ny * ny);
        float d = (k - 1) * std::min(rx, ry);
        return clamp01(0.5f - d);
      },
      [=](float, float) { return c; }, int(cx - rx) - 1, int(cy - ry) - 1, int(cx + rx) + 2, int(cy + ry) + 2);
}

void Canvas::radialGlow(float cx, float cy, float rad, Color c) {
  paint(
      [=](float px, float py) {
        float d = std::hypot(px - cx, py - cy) / rad;
        float v = clamp01(1 - d);
        // Squaring makes the glow fade quickly: halfway out the coverage is 0.25, not 0.5.
        return v * v;
      },
      [=](float, float) { return c; }, int(cx - rad) - 1, int(cy - rad) - 1, int(cx + rad) + 2,
      int(cy + rad) + 2);
}

void Canvas::polygon(const std::vector<Pt>& pts, Color c) {
  // Fewer than three points enclose no area; this also guards the reads of pts[0] below.
  if (pts.size() < 3) return;
  float minx = pts[0].x, maxx = minx, miny = pts[0].y, maxy = miny;
  for (auto& p : pts) minx = std::min(minx, p.x), maxx = std::max(maxx, p.x), miny = std::min(miny, p.y), maxy = std::max(maxy, p.y);
  // 4 x 4 samples a pixel: smooth enough edges for icons and pips
  paint(
      [&](float px, float py) {
        int n = 0;
        // The samples lie 0.125 and 0.375 to either side of the pixel's centre. A pixel with 8 of
        // its 16 samples inside gets a coverage of 0.5.
        for (int j = 0; j < 4; ++j)
          for (int i = 0; i < 4; ++i)
            if (insidePolygon(pts, px - 0.5f + (i + 0.5f) / 4, py - 0.5f + (j + 0.5f) / 4)) ++n;
        return n / 16.0f;
      },
      [=](float, float) { return c; }, int(minx) - 1, int(miny) - 1, int(maxx) + 2, int(maxy) + 2);
}

void Canvas::line(Pt a, Pt b, float t, Color c) {
  float r = t / 2;
  paint(
      [=](float px, float py) {
        float vx = b.x - a.x, vy = b.y - a.y;
        float len2 = vx * vx + vy * vy;
        // The position along the segment of the point nearest to the pixel. Holding it between 0
        // and 1 gives the line round ends, and when a equals b the result is a dot of diameter t.
        float h = len2 > 0 ? clamp01(((px - a.x) * vx + (py - a.y) * vy) / len2) : 0;
        float d = std::hypot(px - a.x - vx * h, py - a.y - vy * h) - r;
        return clamp01(0.5f - d);
      },
      [=](float, float) { return c; }, int(std::min(a.x, b.x) - r) - 1, int(std::min(a.y, b.y) - r) - 1,
      int(std::max(a.x, b.x) + r) + 2, int(std::max(a.y, b.y) + r) + 2);
}

void Canvas::star(float cx, float cy, float outer, float inner, int points, Color c, float rot) {
  std::vector<Pt> pts;
  for (int i = 0; i < points * 2; ++i) {
    // Starts straight up when rot is 0 and alternates between the outer and inner radius. A star
    // of 5 points has 10 corners, 36 degrees apart.
    float ang = rot - float(M_PI) / 2 + i * float(M_PI) / points;
    float rr = i % 2 ? inner : outer;
    pts.push_back({cx + rr * std::cos(ang), cy + rr * std::sin(ang)});
  }
  polygon(pts, c);
}

// Multiplies the surface's colours by the tint and uses its alpha as coverage. It works on a
// converted copy whose bytes are in the order r, g, b, a, and frees only that copy; s stays with
// the caller.
void Canvas::blitSurface(SDL_Surface* s, float dx, float dy, Color tint) {
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  if (!conv) return;
  SDL_LockSurface(conv);
  int ix = int(std::lround(dx)), iy = int(std::lround(dy));
  for (int y = 0; y < conv->h; ++y) {
    auto* row = static_cast<uint8_t*>(conv->pixels) + y * conv->pitch;
    for (int x = 0; x < conv->w; ++x) {
      uint8_t* p = row + x * 4;
      float a = p[3] / 255.0f;
      if (a <= 0) continue;
      Color c{p[0] / 255.0f * tint.r, p[1] / 255.0f * tint.g, p[2] / 255.0f * tint.b, tint.a};
      blend(ix + x, iy + y, c, a);
    }
  }
  SDL_UnlockSurface(conv);
  SDL_FreeSurface(conv);
}

// Centres the text on (cx, cy) and returns its width after any shrinking, without the outline, or
// 0 for an empty string.
int Canvas::text(Fonts& fonts, const std::string& utf8, float cx, float cy, int size, Color c,
                 const std::string& style, int outline, Color oc, float maxWidth) {
  if (utf8.empty()) return 0;
  // shrink until it fits the width asked for
  TTF_Font* f = fonts.get(style, size);
  int tw = 0, th = 0;
  TTF_SizeUTF8(f, utf8.c_str(), &tw, &th);
  // The outline counts on both sides, and a maxWidth of 0 or less means no limit. Whole-number
  // steps take 40 to 36, 32, 28 and so on; at 6 it stops, even if the text is still too wide.
  while (maxWidth > 0 && tw + 2 * outline > maxWidth && size > 6) {
    size = size * 9 / 10;
    f = fonts.get(style, size);
    TTF_SizeUTF8(f, utf8.c_str(), &tw, &th);
  }
  // Rendered in white so that the tint alone decides the colour.
  SDL_Color white{255, 255, 255, 255};
  // The outline goes first so that the fill covers its middle. Its surface is larger, and centring
  // each one separately keeps them aligned.
  if (outline > 0) {
    TTF_SetFontOutline(f, outline);
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, utf8.c_str(), white)) {
      blitSurface(s, cx - s->w / 2.0f, cy - s->h / 2.0f, oc);
      SDL_FreeSurface(s);
    }
    // The font is shared through Fonts, so an outline left on would show up in later text of the
    // same style and size.
    TTF_SetFontOutline(f, 0);
  }
  if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, utf8.c_str(), white)) {
    blitSurface(s, cx - s->w / 2.0f, cy - s->h / 2.0f, c);
    SDL_FreeSurface(s);
  }
  return tw;
}

// x is the left edge while cy is the vertical middle; the text is never shrunk.
void Canvas::textLeft(Fonts& fonts, const std::string& utf8, float x, float cy, int size, Color c,
                      const std::string& style) {
  if (utf8.empty()) return;
  TTF_Font* f = fonts.get(style, size);
  SDL_Color white{255, 255, 255, 255};
  if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, utf8.c_str(), white)) {
    blitSurface(s, x, cy - s->h / 2.0f, c);
    SDL_FreeSurface(s);
  }
}

void Canvas::blit(const Canvas& src, int dx, int dy) {
  for (int y = 0; y < src.h_; ++y)
    for (int x = 0; x < src.w_; ++x) {
      const Color& c = src.px_[size_t(y) * src.w_ + x];
      // The alpha is passed once, as coverage. Left in the colour as well, it would be applied
      // twice, and 0.5 would become 0.25.
      if (c.a > 0) blend(dx + x, dy + y, Color{c.r, c.g, c.b, 1}, c.a);
    }
}

// The caller owns the new surface and has to free it.
SDL_Surface* Canvas::toSurface() const {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) throw std::runtime_error(std::string("cannot create surface: ") + SDL_GetError());
  SDL_LockSurface(s);
  for (int y = 0; y < h_; ++y) {
    // Rows are stepped by pitch, since SDL may pad them beyond w_ * 4 bytes.
    auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < w_; ++x) {
      const Color& c = px_[size_t(y) * w_ + x];
      uint8_t* p = row + x * 4;
      p[0] = uint8_t(std::lround(clamp01(c.r) * 255));
      p[1] = uint8_t(std::lround(clamp01(c.g) * 255));
      p[2] = uint8_t(std::lround(clamp01(c.b) * 255));
      p[3] = uint8_t(std::lround(clamp01(c.a) * 255));
    }
  }
  SDL_UnlockSurface(s);
  return s;
}

}  // namespace sheetgen
