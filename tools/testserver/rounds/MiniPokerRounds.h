#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tools/testserver/dealers/PokerHands.h"
#include "tools/testserver/host/RoundHost.h"

namespace testserver {

// The mini poker on the round host: six rooms (0..2 the main currency with bets 100, 1000,
// 10000; 3..5 the free one with 1000, 10000, 100000), each with a pot. "2440" with the six pots
// on joining a room and to every subscriber when they change, "2410" the pot of a room, and the
// spin "2400": the bet of the room off the account book (code 12 when the balance is short), a
// share of it into the room's pot, five cards dealt from a seeded shuffle, the hand's row (0 none,
// 1..8 the pay table, 9 the jackpot hand, which takes the pot) and its win into the book.
//
// In a scenario file, beside the round settings of "MINI_POKER":
//   {"pots": [500000, 5000000, 50000000, 5000000, 50000000, 500000000], "jackpot": "royalFlush"}
class MiniPokerRounds : public RoundHost::Game {
 public:
  static constexpr int kRooms = 6;
  static constexpr int kCodeShortBalance = 12;
  static constexpr int kPotSharePercent = 1;

  struct Settings {
    std::array<double, kRooms> pots = {500000, 5000000, 50000000, 5000000, 50000000, 500000000};
    PokerHands::Category jackpot = PokerHands::Category::RoyalFlush;
    static std::optional<Settings> parse(const std::string& scenarioJson, std::string& error);
  };

  MiniPokerRounds() = default;
  explicit MiniPokerRounds(Settings settings) : settings_(settings), pots_(settings.pots) {}

  std::string name() const override { return "MINI_POKER"; }
  int rooms() const override { return kRooms; }
  std::vector<std::string> commands() const override { return {"2400", "2410"}; }
  std::optional<std::vector<Action>> handle(RoundHost&, int link, const wire::Message&) override;
  void joined(RoundHost&, int link, int room) override;

  // The bet of a room, and what a row pays in it (the jackpot row pays the pot, not this).
  static int betOf(int room);
  static double winOf(int room, int row);
  const std::array<double, kRooms>& pots() const { return pots_; }

 private:
  std::string potsMessage() const;
  std::array<int, 5> deal(RoundHost& host);

  Settings settings_;
  std::array<double, kRooms> pots_ = Settings().pots;
};

}  // namespace testserver
