/*
 * Fades a layer in over a running scene, taps its close button and asks it to hide a second time,
 * checking visibility and opacity after each stage.
 */
#include "games/bacay/GMLayerDanhBien.h"

#include <gtest/gtest.h>

#include "core/GMConstants.h"
#include "tests/support/ClientFixture.h"
#include "tests/support/LoadSheets.h"
#include "ui/GMButtonFrame.h"

namespace {

class GMLayerDanhBienTest : public ClientFixture {
 protected:
  void TearDown() override {
    // The image manager is one shared instance that outlives the test, so it is reset before the
    // base fixture tears down.
    GMImageManager::getInstance()->reset();
    ClientFixture::TearDown();
  }
};

TEST_F(GMLayerDanhBienTest, FadesInOverTheTableAndItsCloseButtonHidesIt) {
  ASSERT_TRUE(loadSheets(harness(), {{kPathPhom, kKeyPhom}}));
  GMBaseScene* scene = run(GMBaseScene::create());
  harness().step();
  GMLayerDanhBien* layer = GMLayerDanhBien::create();
  ASSERT_NE(layer, nullptr);
  scene->addChild(layer, 11);
  EXPECT_FALSE(layer->isVisible());
  layer->shadow_appearance();
  harness().advance(0.2);
  EXPECT_TRUE(layer->isVisible());
  EXPECT_EQ(layer->getOpacity(), 200);
  // The tap needs world coordinates; (0, 0) relative to the anchor is the button's anchor point.
  harness().tap(layer->closeButton()->convertToWorldSpaceAR(engine::Vec2(0, 0)));
  harness().advance(0.2);
  EXPECT_FALSE(layer->isVisible());
  layer->shadow_disappearance();  // already hidden: nothing to do
  EXPECT_FALSE(layer->isVisible());
}

}  // namespace
