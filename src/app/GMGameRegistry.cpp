/*
 * Maps game numbers to the functions that create their lobby and table scenes. Some games also get
 * a bet hand-over, which stores the bet it is given in a static field of the game's buy-in popup
 * or scene. Only creators are stored here; no scene is built until GMSelectGame calls one.
 */
#include "app/GMGameRegistry.h"

#include "casino/baccarat/GameScene.h"
#include "casino/xocdia/GameScene.h"
#include "games/bacay/GMBaCayScene.h"
#include "games/lieng/GMLiengBuyIn.h"
#include "games/lieng/GMLiengScene.h"
#include "games/poker/PokerScene.h"
#include "games/poker/PopupBuyIn.h"
#include "games/xito/XiToScene.h"
#include "games/phom_maubinh/GMMauBinhScene.h"
#include "games/phom_maubinh/GMPhomScene.h"
#include "games/tienlen_sam/GMSamScene.h"
#include "games/tienlen_sam/GMTienLenScene.h"
#include "lobby/GMLobbyScene.h"
#include "lobby/GMSelectGame.h"
#include "ui/GMBaseScene.h"

namespace {

// Makes one plain function for each scene type, all with the same signature, so that create()
// functions returning different types can be registered alike.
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
  GMSelectGame::setTableSceneCreator(10, newScene<xocdia::GameScene>);
  GMSelectGame::setTableSceneCreator(15, newScene<PokerScene>);
  // Games 15 and 13 write the same static field, so it holds the bet of whichever was handed over
  // last.
  GMSelectGame::setBetHandOver(15, [](double bet) { PopupBuyIn::lMinMoney = bet; });
  GMSelectGame::setTableSceneCreator(13, newScene<XiToScene>);
  GMSelectGame::setBetHandOver(13, [](double bet) { PopupBuyIn::lMinMoney = bet; });
  GMSelectGame::setTableSceneCreator(37, newScene<GMSamScene>);
  GMSelectGame::setTableSceneCreator(9, newScene<GMLiengScene>);
  // The minimum here is twice the bet: a bet of 500 gives 1000.
  GMSelectGame::setBetHandOver(9, [](double bet) { GMLiengBuyIn::lminMoney = 2 * bet; });
  GMSelectGame::setTableSceneCreator(16, newScene<baccarat::GameScene>);
  GMSelectGame::setTableSceneCreator(11, newScene<GMBaCayScene>);
  // Stored as it is, not doubled as for game 9.
  GMSelectGame::setBetHandOver(11, [](double bet) { GMBaCayScene::lmoneyTable = bet; });
}
