#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A plain full-screen node (the design size, placed by its bottom-left corner).
class Layer : public Node {
 public:
  Layer();
  ENGINE_CREATE_FUNC(Layer)
  bool init() override;
};

}  // namespace engine
