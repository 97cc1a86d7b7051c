/*
 * Checks that a toast stays for the time asked for, held between 1 and 10 s.
 */
#include "ui/GMToast.h"

#include <gtest/gtest.h>

#include "tests/support/ClientFixture.h"
#include "engine/scene/Scene.h"

namespace {

class GMToastTest : public ClientFixture {};

TEST_F(GMToastTest, StaysForItsTimeClampedToOneToTenSecondsAfterThePopIn) {
  struct Case {
    float asked;
    double kept;
  };
  for (const Case& c : {Case{0.2f, 1}, Case{3, 3}, Case{30, 10}}) {
    engine::Scene* scene = run(engine::Scene::create());
    GMToast* toast = GMToast::create();
    scene->addChild(toast);
    toast->show("Xin chào", c.asked);
    harness().advance(0.15);
    EXPECT_FLOAT_EQ(toast->getScale(), 1.0f);
    EXPECT_EQ(toast->getOpacity(), 255);
    // For the case of 30 s the checks fall at 0.15 + 9.95 = 10.10 s, when the toast is still
    // there, and at 10.20 s, when it is gone.
    harness().advance(c.kept - 0.05);
    EXPECT_EQ(childrenOf<GMToast>(scene).size(), 1u) << c.asked;
    harness().advance(0.1);
    EXPECT_TRUE(childrenOf<GMToast>(scene).empty()) << c.asked;
  }
}

}  // namespace
