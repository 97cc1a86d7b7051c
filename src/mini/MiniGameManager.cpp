#include "mini/MiniGameManager.h"

#include "net/SFSConnectionMiniGame.h"
#include "ui/GMBaseScene.h"

void MiniGameManager::ClearAllMiniWithUnsubscribe() {
  engine::RefVector<BaseMiniGame> windows = std::move(windows_);
  windows_.clear();
  for (BaseMiniGame* window : windows) window->Close();
  SFSConnectionMiniGame::getInstance()->setIsLogin(false);
}

void MiniGameManager::replaceScene(GMBaseScene* from, GMBaseScene* to) {
  if (!to || !to->getEnableMiniGame()) {
    engine::RefVector<BaseMiniGame> windows = std::move(windows_);
    windows_.clear();
    for (BaseMiniGame* window : windows) window->Close();
    return;
  }
  engine::RefVector<BaseMiniGame> windows = windows_;  // Close may change the registry
  for (BaseMiniGame* window : windows) {
    if (!window->isVisible()) {
      window->Close();
      windows_.eraseObject(window);
      continue;
    }
    // Moved without cleanup, so the window's timers keep running in the new scene.
    window->retain();
    window->removeAllGMEvent(from);
    window->removeFromParent(false);
    to->addChild(window, window->getMiniZoder());
    window->setGMSceneTarget(to);
    window->registerGMEvent(to);
    window->release();
  }
}
