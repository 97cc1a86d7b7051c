#pragma once

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

namespace engine::test {

// Counts live instances so a test sees exactly when one dies.
struct Probe : Ref {
  static inline int alive = 0;
  Probe() { ++alive; }
  ~Probe() override { --alive; }
  bool init() { return true; }
  ENGINE_CREATE_FUNC(Probe)
};

// Starts each test with an empty pool and no probe alive.
class ProbeFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    AutoreleasePool::drain();
    Probe::alive = 0;
  }
};

// One node in a scene running on the harness, for actions to act on.
class NodeFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = Scene::create();
    harness.runScene(scene);
    node = Node::create();
    scene->addChild(node);
  }
  Harness harness;
  Scene* scene = nullptr;
  Node* node = nullptr;
};

}  // namespace engine::test
