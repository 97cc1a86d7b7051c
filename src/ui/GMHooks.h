#pragma once

// The calls the scene base and the dialogs (ui) make into the screens above them. ui never
// includes a screen: src/app fills these once at start-up (installAppHooks), and an empty hook
// does nothing or gives null, which every caller treats as "no such screen". Core and net reach
// up through their own hooks (core/GMCoreHooks.h, net/GMNetHooks.h).

#include <functional>

namespace engine {
struct Vec2;
}
class GMBaseDialog;
class GMBaseScene;
class GMDialog;
class GMDialogWaitLogin;
class GMMenuMiniLayer;

struct GMHooks {
  // A new sign-in screen: where the expiry and server dialogs return to.
  std::function<GMBaseScene*()> loginScene;
  // A new game selection: where a reconnect whose login names no table starts again.
  std::function<GMBaseScene*()> gameSelection;
  // A new table lobby: where the card tables go back to when the player leaves or is sent away.
  std::function<GMBaseScene*()> tableLobby;
  // A new table scene of the game, or null when the client has none for it.
  std::function<GMBaseScene*(int gameId)> tableScene;
  // Runs first on every scene change: the open mini-game windows move to the next scene.
  std::function<void(GMBaseScene* from, GMBaseScene* to)> sceneHandOver;
  // The sign-in spinner every scene owns, made hidden and added to the scene, expiring into the
  // scene's connect-failure dialog; and its close.
  std::function<GMDialogWaitLogin*(GMBaseScene*)> addWaitLogin;
  std::function<void(GMDialogWaitLogin*)> closeWaitLogin;
  // The settings dialog, not yet added.
  std::function<GMBaseDialog*(GMBaseScene*)> settingDialog;
  // The mini-game waiting spinner, added to the scene under the given name and shown.
  std::function<void(GMBaseScene*, const char* name)> showWaitMiniGame;
  // The mini-game menu, added to the scene and placed at the position unless it is (0, 0).
  std::function<GMMenuMiniLayer*(GMBaseScene*, const engine::Vec2& position)> addMiniGameMenu;
  // The invitation popup, not yet added; its decline button runs declineAll when the
  // decline-all box is ticked.
  std::function<GMDialog*(GMBaseScene*, std::function<void()> declineAll)> inviteDialog;

  static GMHooks& get() {
    static GMHooks hooks;
    return hooks;
  }
};
