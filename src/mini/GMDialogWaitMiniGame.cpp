/*
 * Builds a hidden spinner whose give-up timer is armed in init, not in show. If close does not
 * come first, the timer reports the failure, drops the mini-game link and removes the node.
 */
#include "mini/GMDialogWaitMiniGame.h"

#include <new>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/ui/Layout.h"
#include "net/SFSConnectionMiniGame.h"
#include "ui/GMBaseScene.h"
#include "ui/GMScreenShade.h"

GMDialogWaitMiniGame* GMDialogWaitMiniGame::create(GMBaseScene* scene) {
  auto* wait = new (std::nothrow) GMDialogWaitMiniGame();
  return engine::autoreleaseOrDelete(wait, wait && wait->init(scene));
}

bool GMDialogWaitMiniGame::init(GMBaseScene* scene) {
  if (!engine::Sprite::init()) return false;
  scene_ = scene;
  // The link is checked once, here: a dialog made while connected gets no shade, even if the link
  // drops later.
  if (!SFSConnectionMiniGame::getInstance()->isConnected()) {
    // A connect can take long: nothing else may be tapped meanwhile. The dialog sits at the
    // screen's centre, so the layer starts half a screen down and left.
    engine::ui::Layout* block = engine::ui::Layout::create();
    shadeScreen(block);
    block->setPosition(-640, -400);
    block->setName("wait_mini_block");
    addChild(block);
  }
  engine::Node* holder = engine::Node::create();
  holder->setPosition(0, 0);
  addChild(holder);
  // Without the picture there is nothing to spin, but the give-up timer below is still set.
  if (engine::Sprite* spinner = GMImageManager::getInstance()->sprite(kKeyRes, "waiting.png")) {
    spinner->setPosition(0, 0);
    spinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 180)));
    holder->addChild(spinner);
  }
  GMCommon::getInstance()->autoScaleNode(holder);
  // RemoveSelf comes last because the call before it still uses this object.
  runAction(engine::Sequence::create(engine::DelayTime::create(kGiveUpSeconds),
                                     engine::CallFunc::create([this] { ServerNotResponse(); }),
                                     engine::RemoveSelf::create()));
  setVisible(false);
  return true;
}

void GMDialogWaitMiniGame::show() { setVisible(true); }

void GMDialogWaitMiniGame::close() { removeFromParent(); }

void GMDialogWaitMiniGame::ServerNotResponse() {
  // With no scene the toast is skipped and the link is dropped all the same.
  if (scene_) scene_->showGMToast(GMCommon::getInstance()->getStringforKey("gamemini_donotload"));
  SFSConnectionMiniGame::getInstance()->disconnectToServer();
}
