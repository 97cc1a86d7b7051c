#pragma once

#include <string>

// One ranked row: a player and the amount the list is ranked by.
struct GM_RANK_DATA {
  double id = 0;
  std::string name;
  double value = 0;
};
