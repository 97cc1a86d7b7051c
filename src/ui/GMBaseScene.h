#pragma once

// The base of every screen: the registry of message handlers through which server messages reach
// the screen, the per-frame pump of both connections (at most one message a frame), the
// bookkeeping of dialogs with the dimming layers behind them, and the handlers and server dialogs
// every screen shares.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/RefVector.h"
#include "engine/base/Types.h"
#include "engine/scene/Scene.h"
#include "net/GMJsonMessage.h"
#include "ui/GMBaseDialog.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine
namespace engine::ui {
class Layout;
}

class GMDialogWaitLogin;
class GMDialogWaitReconnect;
class GMEvent;
class GMMenuMiniLayer;

class GMBaseScene : public engine::Scene {
 public:
  using Handler = std::function<void(GMJsonMessage)>;

  ENGINE_CREATE_FUNC(GMBaseScene)
  ~GMBaseScene() override;

  bool init() override;
  void onEnter() override;
  void onExit() override;
  void update(float dt) override;

  // ---- hooks ----------------------------------------------------------------------------------
  virtual void applicationDidEnterBackground() {}
  virtual void applicationWillEnterForeground() {}
  virtual void onBackButtonKey() {}
  virtual void runServerMess_Slide(const std::string&) {}
  virtual void onGMEventConnectionLost(GMJsonMessage message);
  virtual void onGMEventEXPIRE(GMJsonMessage message);
  virtual void onGMEventInviteMe(GMJsonMessage message);
  virtual void onChangeMoneySuccess() {}
  // Marks the player active for the keep-alive and claims the touch.
  virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  virtual void onTouchEnded(engine::Touch*, engine::Event*) {}
  virtual void onTouchMoved(engine::Touch*, engine::Event*) {}
  // Registers the shared handlers; a derived scene calls its base's first, then adds its own.
  virtual void registerGMEvent();
  virtual void addMiniGame(const engine::Vec2& position);
  virtual void showDialogConnectServerFail();
  virtual bool getPendingForeground() const { return pendingForeground_; }
  virtual void setPendingForeground(bool pending) { pendingForeground_ = pending; }
  virtual std::function<void()> getCallBackOnEnter() const { return CallBackOnEnter; }
  virtual void setCallBackOnEnter(std::function<void()> callback) { CallBackOnEnter = std::move(callback); }
  virtual bool getEnableMiniGame() const { return EnableMiniGame; }
  virtual void setEnableMiniGame(bool enable) { EnableMiniGame = enable; }
  virtual std::function<void()> getCallBackLoginSuccess() const { return CallBackLoginSuccess; }
  virtual void setCallBackLoginSuccess(std::function<void()> callback) {
    CallBackLoginSuccess = std::move(callback);
  }
  virtual bool getSocketEXPIRE() const { return SocketEXPIRE; }
  virtual void setSocketEXPIRE(bool expired) { SocketEXPIRE = expired; }
  virtual void onGMEventLogin(GMJsonMessage message);

  // ---- registry -------------------------------------------------------------------------------
  // The first registration of an id wins; a later one is ignored.
  void addGMEvent(const std::string& id, const Handler& handler);
  // A message whose id has no handler (or an empty one) is dropped silently.
  void callGMEvent(const std::string& id, GMJsonMessage message);
  void removeGMEvent(const std::string& id);
  void removeAllGMEvent();
  bool hasGMEvent(const std::string& id) const { return registry_.count(id) != 0; }
  // The ids with a handler, in id order.
  std::vector<std::string> getGMEventIds() const {
    std::vector<std::string> ids;
    for (const auto& entry : registry_) ids.push_back(entry.first);
    return ids;
  }

  // ---- dialogs and layers ---------------------------------------------------------------------
  void shadow_appearance();
  void shadow_disappearance();
  void shadow_appearanceExtend();
  void shadow_disappearanceExtend();
  // Ordinary dialogs, one at a time: opening one removes the others at once.
  void callBackDialogOnOpen(GMBaseDialog* dialog);
  void callBackDialogOnClose();
  // Large dialogs are not tracked; they only dim behind themselves.
  void callBackDialogExtendOnOpen();
  void callBackDialogExtendOnClose();
  void closeAllDialog();
  void forceCloseAllDialog();
  bool IsDisPlayingDialog() const;
  size_t getOpenDialogCount() const { return openDialogs_.size(); }

  void showDialogWaiting();
  void onSetting();
  void showDialogWaitingMiniGame();
  void hidenDialogWaitingMiniGame();
  bool IsShowDialogWaitingMiniGame() const;
  void showDialogWaitingReconnect();
  void showGMToast(const std::string& text);

  // ---- server dialogs -------------------------------------------------------------------------
  void showDialogServer(const std::string& content, std::function<void()> onConfirm);
  void showDialogDisconnect();
  void showDialogSocketExpire();

  // ---- layers, for the connection code and tests ----------------------------------------------
  engine::ui::Layout* getShadowLayer() const { return shadow_; }
  engine::ui::Layout* getShadowLayerExtend() const { return shadowExtend_; }
  GMDialogWaitLogin* getWaitLoginLayer() const { return waitLogin_; }
  GMDialogWaitReconnect* getReconnectLayer() const { return reconnect_; }
  GMMenuMiniLayer* getMiniGameMenu() const { return miniMenu_; }
  const engine::Size& getVisibleSize() const { return visibleSize_; }

  // The player asked to decline every invitation for the rest of the process.
  static inline bool mBlockAllInvite = false;
  // Wall-clock milliseconds (32-bit reading) of the last invitation popup.
  static inline int32_t pTimeShowDialogInvite = 0;

 protected:
  GMBaseScene() = default;

  // Replaces this scene with a new login scene (the end of every sign-in failure dialog).
  void goToLogin();
  // The server dialogs (and the login scene's own): a GMDialog at 1000 in the centre, confirm
  // only, caption "ok".
  void showServerStyleDialog(const std::string& title, const std::string& content,
                             std::function<void()> onConfirm);

 private:
  void onGMEventPING(GMJsonMessage message);
  void onGMEventChangeMoney(GMJsonMessage message);
  void onGMEventChangePassword(GMJsonMessage message);
  void onGMEventUpdateMoneyFromServer(GMJsonMessage message);
  void onGMEventPaySMSSuccess(GMJsonMessage message);
  void onGMEventServerMessage(GMJsonMessage message);
  void showServerNotice(const std::string& text);

  // Removes every open ordinary dialog but `keep`.
  void closeAllDialog(GMBaseDialog* keep);
  engine::ui::Layout* createShadow(int z);
  static void showShadow(engine::ui::Layout* layer);
  static void hideShadow(engine::ui::Layout* layer);

  GMDialogWaitLogin* waitLogin_ = nullptr;
  engine::RefVector<GMBaseDialog> openDialogs_;
  engine::Size visibleSize_;
  GMMenuMiniLayer* miniMenu_ = nullptr;
  engine::ui::Layout* shadow_ = nullptr;
  engine::ui::Layout* shadowExtend_ = nullptr;
  std::map<std::string, GMEvent*> registry_;
  bool pendingForeground_ = false;
  std::function<void()> CallBackOnEnter;
  bool EnableMiniGame = false;
  std::function<void()> CallBackLoginSuccess;
  bool SocketEXPIRE = false;
  GMDialogWaitReconnect* reconnect_ = nullptr;
};
