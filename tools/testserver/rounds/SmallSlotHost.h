#pragma once

#include <array>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tools/testserver/host/MiniSessions.h"

namespace testserver {

// The three-by-three slot on the mini-game link. "2510" joins (answered and, whenever the
// jackpots change, pushed with the six jackpots: main currency's bets 100, 1000, 10000, then the
// free currency's); "2530" spins: the lines and the room are checked, the account debited bet x
// lines in the room's currency, nine symbols drawn (or the grid a test set), the lines paid by
// the table below and the win credited, answered with "2520"; "2550" leaves.
class SmallSlotHost {
 public:
  using Grid = std::array<int, 9>;  // symbols 1..6, row-major from the top-left cell
  struct Win {
    std::vector<int> lines;  // the winning lines, ascending
    double amount = 0;
    bool jackpot = false;    // three 1s on a line: the room's jackpot is paid (once)
  };
  static constexpr int kBets[3] = {100, 1000, 10000};

  // What the chosen lines win on the grid at `bet` a line, with `jackpot` the room's pot: three
  // of a kind on a line pays 1: the jackpot, 2: 85, 3: 40, 4: 20, 5: 8, 6: 0.8 times the bet;
  // two 5s from the first reel 3 times, two 6s 0.4 times.
  static Win evaluate(const Grid& grid, const std::vector<int>& lines, int bet, double jackpot);
  // The rows (0 top, 1 middle, 2 bottom) of a line per reel, lines 1..20.
  static std::array<int, 3> payline(int line);

  SmallSlotHost(MiniSessions& sessions, unsigned seed = 1);
  ~SmallSlotHost();
  SmallSlotHost(const SmallSlotHost&) = delete;
  SmallSlotHost& operator=(const SmallSlotHost&) = delete;

  // The next spin lands on this grid.
  void setNextGrid(const Grid& grid);
  double jackpot(int room) const;

 private:
  std::optional<std::vector<Action>> join(int link);
  std::optional<std::vector<Action>> spin(int link, const wire::Message& message);
  std::string jackpotText() const;
  void pushJackpots();

  MiniSessions& sessions_;
  mutable std::mutex mutex_;
  std::mt19937 random_;
  std::optional<Grid> next_;
  std::array<double, 6> jackpots_{};
  std::set<int> joined_;
};

}  // namespace testserver
