/*
 * Ranks three-card hands as one comparable number and shares out the stakes by it. code tests the
 * strongest kinds first, and settle takes the codes as given, comparing them only among unfolded
 * players.
 */
#include "tools/testserver/dealers/LiengRules.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace testserver::lieng {

// Ids 1 and 14 both give 1, the ace; 13 and 26 give 13.
int numberOf(int id) { return (id - 1) % 13 + 1; }

int code(const Hand& hand) {
  std::array<int, 3> n{numberOf(hand[0]), numberOf(hand[1]), numberOf(hand[2])};
  // Once sorted, equal ends mean three of a kind, and a lowest card of 11 or more means all are
  // pictures.
  std::sort(n.begin(), n.end());
  auto rank = [](int number) { return number == 1 ? 14 : number; };
  if (n[0] == n[2]) return kSap + rank(n[0]);
  if (n[0] + 1 == n[1] && n[1] + 1 == n[2]) return kLieng + n[2];
  // The ace sorts low, so queen, king, ace appears as 1, 12, 13 and needs its own test.
  if (n[0] == 1 && n[1] == 12 && n[2] == 13) return kLieng + 14;
  if (n[0] >= 11) return kAnh;
  int sum = 0;
  // 7, 8 and a queen add up to 25 and score 5.
  for (int x : n) sum += std::min(x, 10);
  return sum % 10;
}

std::vector<std::pair<double, double>> settle(const std::vector<Stake>& stakes) {
  std::vector<std::pair<double, double>> changes;
  for (const Stake& s : stakes) changes.push_back({s.id, -s.total});
  std::set<double> levels;
  for (const Stake& s : stakes)
    if (s.total > 0) levels.insert(s.total);
  double below = 0;
  // Each distinct total closes a layer: 100, 300 and 300 give a layer of 300 for all three, then
  // one of 400 between the last two.
  for (double level : levels) {
    double layer = 0;
    for (const Stake& s : stakes) layer += std::min(s.total, level) - std::min(s.total, below);
    int best = -1;
    for (const Stake& s : stakes)
      if (!s.folded && s.total >= level) best = std::max(best, s.code);
    std::vector<size_t> winners;
    for (size_t i = 0; i < stakes.size(); ++i)
      if (!stakes[i].folded && stakes[i].total >= level && stakes[i].code == best) winners.push_back(i);
    if (winners.empty()) {
      // Everybody who reached this layer folded: it goes back to the unfolded who reached the
      // layer below (or, with nobody, to whoever put it in).
      for (size_t i = 0; i < stakes.size(); ++i)
        changes[i].second += std::min(stakes[i].total, level) - std::min(stakes[i].total, below);
    } else {
      const double share = std::floor(layer / static_cast<double>(winners.size()));
      for (size_t i : winners) changes[i].second += share;
      // The first winner takes the remainder, so no chip is lost: 301 between two gives 151 and
      // 150.
      changes[winners.front()].second += layer - share * static_cast<double>(winners.size());
    }
    below = level;
  }
  return changes;
}

}  // namespace testserver::lieng
