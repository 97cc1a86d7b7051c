/*
 * Builds message bodies by hand and checks what the Tien Len parser reads from them: users, rejoin
 * and end heads, deals, turns and end records. fields() puts '\x01' between values and '\x02'
 * between records, while '#' splits the cards or ids inside one value. Empty, missing and surplus
 * values are covered too.
 */
#include "games/tienlen_sam/GMTienLenParse.h"

#include <gtest/gtest.h>

#include <string>

#include "net/GMJsonMessageData.h"

namespace {

// A separator is written only once out holds text, so inner and trailing empty values keep their
// place but an empty first value would vanish. Start a list with a non-empty value.
std::string fields(std::initializer_list<std::string> list, char separator = '\x01') {
  std::string out;
  for (const std::string& field : list) out += (out.empty() ? "" : std::string(1, separator)) + field;
  return out;
}

TEST(GMTienLenParse, UsersOfATableStateAndTheHeadsOfARejoinAndAnEnd) {
  const std::string part = fields({fields({"1001", "tester_me", "a", "5000", "0", "0", "2", "13"}),
                                   fields({"2002", "player_two", "b", "7000", "1", "1", "3"}), ""},
                                  '\x02');
  // The trailing empty record must not become a third user. The flag matters as well: the same
  // record, with status 2 and 13 cards, is in the game with true and not with false.
  const std::vector<GMUserData> users = GMTienLenParse::users(part, true);
  ASSERT_EQ(users.size(), 2u);
  EXPECT_EQ(users[0].playValue, 13);
  EXPECT_TRUE(users[0].inGame);
  EXPECT_EQ(users[1].playValue, 0);  // waiting: no count follows
  EXPECT_FALSE(users[1].inGame);
  EXPECT_FALSE(GMTienLenParse::users(part, false)[0].inGame);

  GMJsonMessageData head(fields({"1", "1000", "12", "1", "0", "9", "2002", "3#4", "5#6#7", "77", "0", "2"}));
  const GMTienLenParse::Rejoin rejoin = GMTienLenParse::rejoin(head);
  EXPECT_EQ(rejoin.bet, 1000);
  EXPECT_EQ(rejoin.tableNumber, 12);
  EXPECT_TRUE(rejoin.inPlay);
  EXPECT_FALSE(rejoin.cardsShown);
  EXPECT_EQ(rejoin.turnId, 2002);
  EXPECT_EQ(rejoin.lastPlay, (std::vector<std::string>{"3", "4"}));
  EXPECT_EQ(rejoin.myCards.size(), 3u);
  EXPECT_EQ(rejoin.tableId, 77);
  EXPECT_EQ(rejoin.maxUsers, 2);
  // No value in the head reads 25, so the turn length comes from the parser itself.
  EXPECT_EQ(rejoin.turnSeconds, 25);

  // A played-out hand carries its last play; an instant win (type 1..) and a count above 5 do not.
  GMJsonMessageData played(fields({"1001", "0", "0", "3", "3#4", "2002"}));
  const GMTienLenParse::EndHead end = GMTienLenParse::endHead(played);
  EXPECT_EQ(end.lastPlay, (std::vector<std::string>{"3", "4"}));
  EXPECT_EQ(end.newOwner, 2002);
  // Here the fifth value, "1", must not be taken for a card, and the owner is still found in the
  // sixth.
  GMJsonMessageData instant(fields({"1001", "8", "0", "6", "1", "2002"}));
  const GMTienLenParse::EndHead win = GMTienLenParse::endHead(instant);
  EXPECT_EQ(win.winType, 8);
  EXPECT_TRUE(win.lastPlay.empty());
  EXPECT_EQ(win.newOwner, 2002);
}

TEST(GMTienLenParse, TheDealAndItsPlayers) {
  // The two trailing '#' leave empty items behind, which are dropped: three cards come out, not
  // five.
  const GMTienLenParse::Deal deal = GMTienLenParse::deal(fields({"1001", "3#16#29##", "20000", "2002#1001"}));
  EXPECT_EQ(deal.firstId, 1001);
  EXPECT_EQ(deal.myCards, (std::vector<std::string>{"3", "16", "29"}));
  EXPECT_EQ(deal.windowMs, 20000);
  EXPECT_EQ(deal.playerIds, (std::vector<std::string>{"2002", "1001"}));
  const GMTienLenParse::Deal empty = GMTienLenParse::deal("");
  EXPECT_TRUE(empty.myCards.empty() && empty.playerIds.empty());
}

TEST(GMTienLenParse, TurnsPlainPassedAndWithAPenalty) {
  // The fifth value marks a pass and the sixth a new round; loser, winner and amount follow from
  // the seventh. The "short" row shows that a pass comes from its flag, not from an empty play: no
  // cards are read, yet passed stays false.
  const struct {
    const char* name;
    std::string body;
    size_t played;
    bool passed, newRound, penalty;
    double loser, winner, amount;
  } rows[] = {
      {"a play", fields({"1001", "2002", "3#4", "0", "0", "0"}), 2, false, false, false, 0, 0, 0},
      {"a pass opening a round", fields({"2002", "1001", "", "0", "1", "1"}), 0, true, true, false, 0, 0, 0},
      {"a four of a kind beating a two",
       fields({"1001", "2002", "2#15#28#41", "0", "0", "0", "2002", "1001", "5000", "0"}), 4, false, false, true,
       2002, 1001, 5000},
      // Penalty fields after no play mean nothing.
      {"a pass with stray fields", fields({"1001", "2002", "", "0", "1", "0", "2002", "1001", "5000"}), 0, true,
       false, false, 0, 0, 0},
      {"short", fields({"1001"}), 0, false, false, false, 0, 0, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const GMTienLenParse::Turn turn = GMTienLenParse::turn(row.body);
    EXPECT_EQ(turn.play.size(), row.played);
    EXPECT_EQ(turn.passed, row.passed);
    EXPECT_EQ(turn.newRound, row.newRound);
    EXPECT_EQ(turn.penalty, row.penalty);
    EXPECT_EQ(turn.loserId, row.loser);
    EXPECT_EQ(turn.winnerId, row.winner);
    EXPECT_EQ(turn.amount, row.amount);
  }
}

TEST(GMTienLenParse, EndRecordsSkipEmptyItems) {
  // The empty middle record is skipped, so two records come out of three items. An empty cards
  // value inside a record keeps its place, and the two flags after it still line up.
  const std::string part = fields({fields({"1001", "12000", "x", "", "0", "0"}), "",
                                   fields({"2002", "-12000", "x", "3#4#5", "1", "1"})},
                                  '\x02');
  const std::vector<GMUserEndGame> records = GMTienLenParse::endRecords(part);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].userId, 1001);
  EXPECT_EQ(records[0].moneyChange, 12000);
  EXPECT_TRUE(records[0].cards.empty());
  EXPECT_FALSE(records[0].leave || records[0].notEnoughMoney);
  EXPECT_EQ(records[1].cards, "3#4#5");
  EXPECT_TRUE(records[1].leave && records[1].notEnoughMoney);
  EXPECT_TRUE(GMTienLenParse::endRecords("").empty());
}

}  // namespace
