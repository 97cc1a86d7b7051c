#include "core/GMSupport.h"

#include "core/GMCommon.h"
#include "core/GMDownloader.h"
#include "engine/storage/FileUtils.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventKeyboard.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Director.h"
#include "ui/GMBaseScene.h"

void GMSupport::setKeyDispatcherBackButton(GMBaseScene* scene) {
  if (!scene) return;
  auto* listener = engine::EventListenerKeyboard::create();
  listener->onKeyReleased = [scene](engine::EventKeyboard::KeyCode code, engine::Event*) {
    if (code == engine::EventKeyboard::KeyCode::KEY_BACK) scene->onBackButtonKey();
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
}

void GMSupport::setTouchOneByOne(GMBaseScene* scene) {
  if (!scene) return;
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(false);
  listener->onTouchBegan = [scene](engine::Touch* touch, engine::Event* event) {
    return scene->onTouchBegan(touch, event);
  };
  listener->onTouchMoved = [scene](engine::Touch* touch, engine::Event* event) { scene->onTouchMoved(touch, event); };
  listener->onTouchEnded = [scene](engine::Touch* touch, engine::Event* event) { scene->onTouchEnded(touch, event); };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
}

void GMSupport::downloadKakalot() {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  if (files->isFileExist(files->getWritablePath() + "kakalot/kakalot_config.xml")) return;
  const GMCommon* common = GMCommon::getInstance();
  std::string host = common->hostConfig().kakalotHost;
  if (host.empty()) {
    host = "http://" + common->httpHost + ":" + std::to_string(common->httpPort);
  }
  GMDownloader::getInstance()->downloadFile(host + "/kakalot_config.xml", "kakalot/", "kakalot_config.xml");
}
