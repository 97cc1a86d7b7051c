/*
 * Scores three-card hands and turns all bets of a hand into one net change per player. settle
 * scores every hand first, then books stakes, backs, side bets and pot through one transfer step
 * that credits one player and debits another, so the changes sum to zero.
 */
#include "tools/testserver/dealers/BaCayRules.h"

#include <algorithm>
#include <map>

namespace testserver::bacay {

// Shifting by one before and after the modulo keeps kings at 13 instead of 0: id 26 gives 25 % 13
// + 1 = 13 and id 27 gives 1.
int numberOf(int id) { return (id - 1) % 13 + 1; }

int score(const Hand& hand) {
  std::array<int, 3> n{numberOf(hand[0]), numberOf(hand[1]), numberOf(hand[2])};
  auto face = [](int number) { return number >= 11; };
  const bool allFaces = face(n[0]) && face(n[1]) && face(n[2]);
  const bool threeOfAKind = n[0] == n[1] && n[1] == n[2];
  // Tested before the faces, so three jacks score 12 and not 13.
  if (threeOfAKind) return kSap;
  if (allFaces) return kVay;
  // Counts the card id, not the number: the ace of spades with two kings is no special and scores
  // 21 % 10 = 1.
  const int aces = static_cast<int>(std::count(hand.begin(), hand.end(), kAceOfDiamonds));
  const int faces = static_cast<int>(std::count_if(n.begin(), n.end(), face));
  if (aces == 1 && faces == 2) return kAtTro;
  int sum = 0;
  for (int v : n) sum += std::min(v, 10);
  return sum % 10 == 0 ? 10 : sum % 10;
}

Settlement settle(const HandPlay& play) {
  std::map<double, int> scores;
  std::map<double, double> delta;
  for (const auto& [id, hand] : play.hands) {
    scores[id] = score(hand);
    delta[id] = 0;
  }
  // Someone without cards scores 0, below any dealt hand.
  auto scoreOf = [&](double id) { return scores.count(id) ? scores[id] : 0; };
  const int bankerScore = scoreOf(play.banker);
  auto beatsBanker = [&](double id) { return scoreOf(id) > bankerScore; };
  auto move = [&](double winner, double loser, double amount) {
    delta[winner] += amount;
    delta[loser] -= amount;
  };
  for (const auto& [id, stake] : play.stakes) {
    if (id == play.banker) continue;
    beatsBanker(id) ? move(id, play.banker, stake) : move(play.banker, id, stake);
  }
  for (const auto& b : play.backs) beatsBanker(b.to) ? move(b.from, play.banker, b.amount) : move(play.banker, b.from, b.amount);
  for (const auto& s : play.sideBets) {
    if (scoreOf(s.from) > scoreOf(s.to)) move(s.from, s.to, s.amount);
    else if (scoreOf(s.to) > scoreOf(s.from)) move(s.to, s.from, s.amount);
  }
  Settlement out;
  if (!play.potPayers.empty()) {
    double best = 0;
    int bestScore = -1;
    for (const auto& [id, hand] : play.hands) {
      if (std::find(play.potPayers.begin(), play.potPayers.end(), id) == play.potPayers.end()) continue;
      if (scoreOf(id) > bestScore) {
        bestScore = scoreOf(id);
        best = id;
      }
    }
    if (best == 0) best = play.potPayers.front();
    out.potWinner = best;
    // The winner also pays himself, which cancels out: with three payers at 100 he nets 200.
    for (double payer : play.potPayers) move(best, payer, play.tableBet);
  }
  out.newBanker = play.banker;
  for (const auto& [id, hand] : play.hands)
    if (id != play.banker && scoreOf(id) >= kSap && beatsBanker(id)) {
      out.newBanker = id;
      break;
    }
  for (const auto& [id, hand] : play.hands) {
    out.changes.emplace_back(id, delta[id]);
    delta.erase(id);
  }
  // Money of someone not dealt in (a bet the host let through) still balances.
  for (const auto& [id, change] : delta) out.changes.emplace_back(id, change);
  return out;
}

}  // namespace testserver::bacay
