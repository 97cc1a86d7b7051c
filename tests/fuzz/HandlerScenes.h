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
#include "mini/Baucua.h"
#include "mini/TaiXiu.h"
#include "tests/table/TestTableScene.h"
#include "ui/GMBaseScene.h"

struct HandlerScene {
  std::string name;
  std::function<GMBaseScene*()> create;
};

// A base scene with the window built at once on it: there are no sheets here to wait for.
inline GMBaseScene* withWindow(BaseMiniGame* window) {
  GMBaseScene* scene = GMBaseScene::create();
  window->init();
  window->setGMSceneTarget(scene);
  window->loadFinish();
  scene->addChild(window, window->getMiniZoder());
  window->release();
  return scene;
}

inline const std::vector<HandlerScene>& handlerScenes() {
  static const std::vector<HandlerScene> scenes = {
      {"base scene", [] { return GMBaseScene::create(); }},
      {"game selection", []() -> GMBaseScene* { return GMSelectGame::create(); }},
      {"table lobby", []() -> GMBaseScene* { return GMLobbyScene::create(); }},
      {"test table", []() -> GMBaseScene* { return TestTableScene::create(); }},
      {"tai xiu window", [] { return withWindow(TaiXiu::make()); }},
      {"bau cua window", [] { return withWindow(Baucua::make()); }},
      {"tien len table", []() -> GMBaseScene* { return GMTienLenScene::create(); }},
      {"phom table", []() -> GMBaseScene* { return GMPhomScene::create(); }},
      {"mau binh table", []() -> GMBaseScene* { return GMMauBinhScene::create(); }},
  };
  return scenes;
}
