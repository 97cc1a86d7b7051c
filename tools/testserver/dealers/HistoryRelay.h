#pragma once

// The table-game history exchange: a client's "3700" asks a seated client for the table's
// history, whose "3800" answer is passed on to the asker; a table without another seated user
// answers with its own. Shared by the door-betting dealers.
#include <string>
#include <vector>

#include "tools/testserver/host/TablePlugin.h"

namespace testserver {

// "c1,c2,...,-1": each code followed by ",", then the end mark.
std::string historyCodesText(const std::vector<int>& codes);

class HistoryRelay {
 public:
  // Handles "3700" and "3800"; false for any other command.
  bool onCommand(TableContext& ctx, double user, const wire::Message& message, const std::vector<int>& own);

 private:
  std::vector<double> askers_;  // newcomers waiting for a relayed "3800"
};

}  // namespace testserver
