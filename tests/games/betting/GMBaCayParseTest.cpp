/*
 * Feeds hand-built message bodies to the parser and checks the fields it reads out. A body nests
 * up to three levels, and each has a helper: fields joins the values of one record, list joins
 * records, and parts joins the sections of a message. The helpers use the shared separator
 * constants, so the tests follow if those change. Card and player ids inside a single field are
 * joined by a literal '#'. No fixture or scene is needed, since parsing works on strings alone.
 */
#include "games/betting/GMBaCayParse.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "core/GMConstants.h"

namespace {

// Puts the separator before each item but the first, so a single item gets none. Empty items keep
// their place: three items with an empty middle one still give two separators, and later fields do
// not shift.
std::string join(std::initializer_list<std::string> items, const std::string& sep) {
  std::string out;
  bool first = true;
  for (const auto& item : items) {
    out += (first ? "" : sep) + item;
    first = false;
  }
  return out;
}
std::string fields(std::initializer_list<std::string> f) { return join(f, SEPERATOR_ELEMENT); }
std::string list(std::initializer_list<std::string> e) { return join(e, SEPERATOR_ARRAY); }
std::string parts(std::initializer_list<std::string> p) { return join(p, SEPERATOR_DIFF_ARRAY); }

TEST(GMBaCayParse, GuestTableMarksTheBankerAndWhoPlays) {
  const double me = 7;
  // The users' rows for 3 and 7 end in the same zeros; 7 stays out of play because it is the id
  // passed as me. Row 9 differs by the 1 in its sixth field, which marks it as waiting.
  auto body = parts({fields({"55", "1000", "1", "0", "x", "12", "1", "0", ""}),
                     list({fields({"3", "Chu", "4", "90000", "0", "0", "0"}),
                           fields({"7", "Toi", "2", "5000", "0", "0", "0"}),
                           fields({"9", "Moi", "1", "8000", "0", "1", "0"})}),
                     "0"});
  auto t = GMBaCayParse::guestTable(body, me);
  ASSERT_TRUE(t.valid);
  EXPECT_EQ(t.tableId, 55);
  EXPECT_EQ(t.tableBet, 1000);
  EXPECT_TRUE(t.inPlay);
  EXPECT_EQ(t.tableNumber, 12);
  ASSERT_EQ(t.users.size(), 3u);
  EXPECT_TRUE(t.users[0].owner);
  EXPECT_FALSE(t.users[1].owner);
  EXPECT_EQ(t.users[0].avatar, "4");
  // In play: the banker plays, the entering player and a waiting user do not.
  EXPECT_TRUE(t.users[0].playing);
  EXPECT_FALSE(t.users[1].playing);
  EXPECT_FALSE(t.users[2].playing);
  // Two sections are too few for a table, so the result is marked invalid.
  EXPECT_FALSE(GMBaCayParse::guestTable(parts({"1", "2"}), me).valid);
}

TEST(GMBaCayParse, DealKeepsStakesBeyond32Bits) {
  // 5000000000 is above 4294967296, so an unsigned 32-bit integer would wrap it to 705032704. A
  // double holds it exactly.
  auto d = GMBaCayParse::deal(parts({"1#14#27", list({fields({"3", "5000000000"}), fields({"9", "2000"})})}));
  EXPECT_EQ(d.myCards, "1#14#27");
  ASSERT_EQ(d.stakes.size(), 2u);
  EXPECT_EQ(d.stakes[0].userId, 3);
  EXPECT_EQ(d.stakes[0].amount, 5e9);
  EXPECT_EQ(d.stakes[1].amount, 2000);
  // An observer's deal: no own cards, no stakes part.
  auto watch = GMBaCayParse::deal("");
  EXPECT_TRUE(watch.myCards.empty());
  EXPECT_TRUE(watch.stakes.empty());
}

TEST(GMBaCayParse, StartNamesThePlayersInOrder) {
  // The third field is itself a list, and its order is kept as sent: 9, 3, 7, not sorted.
  auto s = GMBaCayParse::start(fields({"15000", "2", "9#3#7"}));
  EXPECT_EQ(s.betTimeMs, 15000);
  EXPECT_EQ(s.players, (std::vector<double>{9, 3, 7}));
  // An empty list must give no players, not one player with id 0.
  EXPECT_TRUE(GMBaCayParse::start(fields({"15000", "2", ""})).players.empty());
}

TEST(GMBaCayParse, EndReadsEveryResultAndTheNotice) {
  // Each result row holds the user id, the change, the money, the points, the cards and two flags.
  // The second row has -1 points and no cards, and both must come through as they are.
  auto body = parts({fields({"9", "3"}),
                     list({fields({"3", "-2000", "88000", "7", "1#2#3", "0", "0"}),
                           fields({"9", "2000", "0", "-1", "", "1", "1"})}),
                     "Thông Báo"});
  auto e = GMBaCayParse::end(body);
  ASSERT_TRUE(e.valid);
  EXPECT_EQ(e.newOwnerId, 9);
  EXPECT_EQ(e.potWinnerId, 3);
  ASSERT_EQ(e.results.size(), 2u);
  EXPECT_EQ(e.results[0].change, -2000);
  EXPECT_EQ(e.results[0].points, 7);
  EXPECT_EQ(e.results[0].cards, "1#2#3");
  EXPECT_FALSE(e.results[0].leaves);
  EXPECT_EQ(e.results[1].points, -1);
  EXPECT_TRUE(e.results[1].leaves);
  EXPECT_TRUE(e.results[1].outOfMoney);
  EXPECT_EQ(e.notice, "Thông Báo");
  EXPECT_FALSE(GMBaCayParse::end("x").valid);
}

TEST(GMBaCayParse, RejoinReadsTheTableTheSideBetsAndWhoPlays) {
  // Six sections: the table, the own chicken stake, the keCua bets, the danhBien bets, the offers
  // and the users. The empty fourth one must stay, or the offers would be read as danhBien bets.
  // The table section gives the bet before the table id, the reverse of guestTable, and the users'
  // rows carry no avatar, so money comes third.
  auto body = parts({fields({"1", "1000", "55", "12", "0", "1", "0", "6000", "3", "2000"}), "1000",
                     list({fields({"9", "1000"})}), "", list({fields({"4", "2000"})}),
                     list({fields({"3", "Chu", "90000", "0", "0", ""}), fields({"7", "Toi", "5000", "0", "0", "1#2#3"}),
                           fields({"9", "Moi", "8000", "1", "0", ""})})});
  auto r = GMBaCayParse::rejoin(body);
  ASSERT_TRUE(r.valid);
  EXPECT_EQ(r.tableBet, 1000);
  EXPECT_EQ(r.tableId, 55);
  EXPECT_TRUE(r.inPlay);
  EXPECT_FALSE(r.dealt);
  EXPECT_EQ(r.remainingMs, 6000);
  EXPECT_EQ(r.ownerId, 3);
  EXPECT_EQ(r.chickenPot, 2000);
  EXPECT_EQ(r.myChickenStake, 1000);
  ASSERT_EQ(r.keCua.size(), 1u);
  EXPECT_EQ(r.keCua[0].userId, 9);
  EXPECT_TRUE(r.danhBien.empty());
  ASSERT_EQ(r.offers.size(), 1u);
  EXPECT_EQ(r.offers[0].amount, 2000);
  ASSERT_EQ(r.users.size(), 3u);
  EXPECT_TRUE(r.users[0].owner);
  EXPECT_EQ(r.users[1].cards, "1#2#3");
  EXPECT_TRUE(r.users[1].playing);
  EXPECT_FALSE(r.users[2].playing);  // sits the hand out
  EXPECT_FALSE(GMBaCayParse::rejoin("only").valid);
}

TEST(GMBaCayParse, SideBetAndBankEventsSkipTheirFirstField) {
  // The leading "0" is passed over: the user id is the second field and the amount the third.
  auto k = GMBaCayParse::keCua(fields({"0", "9", "1000"}));
  EXPECT_EQ(k.userId, 9);
  EXPECT_EQ(k.amount, 1000);
  auto d = GMBaCayParse::danhBien(fields({"0", "3", "7", "1", "2000"}));
  EXPECT_EQ(d.fromId, 3);
  EXPECT_EQ(d.toId, 7);
  EXPECT_EQ(d.status, 1);
  EXPECT_EQ(d.amount, 2000);
  EXPECT_EQ(GMBaCayParse::userOf(fields({"0", "9"})), 9);
  auto b = GMBaCayParse::bankSale(fields({"0", "3", "9", "100", "200"}));
  EXPECT_EQ(b.fromId, 3);
  EXPECT_EQ(b.toId, 9);
  EXPECT_EQ(b.fromMoney, 100);
  EXPECT_EQ(b.toMoney, 200);
  // The text is the first section alone; the "x" after it is dropped.
  EXPECT_EQ(GMBaCayParse::failText(parts({"Không đủ tiền", "x"})), "Không đủ tiền");
}

TEST(GMBaCayParse, TableMessagesReadTheirFields) {
  auto n = GMBaCayParse::newTable(fields({"55", "1000", "90000", "0", "12", "0"}));
  EXPECT_EQ(n.tableId, 55);
  EXPECT_EQ(n.money, 90000);
  EXPECT_EQ(n.tableNumber, 12);
  EXPECT_FALSE(n.realMoney);
  // Unlike the side-bet events, this one starts with the user id, with nothing to skip.
  auto l = GMBaCayParse::leave(fields({"7", "3", "1"}));
  EXPECT_EQ(l.userId, 7);
  EXPECT_EQ(l.newOwnerId, 3);
  EXPECT_EQ(l.kind, 1);
  auto f = GMBaCayParse::forceOut(fields({"7", "Toi", "bye", "0", "3", "0"}));
  EXPECT_EQ(f.message, "bye");
  EXPECT_EQ(f.newOwnerId, 3);
  // The empty second field holds its place, so the user id is still read from the third.
  auto c = GMBaCayParse::chat(fields({"xin chào", "", "9"}));
  EXPECT_EQ(c.text, "xin chào");
  EXPECT_EQ(c.userId, 9);
  auto s = GMBaCayParse::sitDown(fields({"9", "Moi", "3", "8000", "0", "1"}));
  EXPECT_EQ(s.avatar, "3");
  EXPECT_EQ(s.money, 8000);
}

}  // namespace
