/*
 * Draws quads, triangles and polygons given in design coordinates (origin bottom-left, y upwards)
 * onto an SDL canvas whose y runs down. With a window the canvas is a texture stretched to it at
 * the end of the frame; offscreen it is a memory surface, and many shapes are blended straight
 * into its pixels. drawQuad tries the direct and simple ways first and falls back to
 * drawTriangles. Clips form a stack, and target_, silhouette_ and the top clip decide where and
 * how drawing lands. Direct pixel writes must follow a flush, or they would overtake what SDL
 * still has queued.
 */
#include "engine/render/Renderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/CanvasTriangle.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
// Gives each renderer its own number, starting at 1, so a later renderer at the same address can
// still be told apart.
std::atomic<uint64_t> g_generation{0};
// The renderer created last; it is not owned here, and its destructor clears it.
Renderer* g_current = nullptr;

// Shared by the canvas, the offscreen surface and the scratch canvases. The canvas:: helpers get
// raw pixels and no format, so they depend on this one.
constexpr Uint32 kCanvasFormat = SDL_PIXELFORMAT_ARGB8888;
}  // namespace

// One entry of the clip stack, of two kinds. A rectangle uses just scissor. A stencil (mask set)
// first has its shape drawn on a scratch canvas, then its content on contentTarget, and popClip
// restores the pixels outside the shape from saved.
struct Renderer::Clip {
  bool mask = false;
  SdlRect scissor;             // the area drawing may reach while this clip is on
  // Share of full alpha that a stencil pixel must exceed to keep the content; it plays no part
  // when silhouette is set.
  float threshold = 1.0f;
  // The stencil is drawn in solid white without its texture, so the geometry alone counts.
  bool silhouette = false;
  // Set once the stencil has been read back. It keeps beginStencilContent from running twice on
  // one clip.
  bool contentStarted = false;
  SDL_Texture* contentTarget = nullptr;  // where the clipped content goes
  std::vector<uint8_t> mask_;   // RGBA of the stencil over scissor
  std::vector<uint8_t> saved;  // the content target over scissor before the content
};

// Tries a window with an accelerated renderer, then a software one, then an offscreen surface, so
// a missing display is logged and not fatal. Null comes back when the offscreen surface, its
// renderer or the window's canvas cannot be made; the unique_ptr then runs the destructor on what
// exists so far.
std::unique_ptr<Renderer> Renderer::create(const Options& options) {
  std::unique_ptr<Renderer> r(new Renderer);
  r->width_ = options.designWidth > 0 ? options.designWidth : 1280;
  r->height_ = options.designHeight > 0 ? options.designHeight : 800;
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

  if (!options.headless) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      log("Renderer: no display (%s), running offscreen", SDL_GetError());
    } else {
      const char* driver = SDL_GetCurrentVideoDriver();
      // These drivers start without error but show nothing, so they are told apart by name.
      if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) {
        log("Renderer: video driver %s has no display, running offscreen", driver);
      } else {
        // The surface the game asks for: RGBA 8888, depth 24, stencil 8 (only an OpenGL
        // renderer reads these).
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        // SDL reads this hint when a texture is created, so it is set before the first one.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        r->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, r->width_, r->height_,
                                      SDL_WINDOW_RESIZABLE);
        if (r->window_) {
          r->renderer_ = SDL_CreateRenderer(r->window_, -1,
                                            SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
          if (!r->renderer_)
            r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_SOFTWARE);
          if (!r->renderer_) {
            log("Renderer: no renderer for the window (%s), running offscreen", SDL_GetError());
            // The rest of the class takes a non-null window_ to mean there is something to present
            // to, so a window without a renderer must go.
            SDL_DestroyWindow(r->window_);
            r->window_ = nullptr;
          }
        } else {
          log("Renderer: cannot open a window (%s), running offscreen", SDL_GetError());
        }
      }
    }
  }
  // Reached when headless and after each failed attempt at a window above.
  if (!r->renderer_) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, r->width_, r->height_, 32, kCanvasFormat);
    if (!surface) {
      log("Renderer: cannot make an offscreen surface: %s", SDL_GetError());
      return nullptr;
    }
    r->surface_ = surface;
    r->renderer_ = SDL_CreateSoftwareRenderer(surface);
    if (!r->renderer_) {
      log("Renderer: cannot make the software renderer: %s", SDL_GetError());
      return nullptr;
    }
  }
  // Offscreen, the memory surface is the canvas itself (SDL's default target), so that turned
  // pictures can be drawn straight into its pixels; a window shows a canvas texture stretched.
  if (r->window_) {
    r->canvas_ = SDL_CreateTexture(r->renderer_, kCanvasFormat, SDL_TEXTUREACCESS_TARGET,
                                   r->width_, r->height_);
    if (!r->canvas_) {
      log("Renderer: cannot make the canvas: %s", SDL_GetError());
      return nullptr;
    }
    // The canvas replaces what is in the window and is not blended over it.
    SDL_SetTextureBlendMode(r->canvas_, SDL_BLENDMODE_NONE);
  }
  if (r->surface_) {
    // Streaming textures of the software renderer in the pictures' own format are plain memory.
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r->renderer_, &info) == 0)
      for (Uint32 i = 0; i < info.num_texture_formats; ++i)
        if (info.texture_formats[i] == SDL_PIXELFORMAT_RGBA32) r->lendsPixels_ = true;
  }
  r->generation_ = ++g_generation;
  // Offscreen canvas_ is null, which SDL takes as its default target: the surface.
  r->target_ = r->canvas_;
  SDL_SetRenderTarget(r->renderer_, r->canvas_);
  SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
  g_current = r.get();
  return r;
}

// Order matters here: the director lets go first, then pictures take back their pixels while the
// textures still exist, then SDL's objects go. The loop over lenders_ ends only because
// takeBackPixels removes the picture from that set.
Renderer::~Renderer() {
  if (g_current == this) g_current = nullptr;
  Director* director = Director::getInstance();
  // The draw handler set by attachTo holds a raw pointer to this renderer, so it must go too.
  if (director->getRenderer() == this) {
    director->setRenderer(nullptr);
    director->setDrawHandler(nullptr);
  }
  // Pictures whose pixels only this renderer's textures hold take them back first.
  while (!lenders_.empty()) (*lenders_.begin())->takeBackPixels();
  if (renderer_) {
    // Destroyed while drawing into a texture, SDL leaks the target's bookkeeping.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_DestroyRenderer(renderer_);  // frees the canvas and every uploaded texture
  }
  // The software renderer draws into this surface, so the surface is freed after it.
  if (surface_) SDL_FreeSurface(static_cast<SDL_Surface*>(surface_));
  if (window_) SDL_DestroyWindow(window_);
}

Renderer* Renderer::current() { return g_current; }

// Scales window pixels to the design size and turns y over. In a 640 x 400 window with a 1280 x
// 800 design, (320, 100) becomes (640, 600).
void Renderer::windowToDesign(int wx, int wy, float* x, float* y) const {
  int ww = width_, wh = height_;
  if (window_) SDL_GetWindowSize(window_, &ww, &wh);
  // A window reporting no size would divide by zero; the design size stands in.
  if (ww <= 0) ww = width_;
  if (wh <= 0) wh = height_;
  *x = static_cast<float>(wx) * width_ / ww;
  *y = height_ - static_cast<float>(wy) * height_ / wh;
}

// A null scene still gives a cleared, finished frame.
void Renderer::drawScene(Scene* scene) {
  beginFrame(0, 0, 0);
  if (scene) scene->visit(this, AffineTransform::IDENTITY, 0);
  endFrame();
}

// Makes this the director's renderer and has it draw scenes through drawScene. The handler
// captures this without owning it; the destructor undoes both.
void Renderer::attachTo(Director* director) {
  director->setRenderer(this);
  director->setDrawHandler([this](Scene* scene) { drawScene(scene); });
}

// Resets what an earlier frame may have left behind: clips, silhouette drawing, target and clip
// rectangle. Leftover clips are dropped here without being composited. The canvas starts opaque in
// the given colour, and blending is on again for the drawing that follows.
void Renderer::beginFrame(uint8_t r, uint8_t g, uint8_t b) {
  clips_.clear();
  silhouette_ = false;
  target_ = canvas_;
  SDL_SetRenderTarget(renderer_, canvas_);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, r, g, b, 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Renderer::endFrame() {
  while (!clips_.empty()) popClip();  // an unbalanced push must not leak into the next frame
  ++frames_;
  // Offscreen there is nothing to present; the flush brings the queued drawing into the surface's
  // pixels.
  if (!window_) {
    SDL_RenderFlush(renderer_);
    return;
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, canvas_, nullptr, nullptr);  // exact fit: stretched to the window
  SDL_RenderPresent(renderer_);
  // The canvas is bound again, so that drawing or reading between frames works on it and not on
  // the window.
  SDL_SetRenderTarget(renderer_, canvas_);
  target_ = canvas_;
}

// Null stands for untextured drawing, and callers take a failed upload the same way.
SDL_Texture* Renderer::textureFor(Texture* texture) {
  if (!texture) return nullptr;
  return texture->uploadTo(this);
}

namespace {

// The triangles as SDL's software renderer would queue them: the texel each vertex names and its
// canvas position, both cut toward zero. False when SDL would draw them another way (several
// colours, an upright edge it may copy as a rectangle, a scale or offset) or its int sums would
// overflow: then SDL draws them all.
bool queueLikeSdl(Texture* texture, SDL_Texture* sdlTexture, SDL_Renderer* sdl, float height,
                  const Renderer::Vertex* vertices, int count, const int* indices, int indexCount,
                  std::array<canvas::Triangle, 64>& queued, int& triangles) {
  // Without its pixels in memory the picture can only be drawn by SDL.
  if (!texture->rgbaPixels()) return false;
  triangles = (indices ? indexCount : count) / 3;
  // The caller's array has a fixed size of 64; a larger batch goes to SDL as a whole.
  if (triangles <= 0 || triangles > static_cast<int>(queued.size())) return false;
  int w = 0, h = 0;
  Uint8 modR = 0, modG = 0, modB = 0, modA = 0;
  float scaleX = 0, scaleY = 0;
  SDL_Rect viewport{};
  SDL_QueryTexture(sdlTexture, nullptr, nullptr, &w, &h);
  SDL_GetTextureColorMod(sdlTexture, &modR, &modG, &modB);
  SDL_GetTextureAlphaMod(sdlTexture, &modA);
  SDL_RenderGetScale(sdl, &scaleX, &scaleY);
  SDL_RenderGetViewport(sdl, &viewport);
  // The AND of the four bytes is 255 only when each of them is 255, meaning no tint is set on the
  // texture.
  if ((modR & modG & modB & modA) != 255 || scaleX != 1 || scaleY != 1 || viewport.x || viewport.y) return false;
  const float tw = static_cast<float>(texture->pixelsWide()), th = static_cast<float>(texture->pixelsHigh());
  for (int k = 0; k < triangles; ++k) {
    canvas::Triangle& t = queued[static_cast<size_t>(k)];
    t.texels = texture->rgbaPixels();
    t.texPitch = texture->rowBytes();
    float xs[3], ys[3];
    for (int c = 0; c < 3; ++c) {
      // Without indices the vertices are taken three at a time in order.
      const int at = indices ? indices[3 * k + c] : 3 * k + c;
      if (at < 0 || at >= count) return false;
      const Renderer::Vertex& s = vertices[at];
      if (c == 0) t.r = s.r, t.g = s.g, t.b = s.b, t.a = s.a;
      else if (s.r != t.r || s.g != t.g || s.b != t.b || s.a != t.a) return false;
      xs[c] = s.x;
      ys[c] = height - s.y;
      const float u = s.u / tw, v = s.v / th;
      // Written as negated ranges so that NaN is refused as well. The position limit also keeps
      // the casts and the doubled values below well inside an int.
      if (!(std::fabs(xs[c]) < 4096 && std::fabs(ys[c]) < 4096) || !(u >= 0 && u <= 1 && v >= 0 && v <= 1)) return false;
      // u is a share of the picture's width here: texel 32 of a picture 64 wide is 0.5, which
      // gives 32 again on a texture of the same width.
      t.sx[c] = static_cast<int>(u * static_cast<float>(w));
      t.sy[c] = static_cast<int>(v * static_cast<float>(h));
      // Cut first and doubled after: 10.7 becomes 20, not 21.
      t.dx[c] = static_cast<int>(xs[c]) * 2;
      t.dy[c] = static_cast<int>(ys[c]) * 2;
    }
    for (int c = 0; c < 3; ++c)
      if (xs[c] == xs[(c + 1) % 3] || ys[c] == ys[(c + 1) % 3]) return false;
    // SDL keeps the last texel point times the area in an int.
    const int64_t area = std::llabs(static_cast<int64_t>(t.dx[1] - t.dx[0]) * (t.dy[2] - t.dy[0]) -
                                    static_cast<int64_t>(t.dy[1] - t.dy[0]) * (t.dx[2] - t.dx[0]));
    // For example, a last texel of 1024 with a doubled-coordinate area of 2097152 gives
    // 2147483648, one more than an int holds.
    if (static_cast<int64_t>(std::max(t.sx[2], t.sy[2])) * area > INT32_MAX) return false;
  }
  return true;
}

}  // namespace

// Takes positions in design coordinates and u, v in texels; colours are per vertex. Null indices
// mean consecutive triples. A batch goes entirely into the pixels or entirely to SDL, so its
// triangles keep their order.
void Renderer::drawTriangles(Texture* texture, const Vertex* vertices, int count,
                             const int* indices, int indexCount) {
  if (!vertices || count < 3 || clippedAway()) return;
  // A silhouette drops the texture, so transparent parts of a picture count as covered too.
  SDL_Texture* sdlTexture = silhouette_ ? nullptr : textureFor(texture);
  float tw = 1, th = 1;
  if (sdlTexture) {
    tw = static_cast<float>(texture->pixelsWide());
    th = static_cast<float>(texture->pixelsHigh());
  }
  // Textured triangles of one colour go straight into the offscreen canvas, as SDL would draw them.
  std::array<canvas::Triangle, 64> queued;
  int triangles = 0;
  // queueLikeSdl may leave queued half filled when it returns false; the array is read only after
  // it succeeds.
  if (sdlTexture && drawsInPlace() &&
      queueLikeSdl(texture, sdlTexture, renderer_, static_cast<float>(height_), vertices, count, indices, indexCount,
                   queued, triangles)) {
    ++inPlace_;
    SDL_RenderFlush(renderer_);  // what SDL queued lands first
    auto* surface = static_cast<SDL_Surface*>(surface_);
    // SDL's clip rectangle has no effect on direct pixel writes, so the clip is passed along.
    const SdlRect clip = currentScissor();
    for (int k = 0; k < triangles; ++k)
      canvas::blendTriangle(queued[static_cast<size_t>(k)], static_cast<uint8_t*>(surface->pixels), surface->pitch, clip);
    return;
  }
  std::vector<SDL_Vertex> v(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const Vertex& s = vertices[i];
    SDL_Vertex& d = v[i];
    d.position.x = s.x;
    d.position.y = static_cast<float>(height_) - s.y;
    if (silhouette_) {
      d.color = {255, 255, 255, 255};
    } else {
      d.color = {s.r, s.g, s.b, s.a};
    }
    // Texels become the 0..1 coordinates SDL expects; untextured, tw and th are 1.
    d.tex_coord.x = s.u / tw;
    d.tex_coord.y = s.v / th;
  }
  if (sdlTexture) SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, sdlTexture, v.data(), count, indices, indices ? indexCount : 0);
}

namespace {
// The four corners share one colour.
bool oneColour(const Renderer::Vertex c[4]) {
  for (int i = 1; i < 4; ++i)
    if (c[i].r != c[0].r || c[i].g != c[0].g || c[i].b != c[0].b || c[i].a != c[0].a) return false;
  return true;
}
// The corners make an axis-aligned rectangle (in the usual corner order, or mirrored).
bool upright(const Renderer::Vertex c[4]) {
  return c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x;
}
}  // namespace

// Offscreen both target_ and canvas_ are null outside a stencil, so they compare equal. While a
// stencil is drawn, target_ is a scratch texture and the test fails.
bool Renderer::drawsInPlace() const {
  // Only the offscreen canvas is memory of ours; a stencil's scratch canvas goes through SDL.
  return surface_ && target_ == canvas_ && !silhouette_;
}

// True means the quad is dealt with, even if nothing had to be painted; false sends drawQuad on to
// the next way.
bool Renderer::copyUpright(Texture* texture, const Vertex c[4]) {
  // An upright picture in one colour is a plain (scaled, maybe flipped) copy, which SDL draws
  // far faster than textured triangles.
  if (silhouette_ || !texture || !oneColour(c)) return false;
  // u must stay the same along the sides and v along the bottom and top. A sheet frame stored
  // turned by a quarter fails this and goes on as a turned quad.
  const bool straight = c[0].v == c[1].v && c[2].v == c[3].v && c[0].u == c[3].u && c[1].u == c[2].u;
  if (!upright(c) || !straight) return false;
  SDL_Texture* sdlTexture = textureFor(texture);
  if (!sdlTexture) return false;
  const float x0 = std::min(c[0].x, c[1].x), x1 = std::max(c[0].x, c[1].x);
  const float y0 = std::min(c[0].y, c[3].y), y1 = std::max(c[0].y, c[3].y);
  const float u0 = std::min(c[0].u, c[1].u), u1 = std::max(c[0].u, c[1].u);
  const float v0 = std::min(c[0].v, c[3].v), v1 = std::max(c[0].v, c[3].v);
  // Slivers under half a unit on the canvas or half a texel in the picture count as dealt with and
  // paint nothing.
  if (x1 - x0 < 0.5f || y1 - y0 < 0.5f || u1 - u0 < 0.5f || v1 - v0 < 0.5f) return true;
  // Source rectangles are whole texels in SDL; a fractional one goes the general way.
  if (u0 != std::floor(u0) || u1 != std::floor(u1) || v0 != std::floor(v0) || v1 != std::floor(v1))
    return false;
  int flip = SDL_FLIP_NONE;
  // Mirrored when x and u run in opposite directions along the bottom edge.
  if ((c[1].x - c[0].x > 0) != (c[1].u - c[0].u > 0)) flip |= SDL_FLIP_HORIZONTAL;
  // y grows upwards and v downwards: the same sign means upside down.
  if ((c[3].y - c[0].y > 0) == (c[3].v - c[0].v > 0)) flip |= SDL_FLIP_VERTICAL;
  SDL_Rect src{static_cast<int>(u0), static_cast<int>(v0), static_cast<int>(u1 - u0),
               static_cast<int>(v1 - v0)};
  // The top edge on the canvas comes from the larger y: on a canvas 800 high, y from 100 to 150
  // gives top 650 and height 50.
  SDL_FRect dst{x0, static_cast<float>(height_) - y1, x1 - x0, y1 - y0};
  // copyInPlace has no way to mirror, so flipped pictures are left to SDL.
  if (flip == SDL_FLIP_NONE && copyInPlace(texture, {src.x, src.y, src.w, src.h}, dst.x, dst.y,
                                           dst.w, dst.h, c[0]))
    return true;
  SDL_SetTextureColorMod(sdlTexture, c[0].r, c[0].g, c[0].b);
  SDL_SetTextureAlphaMod(sdlTexture, c[0].a);
  SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
  SDL_RenderCopyExF(renderer_, sdlTexture, &src, &dst, 0, nullptr,
                    static_cast<SDL_RendererFlip>(flip));
  // The tint belongs to the shared texture and would colour later draws. drawTriangles puts its
  // colour in the vertices, and queueLikeSdl refuses a texture whose tint is not full white.
  SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
  SDL_SetTextureAlphaMod(sdlTexture, 255);
  return true;
}

// Fills an upright, single-coloured rectangle directly in the surface. As in copyUpright, true
// also covers a rectangle that is transparent or clipped away; false means nothing was drawn.
bool Renderer::fillInPlace(const Vertex c[4]) {
  if (!drawsInPlace() || !oneColour(c)) return false;
  // An upright rectangle, corners in their usual order (bottom-left first, counter-clockwise).
  if (!upright(c) || !(c[0].x < c[1].x) || !(c[0].y < c[3].y)) return false;
  // Corners 0 and 2 hold both extremes of an upright rectangle. The limit keeps the casts to int
  // in range, and the negated test refuses NaN.
  for (int i = 0; i < 4; i += 2)
    if (!(std::fabs(c[i].x) < 1e6f && std::fabs(c[i].y) < 1e6f)) return false;
  const Vertex& colour = c[0];
  if (colour.a == 0) return true;
  // SDL fills the pixels between its corners cut to whole pixels toward zero.
  const float height = static_cast<float>(height_);
  const SdlRect clip = currentScissor();
  // Ends are exclusive. On a canvas 800 high, y from 10.5 to 20.5 gives y0 = 779 and y1 = 789: the
  // ten rows 779 to 788.
  const int x0 = std::max(static_cast<int>(c[0].x), clip.x);
  const int x1 = std::min(static_cast<int>(c[1].x), clip.x + clip.w);
  const int y0 = std::max(static_cast<int>(height - c[3].y), clip.y);
  const int y1 = std::min(static_cast<int>(height - c[0].y), clip.y + clip.h);
  if (x0 >= x1 || y0 >= y1) return true;
  ++inPlace_;
  SDL_RenderFlush(renderer_);  // what SDL queued lands first
  auto* surface = static_cast<SDL_Surface*>(surface_);
  const canvas::Tint tint{colour.r, colour.g, colour.b, colour.a};
  for (int y = y0; y < y1; ++y)
    canvas::fillRow(reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch) + x0,
                    x1 - x0, tint);
  return true;
}

// Copies whole texels one to one into the surface. src is in texels and the destination is already
// in canvas coordinates with y downwards. False means nothing was drawn and SDL should do the
// copy.
bool Renderer::copyInPlace(Texture* texture, const SdlRect& src, float dx, float dy, float dw,
                           float dh, const Vertex& colour) {
  if (!drawsInPlace()) return false;
  const uint8_t* texels = texture->rgbaPixels();
  // Rows are read straight from the picture's memory, so a source reaching outside it is refused.
  if (!texels || src.x < 0 || src.y < 0 || src.x + src.w > texture->pixelsWide() ||
      src.y + src.h > texture->pixelsHigh())
    return false;
  if (!(std::fabs(dx) < 1e6f && std::fabs(dy) < 1e6f)) return false;
  // SDL cuts the destination to whole pixels toward zero; a scaled copy stays SDL's.
  SdlRect dst{static_cast<int>(dx), static_cast<int>(dy), static_cast<int>(dw), static_cast<int>(dh)};
  // Compared after the cut, so a picture 64 wide drawn 64.4 wide still counts as unscaled.
  if (dst.w != src.w || dst.h != src.h) return false;
  if (colour.a == 0) return true;  // faded away: every texel's alpha is 0
  const SdlRect clip = currentScissor();
  const int x0 = std::max(dst.x, clip.x), x1 = std::min(dst.x + dst.w, clip.x + clip.w);
  const int y0 = std::max(dst.y, clip.y), y1 = std::min(dst.y + dst.h, clip.y + clip.h);
  if (x0 >= x1 || y0 >= y1) return true;
  ++inPlace_;
  SDL_RenderFlush(renderer_);  // what SDL queued lands first
  auto* surface = static_cast<SDL_Surface*>(surface_);
  const int pitch = texture->rowBytes();
  // Skips the rows and columns cut off by the clip: a picture placed at x = -5 with the clip
  // starting at 0 begins at its column 5.
  const uint8_t* first = texels + static_cast<size_t>(src.y + y0 - dst.y) * pitch +
                         static_cast<size_t>(src.x + x0 - dst.x) * 4;
  auto row = [&](int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                       static_cast<size_t>(y) * surface->pitch) + x0;
  };
  // Opaque white changes no texel, so the rows need no tinting.
  if (colour.a == 255 && (colour.r & colour.g & colour.b) == 255) {
    for (int y = y0; y < y1; ++y) canvas::copyRowPlain(first + static_cast<size_t>(y - y0) * pitch, row(y), x1 - x0);
    return true;
  }
  const canvas::Tint tint{colour.r, colour.g, colour.b, colour.a};
  for (int y = y0; y < y1; ++y) canvas::copyRowTinted(tint, first + static_cast<size_t>(y - y0) * pitch, row(y), x1 - x0);
  return true;
}

// Blends a rotated, skewed or scaled picture straight into the surface. It is tried after
// copyUpright, and false hands the quad on to the triangles with nothing drawn.
bool Renderer::drawTurnedInPlace(Texture* texture, const Vertex c[4]) {
  if (!drawsInPlace() || !texture || !texture->rgbaPixels() || !oneColour(c)) return false;
  // A parallelogram (what any node's transform makes of a rectangle) in both spaces.
  auto near = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
  // The diagonals of a parallelogram share their midpoint, so opposite corners have equal sums:
  // (0, 0), (10, 5), (7, 12), (-3, 7) gives 7 and 12 both ways.
  if (!near(c[0].x + c[2].x, c[1].x + c[3].x) || !near(c[0].y + c[2].y, c[1].y + c[3].y) ||
      !near(c[0].u + c[2].u, c[1].u + c[3].u) || !near(c[0].v + c[2].v, c[1].v + c[3].v))
    return false;
  const int tw = texture->pixelsWide(), th = texture->pixelsHigh();
  canvas::AffineQuad q{};
  q.texels = texture->rgbaPixels();
  q.texPitch = texture->rowBytes();
  if (tw > 16384 || th > 16384) return false;  // texel steps are 16.16 fixed point
  for (int i = 0; i < 4; ++i) {
    if (!std::isfinite(c[i].x) || !std::isfinite(c[i].y)) return false;
    // Corners may lie on the picture's far edge but not past it, and NaN fails the test.
    if (!(c[i].u >= 0 && c[i].v >= 0 && c[i].u <= tw && c[i].v <= th)) return false;
    q.x[i] = c[i].x;
    // blendQuad works in the surface's rows, so y is turned over here.
    q.y[i] = static_cast<float>(height_) - c[i].y;
    q.u[i] = c[i].u;
    q.v[i] = c[i].v;
  }
  q.r = c[0].r, q.g = c[0].g, q.b = c[0].b, q.a = c[0].a;
  if (q.a == 0) return true;
  auto* surface = static_cast<SDL_Surface*>(surface_);
  ++inPlace_;
  SDL_RenderFlush(renderer_);  // what SDL queued lands first
  canvas::blendQuad(q, static_cast<uint8_t*>(surface->pixels), surface->pitch, currentScissor());
  return true;
}

// Corners go around the quad, so that 0-1-2 and 0-2-3 cover it; u and v are in texels. The ways
// are tried in order, and the first one that returns true ends the call.
void Renderer::drawQuad(Texture* texture, const Vertex corners[4]) {
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  if (clippedAway()) return;
  if (!texture && fillInPlace(corners)) return;
  if (copyUpright(texture, corners)) return;
  if (drawTurnedInPlace(texture, corners)) return;
  // SDL's software renderer copies two triangles that make an upright rectangle as one
  // rectangle, and gets it wrong when the picture is both turned a quarter (a rotated sheet
  // frame) and mirrored. Such a quad goes as four triangles about its centre instead.
  const Vertex& a = corners[0];
  const Vertex& b = corners[1];
  const Vertex& d = corners[3];
  // Along the first edge v changes more than u: the picture lies on its side in the sheet.
  const bool transposed = std::fabs(b.v - a.v) > std::fabs(b.u - a.u);
  // The signs tell which way round the corners run, with y turned to point down like v. A plain 10
  // x 10 quad gives -100, and its texels, with v largest at the bottom, are negative too;
  // differing signs mean mirrored.
  const float crossPos = (b.x - a.x) * (a.y - d.y) - (a.y - b.y) * (d.x - a.x);
  const float crossUv = (b.u - a.u) * (d.v - a.v) - (b.v - a.v) * (d.u - a.u);
  if (transposed && (crossPos > 0) != (crossUv > 0)) {
    // The fifth vertex starts as a copy of corner 0 to get its colour; its position and texel are
    // then replaced by the average of the four corners.
    Vertex v[5] = {corners[0], corners[1], corners[2], corners[3], corners[0]};
    Vertex& c = v[4];
    c.x = c.y = c.u = c.v = 0;
    for (int i = 0; i < 4; ++i) {
      c.x += corners[i].x / 4;
      c.y += corners[i].y / 4;
      c.u += corners[i].u / 4;
      c.v += corners[i].v / 4;
    }
    static const int kFan[12] = {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
    drawTriangles(texture, v, 5, kFan, 12);
    return;
  }
  drawTriangles(texture, corners, 4, kIndices, 6);
}

// Fills a polygon given as x, y pairs in design coordinates, untextured and in one colour. The
// triangles fan out from the first point, so the shape should be convex, or at least wholly
// visible from that point.
void Renderer::fillPolygon(const float* xy, int points, uint8_t r, uint8_t g, uint8_t b,
                           uint8_t a) {
  if (!xy || points < 3) return;
  std::vector<Vertex> v(static_cast<size_t>(points));
  for (int i = 0; i < points; ++i) {
    v[i].x = xy[2 * i];
    v[i].y = xy[2 * i + 1];
    v[i].r = r;
    v[i].g = g;
    v[i].b = b;
    v[i].a = a;
  }
  // idx_ is a member so that its memory is reused between calls; it holds nothing that outlives
  // one.
  idx_.clear();
  // Five points give 0-1-2, 0-2-3 and 0-3-4.
  for (int i = 1; i + 1 < points; ++i) {
    idx_.push_back(0);
    idx_.push_back(i);
    idx_.push_back(i + 1);
  }
  drawTriangles(nullptr, v.data(), points, idx_.data(), static_cast<int>(idx_.size()));
}

// The top clip is enough, as each new clip has been intersected with the one below it when pushed.
Renderer::SdlRect Renderer::currentScissor() const {
  SdlRect r{0, 0, width_, height_};
  if (!clips_.empty()) r = clips_.back()->scissor;
  return r;
}

// Hands the top clip to SDL. Call it after a change of the stack or of the render target. An empty
// clip leaves SDL's rectangle as it was, which works only because the drawing methods ask
// clippedAway first.
void Renderer::applyScissor() {
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SdlRect s = clips_.back()->scissor;
  if (s.w <= 0 || s.h <= 0) {
    // SDL treats an empty clip rectangle as "no clipping"; drawing is skipped instead.
    return;
  }
  SDL_Rect rect{s.x, s.y, s.w, s.h};
  SDL_RenderSetClipRect(renderer_, &rect);
}

bool Renderer::clippedAway() const {
  if (clips_.empty()) return false;
  const SdlRect& s = clips_.back()->scissor;
  return s.w <= 0 || s.h <= 0;
}

namespace {
// x1 and y1 are exclusive. {0, 0, 100, 100} with x from 80 to 120 gives x = 80 and width 20; areas
// that do not meet give width or height 0, not a negative one.
Renderer::SdlRect intersect(const Renderer::SdlRect& a, int x0, int y0, int x1, int y1) {
  int ax1 = a.x + a.w, ay1 = a.y + a.h;
  int nx0 = std::max(a.x, x0), ny0 = std::max(a.y, y0);
  int nx1 = std::min(ax1, x1), ny1 = std::min(ay1, y1);
  return {nx0, ny0, std::max(0, nx1 - nx0), std::max(0, ny1 - ny0)};
}
}  // namespace

// Clips to a quad given as four x, y pairs around its edge. An upright one needs just a rectangle;
// a turned one is drawn as a stencil. Either way one clip is pushed, so the caller owes one
// popClip.
void Renderer::pushClipQuad(const float xy[8]) {
  // Axis-aligned when every corner shares its x or its y with each neighbour.
  bool aligned = true;
  for (int i = 0; i < 4; ++i) {
    int j = (i + 1) % 4;
    float dx = std::fabs(xy[2 * i] - xy[2 * j]);
    float dy = std::fabs(xy[2 * i + 1] - xy[2 * j + 1]);
    // An edge that moves by more than 0.01 in both directions is slanted.
    if (dx > 0.01f && dy > 0.01f) aligned = false;
  }
  float minX = xy[0], maxX = xy[0], minY = xy[1], maxY = xy[1];
  for (int i = 1; i < 4; ++i) {
    minX = std::min(minX, xy[2 * i]);
    maxX = std::max(maxX, xy[2 * i]);
    minY = std::min(minY, xy[2 * i + 1]);
    maxY = std::max(maxY, xy[2 * i + 1]);
  }
  if (aligned) {
    auto clip = std::make_unique<Clip>();
    // Pixels whose centres lie inside the rectangle.
    int x0 = static_cast<int>(std::lround(minX));
    // An end at 20.4 makes pixel 19 the last one inside; 20.6 also takes in pixel 20, whose centre
    // is at 20.5.
    int x1 = static_cast<int>(std::lround(maxX));
    int y0 = static_cast<int>(std::lround(height_ - maxY));
    int y1 = static_cast<int>(std::lround(height_ - minY));
    clip->scissor = intersect(currentScissor(), x0, y0, x1, y1);
    // There is no stencil to draw, so beginStencilContent leaves this clip alone.
    clip->contentStarted = true;
    clips_.push_back(std::move(clip));
    applyScissor();
    return;
  }
  // Threshold 1 selects a silhouette. The quad is then drawn into the stencil, and the last call
  // turns drawing back to the real target.
  pushStencil(minX, minY, maxX, maxY, 1.0f);
  fillPolygon(xy, 4, 255, 255, 255, 255);
  beginStencilContent();
}

// Scratch canvases are made on first use, one for each nesting depth, and kept for later frames. A
// failed one stays null and is tried again at the next call.
SDL_Texture* Renderer::scratch(size_t depth) {
  while (scratch_.size() <= depth) scratch_.push_back(nullptr);
  if (!scratch_[depth]) {
    scratch_[depth] =
        SDL_CreateTexture(renderer_, kCanvasFormat, SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (scratch_[depth]) SDL_SetTextureBlendMode(scratch_[depth], SDL_BLENDMODE_NONE);
  }
  return scratch_[depth];
}

// Reads part of a target as tightly packed RGBA rows, four bytes to a pixel: 10 x 4 pixels give
// 160 bytes. An empty region succeeds without touching SDL. Otherwise the render target stays on
// the one that was read, so callers must bind target_ again and apply the scissor.
bool Renderer::readRegion(SDL_Texture* target, const SdlRect& r, std::vector<uint8_t>* out) {
  out->assign(static_cast<size_t>(r.w) * r.h * 4, 0);
  if (r.w <= 0 || r.h <= 0) return true;
  SDL_SetRenderTarget(renderer_, target);
  SDL_Rect rect{r.x, r.y, r.w, r.h};
  return SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_RGBA32, out->data(), r.w * 4) == 0;
}

// Starts a stencil within the given design-space bounds, rounded outwards so partly covered pixels
// are included: x from 10.2 to 20.1 becomes 10 to 21. No alpha can exceed a threshold of 1, so
// from there on the shape alone counts.
void Renderer::pushStencil(float minX, float minY, float maxX, float maxY, float alphaThreshold) {
  int x0 = static_cast<int>(std::floor(minX));
  int x1 = static_cast<int>(std::ceil(maxX));
  int y0 = static_cast<int>(std::floor(height_ - maxY));
  int y1 = static_cast<int>(std::ceil(height_ - minY));
  SdlRect region = intersect(currentScissor(), x0, y0, x1, y1);
  pushMask(region, alphaThreshold, alphaThreshold >= 1.0f);
}

// After this call drawing goes to a scratch canvas as the stencil's shape, until
// beginStencilContent, or popClip in its place, turns it back to contentTarget.
void Renderer::pushMask(const SdlRect& region, float threshold, bool silhouette) {
  auto clip = std::make_unique<Clip>();
  clip->mask = true;
  clip->scissor = region;
  clip->threshold = threshold;
  clip->silhouette = silhouette;
  clip->contentTarget = target_;
  // Counting the stencils already on the stack gives a stencil pushed while another is being drawn
  // a canvas of its own.
  size_t depth = 0;
  for (auto& c : clips_)
    if (c->mask) ++depth;
  SDL_Texture* stencilTarget = scratch(depth);
  // Pushed before the test because clippedAway looks at the top of the stack.
  clips_.push_back(std::move(clip));
  if (!stencilTarget || clippedAway()) {
    // The clip stays on the stack even so, which keeps the caller's popClip matched.
    clips_.back()->scissor.w = 0;  // nothing can be masked: the content is not drawn
    return;
  }
  // The stencil is drawn alone on a cleared scratch canvas.
  target_ = stencilTarget;
  SDL_SetRenderTarget(renderer_, stencilTarget);
  applyScissor();
  // Blending a fully transparent colour would change nothing; without blending it erases what an
  // earlier stencil left there.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_Rect rect{region.x, region.y, region.w, region.h};
  SDL_RenderFillRect(renderer_, &rect);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  silhouette_ = silhouette;
}

// Ends the stencil's drawing and starts the content's. It reads the shape back from the scratch
// canvas, then keeps a copy of what the content is about to cover. Does nothing for a rectangle
// clip or when called again.
void Renderer::beginStencilContent() {
  if (clips_.empty() || !clips_.back()->mask || clips_.back()->contentStarted) return;
  Clip& clip = *clips_.back();
  clip.contentStarted = true;
  silhouette_ = false;
  if (clip.scissor.w <= 0 || clip.scissor.h <= 0) {
    target_ = clip.contentTarget;
    SDL_SetRenderTarget(renderer_, target_);
    return;
  }
  // target_ is still the scratch canvas here, so this read must come before the switch on the next
  // line.
  bool ok = readRegion(target_, clip.scissor, &clip.mask_);
  target_ = clip.contentTarget;
  // Taken before the content draws; popClip puts these pixels back outside the shape.
  ok = readRegion(target_, clip.scissor, &clip.saved) && ok;
  SDL_SetRenderTarget(renderer_, target_);
  if (!ok) {
    log("Renderer: cannot read pixels for clipping: %s", SDL_GetError());
    // Zero width hides the content and makes popClip skip the compositing, so half-read buffers
    // are not used.
    clip.scissor.w = 0;
  }
  applyScissor();
}

// Takes off the top clip. For a stencil the content has been drawn over the whole scissor, and
// pixels outside the shape are now set back to what they were. Does nothing on an empty stack.
void Renderer::popClip() {
  if (clips_.empty()) return;
  // If no content was begun, the target is still the scratch canvas, and this brings back the real
  // one.
  if (clips_.back()->mask && !clips_.back()->contentStarted) beginStencilContent();
  std::unique_ptr<Clip> clip = std::move(clips_.back());
  clips_.pop_back();
  if (clip->mask && clip->scissor.w > 0 && clip->scissor.h > 0) {
    std::vector<uint8_t> drawn;
    if (readRegion(target_, clip->scissor, &drawn)) {
      // Where the stencil did not keep the pixel, the content's drawing is undone.
      const int cut = clip->silhouette ? 0 : static_cast<int>(std::floor(clip->threshold * 255.0f));
      const size_t n = drawn.size() / 4;
      for (size_t i = 0; i < n; ++i) {
        // With threshold 0.5 the cut is 127: alpha 127 is undone and 128 stays. A silhouette cuts
        // at 0, so a pixel with some alpha stays.
        if (clip->mask_[i * 4 + 3] <= cut) std::memcpy(&drawn[i * 4], &clip->saved[i * 4], 4);
      }
      SDL_Texture* patch = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, clip->scissor.w,
                                             clip->scissor.h);
      if (patch) {
        SDL_UpdateTexture(patch, nullptr, drawn.data(), clip->scissor.w * 4);
        // The patch holds finished pixels, alpha included, so it replaces the target's instead of
        // blending with them.
        SDL_SetTextureBlendMode(patch, SDL_BLENDMODE_NONE);
        SDL_SetRenderTarget(renderer_, target_);
        // The patch lies within the outer clips already, so it needs no clip rectangle.
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_Rect dst{clip->scissor.x, clip->scissor.y, clip->scissor.w, clip->scissor.h};
        SDL_RenderCopy(renderer_, patch, nullptr, &dst);
        // The queued copy is carried out before its texture is destroyed.
        SDL_RenderFlush(renderer_);
        SDL_DestroyTexture(patch);
      }
    }
  }
  // Needed for both kinds of clip: the outer scissor takes over again, on the target that was in
  // use.
  SDL_SetRenderTarget(renderer_, target_);
  applyScissor();
}

// Reads from the canvas in design coordinates, even while a stencil has another target. y = 0 is
// the bottom row, row 799 on a canvas 800 high. A point outside gives a default Pixel.
Renderer::Pixel Renderer::readPixel(int x, int y) {
  Pixel p;
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return p;
  std::vector<uint8_t> out;
  if (!readRegion(canvas_, {x, height_ - 1 - y, 1, 1}, &out)) return p;
  // readRegion moved the render target and the clip may have to follow, so both are set again for
  // the drawing that goes on.
  SDL_SetRenderTarget(renderer_, target_);
  applyScissor();
  return {out[0], out[1], out[2], out[3]};
}

// Copies the whole canvas, top row first, into out. The target and scissor are restored before the
// result is looked at, so a failed read does not disturb later drawing.
bool Renderer::readCanvas(Image* out) {
  std::vector<uint8_t> pixels;
  bool ok = readRegion(canvas_, {0, 0, width_, height_}, &pixels);
  SDL_SetRenderTarget(renderer_, target_);
  applyScissor();
  if (!ok) {
    log("Renderer: cannot read the canvas: %s", SDL_GetError());
    return false;
  }
  return out->initWithRawData(pixels.data(), width_, height_);
}

// False when the canvas cannot be read or the file cannot be saved; in the first case no file is
// attempted.
bool Renderer::saveScreenshot(const std::string& path) {
  Image image;
  if (!readCanvas(&image)) return false;
  return image.saveToFile(path);
}

}  // namespace engine
