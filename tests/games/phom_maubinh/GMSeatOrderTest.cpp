/*
 * Checks two pure functions with tables of cases: gmSeatDisplayOrder turns the play order into a
 * list of seat indexes for display, and gmDisplayPlace then gives each position in that list a
 * place at the table.
 */
#include "games/phom_maubinh/GMSeatOrder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct SeatOrderCase {
  const char* name;
  // The expected list holds indexes into these seats, not places at the table.
  std::vector<GMSeatOrderEntry> seats;  // play order
  bool meSeated;
  bool mePlaying;
  std::vector<int> expected;
};

constexpr GMSeatOrderEntry kMePlaying{true, true};
constexpr GMSeatOrderEntry kMeIdle{true, false};
constexpr GMSeatOrderEntry kPlaying{false, true};
constexpr GMSeatOrderEntry kIdle{false, false};

}  // namespace

TEST(GMSeatOrder, DisplayOrderPutsThePlayerFirstAndIdleSeatsBetweenTwoPlayers) {
  // In the fourth case rotation gives 2, 0, 1 with the tester first; idle seat 1 then moves
  // between the two players, giving 2, 1, 0.
  const std::vector<SeatOrderCase> cases = {
      {"two players, the player first", {kMePlaying, kPlaying}, true, true, {0, 1}},
      {"the player second is rotated first", {kPlaying, kMePlaying}, true, true, {1, 0}},
      {"an idle third sits between the two players", {kMePlaying, kPlaying, kIdle}, true, true, {0, 2, 1}},
      {"rotation then the idle seat between", {kPlaying, kIdle, kMePlaying}, true, true, {2, 1, 0}},
      {"watching: two players face each other, idle seats at the sides",
       {kPlaying, kPlaying, kIdle, kIdle}, false, false, {0, 2, 1, 3}},
      {"the player waits: no seat is moved between", {kMeIdle, kPlaying, kPlaying}, true, false, {0, 1, 2}},
      {"three players and an idle seat: idle last", {kPlaying, kMePlaying, kIdle, kPlaying}, true, true, {1, 3, 0, 2}},
      {"nobody plays: order kept, the player first", {kIdle, kMeIdle, kIdle}, true, false, {1, 2, 0}},
      {"a seated player missing from the list is not rotated in", {kPlaying, kPlaying}, true, true, {0, 1}},
      {"empty", {}, false, false, {}},
  };
  for (const SeatOrderCase& c : cases) EXPECT_EQ(gmSeatDisplayOrder(c.seats, c.meSeated, c.mePlaying), c.expected) << c.name;
}

TEST(GMSeatOrder, DisplayPlacesSeatTwoPlayersFaceToFace) {
  // Two seats get places 0 and 2, which face each other; three or more fill the places in
  // sequence.
  const std::vector<std::vector<int>> places = {{0}, {0, 2}, {0, 1, 2}, {0, 1, 2, 3}};
  for (const std::vector<int>& expected : places) {
    std::vector<int> got;
    for (size_t i = 0; i < expected.size(); ++i) got.push_back(gmDisplayPlace(expected.size(), i));
    EXPECT_EQ(got, expected) << expected.size() << " seats";
  }
}
