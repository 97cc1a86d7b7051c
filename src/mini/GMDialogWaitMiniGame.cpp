#include "mini/GMDialogWaitMiniGame.h"

#include <new>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "net/SFSConnectionMiniGame.h"
#include "ui/GMBaseScene.h"

namespace {
constexpr float kGiveUpSeconds = 20;
}

GMDialogWaitMiniGame* GMDialogWaitMiniGame::create(GMBaseScene* scene) {
  auto* wait = new (std::nothrow) GMDialogWaitMiniGame();
  return engine::autoreleaseOrDelete(wait, wait && wait->init(scene));
}

bool GMDialogWaitMiniGame::init(GMBaseScene* scene) {
  if (!engine::Node::init()) return false;
  scene_ = scene;
  setVisible(false);
  if (!SFSConnectionMiniGame::getInstance()->isConnected()) {
    // Centred on the spinner, which sits at the screen centre.
    engine::LayerColor* block = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), 1280, 800);
    block->setOpacity(200);
    block->setPosition(-640, -400);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, block);
    addChild(block);
  }
  if (engine::Sprite* spinner = GMImageManager::getInstance()->sprite(kKeyRes, "waiting.png")) {
    spinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 180)));
    addChild(spinner);
  }
  runAction(engine::Sequence::create(engine::DelayTime::create(kGiveUpSeconds), engine::CallFunc::create([this] {
    if (scene_) scene_->showGMToast(GMCommon::getInstance()->getStringforKey("gamemini_donotload"));
    SFSConnectionMiniGame::getInstance()->disconnectToServer();
    removeFromParent();
  })));
  return true;
}

void GMDialogWaitMiniGame::show() { setVisible(true); }

void GMDialogWaitMiniGame::close() { removeFromParent(); }
