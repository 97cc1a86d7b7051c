#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/render/CanvasBlend.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class Director;
class Image;
class Scene;
class Texture;

// Draws the node tree with SDL2's renderer. Everything is drawn into a canvas texture of the
// design size (1280 x 800), y up with the origin bottom left; a window, when there is one, shows
// the canvas stretched to its whole area (exact fit), and a screenshot is always the design size.
// Offscreen, the canvas belongs to SDL's software renderer on a memory surface, which needs no
// display at all (CI and tests).
class Renderer {
 public:
  struct Options {
    bool headless = true;
    int designWidth = 1280;
    int designHeight = 800;
    std::string title = "gmclient";
  };

  // A vertex in design coordinates; u, v in texture pixels; colour multiplies the texture.
  struct Vertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    uint8_t r = 255, g = 255, b = 255, a = 255;
  };

  struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
  };

  // A rectangle of canvas pixels (y down).
  using SdlRect = canvas::Rect;

  // Null (logged) when SDL cannot make a renderer. A window is opened only when not headless and
  // a real display answers; otherwise the renderer runs offscreen.
  static std::unique_ptr<Renderer> create(const Options& options);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The renderer of the running program (the last one created and not yet destroyed), or null.
  static Renderer* current();

  bool hasWindow() const { return window_ != nullptr; }
  SDL_Window* window() const { return window_; }
  SDL_Renderer* sdl() const { return renderer_; }
  int designWidth() const { return width_; }
  int designHeight() const { return height_; }
  // Changes each time a renderer is made, so textures know to upload again.
  uint64_t generation() const { return generation_; }

  // Window pixel coordinates (y down) to design coordinates (y up), through the exact fit.
  void windowToDesign(int wx, int wy, float* x, float* y) const;

  // One whole frame of a scene: cleared to black, the tree drawn, shown.
  void drawScene(Scene* scene);
  // Makes this renderer the director's: the director's frame draws through drawScene.
  void attachTo(Director* director);

  void beginFrame(uint8_t r = 0, uint8_t g = 0, uint8_t b = 0);
  void endFrame();  // shows the canvas in the window, if any
  uint64_t framesDrawn() const { return frames_; }
  // Pictures drawn straight into the offscreen canvas rather than through SDL, so far.
  uint64_t quadsDrawnInPlace() const { return inPlace_; }

  // Triangles (three vertices each, or through indices). A null or unusable texture draws the
  // vertex colours alone.
  void drawTriangles(Texture* texture, const Vertex* vertices, int count,
                     const int* indices = nullptr, int indexCount = 0);
  // A textured quad: corners bottom-left, bottom-right, top-right, top-left.
  void drawQuad(Texture* texture, const Vertex corners[4]);
  // An untextured convex polygon (a fan from its first point).
  void fillPolygon(const float* xy, int points, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

  // Clipping, nested: every push is matched by popClip. A rectangle given by its four design
  // corners clips with the clip rectangle when it is axis-aligned, and through a mask otherwise.
  void pushClipQuad(const float xy[8]);
  // Stencil clipping within the design-space bounds given (min x, min y, max x, max y): after
  // pushStencil the caller draws the stencil, then calls beginStencilContent and draws what is
  // clipped, then popClip. Pixels are kept where the stencil's alpha is above the threshold; a
  // threshold of 1 or more keeps the stencil's whole shape (its geometry, whatever its alpha).
  void pushStencil(float minX, float minY, float maxX, float maxY, float alphaThreshold);
  void beginStencilContent();
  void popClip();
  // Whether drawing now would reach nothing (an empty clip).
  bool clippedAway() const;
  // Whether the stencil is being drawn in silhouette (geometry only, opaque white).
  bool drawingSilhouette() const { return silhouette_; }

  // The canvas as drawn so far. Pixel coordinates of readPixel are design coordinates (y up).
  Pixel readPixel(int x, int y);
  bool readCanvas(Image* out);
  bool saveScreenshot(const std::string& path);

  // The SDL texture of a texture for this renderer, uploaded on first use; null when the texture
  // has no pixels.
  SDL_Texture* textureFor(Texture* texture);
  // Offscreen, uploaded pictures keep their pixels in this renderer's textures alone.
  bool lendsPixels() const { return lendsPixels_; }

 private:
  friend class Texture;
  Renderer() = default;
  struct Clip;
  // Whether drawing now may go straight into the offscreen canvas's memory.
  bool drawsInPlace() const;
  bool copyUpright(Texture* texture, const Vertex corners[4]);
  // An upright rectangle of one colour straight into the offscreen canvas; false leaves it to SDL.
  bool fillInPlace(const Vertex corners[4]);
  // An unscaled upright copy straight into the offscreen canvas; false leaves it to SDL.
  bool copyInPlace(Texture* texture, const SdlRect& src, float dx, float dy, float dw, float dh,
                   const Vertex& colour);
  bool drawTurnedInPlace(Texture* texture, const Vertex corners[4]);
  SdlRect currentScissor() const;
  void applyScissor();
  SDL_Texture* scratch(size_t depth);
  bool readRegion(SDL_Texture* target, const SdlRect& r, std::vector<uint8_t>* out);
  void pushMask(const SdlRect& region, float threshold, bool silhouette);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  void* surface_ = nullptr;  // SDL_Surface of the offscreen renderer
  SDL_Texture* canvas_ = nullptr;  // null offscreen: the memory surface is the canvas
  std::vector<SDL_Texture*> scratch_;
  SDL_Texture* target_ = nullptr;  // where drawing goes now
  std::vector<std::unique_ptr<Clip>> clips_;
  bool silhouette_ = false;
  int width_ = 0;
  int height_ = 0;
  uint64_t generation_ = 0;
  uint64_t frames_ = 0;
  uint64_t inPlace_ = 0;
  std::vector<float> xy_;  // scratch for SDL_RenderGeometryRaw
  bool lendsPixels_ = false;
  std::unordered_set<Texture*> lenders_;  // textures whose pixels only this renderer holds
  std::vector<int> idx_;
};

}  // namespace engine
