/*
 * Follows objects made by create functions: the pool's drain drops the creation reference, and an
 * extra retain keeps the object until its matching release.
 */
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "tests/engine/EngineFixtures.h"

namespace engine {
namespace {

using test::Probe;

struct Failing : Probe {
  bool init() { return false; }
  ENGINE_CREATE_FUNC(Failing)
};

class RefTest : public test::ProbeFixture {};

TEST_F(RefTest, CreateResultDiesAtDrainUnlessRetained) {
  Probe* dropped = Probe::create();
  Probe* kept = Probe::create();
  ASSERT_NE(dropped, nullptr);
  kept->retain();
  EXPECT_EQ(kept->getReferenceCount(), 2u);
  EXPECT_TRUE(AutoreleasePool::contains(dropped));
  EXPECT_EQ(Probe::alive, 2);

  AutoreleasePool::drain();
  EXPECT_EQ(Probe::alive, 1);
  EXPECT_EQ(kept->getReferenceCount(), 1u);
  kept->release();
  EXPECT_EQ(Probe::alive, 0);
}

TEST_F(RefTest, FailedInitGivesNullAndFreesTheObject) {
  EXPECT_EQ(Failing::create(), nullptr);
  // Failing is counted through its Probe base, so zero shows that the object was destroyed and not
  // merely withheld from the caller.
  EXPECT_EQ(Probe::alive, 0);
  EXPECT_EQ(AutoreleasePool::size(), 0u);
}

}  // namespace
}  // namespace engine
