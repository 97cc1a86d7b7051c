#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tools/testserver/accounts/PageStore.h"
#include "tools/testserver/host/RoundHost.h"

namespace testserver {

// Tai Xiu on the round host: rooms 0 (Au) and 1 (Xu) on one clock and one throw, the round id
// being the session number of both. "2100" on joining (and to every subscriber when a round
// opens), "2140" every second, bets "2130" checked against the phase and the account book, at
// the close "2140" closed and "2110", and at the pay "2120" (twice the stake) to each winner. The
// player's own history and the round details are pages it writes into the page store.
class TaiXiuRounds : public RoundHost::Game {
 public:
  static constexpr int kHistorySent = 130;  // rounds a session info carries at most

  explicit TaiXiuRounds(std::shared_ptr<PageStore> pages = nullptr);
  ~TaiXiuRounds() override;

  std::string name() const override { return "TAI_XUU"; }
  std::vector<std::string> commands() const override { return {"2130"}; }
  std::optional<std::vector<Action>> handle(RoundHost&, int link, const wire::Message&) override;
  void started(RoundHost&) override;
  void joined(RoundHost&, int link, int room) override;
  void opened(RoundHost&) override;
  void second(RoundHost&) override;
  void closed(RoundHost&, const std::vector<int>& dice) override;
  void paid(RoundHost&) override;
  std::string eventFor(RoundHost&, double accountId) override;

  struct Past {
    int id = 0;
    int dice[3] = {0, 0, 0};
    int total() const { return dice[0] + dice[1] + dice[2]; }
    bool tai() const { return total() > 10; }
  };
  struct Bet {
    double account = 0;
    int room = 0;
    int side = 0;  // 1 Tai, 0 Xiu
    double amount = 0;
    bool event = false;
    std::string time;
  };
  // Readers for tests, under the host's lock.
  const std::vector<Past>& history() const { return history_; }
  const std::vector<Bet>& bets() const { return bets_; }
  double total(int room, int side) const { return totals_[room][side ? 1 : 0]; }

 private:
  std::string info(RoundHost&, int link, int room) const;
  std::string update(RoundHost&, int room) const;
  void addBotStakes(RoundHost&);
  void writePages(RoundHost&);

  std::shared_ptr<PageStore> pages_;
  std::vector<Past> history_;  // oldest first
  std::vector<Bet> bets_;      // of the round being played
  double totals_[2][2] = {{0, 0}, {0, 0}};
  std::set<double> players_[2][2];
  int botPlayers_[2][2] = {{0, 0}, {0, 0}};
  std::set<double> eventTaken_;
  // Pages: every settled bet of an account in a currency, and the details of each round.
  struct Settled {
    Bet bet;
    int round = 0;
    int result = 0;
    double prize = 0;
  };
  std::map<double, std::vector<Settled>> settled_;
  std::map<int, std::string> details_;
  std::vector<int> lastDice_;
};

}  // namespace testserver
