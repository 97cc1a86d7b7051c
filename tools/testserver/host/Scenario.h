#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testserver {

// One thing a server does: write an envelope (or raw bytes), maybe in chosen chunks, then maybe
// close the link or change how it behaves from then on.
struct Action {
  double after = 0;                 // seconds after what triggered it
  std::vector<std::string> values;  // message values, one envelope in one frame
  std::string raw;                  // bytes written as they are, in place of a frame
  std::vector<size_t> chunks;       // split the write: these sizes, then the rest
  bool drop = false;                // close the link after the write
  std::optional<bool> silent;       // reply and push nothing from now on (or again)
  std::optional<bool> refuse;       // refuse new connects from now on (or accept again)
};

// How one server (the game server or the mini-game server) behaves.
struct ServerScenario {
  int port = 0;  // 0: any free port
  bool refuse = false;
  bool silent = false;
  std::vector<Action> onConnect;                        // run for every new link
  std::map<std::string, std::vector<Action>> replies;  // by the command id received
};

// A scenario file: {"game": {...}, "mini": {...}} (and the accounts, read by AccountBook), each server
//   {"port": 9933, "refuse": false, "silent": false,
//    "onConnect": [action...], "replies": {"1000": [action...], ...}}
// and each action
//   {"after": 1.5, "send": message | [message...], "raw": "hex bytes", "chunks": [2, 5],
//    "drop": true, "silent": true, "refuse": true}
// where a message is {"cmd": "1000", "status": 1, "fields": ["a", 2, ...]} or {"value": "..."}.
struct Scenario {
  std::map<std::string, ServerScenario> servers;

  static std::optional<Scenario> parse(const std::string& json, std::string& error);
  static std::optional<Scenario> load(const std::string& path, std::string& error);
};

// One action from its JSON form (the same as in a scenario file).
std::optional<Action> parseAction(const std::string& json, std::string& error);

}  // namespace testserver
