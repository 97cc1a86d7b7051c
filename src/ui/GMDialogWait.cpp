/*
 * Puts a fading-in, endlessly turning spinner on a dialog and queues a give-up sequence on the
 * dialog itself. The scene passed to init is stored as the target that show and ServerNotResponse
 * look up, and without one they do nothing. If nobody removes the dialog in time, the sequence
 * does the closing and the reconnect on its own.
 */
#include "ui/GMDialogWait.h"

#include <new>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "net/GMReconnectBase.h"
#include "net/SFSConnection.h"
#include "ui/GMBaseScene.h"

namespace {
constexpr float kGiveUpSeconds = 25;
}

GMDialogWait* GMDialogWait::create(GMBaseScene* scene) {
  auto* wait = new (std::nothrow) GMDialogWait();
  return engine::autoreleaseOrDelete(wait, wait && wait->init(scene));
}

bool GMDialogWait::init(GMBaseScene* scene) {
  if (!engine::Sprite::init()) return false;
  setGMSceneTarget(scene);
  spinner_ = GMImageManager::getInstance()->sprite(kKeyRes, "waiting.png");
  // A missing picture gives an empty sprite, so the countdown still runs.
  if (!spinner_) spinner_ = engine::Sprite::create();
  if (!spinner_) return false;
  spinner_->setPosition(0, 0);
  spinner_->setOpacity(0);
  spinner_->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 180)));
  spinner_->runAction(engine::FadeIn::create(1.0f));
  addChild(spinner_);
  runAction(engine::Sequence::create(engine::DelayTime::create(kGiveUpSeconds), engine::CallFunc::create([this] {
    callBackOnClose();
    ServerNotResponse();
    // Removal comes last because it can drop the final reference to the dialog, which the two
    // calls before it still use.
    removeFromParent();
  })));
  GMCommon::getInstance()->autoScaleNode(this);
  return true;
}

void GMDialogWait::show() {
  if (GMBaseScene* scene = getGMSceneTarget()) scene->callBackDialogOnOpen(this);
}

void GMDialogWait::onExit() { GMBaseDialog::onExit(); }

void GMDialogWait::ServerNotResponse() {
  if (!getGMSceneTarget()) return;
  SFSConnection::getInstance()->disconnectToServer();
  GMReconnectBase::getInstance()->reconnectToServer();
}
