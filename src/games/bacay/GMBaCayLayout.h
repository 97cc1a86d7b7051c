#pragma once

// Where things stand on the Ba Cay table and who sits where: the nine places (anticlockwise
// from the bottom centre, place 0 the player's own), the order the seated users take the places
// in, and how a hand's points are shown. Pure.

#include <array>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace GMBaCayLayout {

inline constexpr int kPlaces = 9;

struct Place {
  engine::Vec2 seat;
  engine::Vec2 hand;
  engine::Vec2 point;
  engine::Vec2 betFrame;
};
const std::array<Place, kPlaces>& places();

// One seated user, in the table's order.
struct Seated {
  bool me = false;
  bool playing = false;
};

// The order in which the seated users take places 0, 1, ...: indexes into `seated`. The player
// comes first; with three or more seated, onlookers go after the players, except that with a
// hand of two (the player's own or one he watches) the first onlooker sits between them.
std::vector<int> seatOrder(const std::vector<Seated>& seated, bool haveSeat);

// How a hand's points are shown: a text label for 1 to 10, a picture for the three specials,
// nothing for anything else.
struct PointFace {
  enum Kind { None, Label, Image } kind = None;
  std::string image;  // for Image
};
PointFace pointFace(int points);

// Where the points of a place are shown: its point label moved right (more for the player's
// own place) and up.
engine::Vec2 pointPosition(int place);

}  // namespace GMBaCayLayout
