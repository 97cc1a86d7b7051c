#include "engine/render/Renderer.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

using Pixel = Renderer::Pixel;

Texture* solidTexture(uint8_t r, uint8_t g, uint8_t b, uint8_t a, int w = 8, int h = 8) {
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
  for (size_t i = 0; i < px.size(); i += 4) {
    px[i] = r;
    px[i + 1] = g;
    px[i + 2] = b;
    px[i + 3] = a;
  }
  Image image;
  image.initWithRawData(px.data(), w, h);
  Texture* t = Texture::createWithImage(image);
  t->retain();
  return t;
}

void quad(Renderer::Vertex v[4], float x0, float y0, float x1, float y1, float tw, float th) {
  const float xy[8] = {x0, y0, x1, y0, x1, y1, x0, y1};
  const float uv[8] = {0, th, tw, th, tw, 0, 0, 0};
  for (int i = 0; i < 4; ++i) {
    v[i] = {};
    v[i].x = xy[2 * i];
    v[i].y = xy[2 * i + 1];
    v[i].u = uv[2 * i];
    v[i].v = uv[2 * i + 1];
  }
}

class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer = Renderer::create({});
    ASSERT_NE(renderer, nullptr);
    renderer->beginFrame(0, 0, 0);
  }
  std::unique_ptr<Renderer> renderer;
};

TEST_F(RendererTest, OffscreenCanvasHasTheDesignSizeWithYUp) {
  EXPECT_FALSE(renderer->hasWindow());
  EXPECT_EQ(renderer->designWidth(), 1280);
  EXPECT_EQ(renderer->designHeight(), 800);
  const float bottomLeft[8] = {0, 0, 10, 0, 10, 10, 0, 10};
  renderer->fillPolygon(bottomLeft, 4, 255, 0, 0, 255);
  EXPECT_EQ(renderer->readPixel(5, 5), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(renderer->readPixel(5, 795), (Pixel{0, 0, 0, 255}));
  Image shot;
  ASSERT_TRUE(renderer->readCanvas(&shot));
  EXPECT_EQ(shot.width(), 1280);
  EXPECT_EQ(shot.height(), 800);
  // Row 799 of the image (top down) is the bottom row of the design.
  const uint8_t* bottom = &shot.pixels()[(799u * 1280u + 5u) * 4u];
  EXPECT_EQ(bottom[0], 255);
}

TEST_F(RendererTest, TexturedQuadsAreTintedAndFaded) {
  Texture* white = solidTexture(255, 255, 255, 255);
  Renderer::Vertex v[4];
  quad(v, 100, 100, 200, 200, 8, 8);
  for (auto& c : v) c.g = c.b = 0;  // tinted red
  renderer->drawQuad(white, v);
  EXPECT_EQ(renderer->readPixel(150, 150), (Pixel{255, 0, 0, 255}));

  quad(v, 300, 100, 400, 200, 8, 8);
  for (auto& c : v) c.a = 128;  // half faded over black
  renderer->drawQuad(white, v);
  Pixel p = renderer->readPixel(350, 150);
  EXPECT_NEAR(p.r, 128, 2);
  EXPECT_EQ(renderer->readPixel(250, 150), (Pixel{0, 0, 0, 255}));
  white->release();
}

TEST_F(RendererTest, ClipRectangleAndRotatedClipKeepDrawingInside) {
  const float whole[8] = {0, 0, 1280, 0, 1280, 800, 0, 800};
  const float box[8] = {100, 100, 200, 100, 200, 200, 100, 200};
  renderer->pushClipQuad(box);
  renderer->fillPolygon(whole, 4, 0, 255, 0, 255);
  renderer->popClip();
  EXPECT_EQ(renderer->readPixel(150, 150), (Pixel{0, 255, 0, 255}));
  EXPECT_EQ(renderer->readPixel(250, 150), (Pixel{0, 0, 0, 255}));
  EXPECT_EQ(renderer->readPixel(150, 99), (Pixel{0, 0, 0, 255}));

  // A diamond: its bounding box corners stay untouched.
  const float diamond[8] = {600, 300, 700, 400, 600, 500, 500, 400};
  renderer->pushClipQuad(diamond);
  renderer->fillPolygon(whole, 4, 0, 0, 255, 255);
  renderer->popClip();
  EXPECT_EQ(renderer->readPixel(600, 400), (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(renderer->readPixel(510, 310), (Pixel{0, 0, 0, 255}));
  EXPECT_EQ(renderer->readPixel(690, 490), (Pixel{0, 0, 0, 255}));
  // After the pop, drawing reaches everywhere again.
  renderer->fillPolygon(whole, 4, 9, 9, 9, 255);
  EXPECT_EQ(renderer->readPixel(5, 5), (Pixel{9, 9, 9, 255}));
}

TEST_F(RendererTest, StencilAlphaThresholdKeepsOnlyOpaqueStencilPixels) {
  // Stencil texture: left half opaque, right half fully transparent.
  std::vector<uint8_t> px(16 * 16 * 4, 0);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 8; ++x) px[(y * 16 + x) * 4 + 3] = 255;
  Image image;
  image.initWithRawData(px.data(), 16, 16);
  Texture* stencil = Texture::createWithImage(image);
  stencil->retain();
  Texture* red = solidTexture(255, 0, 0, 255);
  Renderer::Vertex v[4];

  for (float threshold : {0.05f, 1.0f}) {
    renderer->beginFrame(0, 0, 0);
    renderer->pushStencil(100, 100, 260, 260, threshold);
    quad(v, 100, 100, 260, 260, 16, 16);
    renderer->drawQuad(stencil, v);
    renderer->beginStencilContent();
    quad(v, 0, 0, 400, 400, 8, 8);
    renderer->drawQuad(red, v);
    renderer->popClip();
    EXPECT_EQ(renderer->readPixel(120, 180), (Pixel{255, 0, 0, 255})) << threshold;
    // Transparent half: cut by the threshold, kept by the whole-shape stencil.
    EXPECT_EQ(renderer->readPixel(240, 180).r, threshold < 1 ? 0 : 255) << threshold;
    EXPECT_EQ(renderer->readPixel(300, 180), (Pixel{0, 0, 0, 255})) << threshold;
    EXPECT_EQ(renderer->readPixel(50, 50), (Pixel{0, 0, 0, 255})) << threshold;
  }
  red->release();
  stencil->release();
}

TEST_F(RendererTest, UnbalancedClipsEndWithTheFrame) {
  const float box[8] = {0, 0, 10, 0, 10, 10, 0, 10};
  renderer->pushClipQuad(box);
  renderer->pushStencil(0, 0, 5, 5, 0.5f);
  renderer->endFrame();
  renderer->beginFrame(0, 0, 0);
  const float whole[8] = {0, 0, 1280, 0, 1280, 800, 0, 800};
  renderer->fillPolygon(whole, 4, 1, 2, 3, 255);
  EXPECT_EQ(renderer->readPixel(600, 600), (Pixel{1, 2, 3, 255}));
}

TEST_F(RendererTest, ScreenshotIsADesignSizedPng) {
  std::string path = std::string(GM_BINARY_DIR) + "/renderer_test_shot.png";
  std::remove(path.c_str());
  renderer->endFrame();
  ASSERT_TRUE(renderer->saveScreenshot(path));
  Image back;
  ASSERT_TRUE(back.initWithImageFile(path));
  EXPECT_EQ(back.width(), 1280);
  EXPECT_EQ(back.height(), 800);
  std::remove(path.c_str());
}

// Turned pictures are drawn straight into the offscreen canvas; SDL's textured triangles (what
// drawTriangles still uses) are the reference. A fan of faded, tinted and mirrored cards over a
// patterned backdrop must come out the same to a shade, with at most a thin seam of edge pixels.
TEST_F(RendererTest, TurnedCardsMatchSdlTrianglesToAShade) {
  const int tw = 48, th = 64;
  std::vector<uint8_t> px(static_cast<size_t>(tw) * th * 4);
  for (int y = 0; y < th; ++y)
    for (int x = 0; x < tw; ++x) {
      uint8_t* p = &px[(static_cast<size_t>(y) * tw + x) * 4];
      // A card face: a shaded ground, a dark pip block, a transparent rounded-off margin.
      const bool pip = x >= 16 && x < 32 && y >= 20 && y < 44;
      p[0] = static_cast<uint8_t>(pip ? 200 : 90 + x * 3);
      p[1] = static_cast<uint8_t>(pip ? 20 : 60 + y * 2);
      p[2] = static_cast<uint8_t>(pip ? 30 : 160);
      p[3] = static_cast<uint8_t>(x < 2 || y < 2 ? 0 : x < 4 || y < 4 ? 140 : 255);
    }
  Image image;
  ASSERT_TRUE(image.initWithRawData(px.data(), tw, th));
  Texture* card = Texture::createWithImage(image);
  card->retain();
  struct Turn {
    float degrees, scale;
    uint8_t r, g, b, a;
    bool mirrored;
  };
  const Turn turns[] = {{7, 1, 255, 255, 255, 255, false},  {-23, 1.5f, 255, 255, 255, 180, false},
                        {41, 0.8f, 255, 160, 90, 255, true}, {88, 1.2f, 200, 255, 255, 230, false},
                        {133, 2.0f, 255, 255, 255, 90, true}, {-170, 1, 120, 140, 255, 255, false}};
  auto draw = [&](bool triangles) {
    renderer->beginFrame(0, 0, 0);
    for (int i = 0; i < 16; ++i) {
      const float band[8] = {0, i * 50.0f, 1280, i * 50.0f, 1280, i * 50.0f + 50, 0, i * 50.0f + 50};
      renderer->fillPolygon(band, 4, static_cast<uint8_t>(i * 15), 40, static_cast<uint8_t>(255 - i * 15), 255);
    }
    int k = 0;
    for (const Turn& t : turns) {
      const float cx = 150.0f + 190.0f * k++, cy = 400;
      const float a = t.degrees * 3.14159265f / 180, c = std::cos(a), s = std::sin(a);
      const float hw = tw * t.scale / 2, hh = th * t.scale / 2;
      const float local[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
      const float uv[4][2] = {{0, th}, {static_cast<float>(tw), th}, {static_cast<float>(tw), 0}, {0, 0}};
      Renderer::Vertex v[4];
      for (int i = 0; i < 4; ++i) {
        const int j = t.mirrored ? (i ^ 1) : i;  // left and right texels swapped
        v[i] = {cx + local[i][0] * c - local[i][1] * s, cy + local[i][0] * s + local[i][1] * c,
                uv[j][0], uv[j][1], t.r, t.g, t.b, t.a};
      }
      static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
      if (triangles) renderer->drawTriangles(card, v, 4, kIndices, 6);
      else renderer->drawQuad(card, v);
    }
    Image out;
    EXPECT_TRUE(renderer->readCanvas(&out));
    return out;
  };
  const Image reference = draw(true);
  const Image drawn = draw(false);
  ASSERT_EQ(reference.pixels().size(), drawn.pixels().size());
  const int w = reference.width(), h = reference.height();
  auto at = [&](const Image& image, int x, int y) { return &image.pixels()[(static_cast<size_t>(y) * w + x) * 4]; };
  auto close = [](const uint8_t* a, const uint8_t* b) {
    for (int k = 0; k < 3; ++k)
      if (std::abs(a[k] - b[k]) > 6) return false;
    return true;
  };
  // Nearest texels may fall one pixel apart (where the two round a texel edge differently), and
  // blending rounds to a shade; anything else is a fault.
  int astray = 0, cardPixels = 0;
  for (int y = 1; y + 1 < h; ++y)
    for (int x = 1; x + 1 < w; ++x) {
      if (!close(at(reference, x, y), at(reference, 0, y))) ++cardPixels;
      if (close(at(drawn, x, y), at(reference, x, y))) continue;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) near = close(at(drawn, x, y), at(reference, x + dx, y + dy));
      astray += !near;
    }
  EXPECT_GT(cardPixels, 20000);
  EXPECT_LT(astray, 60) << "of " << cardPixels << " card pixels";
  card->release();
}

// Upright pictures and fills are drawn straight into the offscreen canvas; SDL's own drawing of
// the same rectangles is the reference, and must agree to the bit. Each frame is drawn both ways
// over a backdrop of every alpha, with shapes at fractional places, half off the canvas and cut
// by a clip.
class InPlaceTest : public RendererTest {
 protected:
  uint32_t next() { return seed_ = seed_ * 1664525u + 1013904223u, seed_ >> 8; }
  float place(uint32_t range) {
    return static_cast<float>(next() % (range + 220)) - 110 + static_cast<float>(next() % 100) / 100;
  }
  // A colour plain, faded, tinted or both.
  void look(Renderer::Vertex* v) {
    const uint32_t kind = next() % 4;
    v->r = v->g = v->b = v->a = 255;
    if (kind & 1) v->a = static_cast<uint8_t>(next());
    if (kind & 2) v->r = static_cast<uint8_t>(next()), v->g = static_cast<uint8_t>(next()), v->b = static_cast<uint8_t>(next());
  }

  // The frame drawn by `draw(sdl)` for sdl true, then false; they must be the same, and most of
  // the second drawn in place.
  template <typename Draw>
  void expectSameFrames(int shapes, Draw draw) {
    const Image reference = frame([&] { draw(true); });
    const uint64_t before = renderer->quadsDrawnInPlace();
    const Image drawn = frame([&] { draw(false); });
    EXPECT_GT(renderer->quadsDrawnInPlace() - before, static_cast<uint64_t>(shapes) / 2);
    ASSERT_EQ(reference.pixels().size(), drawn.pixels().size());
    size_t differ = 0, first = 0;
    for (size_t i = 0; i < drawn.pixels().size(); ++i)
      if (drawn.pixels()[i] != reference.pixels()[i] && differ++ == 0) first = i;
    EXPECT_EQ(differ, 0u) << "first at pixel " << first / 4 % 1280 << ", " << first / 4 / 1280;
  }

  // A retained picture of random texels: transparent, opaque and every shade between.
  Texture* randomPicture(int tw, int th) {
    std::vector<uint8_t> px(static_cast<size_t>(tw) * th * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
      for (int k = 0; k < 3; ++k) px[i + k] = static_cast<uint8_t>(next());
      const uint32_t a = next() % 4;
      px[i + 3] = static_cast<uint8_t>(a == 0 ? 0 : a == 1 ? 255 : next());
    }
    Image image;
    if (!image.initWithRawData(px.data(), tw, th)) return nullptr;
    Texture* picture = Texture::createWithImage(image);
    if (picture) picture->retain();
    return picture;
  }

  void clipped(bool on, const std::function<void()>& draw) {
    static const float kClip[8] = {200.5f, 150, 900, 150, 900, 610.5f, 200.5f, 610.5f};
    if (on) renderer->pushClipQuad(kClip);
    draw();
    if (on) renderer->popClip();
  }

 private:
  template <typename Draw>
  Image frame(Draw draw) {
    renderer->beginFrame(0, 0, 0);
    SDL_Renderer* r = renderer->sdl();
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    for (int band = 0; band < 32; ++band) {
      SDL_SetRenderDrawColor(r, static_cast<Uint8>(band * 8), static_cast<Uint8>(255 - band * 5), 90,
                             static_cast<Uint8>(band * 8 + 7));
      const SDL_Rect rect{band * 40, 0, 40, 800};
      SDL_RenderFillRect(r, &rect);
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    draw();
    Image out;
    EXPECT_TRUE(renderer->readCanvas(&out));
    return out;
  }
  uint32_t seed_ = 12345;
};

TEST_F(InPlaceTest, UprightCopiesMatchSdlsOwnCopy) {
  const int tw = 96, th = 80;
  Texture* picture = randomPicture(tw, th);
  ASSERT_TRUE(picture);
  struct Copy {
    float x, y;      // bottom-left corner, design coordinates
    int u, v, w, h;  // source texels
    Renderer::Vertex colour;
    bool clipped;
  };
  std::vector<Copy> copies(120);
  for (Copy& c : copies) {
    c.w = 1 + static_cast<int>(next() % tw);
    c.h = 1 + static_cast<int>(next() % th);
    c.u = static_cast<int>(next() % static_cast<uint32_t>(tw - c.w + 1));
    c.v = static_cast<int>(next() % static_cast<uint32_t>(th - c.h + 1));
    c.x = place(1280);
    c.y = place(800);
    look(&c.colour);
    c.clipped = next() % 3 == 0;
  }
  expectSameFrames(static_cast<int>(copies.size()), [&](bool sdl) {
    for (const Copy& c : copies)
      clipped(c.clipped, [&] {
        // The rectangle as the quad's corners give it, float rounding and all.
        const float x1 = c.x + static_cast<float>(c.w), y1 = c.y + static_cast<float>(c.h);
        const Renderer::Vertex& k = c.colour;
        if (sdl) {
          SDL_Texture* t = renderer->textureFor(picture);
          SDL_SetTextureColorMod(t, k.r, k.g, k.b);
          SDL_SetTextureAlphaMod(t, k.a);
          const SDL_Rect src{c.u, c.v, c.w, c.h};
          const SDL_FRect dst{c.x, 800 - y1, x1 - c.x, y1 - c.y};
          SDL_RenderCopyExF(renderer->sdl(), t, &src, &dst, 0, nullptr, SDL_FLIP_NONE);
          SDL_SetTextureColorMod(t, 255, 255, 255);
          SDL_SetTextureAlphaMod(t, 255);
          return;
        }
        const float xy[8] = {c.x, c.y, x1, c.y, x1, y1, c.x, y1};
        const float u0 = static_cast<float>(c.u), u1 = static_cast<float>(c.u + c.w);
        const float v0 = static_cast<float>(c.v), v1 = static_cast<float>(c.v + c.h);
        const float uv[8] = {u0, v1, u1, v1, u1, v0, u0, v0};
        Renderer::Vertex v[4];
        for (int i = 0; i < 4; ++i) v[i] = {xy[2 * i], xy[2 * i + 1], uv[2 * i], uv[2 * i + 1], k.r, k.g, k.b, k.a};
        renderer->drawQuad(picture, v);
      });
  });
  picture->release();
}

// Fills (colour layers, dimmers, untextured sprites) against SDL's triangles; mirrored
// rectangles are left to SDL and must come out the same too.
TEST_F(InPlaceTest, UprightFillsMatchSdlsOwnTriangles) {
  struct Fill {
    float x0, y0, x1, y1;
    Renderer::Vertex colour;
    bool clipped;
  };
  std::vector<Fill> fills(150);
  for (Fill& f : fills) {
    f.x0 = place(1280);
    f.y0 = place(800);
    f.x1 = f.x0 + place(400) + 110;
    f.y1 = f.y0 + place(300) + 110;
    if (next() % 10 == 0) std::swap(f.x0, f.x1);  // mirrored
    if (next() % 4 == 0) f.x0 = std::round(f.x0) + 0.5f, f.y1 = std::round(f.y1) + 0.5f;  // on pixel centres
    look(&f.colour);
    f.clipped = next() % 3 == 0;
  }
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  expectSameFrames(static_cast<int>(fills.size()), [&](bool sdl) {
    for (const Fill& f : fills)
      clipped(f.clipped, [&] {
        const float xy[8] = {f.x0, f.y0, f.x1, f.y0, f.x1, f.y1, f.x0, f.y1};
        Renderer::Vertex v[4];
        for (int i = 0; i < 4; ++i) {
          v[i] = f.colour;
          v[i].x = xy[2 * i];
          v[i].y = xy[2 * i + 1];
        }
        if (sdl) renderer->drawTriangles(nullptr, v, 4, kIndices, 6);
        else renderer->drawQuad(nullptr, v);
      });
  });
}

// Turned, stretched nine-slices (the paylines) and loose triangles against SDL's own geometry:
// textured triangles of one colour are drawn in place, to the bit.
TEST_F(InPlaceTest, TurnedTrianglesMatchSdlsOwnGeometry) {
  const int tw = 64, th = 6;
  Texture* picture = randomPicture(tw, th);
  ASSERT_TRUE(picture);
  struct Grid {
    Renderer::Vertex v[16];
    bool clipped;
  };
  std::vector<Grid> grids(200);
  for (Grid& g : grids) {
    const float turn = static_cast<float>(next() % 6283) / 1000, c = std::cos(turn), s = std::sin(turn);
    const float length = 10 + static_cast<float>(next() % 500), height = 2 + static_cast<float>(next() % 30);
    const float ox = place(1280), oy = place(800);
    const float xs[4] = {0, length / 3, 2 * length / 3, length}, ys[4] = {0, height / 3, 2 * height / 3, height};
    const float us[4] = {0, tw / 3.0f, 2 * tw / 3.0f, static_cast<float>(tw)}, vs[4] = {th, 4, 2, 0};
    Renderer::Vertex colour;
    look(&colour);
    for (int j = 0; j < 4; ++j)
      for (int i = 0; i < 4; ++i) {
        Renderer::Vertex& v = g.v[j * 4 + i];
        v = colour;
        v.x = ox + xs[i] * c - ys[j] * s;
        v.y = oy + xs[i] * s + ys[j] * c;
        v.u = us[i];
        v.v = vs[j];
      }
    g.clipped = next() % 3 == 0;
  }
  int indices[54], n = 0;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i)
      for (int k : {j * 4 + i, j * 4 + i + 1, j * 4 + i + 5, j * 4 + i, j * 4 + i + 5, j * 4 + i + 4}) indices[n++] = k;
  expectSameFrames(static_cast<int>(grids.size()), [&](bool sdl) {
    for (const Grid& g : grids)
      clipped(g.clipped, [&] {
        if (!sdl) return renderer->drawTriangles(picture, g.v, 16, indices, n);
        SDL_Vertex v[16];
        for (int i = 0; i < 16; ++i)
          v[i] = {{g.v[i].x, 800 - g.v[i].y}, {g.v[i].r, g.v[i].g, g.v[i].b, g.v[i].a}, {g.v[i].u / tw, g.v[i].v / th}};
        SDL_Texture* t = renderer->textureFor(picture);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer->sdl(), t, v, 16, indices, n);
      });
  });
  picture->release();
}

// Offscreen, a drawn picture's pixels live in the renderer's texture alone; they are read from
// there, and survive that renderer for the next one.
TEST_F(RendererTest, DrawnPicturesKeepTheirPixelsAcrossRenderers) {
  Texture* t = solidTexture(10, 200, 30, 255);
  Renderer::Vertex v[4];
  quad(v, 100, 100, 140, 140, 8, 8);
  // Drawn by this renderer, read, then read and drawn again after it made way for a new one.
  auto acrossRenderers = [&](Texture* picture, Pixel expected) {
    renderer->drawQuad(picture, v);
    EXPECT_EQ(renderer->readPixel(120, 120), expected);
    uint8_t rgba[4];
    picture->pixelAt(3, 3, rgba);
    EXPECT_EQ((Pixel{rgba[0], rgba[1], rgba[2], rgba[3]}), expected);
    renderer.reset();
    EXPECT_TRUE(picture->hasPixels());
    picture->pixelAt(3, 3, rgba);
    EXPECT_EQ((Pixel{rgba[0], rgba[1], rgba[2], rgba[3]}), expected);
    renderer = Renderer::create({});
    ASSERT_NE(renderer, nullptr);
    renderer->beginFrame(0, 0, 0);
    renderer->drawQuad(picture, v);
    EXPECT_EQ(renderer->readPixel(120, 120), expected);
  };
  acrossRenderers(t, {10, 200, 30, 255});
  t->release();

  // A picture read from a file is let go with its renderer and read again when next needed.
  const std::string path = std::string(GM_BINARY_DIR) + "/renderer_test_picture.png";
  std::vector<uint8_t> px(16 * 16 * 4);
  for (size_t i = 0; i < px.size(); i += 4) px[i] = 40, px[i + 1] = 80, px[i + 2] = 160, px[i + 3] = 255;
  Image image;
  ASSERT_TRUE(image.initWithRawData(px.data(), 16, 16));
  ASSERT_TRUE(image.saveToFile(path));
  Texture* file = Texture::createWithFile(path);
  ASSERT_NE(file, nullptr);
  file->retain();
  acrossRenderers(file, {40, 80, 160, 255});
  file->release();
  std::remove(path.c_str());
}

}  // namespace
}  // namespace engine
