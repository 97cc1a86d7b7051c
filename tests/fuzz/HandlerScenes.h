#pragma once

// The scenes the handler fuzzer builds and feeds, one line each: a game adds its table scenes
// and the windows it opens over them here.

#include <functional>
#include <string>
#include <vector>

#include "lobby/GMLobbyScene.h"
#include "lobby/GMSelectGame.h"
#include "mini/Baucua.h"
#include "mini/TaiXiu.h"
#include "tests/table/TestTableScene.h"
#include "ui/GMBaseScene.h"

struct HandlerScene {
  std::string name;
  std::function<GMBaseScene*()> create;
};

inline const std::vector<HandlerScene>& handlerScenes() {
  static const std::vector<HandlerScene> scenes = {
      {"base scene", [] { return GMBaseScene::create(); }},
      {"game selection", []() -> GMBaseScene* { return GMSelectGame::create(); }},
      {"table lobby", []() -> GMBaseScene* { return GMLobbyScene::create(); }},
      {"test table", []() -> GMBaseScene* { return TestTableScene::create(); }},
      {"tai xiu window", []() -> GMBaseScene* {
         GMBaseScene* scene = GMBaseScene::create();
         TaiXiu* window = TaiXiu::make();
         // Built at once on the scene: there are no sheets here to wait for.
         window->init();
         window->setGMSceneTarget(scene);
         window->loadFinish();
         scene->addChild(window, window->getMiniZoder());
         window->release();
         return scene;
       }},
      {"bau cua window", []() -> GMBaseScene* {
         GMBaseScene* scene = GMBaseScene::create();
         Baucua* window = Baucua::make();
         window->init();
         window->setGMSceneTarget(scene);
         window->loadFinish();
         scene->addChild(window, window->getMiniZoder());
         window->release();
         return scene;
       }},
  };
  return scenes;
}
