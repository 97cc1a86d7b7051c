/*
 * Decides from plain values which doors win, whether a bet stands and what each user nets. At the
 * close of a round xocDiaReturn() comes first, and its result goes with the same, unreduced stakes
 * into xocDiaNets(), which takes the returns off itself.
 */
#include "tools/testserver/dealers/XocDiaRules.h"

#include <algorithm>

namespace testserver {

// Doors overlap: 4 reds make 0 and 2 win, 1 red makes 1 and 4 win.
bool xocDiaDoorWins(int door, int reds) {
  switch (door) {
    case 0: return reds % 2 == 0;
    case 1: return reds % 2 == 1;
    case 2: return reds == 4;
    case 3: return reds == 0;
    case 4: return reds == 1;
    case 5: return reds == 3;
    default: return false;
  }
}

double xocDiaPay(int door, double stake, int reds) {
  // The win test also turns down unknown doors, so the rate table is not read outside its range.
  if (stake <= 0 || !xocDiaDoorWins(door, reds)) return 0;
  return stake * kXocDiaRates[door];
}

std::optional<std::string> xocDiaRefusal(const XocDiaBetCheck& c, int door, double amount) {
  // The amount test is written as a negation so that NaN is refused too.
  if (door < 0 || door >= kXocDiaDoors || !(amount > 0)) return std::string("Cửa cược không hợp lệ");
  if (!c.betting) return std::string("Đã hết thời gian đặt cược");
  if (c.fromHost) return std::string("Nhà cái không được đặt cược");
  if (door >= 2 && !c.hasHost) return std::string("Không được đặt cửa này khi bàn chưa có nhà cái");
  if (c.refusedSide >= 0 && (door == c.refusedSide || (c.refusedSide == 0 ? door == 2 || door == 3 : door == 4 || door == 5)))
    return std::string("Nhà cái đã từ chối cửa này");
  if (c.soldSide >= 0 && door == c.soldSide) return std::string("Cửa này đang được bán");
  if (amount > c.money) return std::string("Bạn không đủ tiền để đặt cược");
  const double limit = door < 2 ? c.tableBet * 100 : c.tableBet * 20;
  if (c.onDoor + amount > limit) return std::string("Bạn đã đặt tối đa cho cửa này");
  return std::nullopt;
}

XocDiaReturn xocDiaReturn(const std::vector<XocDiaStake>& stakes, double hostMoney) {
  double totals[2] = {0, 0};
  for (const XocDiaStake& s : stakes)
    if (s.door == 0 || s.door == 1) totals[s.door] += s.amount;
  XocDiaReturn r;
  const int larger = totals[1] > totals[0] ? 1 : 0;
  // With 1000 on even, 300 on odd and 500 from the host, 200 of even is uncovered.
  double excess = totals[larger] - (totals[1 - larger] + std::max(0.0, hostMoney));
  if (excess <= 0) return r;
  r.door = larger;
  // If the latest stake on that door is 150 of those 200, it goes back whole and 50 comes off the
  // one before.
  for (auto it = stakes.rbegin(); it != stakes.rend() && excess > 0; ++it) {
    if (it->door != larger) continue;
    const double back = std::min(it->amount, excess);
    r.amounts[it->user] += back;
    excess -= back;
  }
  return r;
}

std::map<double, double> xocDiaNets(const std::vector<XocDiaStake>& stakes, const XocDiaReturn& returned,
                                    const std::map<double, double>& purchases, int soldDoor, int reds, double host) {
  // What each user still has on each door once the returns are taken off.
  std::map<double, std::array<double, kXocDiaDoors>> onDoors;
  for (const XocDiaStake& s : stakes)
    if (s.door >= 0 && s.door < kXocDiaDoors) onDoors[s.user][s.door] += s.amount;
  for (const auto& [user, back] : returned.amounts)
    if (returned.door >= 0) onDoors[user][returned.door] = std::max(0.0, onDoors[user][returned.door] - back);
  std::map<double, double> nets;
  double others = 0;
  for (const auto& [user, doors] : onDoors) {
    double net = 0;
    // A stake of 100 on door 2 nets 1400 when it wins (1500 less the stake) and -100 when it
    // loses.
    for (int door = 0; door < kXocDiaDoors; ++door) net += xocDiaPay(door, doors[door], reds) - doors[door];
    nets[user] += net;
    others += net;
  }
  if (soldDoor >= 0)
    for (const auto& [user, amount] : purchases) {
      const double net = xocDiaDoorWins(soldDoor, reds) ? -amount : amount;
      nets[user] += net;
      others += net;
    }
  // The nets of a hosted round add up to zero: if the others win 300 together, the host loses 300.
  if (host > 0) nets[host] -= others;
  return nets;
}

}  // namespace testserver
