#pragma once

// The display order of the seats, under the names the Phom, Mau Binh and betting tables call it
// by; the rotation itself is the roster's.

#include <cstddef>
#include <vector>

#include "table/GMSeatRoster.h"

inline std::vector<int> gmSeatDisplayOrder(const std::vector<GMSeatOrderEntry>& seats, bool meSeated, bool mePlaying) {
  return GMSeatRoster::displayOrder(seats, meSeated, mePlaying);
}

inline int gmDisplayPlace(size_t count, size_t i) { return GMSeatRoster::displayPlace(count, i); }

template <class Seat>
std::vector<Seat*> smartSortUser(const std::vector<Seat*>& seats, const Seat* me) {
  std::vector<GMBaseUser*> base(seats.begin(), seats.end());
  return GMTableSeats<Seat>::cast(GMSeatRoster::displaySeats(base, me));
}
