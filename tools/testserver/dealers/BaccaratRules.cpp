/*
 * Turns card ids into a finished baccarat round and the round into money. dealBaccarat pulls cards
 * through a callback, scores both hands and fixes the winner, and baccaratNet reads that result to
 * pay a door. baccaratRefusal stands apart: it judges one bet from the figures its caller gives
 * it. Only the shoe holds state, its position moving on with each draw.
 */
#include "tools/testserver/dealers/BaccaratRules.h"

#include <algorithm>
#include <cmath>

namespace testserver {

int baccaratPoint(int card) {
  // An empty slot (-1) counts 0, so a two-card hand can be totalled as it is.
  if (card < 0 || card > 51) return 0;
  const int rank = card % 13;
  // Id 8 is worth 9, while id 22 has rank 9 and is worth 0, as are the ranks above it.
  return rank <= 8 ? rank + 1 : 0;
}

int baccaratTotal(const std::array<int, 3>& hand) {
  int total = 0;
  for (int card : hand) total += baccaratPoint(card);
  return total % 10;
}

bool baccaratBankerDraws(int bankerTotal, int playerThird) {
  if (playerThird < 0) return bankerTotal <= 5;
  const int p = baccaratPoint(playerThird);
  switch (bankerTotal) {
    case 0: case 1: case 2: return true;
    case 3: return p != 8;
    case 4: return p >= 2 && p <= 7;
    case 5: return p >= 4 && p <= 7;
    case 6: return p == 6 || p == 7;
    default: return false;
  }
}

BaccaratRound dealBaccarat(const std::function<int()>& draw) {
  BaccaratRound r;
  r.player[0] = draw();
  r.banker[0] = draw();
  r.player[1] = draw();
  r.banker[1] = draw();
  const int p2 = baccaratTotal(r.player);
  const int b2 = baccaratTotal(r.banker);
  if (p2 < 8 && b2 < 8) {  // a natural 8 or 9 stands both
    if (p2 <= 5) r.player[2] = draw();
    // The player must draw first: his third slot, still -1 when he stood, selects the banker's
    // rule. With the banker on 3, a player's third worth 8 makes the banker stand.
    if (baccaratBankerDraws(b2, r.player[2])) r.banker[2] = draw();
  }
  r.playerScore = baccaratTotal(r.player);
  r.bankerScore = baccaratTotal(r.banker);
  // Pairs go by rank alone: ids 3 and 16 pair.
  r.bankerPair = r.banker[0] % 13 == r.banker[1] % 13;
  r.playerPair = r.player[0] % 13 == r.player[1] % 13;
  r.winner = r.bankerScore > r.playerScore ? 0 : r.playerScore > r.bankerScore ? 1 : 2;
  return r;
}

BaccaratShoe::BaccaratShoe(unsigned seed, std::vector<int> fixed) : rng_(seed), cards_(std::move(fixed)) {
  // Ids outside 0-51 are dropped; if none remain, the shoe starts shuffled.
  cards_.erase(std::remove_if(cards_.begin(), cards_.end(), [](int c) { return c < 0 || c > 51; }),
               cards_.end());
  if (cards_.empty()) refill();
}

void BaccaratShoe::refill() {
  cards_.clear();
  next_ = 0;
  for (int deck = 0; deck < 8; ++deck)
    for (int card = 0; card < 52; ++card) cards_.push_back(card);
  std::shuffle(cards_.begin(), cards_.end(), rng_);
}

int BaccaratShoe::draw() {
  // Fixed cards may run out in mid-round; the draw then goes on from a full shuffled shoe.
  if (next_ >= cards_.size()) refill();
  return cards_[next_++];
}

double baccaratNet(int door, double stake, const BaccaratRound& r) {
  if (stake <= 0) return 0;
  switch (door) {
    case 0:
      if (r.winner == 2) return 0;
      // A winning stake of 30 earns 28, not 28.5.
      return r.winner == 0 ? std::floor(stake * 0.95) : -stake;
    case 1:
      if (r.winner == 2) return 0;
      return r.winner == 1 ? stake : -stake;
    case 2: return r.winner == 2 ? 8 * stake : -stake;
    case 3: return r.bankerPair ? 11 * stake : -stake;
    case 4: return r.playerPair ? 11 * stake : -stake;
    default: return 0;
  }
}

double baccaratNet(const std::array<double, 5>& stakes, const BaccaratRound& round) {
  double net = 0;
  for (int door = 0; door < 5; ++door) net += baccaratNet(door, stakes[door], round);
  return net;
}

std::optional<std::string> baccaratRefusal(const BaccaratBetCheck& c, int door, double amount) {
  // A stake is a positive finite amount: anything else ("nan", "inf") would be booked as money.
  if (door < 0 || door > 4 || !(amount > 0) || !std::isfinite(amount)) return std::string("Cửa cược không hợp lệ");
  if (!c.betting) return std::string("Đã hết thời gian đặt cược");
  if (c.fromHost) return std::string("Nhà cái không được đặt cược");
  if (amount > c.money) return std::string("Bạn không đủ tiền để đặt cược");
  // The limit counts earlier bets on the door: at a table bet of 100, 9000 already there leaves
  // room for 1000.
  if (c.onDoor + amount > c.tableBet * 100) return std::string("Bạn đã đặt tối đa cho cửa này");
  return std::nullopt;
}

}  // namespace testserver
