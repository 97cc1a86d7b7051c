/*
 * Fills the hook tables of core and net with lambdas that turn their requests into UI work.
 * Balance and avatar changes become successful messages put through the same entry point as server
 * replies. Dialog requests go to whichever scene is running at the time of the call, so nothing
 * here holds a scene between calls except the login callback, which the scene itself stores.
 */
#include "ui/GMBaseHooks.h"

#include "core/GMAudio.h"
#include "core/GMCommon.h"
#include "core/GMCoreHooks.h"
#include "engine/scene/Director.h"
#include "net/GMCommandID.h"
#include "net/GMExtensionResponse.h"
#include "net/GMJsonMessage.h"
#include "net/GMNetHooks.h"
#include "ui/GMBaseScene.h"
#include "ui/GMHooks.h"
#include "ui/GMToast.h"

namespace {

void queue(const GMJsonMessage& message) { GMExtensionResponse::getInstance()->onExtensionResponse(message); }

// Null when no scene runs or when the running one is not a GMBaseScene, so callers check the
// result before using it.
GMBaseScene* runningScene() {
  return dynamic_cast<GMBaseScene*>(engine::Director::getInstance()->getRunningScene());
}

}  // namespace

void installBaseHooks() {
  GMCoreHooks& core = GMCoreHooks::get();
  core.queueMessage = queue;
  core.queueMoneyUpdate = [](double mainBalance, double xuBalance) {
    GMJsonMessage message(evtUpdateMyMoney);
    message.setSuccess(true);
    // A handler has to read the two balances in this order, main first.
    message.writeDouble(mainBalance);
    message.writeDouble(xuBalance);
    message.pack();
    queue(message);
  };
  core.queueAvatarUpdate = [] {
    GMJsonMessage message(evtUpdateMyAvartar);
    message.setSuccess(true);
    queue(message);
  };
  core.replaceScene = [](GMBaseScene* from, GMBaseScene* to) {
    if (GMHooks::get().sceneHandOver) GMHooks::get().sceneHandOver(from, to);
    from->shadow_appearanceExtend();
    GMAudio::getInstance()->repaceScene();
    // Messages that arrive during the change wait in the queue for the next scene.
    from->unscheduleUpdate();
    engine::Director::getInstance()->replaceScene(to);
  };
  core.toast = [](engine::Scene* scene, const std::string& text) {
    GMToast* toast = GMToast::create();
    if (!toast) return;
    scene->addChild(toast, 999999);
    toast->setPosition(640, 140);
    toast->show(text, 3.5f);
  };

  GMNetHooks& net = GMNetHooks::get();
  net.screenMayReconnect = [] {
    GMBaseScene* scene = runningScene();
    return scene && !scene->getSocketEXPIRE();
  };
  net.showDialogSocketExpire = [] {
    if (GMBaseScene* scene = runningScene()) scene->showDialogSocketExpire();
  };
  net.showDialogDisconnect = [] {
    if (GMBaseScene* scene = runningScene()) scene->showDialogDisconnect();
  };
  net.showDialogWaitingReconnect = [] {
    GMBaseScene* scene = runningScene();
    if (!scene) return;
    // The callback is kept in the scene it captures, and onGMEventLogin runs it after a login that
    // does not lead back to a table.
    scene->setCallBackLoginSuccess([scene] {
      if (GMHooks::get().gameSelection) GMCommon::getInstance()->replaceScene(scene, GMHooks::get().gameSelection());
    });
    scene->showDialogWaitingReconnect();
  };
}
