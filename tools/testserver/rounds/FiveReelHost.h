#pragma once

// The five-reel slot on the game server: "2510" (user id, slot) answers the jackpot of each bet
// level, the slot and the book balance; "2530" (bet, currency, bet, lines, slot, level) takes
// bet x lines from the book in the currency named, draws fifteen symbols, pays them by the
// machine's table and answers "2520" (symbols, type, winning lines, win, balance, slot); "2550"
// leaves. A request before a sign-in, of another user or with a bet the machine has not is
// refused with a text. Thread-safe.

#include <deque>
#include <memory>
#include <mutex>
#include <random>
#include <vector>

#include "tools/testserver/accounts/AccountDesk.h"
#include "tools/testserver/rounds/FiveReelRules.h"
#include "tools/testserver/host/FrameServer.h"

namespace testserver {

class FiveReelHost {
 public:
  FiveReelHost(FrameServer& game, AccountDesk& desk, unsigned seed = 1);
  ~FiveReelHost();
  FiveReelHost(const FiveReelHost&) = delete;
  FiveReelHost& operator=(const FiveReelHost&) = delete;

  // Grids the next spins draw, before the seeded ones.
  void queueGrid(const fivereel::Grid& grid);
  // The jackpot of a bet level (0, 1, 2).
  double jackpot(int level) const;
  // The accounts that joined and have not left.
  std::vector<double> players() const;

  static constexpr int kBets[3] = {100, 1000, 10000};
  static constexpr double kJackpotBase[3] = {500000, 5000000, 50000000};

 private:
  struct State {
    mutable std::mutex mutex;
    std::mt19937 random;
    std::deque<fivereel::Grid> queued;
    std::array<double, 3> jackpots{kJackpotBase[0], kJackpotBase[1], kJackpotBase[2]};
    std::vector<double> players;
  };
  FrameServer& game_;
  std::shared_ptr<State> state_;
};

}  // namespace testserver
