#include "mini/GMDialogWaitReconnectMiniGame.h"

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMEngine.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "mini/MiniGameManager.h"
#include "net/SFSConnectionMiniGame.h"

bool GMDialogWaitReconnectMiniGame::init() {
  if (!engine::Node::init()) return false;
  GMImageManager* images = GMImageManager::getInstance();
  // A missing picture leaves an empty node turning: the dialog still paces the attempts.
  engine::Sprite* picture = images->sprite(kKeyRes, "waiting.png");
  spinner = picture ? static_cast<engine::Node*>(picture) : engine::Node::create();
  spinner->setPosition(0, 0);
  addChild(spinner);

  auto* label = engine::Label::createWithTTF(GMCommon::getInstance()->getStringforKey("reconnect_mini_mess"),
                                             kFontSystem2Medium, 34, engine::Size::ZERO, engine::TextHAlignment::CENTER);
  if (engine::SpriteFrame* frame = images->spriteFrame(kKeyRes, "toast.png")) {
    if (auto* panel = engine::Scale9Sprite::createWithSpriteFrame(frame)) {
      panel->setPosition(0, -150);
      panel->setOpacity(220);
      if (label) panel->setPreferredSize(label->getContentSize() + engine::Size(60, 30));
      addChild(panel);
    }
  }
  if (label) {
    label->setPosition(0, -150);
    label->setName("reconnect_mini_message");
    addChild(label);
  }
  GMCommon::getInstance()->autoScaleNode(this);
  return true;
}

void GMDialogWaitReconnectMiniGame::Show() {
  setVisible(true);
  spinner->stopAllActions();
  spinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.f, 180.f)));
  stopAllActions();
  runAction(engine::Sequence::create(
      engine::CallFunc::create([this] { callNewConnect(); }), engine::DelayTime::create(kStepSeconds),
      engine::CallFunc::create([this] { callNewConnect(); }), engine::DelayTime::create(kStepSeconds),
      engine::CallFunc::create([this] { callNewConnect(); }), engine::DelayTime::create(kStepSeconds),
      engine::CallFunc::create([this] {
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
  GMCommon* common = GMCommon::getInstance();
  SFSConnectionMiniGame::getInstance()->connectToServer(common->serverMiniHost.c_str(), common->serverMiniPort);
}

void GMDialogWaitReconnectMiniGame::ServerNotResponse() {
  SFSConnectionMiniGame::getInstance()->disconnectToServer();
  GMEngine::getInstance()->displayMessage(GMCommon::getInstance()->getStringforKey("gamemini_donotload"));
  MiniGameManager::getInstance()->ClearAllMini();
}
