#include "tools/testserver/rounds/SmallSlotHost.h"

#include <gtest/gtest.h>

namespace {

using testserver::SmallSlotHost;

TEST(SmallSlotHost, LinesPayByTheTable) {
  const struct {
    const char* name;
    SmallSlotHost::Grid grid;
    std::vector<int> lines;
    std::vector<int> won;
    double amount;
    bool jackpot;
  } cases[] = {
      {"three 2s on the middle row", {3, 4, 5, 2, 2, 2, 6, 4, 3}, {1, 2, 3}, {2}, 85000, false},
      {"the same grid, middle row not played", {3, 4, 5, 2, 2, 2, 6, 4, 3}, {1, 3}, {}, 0, false},
      {"three 6s on line 4 (T B T)", {6, 1, 6, 2, 3, 4, 5, 6, 2}, {4}, {4}, 800, false},
      {"two 5s from the first reel on the top row", {5, 5, 3, 1, 2, 3, 4, 6, 1}, {1}, {1}, 3000, false},
      {"two 6s on the bottom row", {1, 2, 3, 4, 1, 2, 6, 6, 5}, {3}, {3}, 400, false},
      {"two 5s not from the first reel pay nothing", {3, 5, 5, 1, 2, 3, 4, 6, 1}, {1}, {}, 0, false},
      {"three 1s: the jackpot, with another line", {1, 1, 1, 4, 4, 4, 2, 3, 5}, {1, 2}, {1, 2}, 20000 + 500000, true},
      {"lines outside 1..20 pay nothing", {2, 2, 2, 2, 2, 2, 2, 2, 2}, {0, 21}, {}, 0, false},
  };
  for (const auto& c : cases) {
    auto win = SmallSlotHost::evaluate(c.grid, c.lines, 1000, 500000);
    EXPECT_EQ(win.lines, c.won) << c.name;
    EXPECT_DOUBLE_EQ(win.amount, c.amount) << c.name;
    EXPECT_EQ(win.jackpot, c.jackpot) << c.name;
  }
}

}  // namespace
