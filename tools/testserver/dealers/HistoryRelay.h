#pragma once

// The table-game history exchange: a newcomer (or a client's "3700") makes the table ask another
// seated client for the table's history with "3700", whose "3800" answer is passed on to the
// newcomer; a table without another seated client sends its own. Shared by the door-betting
// dealers.
#include <functional>
#include <string>
#include <vector>

#include "tools/testserver/host/TablePlugin.h"

namespace testserver {

// "c1,c2,...,-1": each code followed by ",", then the end mark.
std::string historyCodesText(const std::vector<int>& codes);

class HistoryRelay {
 public:
  // A newcomer's history: asked of another seated client, else the table's `own`; `then` runs
  // once the newcomer has it.
  void onJoin(TableContext& ctx, double newcomer, const std::vector<int>& own,
              std::function<void(TableContext&)> then = nullptr);
  // Handles "3700" and "3800"; false for any other command.
  bool onCommand(TableContext& ctx, double user, const wire::Message& message, const std::vector<int>& own);

 private:
  struct Asker {
    double user;
    std::function<void(TableContext&)> then;
  };
  std::vector<Asker> askers_;  // newcomers waiting for a relayed "3800"
};

}  // namespace testserver
