#pragma once

// The game selection screen and the process-wide game table: per game id its seat count, money
// rules, icon, lobby and table-scene creators and money-lock multiplier.
//
// Built so far: the game table and its lookups (the scene base switches to a table through them).
// The table-scene and lobby creators stay empty until those scenes exist, so every game reads as
// having no table yet; the screen itself comes with the lobby work.

#include <functional>
#include <string>

#include "ui/GMBaseScene.h"

// One row of the game table.
struct GMZoneInfo {
  int id;
  int seats;
  int min;   // minimum balance, as a multiple of the bet
  int max;   // maximum multiple copied into the lobby's table records
  std::string icon;  // frame of the "select_game" sheet
  std::function<GMBaseScene*()> lobbyCreator;      // null: no lobby
  std::function<GMBaseScene*()> tableSceneCreator;  // null: no table scene
  int lock;  // money-lock multiplier
};

inline constexpr int kSizeZone = 12;
extern GMZoneInfo kListZone[kSizeZone];

class GMSelectGame : public GMBaseScene {
 public:
  // A new table scene of the game, or null when the id is unknown or the game has no table scene.
  static GMBaseScene* GetGameByID(int id);
  static int GetkMinZoneByID(int id);
  static int GetkMaxZoneByID(int id);
  static int GetkSizeZoneByID(int id);
  static int getIndexOfZone(int id);
  static int GetNumberZone();
  // The lock of the signed-in user's current game; 99999 when it is not in the table.
  static int GetkLockCurrentZone();

  // Shown-once flags of one sign-in (cleared by the login scene).
  static inline bool dialogEventTaixiuShow = false;
  static inline bool dialogActiveShow = false;
};
