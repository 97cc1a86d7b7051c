#pragma once

#include <string>

#include "engine/action/FrameDisplay.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;
class Texture;

// A picture node: a sprite frame (a texture rectangle, maybe rotated and trimmed) drawn over the
// node's content box, tinted by the node's colour and faded by its opacity. The content size is
// the frame's original size, known without drawing. A sprite whose picture is missing when it
// draws shows a neutral grey box in its place.
class Sprite : public Node, public FrameDisplay {
 public:
  // An empty sprite (no picture, size zero).
  static Sprite* create();
  // From an image file through the texture cache; null when missing or undecodable.
  static Sprite* create(const std::string& file);
  static Sprite* createWithTexture(Texture* texture);
  static Sprite* createWithTexture(Texture* texture, const Rect& rect, bool rotated = false);
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);
  // A frame of the shared sprite-frame cache; null when no frame has that name.
  static Sprite* createWithSpriteFrameName(const std::string& name);

  bool init() override;
  bool initWithFile(const std::string& file);
  bool initWithTexture(Texture* texture);
  bool initWithTexture(Texture* texture, const Rect& rect, bool rotated = false);
  bool initWithSpriteFrame(SpriteFrame* frame);

  // Shows another frame; the content size becomes its original size. Null clears the picture.
  virtual void setSpriteFrame(SpriteFrame* frame);
  // A frame of the shared cache; an unknown name is logged and changes nothing.
  void setSpriteFrame(const std::string& name);
  SpriteFrame* getSpriteFrame() const { return frame_; }
  bool isFrameDisplayed(SpriteFrame* frame) const;

  // The whole texture as the picture.
  virtual void setTexture(Texture* texture);
  void setTexture(const std::string& file);
  Texture* getTexture() const;

  // Shows only this rectangle of the texture (pixels, y down); the content size becomes its size.
  void setTextureRect(const Rect& rect);
  void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
  Rect getTextureRect() const;

  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }
  bool isFlippedX() const { return flippedX_; }
  bool isFlippedY() const { return flippedY_; }

  // Frame animation's view of the sprite: anything but a sprite frame is ignored.
  void setDisplayFrameRef(Ref* frame) override;
  Ref* getDisplayFrameRef() const override;

  void draw(Renderer* renderer, const AffineTransform& worldTransform) override;

  // The four corners (bottom-left, bottom-right, top-right, top-left) of the drawn picture in
  // node space, with their texture coordinates; false without a frame.
  bool quad(Vec2 positions[4], Vec2 texCoords[4]) const;

  ~Sprite() override;

 protected:
  Sprite();

 private:
  SpriteFrame* frame_ = nullptr;
  bool flippedX_ = false;
  bool flippedY_ = false;
};

}  // namespace engine
