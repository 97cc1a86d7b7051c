/*
 * Builds a dimmed layer with a turning picture and a message, and times the reconnect attempts
 * with an action sequence run on the layer itself. Show starts the sequence from zero and Close
 * cancels it. If Close does not come within 36 seconds, the layer closes itself, drops both
 * connections and asks the running scene for its disconnect dialog. Show and Close use the
 * spinner, so init must have succeeded first.
 */
#include "net/GMDialogWaitReconnect.h"

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "net/GMReconnectBase.h"
#include "net/SFSConnection.h"
#include "net/SFSConnectionMiniGame.h"
#include "ui/GMBaseScene.h"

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
  // The listener stays registered while the layer is hidden; returning false then lets touches
  // through to the scene.
  listener->onTouchBegan = [this](engine::Touch*, engine::Event*) { return isVisibleOnStage(); };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

  auto* center = engine::Node::create();
  center->setPosition(640, 400);
  addChild(center);

  // A missing picture leaves an empty node turning: the layer still paces the attempts.
  GMImageManager* images = GMImageManager::getInstance();
  engine::Sprite* picture = images->sprite(kKeyRes, "waiting.png");
  spinner = picture ? static_cast<engine::Node*>(picture) : engine::Node::create();
  center->addChild(spinner);

  auto* label = engine::Label::createWithTTF(GMCommon::getInstance()->getStringforKey("reconnect_base_mess"),
                                             kFontSystem2Medium, 34, engine::Size::ZERO, engine::TextHAlignment::CENTER);
  // Added before the label so that it lies behind it, and sized from the label's text plus a
  // margin. Without the frame the text stands alone.
  if (engine::SpriteFrame* frame = images->spriteFrame(kKeyRes, "toast.png")) {
    if (auto* panel = engine::Scale9Sprite::createWithSpriteFrame(frame)) {
      panel->setPosition(0, -150);
      panel->setOpacity(220);
      if (label) panel->setPreferredSize(label->getContentSize() + engine::Size(60, 30));
      center->addChild(panel);
    }
  }
  if (label) {
    label->setPosition(0, -150);
    label->setName("reconnect_message");
    center->addChild(label);
  }
  GMCommon::getInstance()->autoScaleNode(center);
  return true;
}

// Calling it again restarts the wait: the old actions are stopped first, or two sequences would
// run side by side. It makes no attempt itself; they come 12 and 24 seconds later.
void GMDialogWaitReconnect::Show() {
  setVisible(true);
  spinner->stopAllActions();
  spinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.f, 180.f)));
  stopAllActions();
  runAction(engine::Sequence::create(
      engine::DelayTime::create(kStepSeconds), engine::CallFunc::create([this] { callNewConnect(); }),
      engine::DelayTime::create(kStepSeconds), engine::CallFunc::create([this] { callNewConnect(); }),
      engine::DelayTime::create(kStepSeconds), engine::CallFunc::create([this] {
        // Closed first, so the layer is hidden and no longer takes touches when the disconnect
        // dialog appears.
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
  // The connections are dropped in any case; a running scene of another type just gets no dialog.
  auto* scene = dynamic_cast<GMBaseScene*>(engine::Director::getInstance()->getRunningScene());
  if (scene) scene->showDialogDisconnect();
}
