#pragma once

// The registry of open mini-game windows and the id of the running Tai Xiu event. It decides
// which window is in front, re-subscribes the windows after a new mini-game login, carries them
// over to the next scene when that scene hosts mini-games, and closes them otherwise, when the
// app goes to the background or when the mini-game connection is given up.

#include <string>

#include "core/Singleton.h"
#include "engine/base/RefVector.h"
#include "mini/BaseMiniGame.h"

class GMBaseScene;

class MiniGameManager : public Singleton<MiniGameManager> {
 public:
  // The front window's z-order and every other one's: above the scene's lower dimming layer,
  // below the launcher.
  static constexpr int kZoderFront = 992;
  static constexpr int kZoderBack = 991;

  virtual std::string getTaiXiuEventID() const { return taiXiuEventID_; }
  virtual void setTaiXiuEventID(std::string id) { taiXiuEventID_ = std::move(id); }

  // Registers (and retains) a window; every window calls it at the end of its building.
  void addEventTouchMiniGame(BaseMiniGame* window);
  // Drops every occurrence of the window, releasing it once for each.
  void removeEventTouchMiniGame(BaseMiniGame* window);
  // Brings a registered window to the front; one not registered changes nothing.
  void changeZOrderMiniGame(BaseMiniGame* window);
  // After a new mini-game login: every visible window subscribes to its room again.
  void subscribeReconnect();
  int getNumberMiniGameActive() const { return static_cast<int>(windows_.size()); }
  // Whether a Tai Xiu window is registered, shown or not.
  bool IsVisibleTaiXiu() const;

  // Before the engine changes scene: visible windows move with their handlers to `to` when it
  // hosts mini-games, hidden ones close; when it does not, every window closes.
  void replaceScene(GMBaseScene* from, GMBaseScene* to);
  // The scene leaves by any path: the windows still on it close (a change of scene through
  // replaceScene has moved or closed them already), so none keeps calling into a freed scene.
  void sceneLeft(GMBaseScene* scene);
  // Closes every window (each unsubscribing), empties the registry and marks the mini-game
  // connection logged out. On going to the background and when leaving for the login screen.
  void ClearAllMiniWithUnsubscribe();
  // Ends every window without Close (no unsubscribe, nothing settled): the connection is gone.
  void ClearAllMini();

  engine::RefVector<BaseMiniGame>& getListMiniGame() { return windows_; }

 private:
  friend class Singleton<MiniGameManager>;
  MiniGameManager() = default;

  engine::RefVector<BaseMiniGame> windows_;
  std::string taiXiuEventID_;
};
