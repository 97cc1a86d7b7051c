#pragma once

#include <string>
#include <vector>

#include "tools/testserver/host/RoundHost.h"

namespace testserver {

// Bau Cua on the round host: six rooms (0..2 main currency "xeng", 3..5 free currency "xu") on
// one clock and one throw. "2300" on joining and to every subscriber when a round opens, "2340"
// every second with all players' totals per door (bots included), bets "2330" checked against
// the phase, the round and the account book; at the close "2340" closed, "2320" to each winner
// (each matching die pays the stake once, plus the stake back), then "2310" with the dice and
// the door that came up twice or three times.
class BauCuaRounds : public RoundHost::Game {
 public:
  static constexpr int kDoors = 6;
  static constexpr int kHistoryRounds = 20;
  // Door order of every six-value list: huou, bau, ga, ca, cua, tom.
  static constexpr int kDoorIds[kDoors] = {6, 1, 5, 4, 2, 3};

  std::string name() const override { return "BAU_CUA"; }
  int rooms() const override { return 6; }
  std::vector<std::string> commands() const override { return {"2330"}; }
  std::optional<std::vector<Action>> handle(RoundHost&, int link, const wire::Message&) override;
  void started(RoundHost&) override;
  void joined(RoundHost&, int link, int room) override;
  void opened(RoundHost&) override;
  void second(RoundHost&) override;
  void closed(RoundHost&, const std::vector<int>& dice) override;

  struct Bet {
    double account = 0;
    int room = 0;
    long long stakes[kDoors] = {0, 0, 0, 0, 0, 0};
  };
  const std::vector<Bet>& bets() const { return bets_; }
  // Door ids newest round first, each round third die first.
  const std::vector<int>& history() const { return history_; }
  // What a bet of `stake` on the door pays for the dice: the stake per matching die plus the
  // stake back; 0 when no die matches.
  static long long payout(long long stake, int doorId, const std::vector<int>& dice);
  // "id,2", "id,3" or "" for the dice.
  static std::string prizeType(const std::vector<int>& dice);

 private:
  std::string info(RoundHost&, int link, int room) const;
  std::string update(RoundHost&, int room) const;

  std::vector<Bet> bets_;
  std::vector<int> history_;
  long long totals_[6][kDoors] = {};
};

}  // namespace testserver
