#pragma once

#include <optional>
#include <string>
#include <vector>

namespace testserver {

// The "tables" section of a scenario file: what the table host serves.
//   "tables": {
//     "bots": [{"id": 9001, "name": "Bot Lan", "money": 2000000, "avatar": "4",
//               "think": 1.5, "resetPause": 4.5}],
//     "free": [9010],                       bots listed by "1212" and accepting invitations
//     "games": [{"game": 5, "seats": 4, "seed": 17,
//                "rooms": [{"type": 1, "bet": 1000, "realMoney": true,
//                           "tables": [[9001, 9002]],   bot tables open from the start
//                           "joinNew": [9003, 9004]}],  bots that sit at a player's new table
//                ...the game's own members: "hands" (scripted hands) and the like}],
//     "invitations": [{"after": 3, "from": 9001, "user": "tester"}]  sent after a login
//   }
// A game without "seed" draws one at start (printed with each deal). A bot sits at one table
// at a time; "user" may be left out to invite whoever signs in.
struct BotConfig {
  double id = 0;
  std::string name;
  double money = 0;
  std::string avatar = "0";
  double think = 1.0;
  double resetPause = 4.5;
};

struct RoomConfig {
  int type = 0;
  double bet = 0;
  bool realMoney = true;
  std::vector<std::vector<double>> tables;
  std::vector<double> joinNew;
};

struct GameTablesConfig {
  int gameId = 0;
  int seats = 0;  // 0: the plug-in's own number
  std::optional<unsigned> seed;
  std::vector<RoomConfig> rooms;
  std::string json;  // the whole entry, for the plug-in
};

struct ScriptedInvitation {
  double after = 0;
  double from = 0;
  std::string user;
};

struct TableScenario {
  std::vector<BotConfig> bots;
  std::vector<double> free;
  std::vector<GameTablesConfig> games;
  std::vector<ScriptedInvitation> invitations;

  const BotConfig* bot(double id) const;
  // The section of a whole scenario file (empty when it has none).
  static std::optional<TableScenario> parse(const std::string& scenarioJson, std::string& error);
};

}  // namespace testserver
