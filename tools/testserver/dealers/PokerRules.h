#pragma once

// The local game server's own hold'em rules, apart from the client: the five-card evaluator and
// the best five of seven, the hand-type codes the tables show, main and side pots from what each
// player put in, and who takes each pot. The Xi To dealer ranks its hands with the same code.
// Card ids 1..52: number (id - 1) % 13 + 1 (1 the ace), suit (id - 1) / 13.

#include <cstdint>
#include <vector>

namespace testserver::poker {

// A hand's strength: a higher value is a better hand; equal values tie.
struct HandValue {
  uint32_t value = 0;
  int code = 0;            // 1..11, the table's hand type
  std::vector<int> best;   // the five card ids that make it
};

// The one written mapping of categories to codes: high card 1, pair 2, two pairs 3, three of a
// kind 4, straight 5, ace-high straight 6, flush 7, full house 8, four of a kind 9, straight
// flush 10, royal flush 11.
HandValue evaluate5(const std::vector<int>& cards);
// The best five of five to seven cards.
HandValue bestOf(const std::vector<int>& cards);

// One player's part of the money of a hand.
struct Stake {
  double id = 0;
  double total = 0;     // put in during the whole hand
  bool folded = false;  // his chips stay in, he wins nothing
};

struct Pot {
  double amount = 0;
  std::vector<double> eligible;  // in the stakes' order
};

// The main pot first, then the side pots, each one layer of the totals; only non-empty pots.
// A layer only one player put in is not a pot: it goes back to him (`returned`).
struct Pots {
  std::vector<Pot> pots;
  double returnedTo = 0;
  double returned = 0;
};
Pots buildPots(const std::vector<Stake>& stakes);

// Each pot to the best eligible hands; a tie splits it with the odd chips, one by one, to the
// winners in `order` (the players from the first left of the dealer round to the dealer).
// `values` holds each player's hand value (players without one never win). The result: what
// each player takes, and for each player the indexes of the pots he won a share of.
struct Payout {
  double id = 0;
  double amount = 0;
  std::vector<int> pots;
};
std::vector<Payout> payPots(const std::vector<Pot>& pots, const std::vector<std::pair<double, uint32_t>>& values,
                            const std::vector<double>& order);

}  // namespace testserver::poker
