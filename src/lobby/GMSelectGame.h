#pragma once

// The game selection screen and the process-wide game table: per game id its seat count, money
// rules, icon, lobby and table-scene creators and money-lock multiplier; and the per-game server
// list the sign-in service hands out.
//
// The creators are empty until src/app registers them at start-up (setLobbyCreator,
// setTableSceneCreator): each game plugs in from above, and nothing here includes a game. Until
// a game's table scene is registered GetGameByID gives null.

#include <functional>
#include <string>
#include <vector>

#include "lobby/GMSerVerLoginHttp.h"
#include "ui/GMBaseScene.h"

namespace engine::ui {
class ListView;
}
class GMClippingText;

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
  bool sitsDownToJoin;  // an occupied table is joined by sitting down ("1105"), else by entering it
  bool opensWithBuyIn;  // a new table is opened by the table scene after its buy-in, from the
                        // table value, instead of by the lobby
};

inline constexpr int kSizeZone = 12;
extern GMZoneInfo kListZone[kSizeZone];

class GMSelectGame : public GMBaseScene {
 public:
  static GMSelectGame* create();
  bool init() override;
  void onEnter() override;
  void onBackButtonKey() override;
  void runServerMess_Slide(const std::string& text) override;
  void onGMEventInviteMe(GMJsonMessage) override {}  // no invitations on this screen
  void registerGMEvent() override;

  void add2Game(int indexTop, int indexBottom);
  // Goes to the game of the row: to its lobby on the game's own server, or the coming-soon toast.
  void callbackGoGame(int index);
  void disPlaySystemMessage(const std::string& text);
  void showDialogWarningActive();
  void showDialogEventTaiXiu();
  void onGMEventAdvertiment(GMJsonMessage message);
  // The advertisement's text: the second field of its first part.
  static std::string parseAdvertisement(const std::string& body);

  engine::ui::ListView* getListGame() const { return listGame_; }
  GMClippingText* getSystemMessage() const { return systemMessage_; }

  // ---- the game table ---------------------------------------------------------------------------
  // A new table scene of the game, or null when the id is unknown or the game has no table scene.
  static GMBaseScene* GetGameByID(int id);
  static int GetkMinZoneByID(int id);
  static int GetkMaxZoneByID(int id);
  static int GetkSizeZoneByID(int id);
  static int getIndexOfZone(int id);
  static int GetNumberZone();
  // The lock of the signed-in user's current game; 99999 when it is not in the table.
  static int GetkLockCurrentZone();
  // Plugs a game's screens into its row; false (and nothing changes) for an id not in the table.
  // A null creator takes the screen out again.
  static bool setLobbyCreator(int gameId, std::function<GMBaseScene*()> creator);
  static bool setTableSceneCreator(int gameId, std::function<GMBaseScene*()> creator);
  // The row of the game, or null when the id is not in the table.
  static const GMZoneInfo* zoneOf(int id);
  // A game whose table scene needs the picked table's bet before it is made registers how to
  // take it; the lobby hands the bet over whenever a table is picked. Unknown ids do nothing.
  static void setTableBetHandOver(int gameId, std::function<void(double)> handOver);
  static void handOverTableBet(int gameId, double bet);

  // ---- the per-game servers ---------------------------------------------------------------------
  // In the order the sign-in service gave them; survives scene changes and sign-outs.
  static inline std::vector<GMSerVerLoginHttp> VecIDZone;
  // The saved form ("id#host#port" items joined by "$"); fewer than two items give nothing, and
  // an item of fewer than three parts is skipped.
  static std::vector<GMSerVerLoginHttp> parseListGame(const std::string& text);
  // The built-in list: every game on the loopback address, i.e. none open yet.
  static std::string defaultListGame();
  // The rows of the game table in the order the columns show them, two a column (-1: an empty
  // slot). The server list decides; a list shorter than the table is followed by the games it
  // does not name, whose tiles show but which are not open.
  static std::vector<int> gameSlots();
  // Where a game is played: its entry of the server list; null for a game the list leaves out.
  static const GMSerVerLoginHttp* serverOfGame(int id);

  // Shown-once flags of one sign-in (cleared by the login scene).
  static inline bool dialogEventTaixiuShow = false;
  static inline bool dialogActiveShow = false;

 protected:
  GMSelectGame() = default;

 private:
  bool built_ = false;
  engine::ui::ListView* listGame_ = nullptr;
  GMClippingText* systemMessage_ = nullptr;
};
