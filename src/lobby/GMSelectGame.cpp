#include "lobby/GMSelectGame.h"

#include "core/GMCommon.h"

// Filled once before the first scene, in this order. The last two rows have icons but no scenes.
GMZoneInfo kListZone[kSizeZone] = {
    {9, 9, 2, 999999, "sg_lieng.png", nullptr, nullptr, 0},
    {14, 4, 10, 999999, "sg_maubinh.png", nullptr, nullptr, 50},
    {4, 4, 10, 999999, "sg_phom.png", nullptr, nullptr, 20},
    {15, 9, 25, 50, "sg_poker.png", nullptr, nullptr, 0},
    {37, 4, 10, 999999, "sg_sam.png", nullptr, nullptr, 45},
    {5, 4, 10, 999999, "sg_tienlenmn.png", nullptr, nullptr, 26},
    {13, 5, 25, 50, "sg_xito.png", nullptr, nullptr, 0},
    {11, 9, 1, 999999, "sg_bacay.png", nullptr, nullptr, 99999},
    {10, 30, 1, 999999, "sg_xocdia.png", nullptr, nullptr, 140},
    {16, 6, 1, 999999, "sg_baccarat.png", nullptr, nullptr, 100},
    {99, 6, 1, 999999, "sg_sexy_dj.png", nullptr, nullptr, 99999},
    {17, 6, 1, 999999, "sg_blackjack.png", nullptr, nullptr, 99999},
};

int GMSelectGame::getIndexOfZone(int id) {
  for (int i = 0; i < kSizeZone; ++i) {
    if (kListZone[i].id == id) return i;
  }
  return -1;
}

GMBaseScene* GMSelectGame::GetGameByID(int id) {
  const int index = getIndexOfZone(id);
  if (index < 0 || !kListZone[index].tableSceneCreator) return nullptr;
  return kListZone[index].tableSceneCreator();
}

int GMSelectGame::GetkMinZoneByID(int id) {
  const int index = getIndexOfZone(id);
  return index < 0 ? 0 : kListZone[index].min;
}

int GMSelectGame::GetkMaxZoneByID(int id) {
  const int index = getIndexOfZone(id);
  return index < 0 ? 0 : kListZone[index].max;
}

int GMSelectGame::GetkSizeZoneByID(int id) {
  const int index = getIndexOfZone(id);
  return index < 0 ? 0 : kListZone[index].seats;
}

int GMSelectGame::GetNumberZone() { return kSizeZone; }

int GMSelectGame::GetkLockCurrentZone() {
  const int index = getIndexOfZone(GMCommon::getInstance()->meData.gameId);
  return index < 0 ? 99999 : kListZone[index].lock;
}
