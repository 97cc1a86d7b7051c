#pragma once

// The mini-game launcher a scene carries at z 998: a draggable round button whose radial menu
// opens the mini-game windows, and the client's session on the mini-game server behind it: it
// connects and logs in on first use, opens the chosen window once logged in, starts the
// reconnect dialog when the connection drops while windows are open, and takes the Tai Xiu
// prize event. Only the Tai Xiu item is switched on; the others show a coming-soon notice.

#include <functional>
#include <string>

#include "engine/base/Types.h"
#include "engine/scene/Node.h"
#include "net/GMJsonMessage.h"

namespace engine {
class Ref;
class Sprite;
}  // namespace engine

class BaseMiniGame;
class GMBaseScene;
class GMDialogWaitReconnectMiniGame;
class GMItemMoveFrame;
class GMRadianMenu;

class GMMenuMiniLayer : public engine::Node {
 public:
  using Action = std::function<void()>;
  // Makes a new, not yet initialised game window (the opener initialises, names and adds it).
  using WindowMaker = std::function<BaseMiniGame*()>;

  static constexpr int kItemCount = 7;
  static constexpr float kMenuRadius = 220;
  static constexpr float kMenuSeconds = 0.5f;
  // An item is switched on exactly when its opacity is above this.
  static constexpr int kItemOnOpacity = 199;

  static GMMenuMiniLayer* create(GMBaseScene* scene);
  bool init(GMBaseScene* scene);
  using engine::Node::init;
  void onEnter() override;

  virtual GMBaseScene* getGMscene() const { return scene_; }
  virtual void setGMscene(GMBaseScene* scene) { scene_ = scene; }

  // Where the launcher's button goes, in the scene's coordinates.
  void setDisplayPosition(const engine::Vec2& position);

  // Open the game's window over the scene, logging in first when needed; nothing while the
  // scene's mini-game waiting dialog is up.
  void cbTaiXiu();
  void cbMiniPoker();
  void cbBauCua();
  void cbCaoThap();
  void cbPhucSinh();
  void doLoadMiniGame(Action opener);

  // Sends the mini-game login with the signed-in user's name and token.
  void callBackLoginWhenSocketConnected();
  // Shows the reconnect dialog, made on first use.
  void autoReconnect();
  void registerGMevent();
  // While the menu is open, touches on the screen stop at its background.
  void setSwallowTouches(engine::Node* background);

  void onGMEventConnection(GMJsonMessage message);
  void onGMEventLoginSuccess(GMJsonMessage message);
  void onGMEventConnectionLost(GMJsonMessage message);
  void ResponseprizeTaiXiu(GMJsonMessage message);

  // The mini server's login reply: the money credited meanwhile and the Tai Xiu event id.
  struct LoginReply {
    double mainMoney = 0;
    double freeMoney = 0;
    std::string taiXiuEventId;
  };
  static LoginReply parseLoginReply(const std::string& body);
  // A Tai Xiu prize: round, currency, amount.
  struct Prize {
    bool mainCurrency = false;
    double amount = 0;
  };
  static Prize parsePrize(const std::string& body);

  // The game windows are classes of their own; each plugs its maker in here by node name.
  // Without one, the opener finds an open window of that name but makes none.
  static void setWindowMaker(const std::string& nodeName, WindowMaker maker);

  GMItemMoveFrame* getRootButton() const { return rootButton_; }
  GMRadianMenu* getRadianMenu() const { return menu_; }
  GMDialogWaitReconnectMiniGame* getReconnectDialog() const { return reconnectDialog_; }
  const engine::Vec2& getDisplayPosition() const { return rootPosition_; }

 protected:
  GMMenuMiniLayer() = default;

 private:
  void cbItem(engine::Ref* sender);
  void onRootTouch(engine::Ref* sender, int type);
  // Folds the menu back and returns the button to where it was.
  void closeMenu();
  // After every new login: the reconnect dialog ends and the visible windows subscribe again.
  void reLogin();
  void openWindow(const std::string& nodeName, float extraScale);

  // Run once by the next successful login, after reLogin.
  Action pendingOpener_;
  Action afterConnect_;
  GMItemMoveFrame* rootButton_ = nullptr;
  GMRadianMenu* menu_ = nullptr;
  engine::Sprite* background_ = nullptr;
  engine::Vec2 rootPosition_{1220, 48};
  GMDialogWaitReconnectMiniGame* reconnectDialog_ = nullptr;
  GMBaseScene* scene_ = nullptr;
};
