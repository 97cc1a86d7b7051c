/*
 * Checks the machine's rule functions by calling them directly, with no scene, server or fixture.
 * The tests cover the geometry of the pay lines, the reading of a result text into reels, the bet,
 * jackpot and banner choices, and the turning of a ranking page into table cells. No test leaves
 * state behind for another, so their order does not matter.
 */
#include "mini/SlotsNew1Rules.h"

#include <gtest/gtest.h>

namespace R = SlotsNew1Rules;

TEST(SlotsNew1Rules, LinesAreDrawnWithTheirSegmentAngles) {
  const R::LineShape zigzag = R::lineShape(19);  // BBMTT
  EXPECT_EQ(zigzag.angles, (std::array<float, 4>{0, -45, -45, 0}));
  // A relative angle is the segment's own angle minus the one before it: 0, then -45 - 0 = -45,
  // -45 - (-45) = 0 and 0 - (-45) = 45.
  EXPECT_EQ(zigzag.relative, (std::array<float, 4>{0, -45, 0, 45}));
  const R::LineShape saw = R::lineShape(8);  // TBTBT
  EXPECT_EQ(saw.angles, (std::array<float, 4>{64, -64, 64, -64}));
  EXPECT_NEAR(saw.lengths[0], 223.6f, 0.1f);
  EXPECT_EQ(R::lineShape(1).lengths[0], 100);
  EXPECT_NEAR(R::lineShape(10).lengths[0], 141.4f, 0.1f);
  // Cells: place 0 below the window, 1..3 the bottom, middle and top rows, 4 above.
  EXPECT_EQ(R::getCellPosition(0), (std::array<float, 2>{82.6f, -79}));
  // Places count five to a reel: 8 = 5 * 1 + 3, so reel 1, place 3, at -79 + 3 * 158 = 395.
  EXPECT_EQ(R::getCellPosition(8), (std::array<float, 2>{165.2f + 82.6f, 395}));
}

TEST(SlotsNew1Rules, AResultRestsReelByReelFromTheBottomRowUp) {
  const std::vector<int> ids = R::numbers("6,7,6,7,7,5,5,5,6,5,6,6,7,6,6");
  // The text runs row by row from the top, five to a row, so reel 0 reads indexes 10, 5 and 0.
  EXPECT_EQ(R::reelResult(ids, 0), (std::vector<int>{6, 5, 6}));
  EXPECT_EQ(R::reelResult(ids, 4), (std::vector<int>{6, 5, 7}));
  EXPECT_EQ(R::reelResult({1, 2}, 1), (std::vector<int>{0, 0, 2}));  // short results read as blanks
  EXPECT_TRUE(R::numbers("").empty());
}

TEST(SlotsNew1Rules, SelectedLinesBetsJackpotsAndBanners) {
  std::vector<int> flags(20, 0);
  EXPECT_EQ(R::getStrLines(flags), "");
  flags[0] = flags[2] = flags[4] = 1;
  EXPECT_EQ(R::getStrLines(flags), "1,3,5");
  EXPECT_EQ(R::countLines(flags), 3);

  EXPECT_EQ(R::nextBetLevel(100), 1);
  EXPECT_EQ(R::nextBetLevel(1000), 2);
  EXPECT_EQ(R::nextBetLevel(10000), 0);
  // A bet outside the list gives -1, while the highest bet wraps round to level 0.
  EXPECT_EQ(R::nextBetLevel(500), -1);

  EXPECT_EQ(R::jackpotOf("", 0), 0);  // the empty list is one empty amount
  EXPECT_EQ(R::jackpotOf("500000,5000000,50000000", 2), 50000000);
  EXPECT_EQ(R::jackpotOf("500000", 1), 0);

  struct Case {
    int type;
    double win;
    int bet;
    R::Banner banner;
  } cases[] = {{0, 5000, 100, R::Banner::BigWin}, {0, 4900, 100, R::Banner::Win}, {0, 0, 100, R::Banner::None},
               {-1, 10, 10000, R::Banner::Jackpot}, {3, 9999, 100, R::Banner::None}};
  // The big win starts at 50 times the bet: 5000 / 100 = 50 passes, 4900 / 100 = 49 does not. Type
  // -1 gives the jackpot banner whatever the amount.
  for (const Case& c : cases) EXPECT_EQ(R::bannerFor(c.type, c.win, c.bet), c.banner) << c.win;
  EXPECT_EQ(R::holdSeconds(R::Banner::BigWin), 5);
  EXPECT_EQ(R::holdSeconds(R::Banner::Win), 3);

  // Trial outcomes 20 and 28.
  EXPECT_EQ(1000 * R::kTrialPrizeMultipliers[20], 100000);
  EXPECT_EQ(R::bannerFor(0, 100000, 1000), R::Banner::BigWin);
  EXPECT_EQ(100 * R::kTrialPrizeMultipliers[28], 300);
  EXPECT_EQ(R::bannerFor(0, 300, 100), R::Banner::Win);
}

TEST(SlotsNew1Rules, RankingPagesReadMemberByMember) {
  const auto page = R::parseRankPage(R"({"data":[{"acc":"an","money":1500.0,"vip":true},{"acc":"binh","money":7.9,"vip":2}]})");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->members, (std::vector<std::string>{"acc", "money", "vip"}));
  // Each row opens with its number; 7.9 rounds to 8 and a boolean leaves an empty cell.
  EXPECT_EQ(page->cells, (std::vector<std::string>{"1", "an", "1500", "", "2", "binh", "8", "2"}));
  for (const char* empty : {"", "[]", R"({"data":[]})", R"({"data":{}})", R"({"rows":[{"a":1}]})", "{"})
    EXPECT_FALSE(R::parseRankPage(empty)) << empty;
}
