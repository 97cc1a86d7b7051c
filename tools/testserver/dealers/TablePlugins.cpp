/*
 * Fills the table host with its default card games by giving it, for each game number, a factory
 * that builds that game's dealer from a config. Each factory returns a new dealer in a unique_ptr,
 * so ownership passes to the caller and no dealer is shared through this code.
 */
#include "tools/testserver/host/TableHost.h"

#include <memory>

#include "tools/testserver/dealers/BaCayDealer.h"
#include "tools/testserver/dealers/BaccaratDealer.h"
#include "tools/testserver/dealers/LiengDealer.h"
#include "tools/testserver/dealers/MauBinhDealer.h"
#include "tools/testserver/dealers/PhomDealer.h"
#include "tools/testserver/dealers/PokerDealer.h"
#include "tools/testserver/dealers/SamDealer.h"
#include "tools/testserver/dealers/TienLenDealer.h"
#include "tools/testserver/dealers/XiToDealer.h"
#include "tools/testserver/dealers/XocDiaDealer.h"

namespace testserver {

// One line per card game's dealer.
void addDefaultTablePlugins(TableHost& host) {
  // The lambda captures nothing and gets the config as an argument, so it stays usable after this
  // function returns. The number is the key a game is registered under, so each entry needs its
  // own.
  host.addGame(5, [](const GameConfig& c) { return std::make_unique<TienLenDealer>(c); });
  host.addGame(14, [](const GameConfig& c) { return std::make_unique<MauBinhDealer>(c); });
  host.addGame(16, [](const GameConfig& c) { return std::make_unique<BaccaratDealer>(c); });
  host.addGame(11, [](const GameConfig& c) { return std::make_unique<BaCayDealer>(c); });
  host.addGame(4, [](const GameConfig& c) { return std::make_unique<PhomDealer>(c); });
  host.addGame(10, [](const GameConfig& c) { return std::make_unique<XocDiaDealer>(c); });
  host.addGame(15, [](const GameConfig& c) { return std::make_unique<PokerDealer>(c); });
  host.addGame(13, [](const GameConfig& c) { return std::make_unique<XiToDealer>(c); });
  host.addGame(37, [](const GameConfig& c) { return std::make_unique<SamDealer>(c); });
  host.addGame(9, [](const GameConfig& c) { return std::make_unique<LiengDealer>(c); });
}

}  // namespace testserver
