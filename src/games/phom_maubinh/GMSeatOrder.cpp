/*
 * Works out where the seats are drawn as indices into the given list, so the ordering needs a few
 * flags and no seat objects. smartSortUser reduces the seats to those flags, asks
 * gmSeatDisplayOrder for the order and maps the indices back to pointers.
 */
#include "games/phom_maubinh/GMSeatOrder.h"

#include <algorithm>

#include "table/GMBaseUser.h"

std::vector<int> gmSeatDisplayOrder(const std::vector<GMSeatOrderEntry>& seats, bool meSeated, bool mePlaying) {
  std::vector<int> order;
  for (int i = 0; i < static_cast<int>(seats.size()); ++i) order.push_back(i);
  // The player's seat first, the others following in play order.
  auto mine = std::find_if(order.begin(), order.end(), [&](int i) { return seats[i].mine; });
  // With four seats and mine at index 2 the order becomes 2, 3, 0, 1.
  if (meSeated && mine != order.end()) std::rotate(order.begin(), mine, order.end());
  if (order.size() < 3) return order;

  std::vector<int> idle;
  for (int i : order)
    if (!seats[i].playing && !seats[i].mine) idle.push_back(i);
  if (idle.empty()) return order;
  order.erase(std::remove_if(order.begin(), order.end(), [&](int i) { return !seats[i].playing && !seats[i].mine; }),
              order.end());
  // Two players face each other: an idle seat goes between them.
  if (order.size() == 2 && (!meSeated || mePlaying)) {
    // Seats 0 and 1 playing with 2 and 3 idle give 0, 2, 1, 3: the first idle seat parts the two
    // players.
    order.insert(order.begin() + 1, idle.front());
    idle.erase(idle.begin());
  }
  order.insert(order.end(), idle.begin(), idle.end());
  return order;
}

std::vector<GMBaseUser*> smartSortUser(const std::vector<GMBaseUser*>& seats, const GMBaseUser* me) {
  std::vector<GMSeatOrderEntry> entries;
  for (const GMBaseUser* seat : seats) entries.push_back({seat == me, seat->getGMUserData().inGame});
  const bool meSeated = me != nullptr;
  const bool mePlaying = meSeated && me->getGMUserData().inGame;
  std::vector<GMBaseUser*> out;
  for (int i : gmSeatDisplayOrder(entries, meSeated, mePlaying)) out.push_back(seats[static_cast<size_t>(i)]);
  return out;
}

int gmDisplayPlace(size_t count, size_t i) { return count == 2 && i == 1 ? 2 : static_cast<int>(i); }
