/*
 * Follows reference counts through inserting, copying, erasing, replacing and destroying, to show
 * that the vector holds one reference per slot, duplicates included.
 */
#include "engine/base/RefVector.h"

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "tests/engine/EngineFixtures.h"

namespace engine {
namespace {

using test::Probe;

class RefVectorTest : public test::ProbeFixture {};

TEST_F(RefVectorTest, RefVectorOwnsOneReferencePerElement) {
  auto* a = new Probe();
  auto* b = new Probe();
  {
    RefVector<Probe> v;
    v.pushBack(a);
    v.pushBack(b);
    v.insert(0, b);
    v.pushBack(nullptr);  // refused
    EXPECT_EQ(v.size(), 3u);
    // The vector is now b, a, b: one reference from new plus one for each of b's two slots.
    EXPECT_EQ(b->getReferenceCount(), 3u);
    EXPECT_EQ(v.getIndex(a), 1);

    RefVector<Probe> copy = v;
    EXPECT_EQ(a->getReferenceCount(), 3u);
    copy.clear();
    EXPECT_EQ(a->getReferenceCount(), 2u);

    EXPECT_TRUE(v.eraseObject(b));  // the first occurrence only
    EXPECT_EQ(v[0], a);
    EXPECT_EQ(b->getReferenceCount(), 2u);
    // The vector was a, b. Replacing slot 0 gives up its reference to a and leaves b, b, hence the
    // two matches counted below.
    v.replace(0, b);
    EXPECT_EQ(a->getReferenceCount(), 1u);
    int seen = 0;
    for (Probe* p : v) seen += p == b;
    EXPECT_EQ(seen, 2);
  }
  EXPECT_EQ(a->getReferenceCount(), 1u);
  EXPECT_EQ(b->getReferenceCount(), 1u);
  a->release();
  b->release();
  EXPECT_EQ(Probe::alive, 0);
}

}  // namespace
}  // namespace engine
