/*
 * Checks the scene's helpers that work on plain values: the money rules that decide whether a bet,
 * a repeat or a double may go out, and the parsers that turn message bodies into structs. Bodies
 * are built by nesting joined() calls, elements within array items within top-level parts, so each
 * test spells out the field order it expects. Malformed input is expected back as a default or
 * left out, with the rest of the body still read.
 */
#include "casino/baccarat/GameSceneParse.h"

#include <gtest/gtest.h>

#include "core/GMConstants.h"

namespace {

using namespace baccarat;

// Separators go between fields only, so the text gains no trailing empty field, and an empty list
// gives an empty string.
std::string joined(const std::vector<std::string>& fields, const std::string& separator = SEPERATOR_ELEMENT) {
  std::string out;
  for (std::size_t i = 0; i < fields.size(); ++i) out += (i ? separator : "") + fields[i];
  return out;
}

// The money is what remains after the bets; nothing is subtracted here. The round stake is summed
// from the doors to keep the two consistent.
User me(double money, std::array<double, 5> bets = {}) {
  User u;
  u.id = 7;
  u.money = money;
  u.doorBets = bets;
  for (double b : bets) u.roundStake += b;
  return u;
}

TEST(BaccaratMoney, BetsStayWithinMoneyAndTheDoorLimit) {
  const double limit = 1000 * 100;
  EXPECT_EQ(checkBet(me(200000, {98000, 0, 0, 0, 0}), 0, 5000, limit), BetCheck::DoorLimit);
  // The limit is inclusive: 95,000 + 5,000 reaches 100,000 exactly, while the 98,000 above would
  // reach 103,000.
  EXPECT_EQ(checkBet(me(200000, {95000, 0, 0, 0, 0}), 0, 5000, limit), BetCheck::Ok);
  // Each door has its own limit, so the 98,000 on door 0 leaves door 1 free.
  EXPECT_EQ(checkBet(me(200000, {98000, 0, 0, 0, 0}), 1, 5000, limit), BetCheck::Ok);
  EXPECT_EQ(checkBet(me(4999), 0, 5000, limit), BetCheck::NotEnoughMoney);
  EXPECT_EQ(checkBet(me(5000), 0, 5000, limit), BetCheck::Ok);
}

TEST(BaccaratMoney, BetAgainSpendsTheMoneyDoorByDoor) {
  const std::array<double, 5> last{20000, 0, 0, 0, 5000};
  const double limit = 100000;
  using Plan = std::vector<std::pair<int, double>>;
  // Paying 20,000 leaves 2,000, too little for the 5,000 on door 4. That bet is dropped whole and
  // not reduced.
  EXPECT_EQ(betAgainPlan(me(22000), last, 1, limit).bets, (Plan{{0, 20000}}));
  EXPECT_EQ(betAgainPlan(me(25000), last, 1, limit).bets, (Plan{{0, 20000}, {4, 5000}}));
  // With factor 2 the doors ask 40,000 and 10,000; 45,000 covers the first and leaves only 5,000.
  EXPECT_EQ(betAgainPlan(me(45000), last, 2, limit).bets, (Plan{{0, 40000}}));
  EXPECT_EQ(betAgainPlan(me(1e6), last, 2, limit).bets, (Plan{{0, 40000}, {4, 10000}}));
  // A door already near its limit is skipped, the next still goes.
  EXPECT_EQ(betAgainPlan(me(1e6, {90000, 0, 0, 0, 0}), last, 1, limit).bets, (Plan{{4, 5000}}));
  // 90,000 + 20,000 passes the limit. The refused door is returned with its reason so that the
  // caller can show a notice while the other bets still go.
  EXPECT_EQ(betAgainPlan(me(1e6, {90000, 0, 0, 0, 0}), last, 1, limit).refused,
            (std::vector<std::pair<int, BetCheck>>{{0, BetCheck::DoorLimit}}));
  EXPECT_TRUE(betAgainPlan(me(1e6), {}, 2, limit).bets.empty());
}

TEST(BaccaratMoney, DoubleNeedsRoomOnEveryDoorAndTheMoney) {
  const double limit = 100000;
  // Doubling costs the sum of the current stakes, 25,000 here: 30,000 covers it, 24,000 below does
  // not.
  EXPECT_EQ(checkDouble(me(30000, {20000, 0, 0, 0, 5000}), limit), BetCheck::Ok);
  EXPECT_EQ(checkDouble(me(24000, {20000, 0, 0, 0, 5000}), limit), BetCheck::NotEnoughMoney);
  // One door is enough to refuse the whole double, since 60,000 would become 120,000.
  EXPECT_EQ(checkDouble(me(1e6, {60000, 0, 0, 0, 0}), limit), BetCheck::DoorLimit);
}

TEST(BaccaratParse, JoinReadsBothTableOrdersAndTheUsers) {
  const std::string users = joined({joined({"7", "3", "me", "50000", "1000", "0", "0", "500", "0"}),
                                    joined({"9", "fbzz", "other", "8000", "0", "0", "0", "0", "0"}),
                                    joined({"garbage"})},
                                   SEPERATOR_ARRAY);
  // The empty fifth field has to survive the split. If it were skipped, the table number 12 and
  // everything after it would shift by one place.
  const std::string guest = joined({joined({"77", "1000", "1", "0", "", "12", "1", "9", "-1", "20", "15", "4"}),
                                    users, "0"},
                                   SEPERATOR_DIFF_ARRAY);
  const parse::Join j = parse::join(guest, false);
  EXPECT_EQ(j.table.tableId, 77);
  EXPECT_EQ(j.table.bet, 1000);
  EXPECT_EQ(j.table.number, 12);
  EXPECT_TRUE(j.table.vip);
  EXPECT_EQ(j.table.hostId, 9);
  EXPECT_EQ(j.table.nextHostId, -1);
  EXPECT_EQ(j.table.betTime, 20);
  EXPECT_EQ(j.table.resultTime, 15);
  EXPECT_EQ(j.table.elapsed, 4);
  ASSERT_EQ(j.users.size(), 2u);  // the garbled entry has no id
  EXPECT_EQ(j.users[0].avatar, "3");
  EXPECT_EQ(j.users[0].name, "me");
  // The five stakes close a user entry, one per door in door order.
  EXPECT_EQ(j.users[0].doorBets, (std::array<double, 5>{1000, 0, 0, 500, 0}));

  // A rejoin starts with the VIP flag, then the bet, then the table id. Read in the guest order,
  // the flag would be taken for the table id, so the caller has to pass the right order flag.
  const std::string rejoin = joined({joined({"0", "500", "78", "1", "0", "", "3", "-1", "7", "20", "15", "30"}),
                                     users},
                                    SEPERATOR_DIFF_ARRAY);
  const parse::Join r = parse::join(rejoin, true);
  EXPECT_FALSE(r.table.vip);
  EXPECT_EQ(r.table.bet, 500);
  EXPECT_EQ(r.table.tableId, 78);
  EXPECT_EQ(r.table.number, 3);
  EXPECT_EQ(r.table.nextHostId, 7);
  EXPECT_EQ(r.table.elapsed, 30);

  // Nothing at all reads as an empty table.
  EXPECT_TRUE(parse::join("", false).users.empty());
}

TEST(BaccaratParse, EndGameReadsScoresCardsAndSettlements) {
  // Five parts: scores, result, six cards (three for the banker, then three for the player), next
  // host, settlements.
  const std::string body = joined({joined({"8", "3"}), joined({"3", "-1", "0"}),
                                   joined({"0", "13", "-1", "5", "60", "22"}), "9",
                                   joined({joined({"7", "-2000", "0"}), joined({"9", "1900", "1"})}, SEPERATOR_ARRAY)},
                                  SEPERATOR_DIFF_ARRAY);
  const parse::EndGame e = parse::endGame(body);
  EXPECT_EQ(e.bankerScore, 8);
  EXPECT_EQ(e.playerScore, 3);
  EXPECT_EQ(e.result.bankerPair, 3);
  EXPECT_EQ(e.result.playerPair, -1);
  EXPECT_EQ(e.result.winner, 0);
  EXPECT_EQ(e.bankerCards, (std::array<int, 3>{0, 13, -1}));
  // The bad card becomes -1 in its own slot, so 22 stays the third card and does not move up.
  EXPECT_EQ(e.playerCards, (std::array<int, 3>{5, -1, 22}));  // 60 is no card
  EXPECT_EQ(e.nextHostId, 9);
  ASSERT_EQ(e.settles.size(), 2u);
  EXPECT_EQ(e.settles[0].net, -2000);
  EXPECT_TRUE(e.settles[1].leaving);
  const parse::EndGame empty = parse::endGame("");
  EXPECT_TRUE(empty.settles.empty());
  EXPECT_EQ(empty.nextHostId, -1);
}

TEST(BaccaratParse, SmallMessages) {
  const parse::Bet b = parse::bet(joined({"7", "5000", "3"}));
  EXPECT_EQ(b.userId, 7);
  EXPECT_EQ(b.amount, 5000);
  EXPECT_EQ(b.door, 3);
  EXPECT_EQ(parse::bet(joined({"7", "5000", "5"})).door, -1);  // off the doors
  // The name comes before the avatar here, while the user entries of a join have the avatar first.
  const User sat = parse::sitDown(joined({"9", "name", "4", "1200"}));
  EXPECT_EQ(sat.name, "name");
  EXPECT_EQ(sat.avatar, "4");
  EXPECT_EQ(parse::leave(joined({"9", "11"})).nextHostId, 11);
  // Kind 1 is a double and kind 0 takes the stakes back.
  EXPECT_EQ(parse::cancel(joined({"9", "1"})).kind, 1);
  const parse::Table t = parse::newTable(joined({"77", "2000", "0", "0", "5", "1", "20", "15", "0"}));
  EXPECT_EQ(t.bet, 2000);
  EXPECT_EQ(t.number, 5);
  EXPECT_TRUE(t.vip);
  // This message has no host field, so a newly opened table starts without a banker.
  EXPECT_EQ(t.hostId, -1);
  // Relayed history: only real codes, the newest 120.
  EXPECT_EQ(parse::history("340,1,7,55,2,-1"), (std::vector<int>{340, 1, 2}));
  std::string many;
  for (int i = 0; i < 200; ++i) many += std::to_string(i % 3) + ",";
  // The cap counts rounds: 200 codes are cut to 120, and the end mark takes no place.
  EXPECT_EQ(parse::history(many + "-1").size(), 120u);
}

}  // namespace
