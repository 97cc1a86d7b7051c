/*
 * Retries the mini-game connection from one action sequence on the node itself, so stopping the
 * node's actions cancels the attempts still due. Show restarts that sequence and Close ends it;
 * the node is hidden, not removed, and can be shown again.
 */
#include "mini/GMDialogWaitReconnectMiniGame.h"

#include "core/GMCommon.h"
#include "core/GMEngine.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "mini/MiniGameManager.h"
#include "net/SFSConnectionMiniGame.h"
#include "ui/GMWaitingMessage.h"

bool GMDialogWaitReconnectMiniGame::init() {
  if (!engine::Node::init()) return false;
  spinner = addWaitingMessage(this, GMCommon::getInstance()->getStringforKey("reconnect_mini_mess"),
                              "reconnect_mini_message");
  GMCommon::getInstance()->autoScaleNode(this);
  return true;
}

void GMDialogWaitReconnectMiniGame::Show() {
  setVisible(true);
  spinWaiting(spinner);
  // Without this, a second Show during a run would leave two sequences connecting side by side,
  // and the older one would give up early.
  stopAllActions();
  runAction(engine::Sequence::create(
      engine::CallFunc::create([this] { callNewConnect(); }), engine::DelayTime::create(kStepSeconds),
      engine::CallFunc::create([this] { callNewConnect(); }), engine::DelayTime::create(kStepSeconds),
      engine::CallFunc::create([this] { callNewConnect(); }), engine::DelayTime::create(kStepSeconds),
      engine::CallFunc::create([this] {
        // Close stops the very sequence this call runs in, so it comes last.
        ServerNotResponse();
        Close();
      })));
}

void GMDialogWaitReconnectMiniGame::Close() {
  setVisible(false);
  spinner->stopAllActions();
  stopAllActions();
}

void GMDialogWaitReconnectMiniGame::callNewConnect() {
  // Host and port are read at each attempt, so a changed address is used by the next one.
  GMCommon* common = GMCommon::getInstance();
  SFSConnectionMiniGame::getInstance()->connectToServer(common->serverMiniHost.c_str(), common->serverMiniPort);
}

void GMDialogWaitReconnectMiniGame::ServerNotResponse() {
  SFSConnectionMiniGame::getInstance()->disconnectToServer();
  GMEngine::getInstance()->displayMessage(GMCommon::getInstance()->getStringforKey("gamemini_donotload"));
  MiniGameManager::getInstance()->ClearAllMini();
}
