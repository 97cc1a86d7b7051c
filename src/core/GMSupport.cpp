#include "core/GMSupport.h"

#include <utility>

#include "core/GMCommon.h"
#include "core/GMDownloader.h"
#include "engine/storage/FileUtils.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventKeyboard.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

void GMSupport::addBackKeyListener(engine::Node* node, std::function<void()> onBack) {
  auto* listener = engine::EventListenerKeyboard::create();
  listener->onKeyReleased = [onBack = std::move(onBack)](engine::EventKeyboard::KeyCode code, engine::Event*) {
    if (code == engine::EventKeyboard::KeyCode::KEY_BACK) onBack();
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
}

void GMSupport::addTouchListener(engine::Node* node, TouchBegan began, TouchStep moved, TouchStep ended) {
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(false);
  listener->onTouchBegan = std::move(began);
  listener->onTouchMoved = std::move(moved);
  listener->onTouchEnded = std::move(ended);
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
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
