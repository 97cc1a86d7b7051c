#pragma once

// The scenes the handler fuzzer builds and feeds, one line each: a game adds its table scenes
// and the windows it opens over them here.

#include <functional>
#include <string>
#include <vector>

#include "games/tienlen_sam/GMTienLenScene.h"
#include "games/phom_maubinh/GMPhomScene.h"
#include "games/phom_maubinh/GMMauBinhScene.h"
#include "lobby/GMLobbyScene.h"
#include "lobby/GMSelectGame.h"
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
      {"tien len table", []() -> GMBaseScene* { return GMTienLenScene::create(); }},
      {"phom table", []() -> GMBaseScene* { return GMPhomScene::create(); }},
      {"mau binh table", []() -> GMBaseScene* { return GMMauBinhScene::create(); }},
  };
  return scenes;
}
