#pragma once

// The display order of the seats of a Phom or Mau Binh table: the player's own seat first (it
// is drawn at the bottom), then the others in play order, with the seats that are not playing
// moved out of the way so that the players of a two-player game face each other.

#include <cstddef>
#include <vector>

class GMBaseUser;

struct GMSeatOrderEntry {
  bool mine = false;     // the signed-in user's own seat
  bool playing = false;  // dealt into the running game
};

// Positions into `seats` (given in play order) in display order. `meSeated`: the player has a
// seat at the table (it need not be in the list). `mePlaying`: that seat is dealt in.
std::vector<int> gmSeatDisplayOrder(const std::vector<GMSeatOrderEntry>& seats, bool meSeated, bool mePlaying);

// The place on the table of the i-th of `count` seats in display order: the two players of a
// two-player game sit face to face (places 0 and 2), otherwise the seats fill the places in turn.
int gmDisplayPlace(size_t count, size_t i);

// The same over seats: `me` is the player's seat or none; a seat plays when its record is in the
// game.
std::vector<GMBaseUser*> smartSortUser(const std::vector<GMBaseUser*>& seats, const GMBaseUser* me);

template <class Seat>
std::vector<Seat*> smartSortUser(const std::vector<Seat*>& seats, const Seat* me) {
  std::vector<GMBaseUser*> base(seats.begin(), seats.end());
  std::vector<Seat*> out;
  for (GMBaseUser* seat : smartSortUser(base, static_cast<const GMBaseUser*>(me))) out.push_back(static_cast<Seat*>(seat));
  return out;
}
