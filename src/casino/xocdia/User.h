#pragma once

#include <array>
#include <string>

namespace xocdia {

// One player at the table; a missing user reads as this default record.
struct User {
  double id = -1;
  std::string avatar;
  double money = 0;         // table money after the stakes now on the table
  double totalStake = 0;    // sum of the six door bets of this round
  double boughtMoney = 0;   // paid this round for the side the host sold
  std::string name;
  std::array<double, 6> doorBets{};
  double returnedMoney = 0;  // mine only: the stake given back on the returned door
};

}  // namespace xocdia
