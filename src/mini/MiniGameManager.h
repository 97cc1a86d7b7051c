#pragma once

// The registry of open mini-game windows and the id of the running Tai Xiu event. Windows follow
// the player from scene to scene when the new scene hosts mini-games, and close otherwise.

#include <string>

#include "core/Singleton.h"
#include "engine/base/RefVector.h"
#include "mini/BaseMiniGame.h"

class GMBaseScene;

class MiniGameManager : public Singleton<MiniGameManager> {
 public:
  // Closes every window (each unsubscribing), empties the registry and marks the mini-game
  // connection logged out. On going to the background and when leaving for the login screen.
  void ClearAllMiniWithUnsubscribe();
  // Before the engine changes scene: visible windows move with their handlers to `to` when it
  // hosts mini-games; hidden ones close. When it does not, every window closes.
  void replaceScene(GMBaseScene* from, GMBaseScene* to);

  void setTaiXiuEventID(std::string id) { taiXiuEventID_ = std::move(id); }
  std::string getTaiXiuEventID() const { return taiXiuEventID_; }

  engine::RefVector<BaseMiniGame>& getListMiniGame() { return windows_; }

 private:
  friend class Singleton<MiniGameManager>;
  MiniGameManager() = default;

  engine::RefVector<BaseMiniGame> windows_;
  std::string taiXiuEventID_;
};
