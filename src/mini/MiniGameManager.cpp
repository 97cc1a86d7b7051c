/*
 * Keeps the list of mini-game windows and applies scene changes, reconnects and shutdown to it.
 * The two ways of ending all windows differ: one runs each window's own Close, the other detaches
 * the windows without it.
 */
#include "mini/MiniGameManager.h"

#include "net/SFSConnectionMiniGame.h"
#include "ui/GMBaseScene.h"

// Every walk goes over a copy of the list: a window's Close takes it out of the list meanwhile.

void MiniGameManager::addEventTouchMiniGame(BaseMiniGame* window) { windows_.pushBack(window); }

void MiniGameManager::removeEventTouchMiniGame(BaseMiniGame* window) {
  // Adding does not check for duplicates, so the loop goes on until no entry of this window is
  // left.
  while (windows_.eraseObject(window)) {
  }
}

void MiniGameManager::changeZOrderMiniGame(BaseMiniGame* window) {
  if (!windows_.contains(window)) return;
  const engine::RefVector<BaseMiniGame> windows = windows_;
  for (BaseMiniGame* each : windows) each->setMiniZoder(each == window ? kZoderFront : kZoderBack);
}

void MiniGameManager::subscribeReconnect() {
  const engine::RefVector<BaseMiniGame> windows = windows_;
  for (BaseMiniGame* window : windows) {
    // A hidden window is skipped; the launcher adds windows hidden until their first session
    // message.
    if (window->isVisible()) window->subscribeRequest();
  }
}

// Matches by name alone, so a listed Tai Xiu window counts even while hidden.
bool MiniGameManager::IsVisibleTaiXiu() const {
  for (BaseMiniGame* window : windows_) {
    if (window->getName() == kNameTaiXiu) return true;
  }
  return false;
}

void MiniGameManager::replaceScene(GMBaseScene* from, GMBaseScene* to) {
  const engine::RefVector<BaseMiniGame> windows = windows_;
  // A missing next scene is treated like one that does not allow mini games: the windows end here.
  if (!to || !to->getEnableMiniGame()) {
    for (BaseMiniGame* window : windows) window->Close();
    windows_.clear();
    return;
  }
  for (BaseMiniGame* window : windows) {
    if (!window->isVisible()) {
      window->Close();
      continue;
    }
    // Moved without cleanup, so the window's timers go on in the new scene.
    window->retain();
    // The handlers come off the old scene before the move and go onto the new one after it.
    window->removeAllGMEvent(from);
    window->removeFromParent(false);
    to->addChild(window, window->getMiniZoder());
    window->setGMSceneTarget(to);
    window->registerGMEvent(to);
    window->release();
  }
}

void MiniGameManager::sceneLeft(GMBaseScene* scene) {
  const engine::RefVector<BaseMiniGame> windows = windows_;
  for (BaseMiniGame* window : windows) {
    // Windows that replaceScene moved already point at the new scene, so the old one's leaving
    // does not touch them.
    if (window->getGMSceneTarget() != scene) continue;
    window->Close();
    removeEventTouchMiniGame(window);
    window->setGMSceneTarget(nullptr);
  }
}

void MiniGameManager::ClearAllMiniWithUnsubscribe() {
  const engine::RefVector<BaseMiniGame> windows = windows_;
  for (BaseMiniGame* window : windows) window->Close();
  windows_.clear();
  // With the flag down, the launcher logs in again before it opens the next window.
  SFSConnectionMiniGame::getInstance()->setIsLogin(false);
}

void MiniGameManager::ClearAllMini() {
  const engine::RefVector<BaseMiniGame> windows = windows_;
  for (BaseMiniGame* window : windows) {
    // Close is not called here, so the handlers must be taken off the window's scene by hand.
    window->removeAllGMEvent(window->getGMSceneTarget());
    removeEventTouchMiniGame(window);
    window->removeFromParent();
  }
  windows_.clear();
}
