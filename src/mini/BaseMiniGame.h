#pragma once

// The base of every mini-game window and of its popups: a node floating over whatever scene is
// showing, whose server events live in that scene's handler registry. It loads its sprite sheets
// one at a time before it builds itself, can be dragged by a handle (clamped back onto the
// screen when let go outside it) and is tracked by MiniGameManager, which puts the last window
// touched in front.

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "lobby/__GMPlistLoadingData.h"

class GMBaseScene;

// The fixed node names of the game windows: an opener finds an open window by its name.
inline constexpr char kNameTaiXiu[] = "Taixiu12345";
inline constexpr char kNameMiniPoker[] = "Minipoker12345";
inline constexpr char kNameBauCua[] = "Baucua12345";
inline constexpr char kNameCaoThap[] = "Caothap12345";
inline constexpr char kNamePhucSinh[] = "Phucsinh12345";
// The text a game window shows when the balance of the chosen currency is below the stake.
inline constexpr char kTextNotEnoughMoney[] = "notEnoughMoney_content";

class BaseMiniGame : public engine::Node {
 public:
  // Tag of the snap-back move after a drag; a newer drag replaces a pending one.
  static constexpr int kTagMoveBack = 678;

  // Add and remove the window's handlers in the scene's registry; nothing for a null scene.
  virtual void registerGMEvent(GMBaseScene* scene) = 0;
  virtual void removeAllGMEvent(GMBaseScene* scene) = 0;
  // Takes the handlers out of the target scene, leaves the registry and the parent. Game windows
  // first unsubscribe from their room and settle what they still owe the player.
  virtual void Close();
  // Sets the target scene and starts loading the sheets; loadFinish has run before this returns
  // when every sheet is loaded already.
  virtual bool init(GMBaseScene* scene);
  using engine::Node::init;
  // Subscribes to the window's current room (after every new mini-game login).
  virtual void subscribeRequest() = 0;
  virtual int getMiniZoder() const { return miniZoder_; }
  virtual GMBaseScene* getGMSceneTarget() const { return sceneTarget_; }
  virtual void setGMSceneTarget(GMBaseScene* scene) { sceneTarget_ = scene; }
  // Builds the window once its sheets are in; ends with MiniGameManager::addEventTouchMiniGame,
  // addTouchMoveListerner on the background and MiniGameManager::changeZOrderMiniGame.
  virtual void loadFinish() = 0;
  // Fills the sheet list (loadingPlist) with the sheets the window needs.
  virtual void initLoadingPlist() = 0;

  // Stores the window's mini-game z-order (991, or 992 in front) and applies it.
  void setMiniZoder(int z);

  void doLoadResourcePlist();
  void callbackLoadingRes(const std::string& file, const std::string& key);

  // The window's own toast: a GMToast named `name` on `background` (the one before goes) at
  // 50 % of its width and 15 % of its height, for 3 s.
  static void showToastOn(engine::Node* background, const std::string& name, const std::string& text);

  // Makes `handle` (as a rule the window's background) the window's drag handle.
  void addTouchMoveListerner(engine::Node* handle);

  // The most the player may stake in the currency: the balance less the money held by the
  // current card table when the tables are played in that currency; never below 0.
  double getMaxBetMiniGame(bool mainCurrency) const;
  // The money held by the current card table when it plays in the currency, else 0.
  double getCurrentMoneyBlock(bool mainCurrency) const;

 protected:
  BaseMiniGame() = default;
  ~BaseMiniGame() override = default;

  std::deque<__GMPlistLoadingData> loadingQueue;
  std::vector<std::string> loadingPlist;

 private:
  int miniZoder_ = 991;
  GMBaseScene* sceneTarget_ = nullptr;
};
