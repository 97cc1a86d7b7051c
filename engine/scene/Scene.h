#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of a screen: full screen, the design size, drawn from the bottom-left corner.
class Scene : public Node {
 public:
  Scene();
  ENGINE_CREATE_FUNC(Scene)
  bool init() override;
};

}  // namespace engine
