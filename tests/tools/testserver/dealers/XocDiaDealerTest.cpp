#include "tools/testserver/dealers/XocDiaDealer.h"

#include <gtest/gtest.h>

#include "tests/tools/testserver/HostedTablesFixture.h"

namespace testserver {
namespace {

// Table 101 of Xoc Dia at B = 1,000 with one slow bot; the first rounds show 2 white (even),
// then 4 white, then 1 white.
const char* const kScenario = R"({
  "accounts": [
    {"user": "tester", "password": "a", "id": 1001, "displayName": "Người chơi", "money": 2000000, "moneyFree": 5000},
    {"user": "minh", "password": "c", "id": 1003, "displayName": "Minh", "money": 200000}
  ],
  "tables": {
    "bots": [{"id": 9101, "name": "XD Phong", "money": 100000, "avatar": "4", "think": 30}],
    "games": [{"game": 10, "seed": 3, "betTime": 20, "restTime": 12, "whites": [2, 4, 1],
               "rooms": [{"type": 1, "bet": 1000, "tables": [[9101]]}]}]
  }
})";

class XocDiaDealerTest : public HostedTablesFixture {
 protected:
  void SetUp() override { startTables(kScenario, addDefaultTablePlugins); }
  WireClient& join(const std::string& user) { return joinTable(user, "10", "101"); }
  static bool refused(WireClient& c, const std::string& cmd, std::size_t n) {
    return c.waitFor(cmd, n) && c.all(cmd)[n - 1].status == 0;
  }
};

TEST_F(XocDiaDealerTest, ARoundTakesBetsRefusesBadOnesAndPaysOnTheWhiteCount) {
  WireClient& c = join("tester");
  advance(1);
  ASSERT_TRUE(tables->table(101)->playing);

  c.send("3200", {"1", "5000", "0", "101"});
  auto bet = c.last("3200");
  ASSERT_TRUE(bet);
  EXPECT_EQ(bet->fields, (std::vector<std::string>{"1001", "5000", "0"}));
  c.send("3200", {"1", "2000", "1", "101"});
  ASSERT_TRUE(c.waitFor("3200", 2));
  c.send("3200", {"1", "1000", "2", "101"});  // no host: the special doors are closed
  EXPECT_TRUE(refused(c, "3200", 3));
  c.send("3200", {"1", "96000", "0", "101"});  // over B x 100 on the door
  EXPECT_TRUE(refused(c, "3200", 4));
  c.send("3200", {"1", "3000000", "1", "101"});  // over the money
  EXPECT_TRUE(refused(c, "3200", 5));

  advance(20);
  auto end = c.last("1114");
  ASSERT_TRUE(end);
  // No door returned, two white, no next host, then my line: nothing back, +5,000 - 2,000.
  EXPECT_EQ(end->body.substr(0, 8), std::string("-1\x03") + "2\x03" + "-1\x03");
  EXPECT_NE(end->body.find(std::string("0\x01") + "1001\x01" + "3000\x01" + "0"), std::string::npos) << end->body;
  EXPECT_EQ(balance(1001), 2000000 + 3000);
  c.send("3200", {"1", "1000", "0", "101"});  // after the close
  EXPECT_TRUE(refused(c, "3200", 6));

  // History: alone, the table answers itself (its first answer came with my join).
  c.send("3700", {"101"});
  ASSERT_TRUE(c.waitFor("3800", 2));
  EXPECT_EQ(c.all("3800")[0].fields[0], "-1");
  EXPECT_EQ(c.all("3800")[1].fields[0], "0,-1");
}

TEST_F(XocDiaDealerTest, TheHostRefusesOrSellsOnceAndABuyerTakesHisPart) {
  WireClient& me = join("tester");
  WireClient& minh = join("minh");
  minh.send("3300", {"1003", "1", "101"});  // below 1,000 x B
  EXPECT_TRUE(refused(minh, "3300", 1));
  me.send("3300", {"1001", "1", "101"});
  ASSERT_TRUE(minh.waitFor("3300", 2));
  EXPECT_EQ(minh.all("3300")[1].fields, (std::vector<std::string>{"1001"}));

  advance(1);  // the round starts with me as host
  EXPECT_EQ(tables->table(101)->playing, true);
  me.send("3200", {"1", "1000", "0", "101"});
  EXPECT_TRUE(refused(me, "3200", 1));  // the host does not bet
  minh.send("3200", {"1", "10000", "1", "101"});
  minh.send("3200", {"1", "2000", "5", "101"});
  minh.send("3200", {"1", "3000", "0", "101"});
  ASSERT_TRUE(minh.waitFor("3200", 3));

  minh.send("3400", {"101", "1"});  // only the host refuses
  EXPECT_TRUE(refused(minh, "3400", 1));
  me.send("3400", {"101", "0"});  // even refused: Minh's 3,000 comes back
  ASSERT_TRUE(minh.waitFor("3400", 2));
  EXPECT_EQ(minh.all("3400")[1].body, std::string("0\x01") + "2\x01" + "3\x03" + "1003\x01" + "3000\x01" + "0\x01" + "0");
  minh.send("3200", {"1", "1000", "3", "101"});  // a door of the refused side
  EXPECT_TRUE(refused(minh, "3200", 4));
  me.send("3500", {"101", "1"});  // no sale after a refusal
  EXPECT_TRUE(refused(me, "3500", 1));
  me.send("3400", {"101", "1"});  // nor a second refusal
  EXPECT_TRUE(refused(me, "3400", 2));

  advance(20);  // two white: odd and three-red lose to me
  ASSERT_TRUE(me.waitFor("1114"));
  EXPECT_EQ(balance(1003), 200000 - 12000);
  EXPECT_EQ(balance(1001), 2000000 + 12000);

  // Next round: I sell odd; Minh buys more than is there and gets what is left.
  advance(12);
  ASSERT_TRUE(tables->table(101)->playing);
  minh.send("3200", {"1", "6000", "1", "101"});
  ASSERT_TRUE(minh.waitFor("3200", 5));
  me.send("3500", {"101", "1"});
  auto sale = minh.last("3500");
  ASSERT_TRUE(sale);
  EXPECT_EQ(sale->fields, (std::vector<std::string>{"6000", "1"}));
  minh.send("3200", {"1", "1000", "1", "101"});  // the sold door takes no more bets
  EXPECT_TRUE(refused(minh, "3200", 6));
  minh.send("3600", {"101", "9000"});
  auto bought = me.last("3600");
  ASSERT_TRUE(bought);
  EXPECT_EQ(bought->fields, (std::vector<std::string>{"6000", "1003"}));
  minh.send("3600", {"101", "1000"});  // nothing left: (0, me) to me alone
  ASSERT_TRUE(minh.waitFor("3600", 2));
  EXPECT_EQ(minh.all("3600")[1].fields, (std::vector<std::string>{"0", "1003"}));
  EXPECT_TRUE(me.quietOn("3600"));

  advance(20);  // four white: odd loses; Minh loses 6,000 on it and wins 6,000 as its buyer
  ASSERT_TRUE(me.waitFor("1114", 2));
  EXPECT_EQ(balance(1003), 200000 - 12000);
  EXPECT_EQ(balance(1001), 2000000 + 12000);
}

TEST_F(XocDiaDealerTest, AJoinInTheRestGetsItsTimeAndTheTablesOwnRoad) {
  WireClient& me = join("tester");
  advance(1);
  advance(20);  // two white: code 0
  advance(3);
  // Nobody else sits but a bot: the table sends its own road to the newcomer.
  me.send("1103", {"101"});
  ASSERT_TRUE(me.waitFor("1103"));
  WireClient& minh = join("minh");
  ASSERT_TRUE(minh.waitFor("3800"));
  EXPECT_EQ(minh.last("3800")->fields[0], "0,-1");
  // 23 s into a round of 20 + 12: the elapsed time is the twelfth field of the table part.
  const std::string body = minh.last("1105")->body;
  const std::string table = body.substr(0, body.find('\x03'));
  std::vector<std::string> fields{""};
  for (char ch : table) {
    if (ch == '\x01') {
      fields.emplace_back();
    } else {
      fields.back().push_back(ch);
    }
  }
  ASSERT_GE(fields.size(), 12u);
  EXPECT_EQ(fields[11], "23");
}

}  // namespace
}  // namespace testserver
