#pragma once

// The scenes the handler fuzzer builds and feeds, one line each: a game adds its table scenes
// and the windows it opens over them here.

#include <functional>
#include <string>
#include <vector>

#include "games/phom_maubinh/GMMauBinhScene.h"
#include "lobby/GMLobbyScene.h"
#include "lobby/GMSelectGame.h"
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
      {"mau binh table", []() -> GMBaseScene* { return GMMauBinhScene::create(); }},
  };
  return scenes;
}
