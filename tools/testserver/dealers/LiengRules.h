#pragma once

// The rules of Lieng as the stand-in server plays them. Card ids 1..52: number (id - 1) % 13 + 1
// (1 ace, 11 jack, 12 queen, 13 king), suit block (id - 1) / 13.
//
// Written rules, strongest first; a hand's code is what the client shows (0-9 points, 10-99
// ảnh, 100-9999 liêng, 10000 up sáp); the higher code wins and equal codes split the pot:
// - Sáp, three of a kind: 10000 + the rank (2 lowest, ace highest: 14).
// - Liêng, three numbers in a row in any suits; the ace ends A-2-3 low and Q-K-A high, K-A-2
//   is no row: 100 + the rank of the top card (A-2-3 is 103, Q-K-A 114).
// - Ảnh, three face cards (jacks, queens, kings) that are neither of the above: 10, all equal.
// - Otherwise points: the sum of the card values modulo 10, an ace 1 and a face card 10.
//
// Betting: everyone antes the table bet; the players act in turn from the first; a raise puts in
// what the player has to match plus the raise; a call puts in what he has to match (a yield
// while that is 0); anyone who cannot pay in full goes all in with what he has. The betting
// ends when one player is left unfolded, or when every unfolded player who is not all in has
// acted since the last raise and matched the largest bet. The pots are settled in layers: each
// layer of the contributions goes to the best unfolded hands that reached it.

#include <array>
#include <utility>
#include <vector>

namespace testserver::lieng {

using Hand = std::array<int, 3>;

inline constexpr int kSap = 10000;
inline constexpr int kLieng = 100;
inline constexpr int kAnh = 10;

int numberOf(int id);
int code(const Hand& hand);

// One player's contribution to the pots.
struct Stake {
  double id = 0;
  double total = 0;  // all he put in this game, the ante included
  bool folded = false;
  int code = 0;
};

// Each player's money change, in the stakes' order; sums to zero. A split share that does not
// divide into whole amounts leaves its remainder with the first winner in the order.
std::vector<std::pair<double, double>> settle(const std::vector<Stake>& stakes);

}  // namespace testserver::lieng
