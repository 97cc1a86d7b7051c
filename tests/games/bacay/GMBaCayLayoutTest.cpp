/*
 * Calls the layout functions with plain values, so seat order, point faces and point positions are
 * checked without a scene.
 */
#include "games/bacay/GMBaCayLayout.h"

#include <gtest/gtest.h>

namespace {

using GMBaCayLayout::Seated;

TEST(GMBaCayLayout, SeatOrderPutsThePlayerFirstAndOnlookersAfterPlayers) {
  struct Case {
    const char* what;
    std::vector<Seated> seated;
    bool haveSeat;
    std::vector<int> expected;
  };
  // The first flag marks the player's own seat, the second whether that user plays the hand.
  const Seated me{true, true}, meOut{true, false}, player{false, true}, onlooker{false, false};
  // Expected values are indices into seated, listed by place. In the second case rotation gives
  // me, player, onlooker as 2, 0, 1; with two in the hand the onlooker then moves between them,
  // giving 2, 1, 0.
  const Case cases[] = {
      {"a hand of two with an onlooker seats him between", {me, onlooker, player}, true, {0, 1, 2}},
      {"rotation brings the player first", {player, onlooker, me}, true, {2, 1, 0}},
      {"an observer watching two sees the onlooker between", {player, player, onlooker}, false, {0, 2, 1}},
      {"a sitting-out player keeps place 0, onlookers last", {onlooker, meOut, player, player}, true, {1, 2, 3, 0}},
      {"three players and two onlookers", {me, onlooker, player, onlooker, player}, true, {0, 2, 4, 1, 3}},
      {"two seated are only rotated", {onlooker, me}, true, {1, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(GMBaCayLayout::seatOrder(c.seated, c.haveSeat), c.expected) << c.what;
}

TEST(GMBaCayLayout, PointsShowALabelOrASpecialPicture) {
  using K = GMBaCayLayout::PointFace;
  // 0 and 14 lie just outside the range that shows something, so both edges are covered; -1 is
  // tried below.
  for (int p = 0; p <= 14; ++p) {
    auto face = GMBaCayLayout::pointFace(p);
    if (p >= 1 && p <= 10)
      EXPECT_EQ(face.kind, K::Label) << p;
    else if (p >= 11 && p <= 13)
      EXPECT_EQ(face.kind, K::Image) << p;
    else
      EXPECT_EQ(face.kind, K::None) << p;
  }
  EXPECT_EQ(GMBaCayLayout::pointFace(11).image, "lieng_atro.png");
  EXPECT_EQ(GMBaCayLayout::pointFace(12).image, "lieng_sap.png");
  EXPECT_EQ(GMBaCayLayout::pointFace(13).image, "lieng_vay.png");
  EXPECT_EQ(GMBaCayLayout::pointFace(-1).kind, K::None);
}

TEST(GMBaCayLayout, PointPositionShiftsThePlayersPlaceFurther) {
  EXPECT_EQ(GMBaCayLayout::pointPosition(0).x, 632);
  EXPECT_EQ(GMBaCayLayout::pointPosition(0).y, 260);
  EXPECT_EQ(GMBaCayLayout::pointPosition(3).x, 1057);
  EXPECT_EQ(GMBaCayLayout::pointPosition(3).y, 648);
}

}  // namespace
