#pragma once

#include <string>

// One player who is online and at no table, offered in the invitation list.
struct GMUserFreeData {
  double userId = 0;
  std::string name;
  double money = 0;
};
