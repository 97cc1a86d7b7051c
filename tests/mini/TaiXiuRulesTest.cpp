/*
 * Checks the Tai Xiu rules as plain functions from text, totals and amounts to values, without a
 * window or a server. Rounds arrive as comma-separated text, newest first, and are held oldest
 * first in parallel lists; the strip, the road, the bead plate and the charts then draw the newest
 * part of such a list. Totals of 11 and 12 count as Tai, 10 as Xiu. Refusals travel in an
 * optional: a refused key press gives an empty one, a refused bet gives one filled with the toast.
 */
#include "mini/TaiXiuRules.h"

#include <gtest/gtest.h>

namespace R = TaiXiuRules;

namespace {

TEST(TaiXiuRules, HistoryTextsReplaceKeepOrEmptyTheRounds) {
  R::History h;
  // A round takes five fields: one that is not checked here, three dice, then the id. Reading
  // reverses the order, so round 499 with 4 + 5 + 6 = 15 lands before round 500 with 1 + 2 + 3 =
  // 6.
  R::readHistory("x,1,2,3,500,y,4,5,6,499", h);  // newest first
  EXPECT_EQ(h.ids, (std::vector<int>{499, 500}));
  EXPECT_EQ(h.totals, (std::vector<int>{15, 6}));
  EXPECT_EQ(h.dice1, (std::vector<int>{4, 1}));
  EXPECT_EQ(h.dice3, (std::vector<int>{6, 3}));
  // Empty text leaves the two held rounds alone, while 14 fields, not a whole number of fives,
  // clear the lists instead of keeping the two complete rounds.
  R::readHistory("", h);
  EXPECT_EQ(h.size(), 2u);
  R::readHistory("1,2,3,4,5,6,7,8,9,10,11,12,13,14", h);
  EXPECT_EQ(h.size(), 0u);
  EXPECT_TRUE(h.ids.empty());
}

TEST(TaiXiuRules, ResultsPast120RoundsDropTheOldest20) {
  R::History h;
  for (int i = 0; i < 121; ++i) R::addResult(h, i, 1, 2, 3);
  // 120 held: the 121st result first drops 20.
  EXPECT_EQ(h.size(), 101u);
  // Ids 0 to 19 are gone, which leaves 120 - 20 + 1 = 101 rounds.
  EXPECT_EQ(h.ids.front(), 20);
  R::History full;
  std::string text;
  for (int i = 0; i < 130; ++i) text += std::string(text.empty() ? "" : ",") + "0,6,5,1," + std::to_string(i);
  // Reading does not trim, so 130 rounds stay. The next result still takes off 20, not everything
  // above 120: 130 - 20 + 1 = 111.
  R::readHistory(text, full);
  ASSERT_EQ(full.size(), 130u);
  R::addResult(full, 999, 4, 3, 3);
  EXPECT_EQ(full.size(), 111u);
  EXPECT_EQ(full.ids.back(), 999);
  EXPECT_EQ(full.totals.back(), 10);
  // One index stands for one round in these lists, so a trim must shorten them equally.
  for (auto* list : {&full.ids, &full.dice1, &full.dice2, &full.dice3}) EXPECT_EQ(list->size(), 111u);
}

TEST(TaiXiuRules, StakesAndMessagesReadMissingPartsAsZero) {
  double stakes[4];
  R::readStakes("0,0,15000,0", stakes);
  EXPECT_EQ(stakes[2], 15000);
  R::readStakes("5,6,7", stakes);  // fewer than four: four zeros
  for (double s : stakes) EXPECT_EQ(s, 0);
  // Fields are parted by \x01, and the literal is split after it because a hex escape would
  // swallow a digit that follows. The dice are the third field.
  const R::Result r = R::readResult("12\x01" "1\x01" "6,9");
  EXPECT_EQ(r.dice[0], 6);
  EXPECT_EQ(r.dice[1], 0);  // out of 1..6
  EXPECT_EQ(r.dice[2], 0);  // missing
  const R::Info info = R::readInfo("1\x01" "7");
  EXPECT_EQ(info.room, 1);
  EXPECT_EQ(info.session0, 7);
  EXPECT_FALSE(info.open);
  EXPECT_TRUE(info.historyText.empty());
}

TEST(TaiXiuRules, StripShowsTheNewest19WithTheirIndexes) {
  // A mark's tag is the round's index in the whole list, not its place in the strip: with 25
  // rounds the first shown is 25 - 19 = 6.
  auto tags = [](size_t n) {
    std::vector<int> totals(n, 12);
    std::vector<int> out;
    for (const auto& m : R::strip(totals)) out.push_back(m.tag);
    return out;
  };
  EXPECT_EQ(tags(7), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  const std::vector<int> of25 = tags(25);
  ASSERT_EQ(of25.size(), 19u);
  EXPECT_EQ(of25.front(), 6);
  EXPECT_EQ(of25.back(), 24);
  EXPECT_EQ(tags(19).size(), 19u);
  const auto sides = R::strip({12, 10, 11});
  EXPECT_TRUE(sides[0].tai);
  EXPECT_FALSE(sides[1].tai);  // 10 is Xiu
  EXPECT_TRUE(sides[2].tai);
}

TEST(TaiXiuRules, KeypadAmounts) {
  double a = 0;
  // A digit multiplies by ten and adds, the thousand key multiplies by 1000: 0, 1, 12, 12000.
  for (int key : {1, 2, R::kKeyThousand}) a = *R::pressDigit(a, key);
  EXPECT_EQ(a, 12000);
  const std::pair<double, double> erase[] = {{12345, 1234}, {7, 0}, {0, 0}};
  // Erasing divides by ten and drops the fraction, so a single digit ends at 0.
  for (auto [from, to] : erase) EXPECT_EQ(*R::pressDigit(from, R::kKeyErase), to) << from;
  EXPECT_EQ(*R::pressDigit(999999999, 9), 9999999999.0);  // ten digits
  // A key that would pass ten digits gives an empty optional, not a clipped amount, so the caller
  // can keep the old one.
  EXPECT_FALSE(R::pressDigit(9999999999.0, 1));
  EXPECT_FALSE(R::pressDigit(9999999999.0, R::kKeyThousand));
  EXPECT_EQ(*R::pressQuick(*R::pressQuick(0, 5000), 10000), 15000);
  EXPECT_FALSE(R::pressQuick(9999999999.0, 1000));
}

TEST(TaiXiuRules, BetChecksAndTheirToasts) {
  // With a limit of 0 the refusal speaks of missing money instead of a maximum, and names a
  // minimum when blocked is above 0. The main flag picks Au or Xu. An amount that is too small
  // leaves the keypad open for a correction; the other refusals hide it.
  struct Case {
    double amount, limit, blocked;
    bool main;
    const char* toast;  // null: the bet goes
    bool hides;
  } cases[] = {
      {12000, 15000, 0, true, nullptr, false},
      {99, 15000, 0, false, "Số tiền đặt cược phải lớn hơn 100 Xu", false},
      {20000, 15000, 0, true, "Bạn chỉ đặt được tối đa 15.000 Au", true},
      {500, 0, 30000, true, "Bạn không đủ tiền để đặt cửa! Bạn cần có tối thiểu 30.000 Au", true},
      {500, 0, 0, false, "Bạn không đủ tiền để đặt cửa!", true},
  };
  for (const Case& c : cases) {
    // Starts as true so that the cases expecting false prove that the call writes it.
    bool hide = true;
    auto toast = R::betRefusal(c.amount, c.limit, c.blocked, c.main, hide);
    EXPECT_EQ(toast.has_value(), c.toast != nullptr) << c.amount;
    if (toast && c.toast) {
      EXPECT_EQ(*toast, c.toast);
    }
    EXPECT_EQ(hide, c.hides) << c.amount;
  }
}

TEST(TaiXiuRules, RefundGoesToTheLargerSide) {
  // A refund of 0 means the difference is used, 50000 - 30000 = 20000. Any other value, such as
  // 15000, replaces it. Equal sides get nothing, even with a refund of 7.
  struct Case {
    double tai, xiu, refund, taiRefund, xiuRefund;
  } cases[] = {
      {50000, 30000, 0, 20000, 0}, {50000, 30000, 15000, 15000, 0}, {10000, 40000, 0, 0, 30000}, {5000, 5000, 7, 0, 0}};
  for (const Case& c : cases) {
    const R::Refunds r = R::refunds(c.tai, c.xiu, c.refund);
    EXPECT_EQ(r.tai, c.taiRefund);
    EXPECT_EQ(r.xiu, c.xiuRefund);
  }
}

// Totals written as a road: T is Tai (12), X is Xiu (10), oldest first.
std::vector<int> road(const std::string& sides) {
  std::vector<int> totals;
  for (char c : sides) totals.push_back(c == 'T' ? 12 : 10);
  return totals;
}

TEST(TaiXiuRules, RoadColumnsBreakAtSixAndKeepTwentyColumns) {
  // A change of side or a seventh round of the same side opens a new column, 30 further right.
  // Rows go down from 480 in steps of 30.
  const R::Road r = R::road(road("XTTTTTTT"));
  ASSERT_EQ(r.road.size(), 8u);
  EXPECT_EQ(r.road[0].x, 215);  // the Xiu
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(r.road[i].x, 245);
    EXPECT_EQ(r.road[i].y, 480 - 30 * (i - 1));
  }
  EXPECT_EQ(r.road[7].x, 275);  // the seventh Tai tops the next column
  EXPECT_EQ(r.road[7].y, 480);
  EXPECT_EQ(r.roadTai, 7);
  EXPECT_EQ(r.roadXiu, 1);

  for (const std::string& start : {std::string("T"), std::string("X")}) {
    std::string alternating;
    // The side changes each round, so 30 rounds would need 30 columns. The newest 20 stay, the
    // last at 215 + 30 * 19 = 785; the road counts cover those 20, the bead counts all 30.
    for (int i = 0; i < 30; ++i) alternating += (i % 2 == 0) == (start == "T") ? 'T' : 'X';
    const R::Road many = R::road(road(alternating));
    float right = 0;
    for (const auto& d : many.road) right = std::max(right, d.x);
    EXPECT_EQ(many.road.size(), 20u);
    EXPECT_EQ(right, 785);
    EXPECT_EQ(many.beadTai + many.beadXiu, 30);
    EXPECT_EQ(many.roadTai + many.roadXiu, 20);
  }
}

TEST(TaiXiuRules, BeadPlateDrawsTheNewest120AndCountsThemAll) {
  const R::Road full = R::road(std::vector<int>(120, 10));
  ASSERT_EQ(full.bead.size(), 120u);
  // Beads fill 20 columns of six, top to bottom, so the last one sits at 785, 80.
  EXPECT_EQ(full.bead.back().x, 215 + 30 * 19);
  EXPECT_EQ(full.bead.back().y, 230 - 30 * 5);
  std::vector<int> more(130, 12);
  more[0] = 10;  // the oldest, beyond the plate
  const R::Road over = R::road(more);
  // Only the drawing stops at 120: the counts cover every round.
  EXPECT_EQ(over.bead.size(), 120u);
  EXPECT_EQ(over.bead.front().x, 215);
  EXPECT_EQ(over.beadXiu, 1);
  EXPECT_EQ(over.beadTai, 129);
}

TEST(TaiXiuRules, ChartsPlotTheNewest17) {
  // Sixteen values give no points at all rather than a shorter chart. From 20 values the last 17
  // are plotted 30 apart, at the base of 64 plus 30 per pip: a 6 lies at 244.
  EXPECT_TRUE(R::chart(std::vector<int>(16, 3), 64, 30).empty());
  std::vector<int> dice(20, 2);
  dice.back() = 6;
  const auto points = R::chart(dice, 64, 30);
  ASSERT_EQ(points.size(), 17u);
  EXPECT_EQ(points.front().x, 415);
  EXPECT_EQ(points.back().x, 895);
  EXPECT_EQ(points.back().y, 64 + 180);
}

TEST(TaiXiuRules, HistoryPagesSortByRoundAndSkipIncompleteRows) {
  const std::string row = R"("moneyType":1,"timeInput":"t","thoigian":"2016-04-15","dat":5000,"prize":0,"refund":0)";
  const std::string body = "[{\"phien\":1201,\"cuadat\":1,\"ketqua\":0," + row + "},{\"phien\":1305,\"cuadat\":0,\"ketqua\":0," +
                           row + "},{\"phien\":1250,\"cuadat\":1,\"ketqua\":1," + row +
                           "},{\"phien\":1400,\"cuadat\":1,\"ketqua\":1,\"moneyType\":1,\"dat\":1,\"prize\":0,"
                           "\"refund\":0,\"thoigian\":\"x\"}]";
  // Rows come out with the highest round first, though they were sent unsorted; 1400 would lead if
  // it were complete.
  const auto page = R::readHistoryPage(body);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->moneyType, 1);
  ASSERT_EQ(page->rows.size(), 3u);  // 1400 lacks "timeInput"
  EXPECT_EQ(page->rows[0].phien, 1305);
  EXPECT_EQ(page->rows[2].phien, 1201);
  const auto cells = R::historyCells(*page);
  // Cells form one flat list, seven to a row, so the third row starts at 14.
  EXPECT_EQ(cells[14 + 2], "Tài");  // 1201 staked Tai
  EXPECT_EQ(cells[14 + 4], "Xỉu");  // and Xiu won
  EXPECT_FALSE(R::readHistoryPage(R"({"phien":1})"));
  EXPECT_FALSE(R::readHistoryPage("[]"));
}

TEST(TaiXiuRules, RankPagesNumberEveryElement) {
  // The number is the element's position, not a count of the accepted ones: the second lacks its
  // money and is left out, yet the third stays 3. An acc that is no string becomes empty text.
  const auto page = R::readRankPage(R"({"moneytype":5,"data":[{"acc":"a","money":1500},{"acc":"b"},{"acc":7,"money":2}]})");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->moneyType, 5);
  EXPECT_EQ(page->cells, (std::vector<std::string>{"1", "a", "1.500", "3", "", "2"}));
  for (const char* bad : {R"({"moneytype":1,"data":[]})", R"({"data":[{"acc":"a","money":1}]})", "[1]", "{"})
    EXPECT_FALSE(R::readRankPage(bad)) << bad;
}

TEST(TaiXiuRules, RoundPagesNeedEveryMemberOfItsKind) {
  const std::string good = R"({"phien":9,"date":"2016-04-15T10:20:30","result":1,"box1":6,"box2":5,"box3":1,)"
                           R"("tongtai":50000,"tongxuu":30000,"refund":0,"listTai":[],"listXuu":[]})";
  const auto page = R::readRoundPage(good);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->box[0], 6);
  EXPECT_EQ(page->tongtai, 50000);
  std::string floaty = good;
  // The first 50000 in the text is the value of tongtai; a fraction there refuses the whole page.
  floaty.replace(floaty.find("50000"), 5, "5.5");
  EXPECT_FALSE(R::readRoundPage(floaty));
  EXPECT_FALSE(R::readRoundPage(R"({"phien":9})"));
}

}  // namespace
