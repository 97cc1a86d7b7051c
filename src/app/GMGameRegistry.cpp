#include "app/GMGameRegistry.h"

#include "games/betting/GMBaCayScene.h"
#include "games/phom_maubinh/GMMauBinhScene.h"
#include "games/phom_maubinh/GMPhomScene.h"
#include "games/tienlen_sam/GMTienLenScene.h"
#include "lobby/GMLobbyScene.h"
#include "lobby/GMSelectGame.h"
#include "ui/GMBaseScene.h"

namespace {

template <class Scene>
GMBaseScene* newScene() {
  return Scene::create();
}

}  // namespace

// One line a screen. A game's table scene lives in its own folder (src/games/<game> or
// src/casino/<game>) and is registered here, for example:
//   #include "games/<game>/GMTableXyz.h"
//   GMSelectGame::setTableSceneCreator(5, newScene<GMTableXyz>);
void registerGames() {
  // The shared table list; Sexy DJ (99) and Blackjack (17) have none yet.
  for (int gameId : {9, 14, 4, 15, 37, 5, 13, 11, 10, 16}) GMSelectGame::setLobbyCreator(gameId, newScene<GMLobbyScene>);
  GMSelectGame::setTableSceneCreator(5, newScene<GMTienLenScene>);
  GMSelectGame::setTableSceneCreator(4, newScene<GMPhomScene>);
  GMSelectGame::setTableSceneCreator(14, newScene<GMMauBinhScene>);
  GMSelectGame::setTableSceneCreator(11, newScene<GMBaCayScene>);
  GMSelectGame::setTableBetHandOver(11, [](double bet) { GMBaCayScene::lmoneyTable = bet; });
}
