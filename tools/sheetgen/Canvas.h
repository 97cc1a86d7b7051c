// A small software canvas for drawing the client's pictures: anti-aliased shapes from signed
// distances, gradients, polygons and TTF text, composited "over" in straight float RGBA.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sheetgen {

struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  static Color hex(uint32_t rgb, float a = 1.0f) {
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, a};
  }
  Color lighter(float k) const { return {r + (1 - r) * k, g + (1 - g) * k, b + (1 - b) * k, a}; }
  Color darker(float k) const { return {r * (1 - k), g * (1 - k), b * (1 - k), a}; }
  Color alpha(float na) const { return {r, g, b, na}; }
  static Color mix(const Color& x, const Color& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
};

struct Pt {
  float x, y;
};

// Fonts by size, opened lazily from one TTF file per style.
class Fonts {
 public:
  explicit Fonts(std::string dir) : dir_(std::move(dir)) {}
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  // style: "black", "medium", "regular", "italic", "condensed"
  TTF_Font* get(const std::string& style, int size);

 private:
  std::string dir_;
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

class Canvas {
 public:
  Canvas(int w, int h);
  int width() const { return w_; }
  int height() const { return h_; }

  // Paints every pixel whose coverage (0..1) the function gives, with the colour the second one
  // gives at that point. Both are evaluated at pixel centres.
  void paint(const std::function<float(float x, float y)>& coverage,
             const std::function<Color(float x, float y)>& colour, int x0 = 0, int y0 = 0, int x1 = -1,
             int y1 = -1);

  void roundRect(float x, float y, float w, float h, float r, Color c);
  void roundRectGradient(float x, float y, float w, float h, float r, Color top, Color bottom);
  void roundRectOutline(float x, float y, float w, float h, float r, float thick, Color c);
  void circle(float cx, float cy, float rad, Color c);
  void circleGradient(float cx, float cy, float rad, Color inner, Color outer);
  void ring(float cx, float cy, float rad, float thick, Color c);
  void ellipse(float cx, float cy, float rx, float ry, Color c);
  void radialGlow(float cx, float cy, float rad, Color c);
  void polygon(const std::vector<Pt>& pts, Color c);
  void line(Pt a, Pt b, float thick, Color c);
  void star(float cx, float cy, float outer, float inner, int points, Color c, float rotation = 0);

  // Text centred on (cx, cy); outline > 0 draws a dark rim first. Returns the drawn width.
  int text(Fonts& fonts, const std::string& utf8, float cx, float cy, int size, Color c,
           const std::string& style = "black", int outline = 0, Color outlineColour = Color::hex(0x000000),
           float maxWidth = 0);
  // Text with its left edge at x and baseline box centred on cy.
  void textLeft(Fonts& fonts, const std::string& utf8, float x, float cy, int size, Color c,
                const std::string& style = "black");

  void blend(int x, int y, Color c, float cover);
  void blit(const Canvas& src, int dx, int dy);
  void blitSurface(SDL_Surface* s, float dx, float dy, Color tint);

  // 8-bit RGBA surface of the canvas (caller frees).
  SDL_Surface* toSurface() const;
  const std::vector<Color>& pixels() const { return px_; }
  Color& at(int x, int y) { return px_[size_t(y) * w_ + x]; }

 private:
  int w_, h_;
  std::vector<Color> px_;
};

}  // namespace sheetgen
