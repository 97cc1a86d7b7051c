/*
 * Covers the screen with a shade and a turning spinner and runs a timed sequence that first
 * reconnects and then gives up. Show starts that sequence and Close cancels it, so whoever gets an
 * answer in time has to call Close, or the expire callback still runs. The timing lives in this
 * node's own actions; no separate timer or flag is kept.
 */
#include "lobby/GMDialogWaitLogin.h"

#include <new>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "net/SFSConnection.h"
#include "ui/GMScreenShade.h"

GMDialogWaitLogin* GMDialogWaitLogin::create(GMBaseScene* scene) {
  auto* layer = new (std::nothrow) GMDialogWaitLogin();
  return engine::autoreleaseOrDelete(layer, layer && layer->init(scene));
}

bool GMDialogWaitLogin::init(GMBaseScene*) {
  if (!engine::ui::Layout::init()) return false;
  shadeScreen(this);
  setPosition(0, 0);

  engine::Node* holder = engine::Node::create();
  holder->setPosition(640, 400);
  if (engine::Sprite* spinner = GMImageManager::getInstance()->sprite(kKeyRes, "waiting.png")) {
    spinner->setPosition(0, 0);
    spinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 180)));
    holder->addChild(spinner);
  }
  GMCommon::getInstance()->autoScaleNode(holder);
  addChild(holder);
  return true;
}

void GMDialogWaitLogin::Show() {
  setVisible(true);
  // A repeated Show starts the 30 s afresh; without this line two sequences would run side by side
  // and expire twice.
  stopAllActions();
  runAction(engine::Sequence::create(engine::DelayTime::create(15), engine::CallFunc::create([this] { callNewConnect(); }),
                                     engine::DelayTime::create(15), engine::CallFunc::create([this] {
                                       Close();
                                       ServerNotResponse();
                                     })));
}

void GMDialogWaitLogin::Close() {
  stopAllActions();
  setVisible(false);
}

void GMDialogWaitLogin::callNewConnect() {
  GMCommon* common = GMCommon::getInstance();
  // With no token this step does nothing, but the sequence goes on and still expires 15 s later.
  if (common->meData.token.empty()) return;
  SFSConnection::getInstance()->disconnectToServer();
  SFSConnection::getInstance()->connectToServer(common->serverHost.c_str(), common->serverPort);
}

void GMDialogWaitLogin::ServerNotResponse() {
  if (callbackExpire_) callbackExpire_();
}
