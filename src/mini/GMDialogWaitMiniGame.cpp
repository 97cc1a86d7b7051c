#include "mini/GMDialogWaitMiniGame.h"

#include <new>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Layout.h"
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
    engine::ui::Layout* block = engine::ui::Layout::create();
    block->setAnchorPoint({0, 0});
    block->setContentSize({1280, 800});
    block->setBackGroundColorType(engine::ui::Layout::BackGroundColorType::SOLID);
    block->setBackGroundColor(engine::Color3B(0, 0, 0));
    block->setBackGroundColorOpacity(200);
    block->setPosition(-640, -400);
    block->setTouchEnabled(true);  // swallows every touch while shown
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
