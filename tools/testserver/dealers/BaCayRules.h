#pragma once

// The rules of Ba Cay as the stand-in server plays them. Card ids 1..52: number (id - 1) % 13 + 1
// (1 ace, 11 jack, 12 queen, 13 king), suit block (id - 1) / 13 (0 spades, 1 clubs, 2 diamonds,
// 3 hearts).
//
// Written rules:
// - A hand of three scores the sum of its card values modulo 10, an ace counting 1 and a jack,
//   queen or king 10; a sum ending in 0 scores 10. Points run 1..10.
// - Specials outrank every point total: 13 "vây", three face cards (jacks, queens, kings) that
//   are not all of one number; 12 "sáp", three of a kind; 11 "át trò", the ace of diamonds with
//   two face cards.
// - A player beats the banker only with a strictly higher score: the banker takes ties.
// - A back (ke cua) on a player wins or loses with that player against the banker, against
//   the banker.
// - A side bet (danh bien) goes to the higher of its two players; a tie moves nothing.
// - The chicken pot goes to the highest score among those who paid in, the first of them in
//   the hand's order on a tie.
// - The bank passes to the player with sáp or better who beats the banker (the first in the
//   hand's order); otherwise the banker keeps it.

#include <array>
#include <utility>
#include <vector>

namespace testserver::bacay {

using Hand = std::array<int, 3>;

inline constexpr int kVay = 13;
inline constexpr int kSap = 12;
inline constexpr int kAtTro = 11;
inline constexpr int kAceOfDiamonds = 27;

int numberOf(int id);
int score(const Hand& hand);

struct SideBet {
  double from = 0;  // the backer, or the offering player
  double to = 0;    // the backed player, or the answering one
  double amount = 0;
};

struct HandPlay {
  double banker = 0;
  // Everybody dealt in, the banker among them, in the hand's order, with his cards.
  std::vector<std::pair<double, Hand>> hands;
  std::vector<std::pair<double, double>> stakes;  // a player's stake against the banker
  std::vector<SideBet> backs;                     // ke cua
  std::vector<SideBet> sideBets;                  // danh bien, agreed
  std::vector<double> potPayers;                  // chicken pot, one table bet each
  double tableBet = 0;
};

struct Settlement {
  // Each user's money change over the hand, pot included, in the hands' order. Sums to zero.
  std::vector<std::pair<double, double>> changes;
  double potWinner = 0;  // 0: nobody paid in
  double newBanker = 0;
};

Settlement settle(const HandPlay& play);

}  // namespace testserver::bacay
