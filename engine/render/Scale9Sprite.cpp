/*
 * Draws a frame as a 4 x 4 grid of vertices whose texture coordinates stay at the thirds of the
 * picture while their positions follow the content size. The create functions end in init or
 * initWithSpriteFrame, and the latter hands the frame to setSpriteFrame, which does the reference
 * counting and gives an unsized node the frame's size. draw reads the frame and the size afresh on
 * each call, so changing either needs no rebuild.
 */
#include "engine/render/Scale9Sprite.h"

#include <new>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
constexpr uint8_t kPlaceholderGrey = 128;

// Where the two cuts of one axis fall in the stretched size: corners of a third of the picture,
// shrunk together when the size cannot hold both.
void cuts(float picture, float size, float out[4]) {
  float corner = picture / 3;
  // A 90 wide picture has corners of 30: at size 200 the cuts are 0, 30, 170, 200; at size 40 they
  // become 0, 20, 20, 40, so the middle is empty rather than folded over.
  if (2 * corner > size) corner = size / 2;
  out[0] = 0;
  out[1] = corner;
  out[2] = size - corner;
  out[3] = size;
}
}  // namespace

Scale9Sprite::Scale9Sprite() { setAnchorPoint(Vec2::ANCHOR_MIDDLE); }

Scale9Sprite::~Scale9Sprite() {
  if (frame_) frame_->release();
}

Scale9Sprite* Scale9Sprite::create() {
  auto* s = new (std::nothrow) Scale9Sprite;
  return autoreleaseOrDelete(s, s && s->init());
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  auto* s = new (std::nothrow) Scale9Sprite;
  return autoreleaseOrDelete(s, s && s->initWithSpriteFrame(frame));
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  return frame ? createWithSpriteFrame(frame) : nullptr;
}

bool Scale9Sprite::init() { return Node::init(); }

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame) {
  if (!frame || !init()) return false;
  setSpriteFrame(frame);
  return true;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
  if (frame == frame_) return;
  if (frame) frame->retain();
  if (frame_) frame_->release();
  // One positive side counts as a size already set, so swapping the frame keeps the layout.
  bool hadSize = getContentSize().width > 0 || getContentSize().height > 0;
  frame_ = frame;
  if (!hadSize) setContentSize(getOriginalSize());
}

// The trimmed rectangle's size, where Sprite takes the frame's untrimmed size; the trim offset
// plays no part here.
Size Scale9Sprite::getOriginalSize() const { return frame_ ? frame_->getRect().size : Size::ZERO; }

void Scale9Sprite::draw(Renderer* renderer, const AffineTransform& world) {
  const Size& size = getContentSize();
  if (!renderer || size.width <= 0 || size.height <= 0) return;
  const Color3B& c = getDisplayedColor();
  const uint8_t alpha = getDisplayedOpacity();
  Texture* texture = frame_ ? frame_->getTexture() : nullptr;
  Renderer::Vertex v[16];
  if (!texture || !texture->hasPixels() || !renderer->textureFor(texture)) {
    const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    for (int i = 0; i < 4; ++i) {
      Vec2 p = world.apply(corners[i]);
      v[i] = {p.x, p.y, 0, 0, kPlaceholderGrey, kPlaceholderGrey, kPlaceholderGrey, alpha};
    }
    renderer->drawQuad(nullptr, v);
    return;
  }
  const Size picture = frame_->getRect().size;
  float xs[4], ys[4];
  cuts(picture.width, size.width, xs);
  cuts(picture.height, size.height, ys);
  static const float kThirds[4] = {0, 1.0f / 3, 2.0f / 3, 1};
  // A 4 x 4 grid of vertices, row by row from the bottom.
  for (int j = 0; j < 4; ++j) {
    for (int i = 0; i < 4; ++i) {
      Vec2 p = world.apply(Vec2(xs[i], ys[j]));
      Vec2 t = frame_->texCoord(kThirds[i], kThirds[j]);
      v[j * 4 + i] = {p.x, p.y, t.x, t.y, c.r, c.g, c.b, alpha};
    }
  }
  int indices[54];
  int n = 0;
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      // a, b, e, d run round one cell: the first gives 0, 1, 5, 4, so its triangles are 0-1-5 and
      // 0-5-4. Nine cells of six indices fill the 54.
      int a = j * 4 + i, b = a + 1, d = a + 4, e = d + 1;
      for (int k : {a, b, e, a, e, d}) indices[n++] = k;
    }
  }
  renderer->drawTriangles(texture, v, 16, indices, n);
}

}  // namespace engine
