#include "engine/base/AutoreleasePool.h"

#include <gtest/gtest.h>

#include "engine/base/Ref.h"

namespace engine {
namespace {

// Counts live instances so a test sees exactly when one dies.
struct Probe : Ref {
  static inline int alive = 0;
  bool initOk = true;
  Probe() { ++alive; }
  ~Probe() override { --alive; }
  bool init() { return initOk; }
  ENGINE_CREATE_FUNC(Probe)
};

class AutoreleasePoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AutoreleasePool::drain();
    Probe::alive = 0;
  }
};

TEST_F(AutoreleasePoolTest, AutoreleaseDuringDrainWaitsForTheNextDrain) {
  // Its destructor hands its reference to the probe over to the pool.
  struct Holder : Ref {
    Ref* held;
    explicit Holder(Ref* r) : held(r) {}
    ~Holder() override { held->autorelease(); }
  };
  (new Holder(new Probe()))->autorelease();
  EXPECT_EQ(AutoreleasePool::drain(), 1u);
  EXPECT_EQ(Probe::alive, 1);
  EXPECT_EQ(AutoreleasePool::size(), 1u);
  EXPECT_EQ(AutoreleasePool::drain(), 1u);
  EXPECT_EQ(Probe::alive, 0);
}

}  // namespace
}  // namespace engine
