/*
 * Supplies the lambdas through which GMHooks opens the login, lobby, table, dialog and mini-game
 * screens. Installing builds no screen: a lambda creates its object when the hook is called.
 * Lambdas that go on to use the new object check it for null first. The last part gives the
 * mini-game menu one maker for each window, keyed by the game's name.
 */
#include "app/GMAppHooks.h"

#include "core/GMConstants.h"
#include "lobby/GMDialogWaitLogin.h"
#include "lobby/GMLobbyScene.h"
#include "lobby/GMLoginScene.h"
#include "lobby/GMSelectGame.h"
#include "mini/GMDialogWaitMiniGame.h"
#include "mini/GMMenuMiniLayer.h"
#include "mini/MiniGameManager.h"
#include "mini/Baucua.h"
#include "mini/PhucSinh.h"
#include "mini/Caothap.h"
#include "mini/Poker.h"
#include "mini/TaiXiu.h"
#include "table/GMDialogSetting.h"
#include "table/GMInviteMe.h"
#include "ui/GMBaseHooks.h"
#include "ui/GMBaseScene.h"
#include "ui/GMHooks.h"

void installAppHooks() {
  installBaseHooks();
  GMHooks& hooks = GMHooks::get();
  hooks.loginScene = []() -> GMBaseScene* { return GMLoginScene::create(); };
  hooks.gameSelection = []() -> GMBaseScene* { return GMSelectGame::create(); };
  hooks.tableLobby = []() -> GMBaseScene* { return GMLobbyScene::create(); };
  hooks.tableScene = [](int gameId) { return GMSelectGame::GetGameByID(gameId); };
  hooks.sceneHandOver = [](GMBaseScene* from, GMBaseScene* to) {
    MiniGameManager::getInstance()->replaceScene(from, to);
  };

  hooks.addWaitLogin = [](GMBaseScene* scene) {
    GMDialogWaitLogin* wait = GMDialogWaitLogin::create(scene);
    if (wait) {
      // Added hidden, one step above the shadow layer; whoever receives the pointer decides when
      // it shows. It is null when creation failed.
      wait->setVisible(false);
      scene->addChild(wait, kZoderShadow + 1);
      // Holds the scene as a plain pointer; the dialog is a child of that same scene.
      wait->setCallbackExpire([scene] { scene->showDialogConnectServerFail(); });
    }
    return wait;
  };
  hooks.closeWaitLogin = [](GMDialogWaitLogin* wait) { wait->Close(); };

  hooks.settingDialog = [](GMBaseScene* scene) -> GMBaseDialog* { return GMDialogSetting::create(scene); };
  // Shows the dialog itself and returns nothing, so the name given to addChild is the handle left
  // for finding it later.
  hooks.showWaitMiniGame = [](GMBaseScene* scene, const char* name) {
    GMDialogWaitMiniGame* wait = GMDialogWaitMiniGame::create(scene);
    if (!wait) return;
    scene->addChild(wait, kZoderShadowExtend + 3, name);
    const engine::Size size = scene->getVisibleSize();
    wait->setPosition(size.width / 2, size.height / 2);
    wait->show();
  };
  hooks.addMiniGameMenu = [](GMBaseScene* scene, const engine::Vec2& position) {
    GMMenuMiniLayer* menu = GMMenuMiniLayer::create(scene);
    if (!menu) return menu;
    scene->addChild(menu, kZoderShadow - 1);
    // (0, 0) stands for no position given, and the menu then keeps its own place. A position with
    // just one coordinate at 0 is still applied.
    if (position.x != 0 || position.y != 0) menu->setDisplayPosition(position);
    return menu;
  };
  // The popup is returned without being added to the scene, unlike the menu and the waiting
  // dialogs, so that step is the caller's.
  hooks.inviteDialog = [](GMBaseScene* scene, std::function<void()> declineAll) -> GMDialog* {
    GMInviteMe* popup = GMInviteMe::create(scene);
    if (!popup) return nullptr;
    popup->setCallBackOnDeline([popup, declineAll = std::move(declineAll)] {
      // The callback can run without the decline flag set; declineAll runs only when it is.
      if (!popup->getDecline()) return;
      declineAll();
    });
    return popup;
  };
  // The launcher opens the game windows it has a maker for.
  GMMenuMiniLayer::setWindowMaker(kNameTaiXiu, [] { return static_cast<BaseMiniGame*>(TaiXiu::make()); });
  GMMenuMiniLayer::setWindowMaker(kNameBauCua, [] { return static_cast<BaseMiniGame*>(Baucua::make()); });
  GMMenuMiniLayer::setWindowMaker(kNamePhucSinh, [] { return static_cast<BaseMiniGame*>(PhucSinh::make()); });
  GMMenuMiniLayer::setWindowMaker(kNameMiniPoker, [] { return static_cast<BaseMiniGame*>(Poker::make()); });
  GMMenuMiniLayer::setWindowMaker(kNameCaoThap, [] { return static_cast<BaseMiniGame*>(Caothap::make()); });
}
