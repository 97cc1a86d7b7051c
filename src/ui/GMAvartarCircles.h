#pragma once

// A player's picture in the round avatar frame: any picture is scaled to 130 x 130 and clipped by
// the frame's own shape, over the empty-avatar picture. A download keeps the circle alive until
// its reply, so a screen closed meanwhile leaves no dangling callback.

#include <string>

#include "engine/render/ClippingNode.h"

namespace engine {
class Sprite;
class SpriteFrame;
}  // namespace engine

class GMAvartarCircles : public engine::ClippingNode {
 public:
  ENGINE_CREATE_FUNC(GMAvartarCircles)
  bool init() override;

  // Null leaves the circle empty.
  void changeAvartar(engine::Sprite* picture);
  void changeAvartar(engine::SpriteFrame* frame);
  void resetAvartar();
  engine::SpriteFrame* getAvartarFrame() const;

  void downloadAvartar(const std::string& url);
  // The social network's profile picture of that id.
  void downloadAvartarWith_fbID(const std::string& socialId);
  // A built-in avatar chosen by the number in the text; an unknown one changes nothing.
  void downloadAvartarWith_BaseID(const std::string& idText);

  static constexpr int kTagPicture = 999;
  static constexpr float kSize = 130;

 protected:
  GMAvartarCircles() = default;

 private:
  engine::Node* holder_ = nullptr;
};
