/*
 * Feeds hand-built message bodies to the poker parsers and checks the structs they return, with no
 * scene or connection. The helpers below nest three levels: fields inside a record, records inside
 * a list, and the parts of a body. The samples fix the field order on the wire, which fields are
 * absent in some states, and what damaged input gives: valid is false for a broken body, and bad
 * numbers become 0.
 */
#include "games/poker/PokerSceneParse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace parse = PokerSceneParse;

namespace {

// The separator goes between items only, so an empty field still keeps its place and an empty list
// gives an empty string.
std::string join(const std::vector<std::string>& fields, char separator) {
  std::string out;
  for (size_t i = 0; i < fields.size(); ++i) out += (i ? std::string(1, separator) : "") + fields[i];
  return out;
}
std::string fields(const std::vector<std::string>& f) { return join(f, '\x01'); }
std::string list(const std::vector<std::string>& items) { return join(items, '\x02'); }
std::string parts(const std::vector<std::string>& p) { return join(p, '\x03'); }

}  // namespace

TEST(PokerSceneParse, TableStateBetweenHandsReadsNoHandFields) {
  // A player sitting out sends no action or hand bet: the next player follows at once.
  const std::string body = parts({fields({"77", "1000", "0", "3", "txt", "12", "1", "999"}),
                                  list({fields({"1001", "Me", "a", "30000", "1", "0", "0", "-1", "0"}),
                                        fields({"2002", "Lan", "b", "40000", "0", "1", "0"})}),
                                  "5"});
  // The third head field is the hand-running flag; at 0 the parser stops before the dealer. The
  // sixth field of a player is the waiting flag, and at 1 the record ends after seven fields
  // instead of nine.
  const parse::TableState t = parse::tableState(body);
  ASSERT_TRUE(t.valid);
  EXPECT_EQ(t.tableId, 77);
  EXPECT_EQ(t.bet, 1000);
  EXPECT_FALSE(t.playing);
  EXPECT_EQ(t.tableNumber, 12);
  EXPECT_EQ(t.dealerId, 0);  // "999" is not read between hands
  ASSERT_EQ(t.players.size(), 2u);
  EXPECT_FALSE(t.players[0].waiting);
  EXPECT_FALSE(t.players[0].inHand);  // folded, nothing bet, no hand
  EXPECT_TRUE(t.players[1].waiting);
  EXPECT_FALSE(t.players[1].inHand);
  EXPECT_EQ(t.players[1].money, 40000);

  // One head field, an empty list and no third part: the caller learns of it through valid alone.
  EXPECT_FALSE(parse::tableState(parts({"77", ""})).valid);
}

TEST(PokerSceneParse, TableStateDuringAHand) {
  const std::string body = parts({fields({"77", "1000", "1", "3", "", "12", "1", "2002", "1001", "2002", "1001",
                                          "4500", "5#18#33", "0", "3000#1500"}),
                                  list({fields({"1001", "Me", "", "30000", "0", "0", "0", "-1", "500"}),
                                        fields({"2002", "Lan", "", "40000", "0", "0", "0", "1", "2000"})}),
                                  ""});
  // With the flag at 1 the head goes on with the dealer, the turn, the pot, the board and the
  // pots. Board and pots stay raw '#' lists, to be split later by cardIds and numbers.
  const parse::TableState t = parse::tableState(body);
  EXPECT_TRUE(t.playing);
  EXPECT_EQ(t.dealerId, 2002);
  EXPECT_EQ(t.turnId, 1001);
  EXPECT_EQ(t.totalPot, 4500);
  EXPECT_EQ(t.board, "5#18#33");
  EXPECT_EQ(t.pots, "3000#1500");
  EXPECT_TRUE(t.players[0].inHand);  // folded during this hand: still one of its players
  EXPECT_EQ(t.players[1].handBet, 2000);
}

TEST(PokerSceneParse, RejoinReadsTheWaitingFlag) {
  const std::string body = parts({fields({"1", "1000", "77", "12", "0", "1", "2002", "1001", "3000", "7#20",
                                          "3000", "5#18#33", "0"}),
                                  list({fields({"1001", "Me", "30000", "0", "0", "0", "500"}),
                                        fields({"3003", "New", "25000", "0", "1", "0", "0"})})});
  // The order differs from the table state: the table id is third here, after the bet, and a
  // player record has no avatar, so money follows the name directly.
  const parse::Rejoin r = parse::rejoin(body);
  ASSERT_TRUE(r.valid);
  EXPECT_EQ(r.tableId, 77);
  EXPECT_EQ(r.myCards, "7#20");
  EXPECT_EQ(r.board, "5#18#33");
  ASSERT_EQ(r.players.size(), 2u);
  EXPECT_TRUE(r.players[0].inHand);
  EXPECT_TRUE(r.players[1].waiting);
  EXPECT_FALSE(r.players[1].inHand);  // sat down during the hand
  EXPECT_FALSE(parse::rejoin("garbage").valid);
}

TEST(PokerSceneParse, HandMessages) {
  const parse::Start s = parse::start(fields({"1", "2", "3", "4", "10#23", "3750", "15500", "1#2#3"}));
  EXPECT_EQ(s.dealerId, 1);
  EXPECT_EQ(s.firstTurnId, 4);
  EXPECT_EQ(s.myCards, "10#23");
  // Part seconds are dropped: 15500 ms gives 15.
  EXPECT_EQ(parse::turnSeconds(s.turnMs), 15);
  // 1.75 s of the server's wait is taken off: 3750 ms leaves 2.0 s.
  EXPECT_FLOAT_EQ(parse::firstTurnDelay(s.startMs), 2.0f);
  EXPECT_EQ(s.players, (std::vector<double>{1, 2, 3}));
  // The result is kept between 0 and 60 s, so a missing wait does not go negative and a huge one
  // does not hold the turn back for ever.
  EXPECT_EQ(parse::firstTurnDelay(0), 0);
  EXPECT_EQ(parse::firstTurnDelay(1e300), 60);

  const parse::Bet b = parse::bet(fields({"2002", "-500", "1000", "1", "2500", "0", "6000", "1001", "1000"}));
  EXPECT_EQ(b.userId, 2002);
  // The call part may be negative and must come through with its sign.
  EXPECT_EQ(b.callPart, -500);
  EXPECT_EQ(b.raisePart, 1000);
  EXPECT_EQ(b.action, 1);
  EXPECT_EQ(b.handTotal, 2500);
  EXPECT_EQ(b.totalPot, 6000);
  EXPECT_EQ(b.nextTurnId, 1001);
  EXPECT_EQ(b.nextCall, 1000);

  const parse::Round r = parse::round(fields({"1001", "6000", "5#18#33", "-7"}));
  EXPECT_EQ(r.newCards, "5#18#33");
  // A negative hand code is read as 0, while 250 below passes unchanged.
  EXPECT_EQ(r.handCode, 0);
  EXPECT_EQ(parse::round(fields({"1001", "", "", "250"})).handCode, 250);
}

TEST(PokerSceneParse, EndRecordsInWireOrder) {
  const std::string body = parts({fields({"0", "0", "0", "5#18#33#40#51", "9000#3000"}),
                                  list({fields({"1001", "6000", "36000", "0", "1", "80000", "0#1", "3", "7#20", "7#20#5#18#33"}),
                                        fields({"2002", "-6000", "0", "1", "0", "0", "", "2", "1#2", ""})})});
  // Board and pots are the fourth and fifth head fields. In the first record the two leave flags
  // differ, so reading them in the wrong order would fail here.
  const parse::End e = parse::end(body);
  ASSERT_TRUE(e.valid);
  EXPECT_EQ(e.board, "5#18#33#40#51");
  EXPECT_EQ(e.pots, "9000#3000");
  ASSERT_EQ(e.records.size(), 2u);
  const GMUserPokerDataEnd& me = e.records[0];
  EXPECT_EQ(me.moneyChange, 6000);
  EXPECT_EQ(me.money, 36000);
  EXPECT_FALSE(me.mustLeave);
  EXPECT_TRUE(me.leaves);
  EXPECT_EQ(me.accountMoney, 80000);
  // These are positions in the pots list, not amounts: 0 is the pot of 9000 and 1 the pot of 3000.
  EXPECT_EQ(me.potsWon, "0#1");
  EXPECT_EQ(me.handType, 3);
  EXPECT_EQ(me.cards, "7#20");
  EXPECT_EQ(me.bestCards, "7#20#5#18#33");
  EXPECT_TRUE(e.records[1].mustLeave);
  EXPECT_FALSE(parse::end("no parts").valid);
}

TEST(PokerSceneParse, NumbersAndSmallMessages) {
  // No text means no entries, not a single 0.
  EXPECT_TRUE(parse::numbers("").empty());
  // An unreadable entry becomes 0 instead of being skipped, so the later ones keep their
  // positions; pots won are looked up by position.
  EXPECT_EQ(parse::numbers("3000#x#12.5"), (std::vector<double>{3000, 0, 12.5}));
  // Words that a floating-point parser may accept must not reach the money sums.
  EXPECT_EQ(parse::numbers("nan#inf"), (std::vector<double>{0, 0}));
  EXPECT_EQ(parse::cardIds("7#20"), (std::vector<int>{7, 20}));
  EXPECT_EQ(parse::saveMoney(fields({"1001", "50000"})).money, 50000);
  const parse::NewTable t = parse::newTable(fields({"77", "1000", "27000", "0", "12", "0"}));
  EXPECT_EQ(t.money, 27000);
  EXPECT_EQ(t.tableNumber, 12);
  EXPECT_FALSE(t.mainCurrency);
  EXPECT_EQ(parse::sitDown(fields({"2002", "Lan", "5", "30000"})).money, 30000);
  // Only the first part is the text; the rest is ignored.
  EXPECT_EQ(parse::failText(parts({"sorry", "x"})), "sorry");
}
