#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/testserver/host/RoundHost.h"

namespace testserver {

// Cao Thap on the round host: each account plays its own round. Ten rooms (stakes 1000, 10000,
// 50000, 100000, 500000 in the main currency, then the same in the free one), each with a pot
// that grows by a share of every stake, sent as "2016007" on joining and when they change.
// "2016004" takes the stake off the book and deals the first card of a seeded shuffle, with the
// prize (the stake) and the prizes of a right guess lower and higher (0 where no card can win);
// "2016003" deals the next card: -1 when the guess was wrong (the round ends, nothing paid), 2 when
// it brings the round's third ace (the room's pot joins the prize), else 1 with new quotes;
// "2016006" pays the prize into the book and ends the round, as does the clock after 120 s.
// A card is 0..51 = 4 x rank + suit, rank 0 the '2' .. 12 the ace; equal ranks lose.
//
// In a scenario file, beside the round settings of "CAO_THAP": {"pots": [ten numbers]}.
class CaoThapRounds : public RoundHost::Game {
 public:
  static constexpr int kRooms = 10;
  static constexpr int kRoundSeconds = 120;
  static constexpr int kPotSharePercent = 1;
  static constexpr int kStakes[5] = {1000, 10000, 50000, 100000, 500000};

  struct Settings {
    std::array<double, kRooms> pots = {512015, 5120150, 25600750, 51201500, 256007500,
                                       512015, 5120150, 25600750, 51201500, 256007500};
    static std::optional<Settings> parse(const std::string& scenarioJson, std::string& error);
  };

  CaoThapRounds() = default;
  explicit CaoThapRounds(Settings settings) : settings_(settings), pots_(settings.pots) {}

  std::string name() const override { return "CAO_THAP"; }
  int rooms() const override { return kRooms; }
  std::vector<std::string> commands() const override { return {"2016004", "2016003", "2016006"}; }
  std::optional<std::vector<Action>> handle(RoundHost&, int link, const wire::Message&) override;
  void joined(RoundHost&, int link, int room) override;
  void tick(RoundHost&) override;

  // What a right guess on the card pays with the current prize: 0 where no card can win.
  static double lowerQuote(int card, double prize);
  static double higherQuote(int card, double prize);

  struct Round {
    int room = 0;
    double stake = 0;
    int card = 0;
    double prize = 0;
    int aces = 0;
    int seconds = 0;
    std::vector<int> deck;
  };
  std::optional<Round> roundOf(double account) const;
  const std::array<double, kRooms>& pots() const { return pots_; }

 private:
  std::string potsMessage() const;
  void sendPots(RoundHost& host) const;
  void pay(RoundHost& host, double account, const Round& round);
  int draw(RoundHost& host, Round& round);

  Settings settings_;
  std::array<double, kRooms> pots_ = Settings().pots;
  std::map<double, Round> rounds_;  // by account id
};

}  // namespace testserver
