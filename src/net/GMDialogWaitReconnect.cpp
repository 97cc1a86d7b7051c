#include "net/GMDialogWaitReconnect.h"

#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Director.h"
#include "net/GMReconnectBase.h"
#include "net/SFSConnection.h"
#include "net/SFSConnectionMiniGame.h"
#include "ui/GMBaseScene.h"

GMDialogWaitReconnect* GMDialogWaitReconnect::create() {
  auto* layer = new GMDialogWaitReconnect();
  if (layer->init()) {
    layer->autorelease();
    return layer;
  }
  delete layer;
  return nullptr;
}

bool GMDialogWaitReconnect::init() {
  if (!engine::Node::init()) return false;
  setContentSize({1280, 800});
  setPosition(0, 0);
  // While shown, no touch reaches the scene beneath.
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](engine::Touch*, engine::Event*) { return isVisibleOnStage(); };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

  auto* center = engine::Node::create();
  center->setPosition(640, 400);
  addChild(center);
  spinner = engine::Node::create();
  center->addChild(spinner);
  return true;
}

void GMDialogWaitReconnect::Show() {
  setVisible(true);
  spinner->stopAllActions();
  spinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.f, 180.f)));
  stopAllActions();
  runAction(engine::Sequence::create(
      engine::DelayTime::create(kStepSeconds), engine::CallFunc::create([this] { callNewConnect(); }),
      engine::DelayTime::create(kStepSeconds), engine::CallFunc::create([this] { callNewConnect(); }),
      engine::DelayTime::create(kStepSeconds), engine::CallFunc::create([this] {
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
  auto* scene = dynamic_cast<GMBaseScene*>(engine::Director::getInstance()->getRunningScene());
  if (scene) scene->showDialogDisconnect();
}
