#include "tools/testserver/dealers/BaccaratDealer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/tools/testserver/HostedTablesFixture.h"

namespace testserver {
namespace {

// Table 101 of Baccarat at B = 1,000 with one bot; the shoe starts with ten, eight, jack, ten:
// a natural 8 for the banker against the player's 0, no pairs. Then a player natural 9 to 3.
const char* const kScenario = R"({
  "accounts": [
    {"user": "tester", "password": "a", "id": 1001, "displayName": "Người chơi", "money": 1000000, "moneyFree": 5000},
    {"user": "minh", "password": "c", "id": 1003, "displayName": "Minh", "money": 200000}
  ],
  "tables": {
    "bots": [{"id": 9001, "name": "Phong", "money": 100000, "avatar": "4", "think": 30}],
    "games": [{"game": 16, "seed": 3, "betTime": 20, "resultTime": 15,
               "cards": [9, 7, 10, 22, 8, 2, 9, 14],
               "rooms": [{"type": 1, "bet": 1000, "tables": [[9001]]}]}]
  }
})";

class BaccaratDealerTest : public HostedTablesFixture {
 protected:
  void SetUp() override { startTables(kScenario, addDefaultTablePlugins); }
  WireClient& join(const std::string& user) { return joinTable(user, "16", "101"); }
};

TEST_F(BaccaratDealerTest, ARoundTakesBetsDealsAndPaysByTheTable) {
  WireClient& c = join("tester");
  advance(1);  // the host starts the round
  ASSERT_TRUE(tables->table(101)->playing);

  c.send("4200", {"1", "5000", "0", "101"});
  auto bet = c.last("4200");
  ASSERT_TRUE(bet);
  EXPECT_EQ(bet->fields, (std::vector<std::string>{"1001", "5000", "0"}));
  c.send("4200", {"1", "2000", "3", "101"});
  ASSERT_TRUE(c.waitFor("4200", 2));
  // Above the money and above B x 100 on a door are refused with a text.
  c.send("4200", {"1", "2000000", "1", "101"});
  ASSERT_TRUE(c.waitFor("4200", 3));
  EXPECT_EQ(c.all("4200")[2].status, 0);
  c.send("4200", {"1", "96000", "0", "101"});
  ASSERT_TRUE(c.waitFor("4200", 4));
  EXPECT_EQ(c.all("4200")[3].status, 0);

  advance(20);
  auto end = c.last("1114");
  ASSERT_TRUE(end);
  const std::string expected = std::string("8\x01") + "0\x03" + "-1\x01-1\x01" + "0\x03" +
                               "7\x01" "22\x01-1\x01" "9\x01" "10\x01-1\x03" + "-1\x03";
  EXPECT_EQ(end->body.substr(0, expected.size()), expected);
  // Banker 5,000 pays 4,750; the banker pair loses 2,000.
  EXPECT_EQ(balance(1001), 1000000 + 4750 - 2000);

  // Bets after the close are refused.
  c.send("4200", {"1", "1000", "0", "101"});
  ASSERT_TRUE(c.waitFor("4200", 5));
  EXPECT_EQ(c.all("4200")[4].status, 0);
}

TEST_F(BaccaratDealerTest, TheBankerSeatTakesTheRestsLossesAndCannotBet) {
  WireClient& me = join("tester");
  WireClient& minh = join("minh");
  me.send("4300", {"1001", "1", "101"});
  auto reg = minh.last("4300");
  ASSERT_TRUE(reg);
  EXPECT_EQ(reg->fields, (std::vector<std::string>{"1001"}));
  // Minh's money is below 1,000 x B: refused.
  minh.send("4300", {"1003", "1", "101"});
  ASSERT_TRUE(minh.waitFor("4300", 2));
  EXPECT_EQ(minh.all("4300")[1].status, 0);

  advance(1);  // the round starts with me on the banker seat
  me.send("4200", {"1", "1000", "0", "101"});
  ASSERT_TRUE(me.waitFor("4200"));
  EXPECT_EQ(me.all("4200")[0].status, 0);
  minh.send("4200", {"1", "10000", "1", "101"});
  ASSERT_TRUE(minh.waitFor("4200"));
  advance(20);
  ASSERT_TRUE(me.waitFor("1114"));
  EXPECT_EQ(balance(1003), 200000 - 10000);
  EXPECT_EQ(balance(1001), 1000000 + 10000);
}

// The fields of one part of a body ("1105", "1114"): parts split at 0x03, fields at 0x01.
std::vector<std::string> partFields(const std::string& body, std::size_t part) {
  std::vector<std::string> parts{""};
  for (char ch : body) {
    if (ch == '\x03') {
      parts.emplace_back();
    } else {
      parts.back() += ch;
    }
  }
  std::vector<std::string> fields{""};
  if (part >= parts.size()) return {};
  for (char ch : parts[part]) {
    if (ch == '\x01' || ch == '\x02') {
      fields.emplace_back();
    } else {
      fields.back() += ch;
    }
  }
  return fields;
}

TEST_F(BaccaratDealerTest, AJoinerGetsTheRoundsTimeAndTheHistoryOfASeatedClient) {
  WireClient& me = join("tester");
  // Alone, a newcomer gets the table's own history.
  auto own = me.last("3800");
  ASSERT_TRUE(own);
  EXPECT_EQ(own->fields[0], "-1");
  advance(1);  // the round starts
  advance(5);
  WireClient& minh = join("minh");
  // Five seconds into the bets: the elapsed time is the last field of the table part.
  EXPECT_EQ(partFields(minh.last("1105")->body, 0).back(), "5");
  // The table asks me for the history and passes my answer on.
  ASSERT_TRUE(me.waitFor("3700"));
  me.send("3800", {"101", "340,0,-1"});
  ASSERT_TRUE(minh.waitFor("3800"));
  EXPECT_EQ(minh.last("3800")->fields[0], "340,0,-1");
}

TEST_F(BaccaratDealerTest, AJoinDuringTheRevealGetsTheRoadThenTheRoundsEnd) {
  WireClient& me = join("tester");
  advance(1);
  advance(20);
  ASSERT_TRUE(me.waitFor("1114"));
  advance(4);
  WireClient& minh = join("minh");
  EXPECT_EQ(partFields(minh.last("1105")->body, 0).back(), "24");
  ASSERT_TRUE(me.waitFor("3700"));
  EXPECT_TRUE(minh.all("1114").empty());  // the end comes after the road
  me.send("3800", {"101", "0,-1"});
  ASSERT_TRUE(minh.waitFor("1114"));
  // The same round's end, which names the newcomer too (so his client keeps him).
  const std::vector<std::string> settles = partFields(minh.last("1114")->body, 4);
  EXPECT_EQ(partFields(minh.last("1114")->body, 1), partFields(me.last("1114")->body, 1));
  EXPECT_NE(std::find(settles.begin(), settles.end(), "1003"), settles.end());
}

// Six seats taken: the seventh user watches, and bets all the same.
const char* const kFullTable = R"({
  "accounts": [
    {"user": "tester", "password": "a", "id": 1001, "displayName": "Người chơi", "money": 1000000},
    {"user": "minh", "password": "c", "id": 1003, "displayName": "Minh", "money": 200000}
  ],
  "tables": {
    "bots": [{"id": 9001, "name": "Phong", "money": 100000, "think": 30}, {"id": 9002, "name": "Lan", "money": 100000, "think": 30},
             {"id": 9003, "name": "Hà", "money": 100000, "think": 30}, {"id": 9004, "name": "Vy", "money": 100000, "think": 30},
             {"id": 9005, "name": "Tú", "money": 100000, "think": 30}],
    "games": [{"game": 16, "seed": 3, "betTime": 20, "resultTime": 15, "cards": [9, 7, 10, 22, 8, 2, 9, 14],
               "rooms": [{"type": 1, "bet": 1000, "tables": [[9001, 9002, 9003, 9004, 9005]]}]}]
  }
})";

class BaccaratFullTableTest : public HostedTablesFixture {
 protected:
  void SetUp() override { startTables(kFullTable, addDefaultTablePlugins); }
};

TEST_F(BaccaratFullTableTest, ASpectatorBetsFromHisAccountAndNoNumberIsNoStake) {
  WireClient& me = joinTable("tester", "16", "101");
  WireClient& minh = joinTable("minh", "16", "101");
  ASSERT_EQ(tables->table(101)->spectators.size(), 1u);
  advance(1);
  minh.send("4200", {"1", "2000", "1", "101"});
  ASSERT_TRUE(minh.waitFor("4200"));
  EXPECT_EQ(minh.last("4200")->status, 1);
  for (const char* amount : {"nan", "inf", "-1000"}) {
    minh.send("4200", {"1", amount, "0", "101"});
    ASSERT_TRUE(minh.waitFor("4200", minh.all("4200").size() + 1)) << amount;
    EXPECT_EQ(minh.all("4200").back().status, 0) << amount;
  }
  advance(20);
  ASSERT_TRUE(me.waitFor("1114"));
  // The banker's natural eight beats the player's door: the spectator's 2,000 is lost, and no
  // refused stake touched his money.
  EXPECT_EQ(balance(1003), 200000 - 2000);
  EXPECT_EQ(balance(1001), 1000000);
}

}  // namespace
}  // namespace testserver
