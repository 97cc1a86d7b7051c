#pragma once

#include <array>
#include <string>

namespace baccarat {

// One player at the table; a missing user reads as this default record.
struct User {
  double id = -1;
  std::string avatar;
  double money = 0;       // table money after the stakes now on the table
  double roundStake = 0;  // sum of the door bets of this round
  std::string name;
  std::array<double, 5> doorBets{};
};

}  // namespace baccarat
