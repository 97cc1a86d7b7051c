#include "engine/base/AutoreleasePool.h"

#include <gtest/gtest.h>

#include "engine/base/Ref.h"
#include "tests/engine/EngineFixtures.h"

namespace engine {
namespace {

using test::Probe;

class AutoreleasePoolTest : public test::ProbeFixture {};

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
