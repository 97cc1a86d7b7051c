/*
 * Checks the table's betting rules and its message readers as plain functions, with no scene or
 * logic object. The rule tests build a user with me() and compare verdicts or bet plans. The parse
 * tests assemble messages from the inside out with fields(): \x01 separates values, \x02 items and
 * \x03 sections. They then check that doors and sides out of range read as -1 and that broken
 * input yields empty results. The last tests cover chip breakdown and the count of quick
 * re-entries.
 */
#include "casino/xocdia/GameSceneParse.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "casino/common/TableRules.h"

namespace {

using namespace xocdia;

// The separator goes before every piece but the first, so empty pieces keep their place and an
// empty list gives an empty string. Nesting calls with different separators builds a whole
// message.
std::string fields(const std::vector<std::string>& f, char sep = '\x01') {
  std::string out;
  for (std::size_t i = 0; i < f.size(); ++i) out += (i ? std::string(1, sep) : "") + f[i];
  return out;
}

// The total stake is summed from the door bets so the two agree. The money is the balance left
// beside those stakes, not reduced by them here.
User me(double money, std::array<double, 6> bets = {}) {
  User u;
  u.id = 7;
  u.money = money;
  u.doorBets = bets;
  for (double b : bets) u.totalStake += b;
  return u;
}

TEST(XocDiaChecks, BetsAgainstMoneyAndDoorLimitsAtATableOfOneThousand) {
  struct Case {
    double money;
    int door;
    double onDoor;
    double amount;
    BetCheck expected;
  };
  // The limit applies to the door's total after the bet and is inclusive: 95,000 + 5,000 passes,
  // 96,000 + 5,000 = 101,000 does not.
  const Case cases[] = {
      {50000, 0, 0, 5000, BetCheck::Ok},
      {4000, 0, 0, 5000, BetCheck::NotEnoughMoney},
      {500000, 0, 95000, 5000, BetCheck::Ok},  // exactly the 100,000 limit
      {500000, 1, 96000, 5000, BetCheck::DoorLimit},
      {500000, 2, 16000, 5000, BetCheck::DoorLimit},  // 20,000 on a special door
      {500000, 5, 15000, 5000, BetCheck::Ok},
      {1000, 2, 16000, 5000, BetCheck::NotEnoughMoney},  // money is checked first
  };
  for (const Case& c : cases) {
    std::array<double, 6> bets{};
    bets[c.door] = c.onDoor;
    EXPECT_EQ(checkBet(me(c.money, bets), c.door, c.amount, 1000), c.expected) << c.door << " " << c.onDoor;
  }
  EXPECT_EQ(doorLimit(2, 1000), 20000);
  EXPECT_EQ(casino::noMoreBetText("Mỗi cửa chỉ được đặt tối đa %s", "20.000"), "Mỗi cửa chỉ được đặt tối đa 20.000");
  // The text is never a format: other percent signs stay as they are.
  EXPECT_EQ(casino::noMoreBetText("%d%% tối đa %s %n", "1"), "%d%% tối đa 1 %n");
}

TEST(XocDiaChecks, BetAgainRepeatsLastRoundWhileMoneyLastsAndOnlyEvenOddWithoutHost) {
  // Door 3 had no stake, so no plan lists it. Money is used up door by door: 3,600 pays for 2,000,
  // 1,000 and 500, and the 100 left covers neither of the remaining stakes. In the last case door
  // 5 would reach 18,000 + 3,000 = 21,000, above its 20,000.
  const std::array<double, 6> last{2000, 1000, 500, 0, 1000, 3000};
  using Plan = std::vector<std::pair<int, double>>;
  EXPECT_EQ(betAgainPlan(me(100000), last, 1, 1000, true).bets, (Plan{{0, 2000}, {1, 1000}, {2, 500}, {4, 1000}, {5, 3000}}));
  EXPECT_EQ(betAgainPlan(me(100000), last, 1, 1000, false).bets, (Plan{{0, 2000}, {1, 1000}}));
  // The third argument multiplies each stake of the last round.
  EXPECT_EQ(betAgainPlan(me(100000), last, 2, 1000, true).bets, (Plan{{0, 4000}, {1, 2000}, {2, 1000}, {4, 2000}, {5, 6000}}));
  // The money runs out: a door that does not fit is skipped, a later smaller one still goes.
  EXPECT_EQ(betAgainPlan(me(3600), last, 1, 1000, true).bets, (Plan{{0, 2000}, {1, 1000}, {2, 500}}));
  // A door already near its limit is skipped.
  EXPECT_EQ(betAgainPlan(me(100000, {0, 0, 0, 0, 0, 18000}), last, 1, 1000, true).bets,
            (Plan{{0, 2000}, {1, 1000}, {2, 500}, {4, 1000}}));
}

TEST(XocDiaChecks, DoubleNeedsEveryDoorUnderItsLimitAndTheMoney) {
  // The door is reported only with DoorLimit, so -1 must survive the money failure below.
  int failed = -1;
  EXPECT_EQ(checkDouble(me(5000, {2000, 0, 1000, 0, 0, 0}), 1000, &failed), BetCheck::Ok);
  // Doubling costs the whole stake again: 3,000 is needed and 2,000 is held.
  EXPECT_EQ(checkDouble(me(2000, {2000, 0, 1000, 0, 0, 0}), 1000, &failed), BetCheck::NotEnoughMoney);
  EXPECT_EQ(failed, -1);
  // There is money enough here, but 11,000 doubled is 22,000 on a door limited to 20,000.
  EXPECT_EQ(checkDouble(me(90000, {0, 0, 0, 11000, 0, 0}), 1000, &failed), BetCheck::DoorLimit);
  EXPECT_EQ(failed, 3);
}

TEST(XocDiaParse, JoinAndRejoinReadTheirOrdersAndClampSides) {
  const std::string head = fields({"77", "1000", "1", "0", "", "5", "1", "9001", "-1", "20", "12", "4", "1", "9"});
  // A user item holds the id first, the name third and the money fourth, followed by six door
  // bets.
  const std::string users =
      fields({fields({"1001", "3", "Người chơi", "50000", "1000", "0", "0", "0", "0", "-5"}),
              fields({"9001", "2", "Bot", "900000", "0", "2000", "0", "0", "0", "0"}), fields({"0", "", "", "0"})},
             '\x02');
  const parse::Join j = parse::join(fields({head, users, "0"}, '\x03'), false);
  EXPECT_EQ(j.table.tableId, 77);
  EXPECT_EQ(j.table.bet, 1000);
  EXPECT_EQ(j.table.number, 5);
  EXPECT_TRUE(j.table.currency);
  EXPECT_EQ(j.table.hostId, 9001);
  EXPECT_EQ(j.table.betTime, 20);
  EXPECT_EQ(j.table.restTime, 12);
  EXPECT_EQ(j.table.elapsed, 4);
  EXPECT_EQ(j.table.soldSide, 1);
  EXPECT_EQ(j.table.refusedSide, -1);  // 9 is no side
  ASSERT_EQ(j.users.size(), 2u);       // id 0 is no one
  EXPECT_EQ(j.users[0].name, "Người chơi");
  EXPECT_EQ(j.users[0].doorBets[0], 1000);
  EXPECT_EQ(j.users[0].doorBets[5], 0);  // a negative bet reads as none
  EXPECT_EQ(j.users[1].doorBets[1], 2000);

  // A rejoin puts the bet before the table id and ends with an extra value, the amount bought. The
  // flag passed to join picks the order; read the other way, the table id would be the leading 0
  // instead of 78.
  const std::string again = fields({"0", "2000", "78", "1", "0", "", "6", "-1", "1001", "20", "12", "25", "0", "1", "3000"});
  const parse::Join r = parse::join(fields({again, users}, '\x03'), true);
  EXPECT_FALSE(r.table.currency);
  EXPECT_EQ(r.table.bet, 2000);
  EXPECT_EQ(r.table.tableId, 78);
  EXPECT_EQ(r.table.nextHostId, 1001);
  EXPECT_EQ(r.table.soldSide, 0);
  EXPECT_EQ(r.table.refusedSide, 1);
  EXPECT_EQ(r.table.myBought, 3000);

  // Garbage reads as an empty table.
  const parse::Join none = parse::join("\x03\x03\x02", false);
  EXPECT_TRUE(none.users.empty());
  EXPECT_EQ(none.table.tableId, 0);
}

TEST(XocDiaParse, EndOfRoundRefusalAndSaleKeepDoorsInRange) {
  // Each item lists the returned money, the user id, the net and the leaving flag, in that order.
  const std::string items = fields({fields({"500", "1001", "1500", "0"}), fields({"0", "9001", "-1500", "1"})}, '\x02');
  const parse::EndRound e = parse::endRound(fields({"1", "2", "9001", items}, '\x03'));
  EXPECT_EQ(e.returnedDoor, 1);
  EXPECT_EQ(e.whites, 2);
  EXPECT_EQ(e.nextHostId, 9001);
  ASSERT_EQ(e.settles.size(), 2u);
  EXPECT_EQ(e.settles[0].returned, 500);
  EXPECT_EQ(e.settles[0].net, 1500);
  EXPECT_TRUE(e.settles[1].leaving);
  // Doors run from 0 to 5, so 6 is the first value to read as none.
  EXPECT_EQ(parse::endRound(fields({"6", "1", "-1", ""}, '\x03')).returnedDoor, -1);
  EXPECT_TRUE(parse::endRound(fields({"-1", "1", "-1", ""}, '\x03')).settles.empty());

  const parse::Refusal r = parse::refusal(
      fields({fields({"0", "2", "9"}), fields({fields({"1001", "1000", "500", "0"}), "", fields({"5", "1"})}, '\x02')},
             '\x03'));
  // The stakes are indexed by position in this list, not by door number: stakes[1] belongs to door
  // 2, which is where user 1001 had 500.
  EXPECT_EQ(r.doors, (std::array<int, 3>{0, 2, -1}));
  EXPECT_EQ(r.stakes[0].at(1001), 1000);
  EXPECT_EQ(r.stakes[1].at(1001), 500);
  EXPECT_EQ(r.stakes[0].count(5), 0u);  // reading stopped at the empty item
  EXPECT_TRUE(parse::refusal("").stakes[0].empty());

  EXPECT_EQ(parse::sale(fields({"12000", "1"})).side, 1);
  // A sale knows only sides 0 and 1, unlike a bet, which may name any of the six doors.
  EXPECT_EQ(parse::sale(fields({"12000", "2"})).side, -1);
  EXPECT_EQ(parse::bet(fields({"9001", "1000", "6"})).door, -1);
  EXPECT_EQ(parse::bet(fields({"9001", "1000", "5"})).door, 5);
}

TEST(XocDiaParse, RelayedHistoryKeepsOnlyResultCodesAndTheNewest96) {
  EXPECT_EQ(parse::history("3,0,5,-1"), (std::vector<int>{3, 0, 5}));
  // Code 1 is dropped although it is a valid door, because no count of whites maps to it. Only 3
  // and 2 are result codes here.
  EXPECT_EQ(parse::history("3,1,7,x,-4,2,-1"), (std::vector<int>{3, 2}));
  EXPECT_TRUE(parse::history("-1").empty());
  std::string many;
  for (int i = 0; i < 150; ++i) many += std::to_string(i % 2 ? 4 : 0) + ",";
  const std::vector<int> kept = parse::history(many + "-1");
  // The oldest 54 of the 150 codes are cut from the front, which leaves the last one added, a 4,
  // at the back.
  EXPECT_EQ(kept.size(), 96u);
  EXPECT_EQ(kept.back(), 4);
}

TEST(XocDiaChips, AmountsBreakIntoChipsWithTheLargestCapped) {
  const std::array<int, 5> chips = casino::chipValuesForBet(1000);
  EXPECT_EQ(chips, (std::array<int, 5>{1000, 2000, 5000, 10000, 20000}));
  EXPECT_EQ(casino::chipValuesForBet(2000), (std::array<int, 5>{2000, 5000, 10000, 20000, 50000}));
  EXPECT_EQ(casino::chipValuesForBet(500), (std::array<int, 5>{500, 1000, 2000, 5000, 10000}));
  // A table bet that is no number, endless or beyond what a chip set of ints holds gives no chips.
  EXPECT_EQ(casino::chipValuesForBet(std::numeric_limits<double>::infinity()), (std::array<int, 5>{}));
  EXPECT_EQ(casino::chipValuesForBet(std::numeric_limits<double>::quiet_NaN()), (std::array<int, 5>{}));
  EXPECT_EQ(casino::chipValuesForBet(1e30), (std::array<int, 5>{}));
  EXPECT_EQ(casino::chipTypesCappingLargest(27000, chips), (std::vector<int>{4, 2, 1}));
  EXPECT_EQ(casino::chipTypesCappingLargest(500, chips), (std::vector<int>{0}));
  // Five of the largest chip cover 100,000. The 100,000 left over would still need that chip, so
  // nothing more is listed.
  EXPECT_EQ(casino::chipTypesCappingLargest(200000, chips), (std::vector<int>{4, 4, 4, 4, 4}));
  // Only the largest chip is capped: after five of 20,000 the remaining 19,000 is still broken
  // down, as 10,000 + 5,000 + 2,000 + 2,000.
  EXPECT_EQ(casino::chipTypesCappingLargest(119000, chips), (std::vector<int>{4, 4, 4, 4, 4, 3, 2, 1, 1}));
  // A huge amount ends at once; a set with a chip of 0 stops rather than looping.
  EXPECT_EQ(casino::chipTypesCappingLargest(1e15, chips).size(), 5u);
  EXPECT_TRUE(casino::chipTypesCappingLargest(5000, {0, 0, 0, 0, 0}).empty());
}

TEST(XocDiaChips, SpamJoinTakesTheUnsignedDifference) {
  // The gap is 4,999, just under the 5,000 that resets the count on the next line.
  EXPECT_EQ(casino::nextSpamJoinCount(1, 1000, 5999, true), 2);
  EXPECT_EQ(casino::nextSpamJoinCount(1, 1000, 6000, true), 0);
  // With the flag false the count drops to 0, even though the entries are only 100 apart.
  EXPECT_EQ(casino::nextSpamJoinCount(4, 100, 200, false), 0);
  // Across the 32-bit wrap: 2,000 ms apart is a quick re-entry, not an overflow.
  EXPECT_EQ(casino::nextSpamJoinCount(0, INT32_MAX - 999, INT32_MIN + 1000, true), 1);
}

}  // namespace
