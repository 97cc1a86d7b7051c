/*
 * Feeds round results to a road on its own and checks where each mark lands, through the list from
 * marks() and the newest mark from lastMark(). Single rounds are appended with addHistoryResult,
 * while setHistories redraws from a list of codes. Marks sit on a grid of 29: columns run from x
 * 14 to 565, rows from y 164 down to 19. Hidden marks can stay in the list for reuse, so several
 * checks filter it first.
 */
#include "casino/baccarat/ResultRoad.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using baccarat::ResultRoad;
using baccarat::RoundResult;

std::vector<ResultRoad::Mark> visible(const ResultRoad& road) {
  std::vector<ResultRoad::Mark> out;
  for (const auto& mark : road.marks())
    if (mark.visible) out.push_back(mark);
  return out;
}

TEST(ResultRoad, SixToAColumnThenANewColumn) {
  ResultRoad road;
  // Six rounds of one winner step down from 164 by 29 each, so the sixth is at 164 - 5 * 29 = 19
  // and the seventh must open a column.
  for (int i = 0; i < 6; ++i) road.addHistoryResult({-1, -1, 0});
  EXPECT_EQ(road.lastMark()->x, 14);
  EXPECT_EQ(road.lastMark()->y, 19);
  road.addHistoryResult({-1, -1, 0});
  EXPECT_EQ(road.lastMark()->x, 43);
  EXPECT_EQ(road.lastMark()->y, 164);
  road.addHistoryResult({-1, -1, 1});  // another winner: next column
  EXPECT_EQ(road.lastMark()->x, 72);
  EXPECT_EQ(road.lastMark()->frame, "baccarat_blue.png");
  EXPECT_EQ(road.counters(), (std::array<int, 3>{7, 1, 0}));
}

TEST(ResultRoad, TwentyFirstColumnShiftsTheRoadLeft) {
  ResultRoad road;
  // Alternating winners give a column each, so the twentieth is at 14 + 19 * 29 = 565, the last
  // place.
  for (int i = 0; i < 20; ++i) road.addHistoryResult({-1, -1, i % 2});
  EXPECT_EQ(road.lastMark()->x, 565);
  EXPECT_TRUE(road.addHistoryResult({-1, -1, 0}));
  const auto shown = visible(road);
  ASSERT_EQ(shown.size(), 20u);
  std::vector<float> xs;
  for (const auto& mark : shown) xs.push_back(mark.x);
  std::sort(xs.begin(), xs.end());
  EXPECT_EQ(xs.front(), 14);            // the old second column moved into the first
  EXPECT_EQ(xs[18], 536);               // the old last column
  EXPECT_EQ(road.lastMark()->x, 565);  // the new one, in place of the old last
}

TEST(ResultRoad, PairDotsSitAboveAndBelow) {
  ResultRoad road;
  road.setHistories({342});
  auto shown = visible(road);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].frame, "baccarat_green.png");
  EXPECT_EQ(shown[1].frame, "baccarat_red.png");
  // Dots are offset by 5 from their result mark at 164: 169 above, 159 below.
  EXPECT_EQ(shown[1].y, 169);
  EXPECT_EQ(shown[2].frame, "baccarat_blue.png");
  EXPECT_EQ(shown[2].y, 159);
  road.setHistories({41});
  shown = visible(road);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].frame, "baccarat_blue.png");
  EXPECT_EQ(shown[1].frame, "baccarat_blue.png");
  EXPECT_FLOAT_EQ(shown[1].scale, 0.3f);
  EXPECT_EQ(shown[1].y, 169);
  // A round after dots: the result mark, not a dot, places the next one.
  road.addHistoryResult({-1, -1, 1});
  // One row under the result at 164 is 135; counting from the dot at 169 would give 140.
  EXPECT_EQ(road.lastMark()->y, 135);
}

TEST(ResultRoad, RebuildDrawsTheNewestTwentyColumnsAndRecounts) {
  std::vector<int> codes;
  for (int i = 0; i < 150; ++i) codes.push_back(i % 2);
  ResultRoad road;
  road.setHistories(codes);
  auto shown = visible(road);
  ASSERT_EQ(shown.size(), 20u);
  EXPECT_EQ(shown.front().x, 14);
  EXPECT_EQ(shown.back().x, 565);
  // The counters cover the twenty drawn columns, not all 150 codes.
  EXPECT_EQ(road.counters(), (std::array<int, 3>{10, 10, 0}));
  EXPECT_TRUE(road.rebuildScrolls());
  // A second rebuild counts afresh instead of doubling.
  road.setHistories(codes);
  EXPECT_EQ(road.counters(), (std::array<int, 3>{10, 10, 0}));
  // Marks are reused, not piled up.
  EXPECT_EQ(road.marks().size(), 20u);
  // An empty list clears the road and keeps the counters.
  road.setHistories({});
  EXPECT_TRUE(visible(road).empty());
  EXPECT_EQ(road.counters(), (std::array<int, 3>{10, 10, 0}));
  road.addHistoryResult({-1, -1, 2});
  EXPECT_EQ(road.lastMark()->x, 14);
  EXPECT_EQ(road.lastMark()->y, 164);
}

TEST(ResultRoad, RebuildSplitsLongRunsIntoColumnsOfSix) {
  ResultRoad road;
  road.setHistories({0, 0, 0, 0, 0, 0, 0, 1});
  const auto shown = visible(road);
  ASSERT_EQ(shown.size(), 8u);
  EXPECT_EQ(shown[5].y, 19);
  EXPECT_EQ(shown[6].x, 43);
  EXPECT_EQ(shown[6].y, 164);
  EXPECT_EQ(shown[7].x, 72);
  EXPECT_FALSE(road.rebuildScrolls());
  EXPECT_EQ(road.lastType(), 1);
}

}  // namespace
