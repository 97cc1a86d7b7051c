/*
 * Shows one frame as a single quad. Each setter here that changes the picture goes through
 * setSpriteFrame(SpriteFrame*), which swaps the reference and resets the content size. Textures
 * and rectangles are first wrapped in a new frame, so the node holds a frame and reaches its
 * texture through it. draw takes corners and texture coordinates from quad when the renderer can
 * supply the texture, and otherwise fills the content box with grey. Flips are applied in quad, so
 * they take effect at the next draw.
 */
#include "engine/render/Sprite.h"

#include <new>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
// The neutral stand-in for a picture that is not there.
constexpr uint8_t kPlaceholderGrey = 128;
}  // namespace

Sprite::Sprite() { setAnchorPoint(Vec2::ANCHOR_MIDDLE); }

Sprite::~Sprite() {
  if (frame_) frame_->release();
}

Sprite* Sprite::create() {
  // The nothrow new gives null when memory runs out, hence the test of s before the init call; a
  // failed init also reaches autoreleaseOrDelete as false.
  auto* s = new (std::nothrow) Sprite;
  return autoreleaseOrDelete(s, s && s->init());
}

Sprite* Sprite::create(const std::string& file) {
  auto* s = new (std::nothrow) Sprite;
  return autoreleaseOrDelete(s, s && s->initWithFile(file));
}

Sprite* Sprite::createWithTexture(Texture* texture) {
  auto* s = new (std::nothrow) Sprite;
  return autoreleaseOrDelete(s, s && s->initWithTexture(texture));
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect, bool rotated) {
  auto* s = new (std::nothrow) Sprite;
  return autoreleaseOrDelete(s, s && s->initWithTexture(texture, rect, rotated));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  auto* s = new (std::nothrow) Sprite;
  return autoreleaseOrDelete(s, s && s->initWithSpriteFrame(frame));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  if (!frame) return nullptr;
  return createWithSpriteFrame(frame);
}

bool Sprite::init() { return Node::init(); }

bool Sprite::initWithFile(const std::string& file) {
  if (file.empty()) return false;
  Texture* texture = TextureCache::getInstance()->addImage(file);
  return texture && initWithTexture(texture);
}

bool Sprite::initWithTexture(Texture* texture) {
  if (!texture) return false;
  return initWithTexture(texture, Rect(0, 0, static_cast<float>(texture->pixelsWide()),
                                       static_cast<float>(texture->pixelsHigh())));
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect, bool rotated) {
  if (!texture || !init()) return false;
  // The new frame comes autoreleased; the retain in setSpriteFrame is what keeps it with the
  // sprite.
  setSpriteFrame(SpriteFrame::create(texture, rect, rotated));
  return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
  if (!frame || !init()) return false;
  setSpriteFrame(frame);
  return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  if (frame != frame_) {
    if (frame) frame->retain();
    if (frame_) frame_->release();
    frame_ = frame;
  }
  // Runs even when the frame is unchanged, so a content size set by the caller goes back to the
  // frame's original size.
  setContentSize(frame_ ? frame_->getOriginalSize() : Size::ZERO);
}

void Sprite::setSpriteFrame(const std::string& name) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  if (!frame) {
    log("Sprite: no sprite frame named %s", name.c_str());
    return;
  }
  setSpriteFrame(frame);
}

void Sprite::setDisplayFrameRef(Ref* frame) {
  // The cast gives null for a null pointer as well as for another type, so this path never clears
  // the picture.
  if (auto* spriteFrame = dynamic_cast<SpriteFrame*>(frame)) setSpriteFrame(spriteFrame);
}

Ref* Sprite::getDisplayFrameRef() const { return frame_; }

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
  if (!frame || !frame_) return frame == frame_;
  // Two frame objects cut from the same place count as the same picture, since setTexture and
  // setTextureRect build a new object each time; offset and original size are not compared.
  return frame == frame_ || (frame->getTexture() == frame_->getTexture() &&
                             frame->getRect() == frame_->getRect() &&
                             frame->isRotated() == frame_->isRotated());
}

void Sprite::setTexture(Texture* texture) {
  if (!texture) {
    setSpriteFrame(static_cast<SpriteFrame*>(nullptr));
    return;
  }
  setSpriteFrame(SpriteFrame::createWithTexture(texture));
}

void Sprite::setTexture(const std::string& file) {
  Texture* texture = TextureCache::getInstance()->addImage(file);
  // A failed load keeps the current picture, unlike a null Texture*, which clears it.
  if (texture) setTexture(texture);
}

Texture* Sprite::getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
  // The new frame retains the current texture before the old frame, which may be its last holder,
  // is released. With a zero offset the rectangle sits centred: 60 x 40 in an untrimmed 100 x 80
  // starts at (20, 20).
  setSpriteFrame(SpriteFrame::create(getTexture(), rect, rotated, Vec2::ZERO, untrimmedSize));
}

Rect Sprite::getTextureRect() const { return frame_ ? frame_->getRect() : Rect::ZERO; }

bool Sprite::quad(Vec2 positions[4], Vec2 texCoords[4]) const {
  if (!frame_) return false;
  const Size& original = frame_->getOriginalSize();
  const Rect& rect = frame_->getRect();
  const Vec2& offset = frame_->getOffset();
  // The trimmed picture inside the untrimmed one, stretched with the content size.
  float sx = original.width > 0 ? getContentSize().width / original.width : 1;
  float sy = original.height > 0 ? getContentSize().height / original.height : 1;
  // The offset is measured from the centred position. With original width 100, trimmed width 60,
  // offset 10 and content width 200, sx is 2, x0 is (20 + 10) * 2 = 60 and x1 is 180; a horizontal
  // flip turns them into 140 and 20.
  float x0 = ((original.width - rect.size.width) / 2 + offset.x) * sx;
  float y0 = ((original.height - rect.size.height) / 2 + offset.y) * sy;
  float x1 = x0 + rect.size.width * sx;
  float y1 = y0 + rect.size.height * sy;
  positions[0] = {x0, y0};
  positions[1] = {x1, y0};
  positions[2] = {x1, y1};
  positions[3] = {x0, y1};
  static const float kCorner[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) {
    texCoords[i] = frame_->texCoord(kCorner[i][0], kCorner[i][1]);
    // A flip mirrors the picture inside the content box; each corner keeps its texel.
    if (flippedX_) positions[i].x = getContentSize().width - positions[i].x;
    if (flippedY_) positions[i].y = getContentSize().height - positions[i].y;
  }
  return true;
}

void Sprite::draw(Renderer* renderer, const AffineTransform& world) {
  if (!renderer) return;
  const Color3B& c = getDisplayedColor();
  const uint8_t alpha = getDisplayedOpacity();
  Texture* texture = getTexture();
  Renderer::Vertex v[4];
  if (texture && texture->hasPixels() && renderer->textureFor(texture)) {
    Vec2 pos[4], uv[4];
    if (!quad(pos, uv)) return;
    for (int i = 0; i < 4; ++i) {
      Vec2 p = world.apply(pos[i]);
      v[i] = {p.x, p.y, uv[i].x, uv[i].y, c.r, c.g, c.b, alpha};
    }
    renderer->drawQuad(texture, v);
    return;
  }
  const Size& size = getContentSize();
  if (size.width <= 0 || size.height <= 0) return;  // an empty sprite has nothing to show
  const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
  for (int i = 0; i < 4; ++i) {
    Vec2 p = world.apply(corners[i]);
    v[i] = {p.x, p.y, 0, 0, kPlaceholderGrey, kPlaceholderGrey, kPlaceholderGrey, alpha};
  }
  renderer->drawQuad(nullptr, v);
}

}  // namespace engine
