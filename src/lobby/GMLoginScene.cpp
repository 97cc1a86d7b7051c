#include "lobby/GMLoginScene.h"

#include "core/GMCommon.h"
#include "lobby/GMSelectGame.h"

GMLoginScene::GMLoginScene() {
  GMCommon* common = GMCommon::getInstance();
  common->meData.userName.clear();
  common->meData.password.clear();
  common->meData.token.clear();
  common->meData.userId = 0;
  common->removeAvartar();
  GMSelectGame::dialogEventTaixiuShow = false;
  GMSelectGame::dialogActiveShow = false;
}

bool GMLoginScene::init() { return GMBaseScene::init(); }
