/*
 * Takes the scene's reconnect layer through one Show and Close. While hidden it lets touches
 * through to the scene; while shown it turns its spinner and keeps them. The test drives a harness
 * of its own and silences the log echo until its last line.
 */
#include "ui/GMDialogWaitReconnect.h"

#include <gtest/gtest.h>

#include "core/GMCommon.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/testing/Harness.h"
#include "ui/GMBaseScene.h"

namespace {

// Counts the touches that get as far as the scene, so a tap that leaves the count unchanged was
// taken by something above it.
struct TouchScene : GMBaseScene {
  ENGINE_CREATE_FUNC(TouchScene)
  int touches = 0;
  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override {
    ++touches;
    return GMBaseScene::onTouchBegan(touch, event);
  }
};

TEST(GMDialogWaitReconnect, SwallowsTouchesAndTurnsWhileShownAndStopsWhenClosed) {
  engine::setLogEcho(false);
  engine::Harness harness;
  auto* scene = TouchScene::create();
  harness.runScene(scene);
  GMDialogWaitReconnect* layer = scene->getReconnectLayer();
  ASSERT_NE(layer, nullptr);
  EXPECT_FALSE(layer->isVisible());
  EXPECT_EQ(layer->getLocalZOrder(), 1009);
  EXPECT_EQ(layer->getOpacity(), 200);
  auto* message = dynamic_cast<engine::Label*>(harness.findByName("reconnect_message", layer));
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->getString(), GMCommon::getInstance()->getStringforKey("reconnect_base_mess"));

  harness.tap(300, 300);
  EXPECT_EQ(scene->touches, 1);

  layer->Show();
  EXPECT_TRUE(layer->isVisible());
  float before = layer->getSpinner()->getRotation();
  harness.advance(1.0);
  // Half a turn in one second; the difference is used so that the starting angle does not matter.
  EXPECT_NEAR(layer->getSpinner()->getRotation() - before, 180.f, 1.f);
  harness.tap(300, 300);
  EXPECT_EQ(scene->touches, 1);  // the layer took it

  // Starts just before Close, so it holds only what closing and the 40 s after it write to the
  // log.
  engine::LogCapture capture;
  layer->Close();
  EXPECT_FALSE(layer->isVisible());
  float stopped = layer->getSpinner()->getRotation();
  // A long wait, to show that closing leaves nothing running that would later ask for a reconnect
  // or open the disconnect dialog.
  harness.advance(40);
  EXPECT_EQ(layer->getSpinner()->getRotation(), stopped);
  EXPECT_FALSE(capture.contains("GMReconnectBase::reconnectToServer:: request"));
  EXPECT_FALSE(capture.contains("GMBaseScene::showDialogDisconnect()"));
  harness.tap(300, 300);
  EXPECT_EQ(scene->touches, 2);
  engine::setLogEcho(true);
}

}  // namespace
