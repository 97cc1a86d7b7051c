/*
 * Covers the screen and runs a timed chain of reconnect attempts. Show starts the chain and the
 * spinner; Close, called before the chain runs out, ends both. Otherwise the chain closes the
 * layer itself and ends in ServerNotResponse, which drops both connections and turns to the
 * running scene.
 */
#include "ui/GMDialogWaitReconnect.h"

#include "core/GMCommon.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Director.h"
#include "net/GMReconnectBase.h"
#include "net/SFSConnection.h"
#include "net/SFSConnectionMiniGame.h"
#include "ui/GMBaseScene.h"
#include "ui/GMWaitingMessage.h"

GMDialogWaitReconnect* GMDialogWaitReconnect::create() {
  auto* layer = new GMDialogWaitReconnect();
  return engine::autoreleaseOrDelete(layer, layer->init());
}

bool GMDialogWaitReconnect::init() {
  if (!engine::LayerColor::initWithColor(engine::Color4B(0, 0, 0, 200), 1280, 800)) return false;
  setPosition(0, 0);
  // While shown, no touch reaches the scene beneath.
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  // The listener swallows a touch only when this returns true, so the hidden layer lets touches
  // through.
  listener->onTouchBegan = [this](engine::Touch*, engine::Event*) { return isVisibleOnStage(); };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

  auto* center = engine::Node::create();
  center->setPosition(640, 400);
  addChild(center);

  // A missing picture leaves an empty node turning: the layer still paces the attempts.
  spinner = addWaitingMessage(center, GMCommon::getInstance()->getStringforKey("reconnect_base_mess"), "reconnect_message");
  GMCommon::getInstance()->autoScaleNode(center);
  return true;
}

void GMDialogWaitReconnect::Show() {
  setVisible(true);
  spinWaiting(spinner);
  // Calling Show again starts the count afresh instead of running two chains side by side.
  // Attempts fall at 12 s and 24 s, and the layer gives up at 36 s.
  stopAllActions();
  runAction(engine::Sequence::create(
      engine::DelayTime::create(kStepSeconds), engine::CallFunc::create([this] { callNewConnect(); }),
      engine::DelayTime::create(kStepSeconds), engine::CallFunc::create([this] { callNewConnect(); }),
      engine::DelayTime::create(kStepSeconds), engine::CallFunc::create([this] {
        // Closing first takes the layer out of the way, so it no longer swallows touches when the
        // disconnect dialog appears.
        Close();
        ServerNotResponse();
      })));
}

void GMDialogWaitReconnect::Close() {
  setVisible(false);
  spinner->stopAllActions();
  stopAllActions();
}

void GMDialogWaitReconnect::callNewConnect() { GMReconnectBase::getInstance()->reconnectToServer(); }

void GMDialogWaitReconnect::ServerNotResponse() {
  SFSConnectionMiniGame::getInstance()->disconnectToServer();
  SFSConnection::getInstance()->disconnectToServer();
  // The cast gives null when no scene is running or it is not a GMBaseScene; then no dialog is
  // shown.
  auto* scene = dynamic_cast<GMBaseScene*>(engine::Director::getInstance()->getRunningScene());
  if (scene) scene->showDialogDisconnect();
}
