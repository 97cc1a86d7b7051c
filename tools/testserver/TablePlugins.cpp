#include "tools/testserver/BaccaratDealer.h"
#include "tools/testserver/TableHost.h"

namespace testserver {

// One line per card game's dealer, e.g.
//   host.addGame(5, [](const GameConfig& c) { return std::make_unique<TienLenDealer>(c); });
void addDefaultTablePlugins(TableHost& host) {
  host.addGame(16, [](const GameConfig& c) { return std::make_unique<BaccaratDealer>(c); });
}

}  // namespace testserver
