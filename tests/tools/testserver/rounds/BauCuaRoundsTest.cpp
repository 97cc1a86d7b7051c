/*
 * Checks the dice game first through its static payout rules and then over a real link, where a
 * client logs in, joins, has two bets refused and one booked. The test then closes the round with
 * dice of its own choice, so the prize is known in advance. The account book is read after the
 * booking and after the close, which ties the messages to the stored balance.
 */
#include "tools/testserver/rounds/BauCuaRounds.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/tools/testserver/RawClient.h"

namespace testserver {
namespace {

TEST(BauCuaRounds, PayoutAndPrizeType) {
  struct Case {
    std::vector<int> dice;
    int door;
    long long pays;
  } cases[] = {{{5, 5, 2}, 5, 3000}, {{5, 5, 5}, 5, 4000}, {{5, 1, 2}, 2, 2000}, {{5, 1, 2}, 3, 0}};
  // A winning door returns the stake plus one more stake per matching die: 1000 on door 5 with
  // 5,5,2 gives 1000 * (1 + 2) = 3000.
  for (const Case& c : cases) EXPECT_EQ(BauCuaRounds::payout(1000, c.door, c.dice), c.pays) << c.door;
  // The text is the repeated face and its count, not two faces: 3,3,3 gives "3,3".
  EXPECT_EQ(BauCuaRounds::prizeType({5, 5, 2}), "5,2");
  EXPECT_EQ(BauCuaRounds::prizeType({3, 3, 3}), "3,3");
  EXPECT_EQ(BauCuaRounds::prizeType({1, 2, 3}), "");
}

TEST(BauCuaRounds, ABetIsCheckedBookedAndPaidBeforeTheResult) {
  Host host;
  FrameServer server(host, "mini", {});
  auto tokens = std::make_shared<TokenBook>();
  auto accounts = std::make_shared<AccountBook>();
  Account a;
  a.id = 1001;
  a.user = "tester";
  a.money = 10000;
  a.moneyFree = 0;
  accounts->add(a);
  MiniSessions sessions(server, tokens, accounts);
  RoundSettings settings;
  settings.live = false;
  RoundHost rounds(sessions, settings, std::make_unique<BauCuaRounds>());
  rounds.open();

  RawClient client;
  ASSERT_TRUE(client.connect(server.port()));
  client.send("2016008", {"tester", tokens->issue("tester")});
  ASSERT_TRUE(client.waitFor("2016008"));
  client.send("2200", {"BAU_CUA", "1"});
  const wire::Message* info = client.waitFor("2300");
  ASSERT_TRUE(info);
  ASSERT_EQ(info->fields.size(), 6u);
  EXPECT_EQ(info->fields[4], "1");
  EXPECT_EQ(std::count(info->fields[5].begin(), info->fields[5].end(), ','), 59);
  const std::string session = info->fields[0];

  size_t from = client.messages.size();
  client.send("2330", {session, "0", "1001", "0,0,20000,0,0,0"});  // more than the balance
  const wire::Message* shortReply = client.waitFor("2330", from);
  ASSERT_TRUE(shortReply);
  EXPECT_EQ(RawClient::statusOf(*shortReply), 0);
  from = client.messages.size();
  client.send("2330", {"1", "0", "1001", "0,0,1000,0,0,0"});  // another session
  ASSERT_TRUE(client.waitFor("2330", from));
  EXPECT_EQ(client.waitFor("2330", from)->fields[0], "0");
  from = client.messages.size();
  client.send("2330", {session, "0", "1001", "0,0,2000,0,0,1000"});
  const wire::Message* ok = client.waitFor("2330", from);
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->fields[0], "1");
  EXPECT_EQ(accounts->findById(1001)->money, 7000);

  from = client.messages.size();
  rounds.close({5, 5, 2});  // ga twice pays 2000 * 3
  const wire::Message* result = client.waitFor("2310", from);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->fields, (std::vector<std::string>{"5,5,2", "5,2"}));
  size_t prizeAt = 0, resultAt = 0;
  for (size_t i = from; i < client.messages.size(); ++i) {
    if (client.messages[i].cmd == "2320") prizeAt = i;
    if (client.messages[i].cmd == "2310") resultAt = i;
  }
  // Messages from the login and join make `from` greater than 0, so 0 can stand for "no prize
  // message seen".
  ASSERT_GT(prizeAt, 0u);
  EXPECT_LT(prizeAt, resultAt);
  // The list position of a stake is not its die number: 6000 is the third stake alone, 2000 * 3,
  // and the sixth wins nothing on 5,5,2.
  EXPECT_EQ(client.messages[prizeAt].fields, (std::vector<std::string>{"6000", "xeng"}));
  EXPECT_EQ(accounts->findById(1001)->money, 13000);
  EXPECT_EQ(rounds.gameAs<BauCuaRounds>().history().front(), 2);  // third die first
}

}  // namespace
}  // namespace testserver
