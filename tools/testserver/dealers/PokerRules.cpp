/*
 * Ranks hold'em hands and divides the money of a hand. bestOf runs the five-card choices through
 * evaluate5, whose packed value lets hands be compared as plain integers. buildPots slices the
 * players' totals into layers, and payPots gives each pot to the highest values among its eligible
 * ids. The functions keep no state; the caller carries pots and values from one to the next.
 */
#include "tools/testserver/dealers/PokerRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace testserver::poker {

namespace {

int rankOf(int id) {
  const int n = (id - 1) % 13 + 1;
  return n == 1 ? 14 : n;  // the ace plays high, and low in the wheel
}
int suitOf(int id) { return (id - 1) / 13; }

// Category 0..8 in the top bits, then up to five ranks of 4 bits each.
uint32_t pack(int category, const std::vector<int>& ranks) {
  // The category outweighs the ranks, and earlier ranks outweigh later ones. A pair of kings with
  // A, 5, 3 gives 0x1DE530, the missing fifth rank counting as 0.
  uint32_t v = static_cast<uint32_t>(category) << 20;
  for (size_t i = 0; i < 5; ++i) v |= static_cast<uint32_t>(i < ranks.size() ? ranks[i] : 0) << (16 - 4 * i);
  return v;
}

int codeOf(int category, int high) {
  // Codes 6 and 11 are left out because they belong to the ace-high straight and straight flush; a
  // wheel arrives with high 5 and keeps 5 or 10.
  static const int kCodes[] = {1, 2, 3, 4, 5, 7, 8, 9, 10};
  if (category == 4 && high == 14) return 6;
  if (category == 8 && high == 14) return 11;
  return kCodes[category];
}

}  // namespace

HandValue evaluate5(const std::vector<int>& cards) {
  HandValue h;
  // Any other number of cards leaves value 0, code 0 and an empty best.
  if (cards.size() != 5) return h;
  std::map<int, int> counts;
  bool flush = true;
  for (int id : cards) {
    ++counts[rankOf(id)];
    flush = flush && suitOf(id) == suitOf(cards[0]);
  }
  // Ranks by count, then by rank, both high first.
  std::vector<std::pair<int, int>> groups;
  for (const auto& [rank, count] : counts) groups.push_back({count, rank});
  // Reverse iterators sort descending, so 8-8-8-K-K lists the eight before the king, and five
  // distinct ranks run high to low as the straight test needs.
  std::sort(groups.rbegin(), groups.rend());
  std::vector<int> ranks;
  for (const auto& [count, rank] : groups) ranks.push_back(rank);

  int straightHigh = 0;
  if (counts.size() == 5) {
    if (ranks[0] - ranks[4] == 4) straightHigh = ranks[0];
    if (ranks == std::vector<int>{14, 5, 4, 3, 2}) straightHigh = 5;  // the wheel
  }
  int category = 0;
  if (straightHigh && flush) {
    category = 8;
  } else if (groups[0].first == 4) {
    category = 7;
  } else if (groups[0].first == 3 && groups[1].first == 2) {
    category = 6;
  } else if (flush) {
    category = 5;
  } else if (straightHigh) {
    category = 4;
  } else if (groups[0].first == 3) {
    category = 3;
  } else if (groups[0].first == 2 && groups[1].first == 2) {
    category = 2;
  } else if (groups[0].first == 2) {
    category = 1;
  }
  // Only the high card decides a straight; with all its ranks packed, the wheel would compare by
  // its ace and beat a king-high straight.
  if (straightHigh) ranks = {straightHigh};
  h.value = pack(category, ranks);
  h.code = codeOf(category, straightHigh ? straightHigh : ranks[0]);
  h.best = cards;
  return h;
}

HandValue bestOf(const std::vector<int>& cards) {
  const int n = static_cast<int>(cards.size());
  if (n <= 5) return evaluate5(cards);
  HandValue best;
  // Every way of leaving out n - 5 cards.
  for (int mask = 0; mask < (1 << n); ++mask) {
    if (__builtin_popcount(static_cast<unsigned>(mask)) != 5) continue;
    std::vector<int> five;
    for (int i = 0; i < n; ++i)
      if (mask & (1 << i)) five.push_back(cards[i]);
    HandValue h = evaluate5(five);
    // An empty best marks that nothing was kept yet; on equal values the earlier choice stays.
    if (best.best.empty() || h.value > best.value) best = std::move(h);
  }
  return best;
}

Pots buildPots(const std::vector<Stake>& stakes) {
  Pots out;
  std::vector<double> levels;
  for (const Stake& s : stakes)
    if (s.total > 0) levels.push_back(s.total);
  std::sort(levels.begin(), levels.end());
  levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
  double below = 0;
  // Totals of 100, 300 and 500 make three layers: 100 from three players is 300, the next 200 from
  // two is 400, and the last 200 has a single payer and goes back to him.
  for (double level : levels) {
    Pot pot;
    int payers = 0;
    double payer = 0;
    for (const Stake& s : stakes) {
      const double part = std::min(s.total, level) - std::min(s.total, below);
      if (part <= 0) continue;
      pot.amount += part;
      ++payers;
      payer = s.id;
      if (!s.folded) pot.eligible.push_back(s.id);
    }
    below = level;
    if (pot.amount <= 0) continue;
    if (payers == 1) {
      // Nobody matched this much: it was never at stake.
      out.returnedTo = payer;
      out.returned += pot.amount;
      continue;
    }
    // A layer whose every payer folded, or that the same players may win, joins the pot below.
    if (!out.pots.empty() && (pot.eligible.empty() || pot.eligible == out.pots.back().eligible)) {
      // A folded 50 beside two totals of 200 makes layers of 150 and 300 with the same two
      // eligible, kept as one pot of 450.
      out.pots.back().amount += pot.amount;
      continue;
    }
    out.pots.push_back(std::move(pot));
  }
  return out;
}

std::vector<Payout> payPots(const std::vector<Pot>& pots, const std::vector<std::pair<double, uint32_t>>& values,
                            const std::vector<double>& order) {
  std::vector<Payout> out;
  // Finds or appends the player's entry. An append may move the vector, so the reference is good
  // only until the next call.
  auto entry = [&](double id) -> Payout& {
    for (Payout& p : out)
      if (p.id == id) return p;
    out.push_back({id, 0, {}});
    return out.back();
  };
  auto valueOf = [&](double id) -> const uint32_t* {
    for (const auto& [player, value] : values)
      if (player == id) return &value;
    return nullptr;
  };
  for (size_t i = 0; i < pots.size(); ++i) {
    const Pot& pot = pots[i];
    uint32_t top = 0;
    // Tells "no hand seen yet" from a top value of 0.
    bool any = false;
    for (double id : pot.eligible)
      if (const uint32_t* v = valueOf(id); v && (!any || *v > top)) top = *v, any = true;
    if (!any) continue;
    std::vector<double> winners;
    for (double id : order)
      if (std::find(pot.eligible.begin(), pot.eligible.end(), id) != pot.eligible.end())
        if (const uint32_t* v = valueOf(id); v && *v == top) winners.push_back(id);
    // Anyone eligible missing from the order still shares, after those in it.
    for (double id : pot.eligible)
      if (std::find(winners.begin(), winners.end(), id) == winners.end())
        if (const uint32_t* v = valueOf(id); v && *v == top) winners.push_back(id);
    // A pot of 101 between three winners gives 33 each with 2 odd chips, so they take 34, 34 and
    // 33 in the winners' order.
    const double share = std::floor(pot.amount / static_cast<double>(winners.size()));
    double odd = pot.amount - share * static_cast<double>(winners.size());
    for (double id : winners) {
      Payout& p = entry(id);
      p.amount += share + (odd >= 1 ? 1 : 0);
      if (odd >= 1) odd -= 1;
      p.pots.push_back(static_cast<int>(i));
    }
  }
  return out;
}

}  // namespace testserver::poker
