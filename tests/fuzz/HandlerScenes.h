/*
 * Pairs scene names with functions that build them, so no scene exists until its entry is chosen.
 * The fuzzer picks an entry with the first byte of its input, calls create and runs the scene it
 * gets back. Plain entries call a scene's own create, while the others go through one of two
 * helpers that put a window over the scene first.
 */
#pragma once

// The scenes the handler fuzzer builds and feeds, one line each: a game adds its table scenes
// and the windows it opens over them here.

#include <functional>
#include <string>
#include <vector>

#include "casino/xocdia/GameScene.h"
#include "games/tienlen_sam/GMSamScene.h"
#include "casino/baccarat/GameScene.h"
#include "games/tienlen_sam/GMTienLenScene.h"
#include "games/phom_maubinh/GMPhomScene.h"
#include "games/lieng/GMLiengScene.h"
#include "games/bacay/GMBaCayScene.h"
#include "games/phom_maubinh/GMMauBinhScene.h"
#include "games/poker/PokerScene.h"
#include "games/xito/XiToScene.h"
#include "lobby/GMChangeFreeMoneyUI.h"
#include "lobby/GMHistoriesUI.h"
#include "lobby/GMKakalot.h"
#include "lobby/GMPayUI2.h"
#include "lobby/GMRankUI.h"
#include "lobby/GMLobbyScene.h"
#include "lobby/GMSelectGame.h"
#include "mini/Baucua.h"
#include "mini/PhucSinh.h"
#include "mini/Caothap.h"
#include "mini/Poker.h"
#include "mini/SlotsNew1.h"
#include "mini/TaiXiu.h"
#include "tests/support/TestTableScene.h"
#include "ui/GMBaseScene.h"

// Each call to create builds a new scene, as the fuzzer resets its world for every input. A null
// result ends that input early.
struct HandlerScene {
  std::string name;
  std::function<GMBaseScene*()> create;
};

// A scene with one of the windows opened over it, so its handlers are fed too.
template <class Create>
GMBaseScene* withWindow(GMBaseScene* scene, Create create) {
  // A null scene is handed back for the caller to test, and a null window leaves the bare scene to
  // be fed on its own.
  if (scene)
    if (engine::Node* window = create(scene)) scene->addChild(window, 991);
  return scene;
}

// A base scene with a mini-game window built at once on it: there are no sheets here to wait for.
inline GMBaseScene* withMiniGame(BaseMiniGame* window) {
  GMBaseScene* scene = GMBaseScene::create();
  window->init();
  // The target is set before loadFinish, so the window already has its scene when loading
  // completes.
  window->setGMSceneTarget(scene);
  window->loadFinish();
  scene->addChild(window, window->getMiniZoder());
  // Gives up the reference held since the window was made. It must follow addChild, whose hold on
  // the window then keeps it alive.
  window->release();
  return scene;
}

// Order and count matter, because the entry is the input's first byte modulo the size: with 25
// entries, byte 27 picks index 2, the table lobby. Adding, removing or moving an entry can make a
// saved input reach a different scene.
inline const std::vector<HandlerScene>& handlerScenes() {
  // Built once, on the first call, and shared by later inputs. That works because the entries hold
  // functions and no scenes.
  static const std::vector<HandlerScene> scenes = {
      {"base scene", [] { return GMBaseScene::create(); }},
      {"game selection", []() -> GMBaseScene* { return GMSelectGame::create(); }},
      {"table lobby", []() -> GMBaseScene* { return GMLobbyScene::create(); }},
      {"test table", []() -> GMBaseScene* { return TestTableScene::create(); }},
      {"game selection with the exchange", []() -> GMBaseScene* { return withWindow(GMSelectGame::create(), GMChangeFreeMoneyUI::create); }},
      {"game selection with the histories", []() -> GMBaseScene* { return withWindow(GMSelectGame::create(), GMHistoriesUI::create); }},
      {"game selection with the rankings", []() -> GMBaseScene* { return withWindow(GMSelectGame::create(), GMRankUI::create); }},
      {"game selection with the top-up", []() -> GMBaseScene* { return withWindow(GMSelectGame::create(), GMPayUI2::create); }},
      {"game selection with the prize shop", []() -> GMBaseScene* { return withWindow(GMSelectGame::create(), GMKakalot::create); }},
      {"tai xiu window", [] { return withMiniGame(TaiXiu::make()); }},
      {"bau cua window", [] { return withMiniGame(Baucua::make()); }},
      {"small slot window", [] { return withMiniGame(PhucSinh::make()); }},
      {"cao thap window", [] { return withMiniGame(Caothap::make()); }},
      {"mini poker window", [] { return withMiniGame(Poker::make()); }},
      {"tien len table", []() -> GMBaseScene* { return GMTienLenScene::create(); }},
      {"phom table", []() -> GMBaseScene* { return GMPhomScene::create(); }},
      {"mau binh table", []() -> GMBaseScene* { return GMMauBinhScene::create(); }},
      {"xoc dia table", []() -> GMBaseScene* { return xocdia::GameScene::create(); }},
      {"poker table", []() -> GMBaseScene* { return PokerScene::create(); }},
      {"xi to table", []() -> GMBaseScene* { return XiToScene::create(); }},
      {"sam table", []() -> GMBaseScene* { return GMSamScene::create(); }},
      {"lieng table", []() -> GMBaseScene* { return GMLiengScene::create(); }},
      {"baccarat table", []() -> GMBaseScene* { return baccarat::GameScene::create(); }},
      {"ba cay table", []() -> GMBaseScene* { return GMBaCayScene::create(); }},
      {"five-reel slot", []() -> GMBaseScene* { return SlotsNew1::create(); }},
  };
  return scenes;
}
