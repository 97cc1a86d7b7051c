#include "tools/testserver/dealers/BaccaratDealer.h"

#include <gtest/gtest.h>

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

TEST_F(BaccaratDealerTest, HistoryGoesThroughASeatedClient) {
  WireClient& me = join("tester");
  advance(1);
  advance(20);
  ASSERT_TRUE(me.waitFor("1114"));
  // Alone, the table answers itself.
  me.send("3700", {"101"});
  auto own = me.last("3800");
  ASSERT_TRUE(own);
  EXPECT_EQ(own->fields[0], "0,-1");
  // A newcomer's request goes to a seated client, whose answer is relayed.
  WireClient& minh = join("minh");
  minh.send("3700", {"101"});
  ASSERT_TRUE(me.waitFor("3700"));
  me.send("3800", {"101", "340,0,-1"});
  auto relayed = minh.last("3800");
  ASSERT_TRUE(relayed);
  EXPECT_EQ(relayed->fields[0], "340,0,-1");
}

}  // namespace
}  // namespace testserver
