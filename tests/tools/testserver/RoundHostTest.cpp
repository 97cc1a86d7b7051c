#include "tools/testserver/RoundHost.h"

#include <gtest/gtest.h>

#include "tests/tools/testserver/RawClient.h"
#include "tools/testserver/TaiXiuRounds.h"

namespace testserver {
namespace {

// The mini-game server with Tai Xiu rounds on a stepped clock, two accounts and their tokens.
class RoundHostTest : public ::testing::Test {
 protected:
  RoundHostTest() : server(host, "mini", {}) {
    accounts->add({1001, "tester", "Người chơi", "matkhau1", 100000, 50000});
    accounts->add({1002, "other", "Khách", "matkhau2", 1000, 0});
    sessions = std::make_unique<MiniSessions>(server, tokens, accounts);
  }
  void start(RoundSettings settings) {
    settings.live = false;
    rounds = std::make_unique<RoundHost>(*sessions, settings, std::make_unique<TaiXiuRounds>(pages));
    rounds->runOn(clock);
  }
  // A client logged in as the user and subscribed to the room.
  void join(Client& client, const std::string& user, int room = 0) {
    ASSERT_TRUE(client.connect(server.port()));
    client.send("2016008", {user, tokens->issue(user)});
    ASSERT_TRUE(client.waitFor("2016008"));
    client.send("2200", {"TAI_XUU", std::to_string(room)});
    ASSERT_TRUE(client.waitFor("2100"));
  }
  TaiXiuRounds& game() { return rounds->gameAs<TaiXiuRounds>(); }

  Host host;
  FrameServer server;
  std::shared_ptr<TokenBook> tokens = std::make_shared<TokenBook>();
  std::shared_ptr<AccountBook> accounts = std::make_shared<AccountBook>();
  std::shared_ptr<PageStore> pages = std::make_shared<PageStore>();
  std::unique_ptr<MiniSessions> sessions;
  TestClock clock;
  std::unique_ptr<RoundHost> rounds;
};

TEST_F(RoundHostTest, LoginNeedsTheIssuedTokenAndTellsTheEventUntilItIsBet) {
  RoundSettings settings;
  settings.event = "tx0001";
  start(settings);
  Client stranger;
  ASSERT_TRUE(stranger.connect(server.port()));
  stranger.send("2016008", {"tester", "forged"});
  const wire::Message* refused = stranger.waitFor("2016008");
  ASSERT_TRUE(refused);
  EXPECT_EQ(Client::statusOf(*refused), 0);
  // Without a session the rooms stay shut.
  stranger.send("2200", {"TAI_XUU", "0"});
  stranger.pumpUntil([] { return false; }, 100ms);
  stranger.readMessages();
  EXPECT_EQ(stranger.messages.size(), 1u);

  Client player;
  ASSERT_TRUE(player.connect(server.port()));
  player.send("2016008", {"tester", tokens->issue("tester")});
  const wire::Message* login = player.waitFor("2016008");
  ASSERT_TRUE(login);
  EXPECT_EQ(login->fields, (std::vector<std::string>{"0", "0", "tx0001"}));
  player.send("2200", {"TAI_XUU", "0"});
  ASSERT_TRUE(player.waitFor("2100"));
  const size_t seen = player.messages.size();
  player.send("2130", {"2000", "1", "1", "40", "1001", std::to_string(rounds->round()), "tx0001"});
  const wire::Message* reply = player.waitFor("2130", seen);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->fields[0], "1");
  EXPECT_FALSE(reply->fields[3].empty());  // the text: no balance moves
  EXPECT_EQ(accounts->balance(1001, AccountBook::Currency::Au), 100000);
  // Once only.
  player.send("2130", {"2000", "1", "1", "40", "1001", std::to_string(rounds->round()), "tx0001"});
  reply = player.waitFor("2130", seen + 1);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->fields[0], "0");
  Client again;
  ASSERT_TRUE(again.connect(server.port()));
  again.send("2016008", {"tester", tokens->issue("tester")});
  login = again.waitFor("2016008");
  ASSERT_TRUE(login);
  EXPECT_EQ(login->fields[2], "");
}

TEST_F(RoundHostTest, PhaseClockRunsBettingThenClosedAndStartsTheNextRound) {
  RoundSettings settings;
  settings.betting = 5;
  settings.closed = 3;
  settings.firstRound = 700;
  start(settings);
  Client player;
  join(player, "tester");
  const wire::Message& info = player.messages.back();
  ASSERT_EQ(info.fields.size(), 7u);
  EXPECT_EQ(info.fields[0], "0");
  EXPECT_EQ(info.fields[1], "700");
  EXPECT_EQ(info.fields[3], "5");
  EXPECT_EQ(info.fields[4], "true");

  size_t seen = player.messages.size();
  clock.advance(4);
  ASSERT_TRUE(player.waitFor("2140", seen));
  EXPECT_EQ(rounds->secondsLeft(), 1);
  EXPECT_EQ(rounds->phase(), RoundHost::Phase::Betting);
  clock.advance(1);  // betting ends: the throw
  EXPECT_EQ(rounds->phase(), RoundHost::Phase::Closed);
  EXPECT_EQ(rounds->secondsLeft(), 3);
  const wire::Message* result = player.waitFor("2110", seen);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->fields[0], "700");
  clock.advance(3);
  EXPECT_EQ(rounds->round(), 701);
  EXPECT_EQ(rounds->phase(), RoundHost::Phase::Betting);
  const wire::Message* next = player.waitFor("2100", seen);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->fields[1], "701");
  // The round just played heads the history: 5 numbers, newest first, id last.
  const std::string history = next->fields[6];
  EXPECT_EQ(history.substr(history.rfind(',') + 1), "700");
}

TEST_F(RoundHostTest, BetsAreCheckedPaidTwiceToWinnersAndShownOnThePages) {
  start({});
  Client player, other;
  join(player, "tester");
  join(other, "other");
  size_t seen = player.messages.size();
  const std::string round = std::to_string(rounds->round());
  player.send("2130", {"30000", "1", "1", "50", "9999", round});  // names another user id: still tester's
  const wire::Message* reply = player.waitFor("2130", seen);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->fields, (std::vector<std::string>{"1", "30000", "1", ""}));
  EXPECT_EQ(accounts->balance(1001, AccountBook::Currency::Au), 70000);
  EXPECT_EQ(accounts->balance(9999, AccountBook::Currency::Au), 0);

  const size_t otherSeen = other.messages.size();
  other.send("2130", {"5000", "1", "0", "50", "1002", round});  // more than the balance
  reply = other.waitFor("2130", otherSeen);
  ASSERT_TRUE(reply);
  EXPECT_EQ(Client::statusOf(*reply), 0);
  EXPECT_EQ(accounts->balance(1002, AccountBook::Currency::Au), 1000);

  rounds->close({6, 5, 1});  // 12: Tai
  seen = player.messages.size();
  player.send("2130", {"1000", "1", "1", "10", "1001", round});  // closed
  reply = player.waitFor("2130", seen);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->fields[0], "0");
  rounds->pay();
  const wire::Message* prize = player.waitFor("2120");
  ASSERT_TRUE(prize);
  EXPECT_EQ(prize->fields, (std::vector<std::string>{round, "1", "60000"}));
  EXPECT_EQ(accounts->balance(1001, AccountBook::Currency::Au), 130000);

  auto history = pages->find("/taixiu/default.aspx", {{"uid", "1001"}, {"moneytype", "1"}});
  ASSERT_TRUE(history);
  EXPECT_NE(history->find("\"phien\":" + round), std::string::npos);
  EXPECT_NE(history->find("\"prize\":60000"), std::string::npos);
  auto detail = pages->find("/taixiu/detail.aspx", {{"phien", round}});
  ASSERT_TRUE(detail);
  EXPECT_NE(detail->find("\"box1\":6"), std::string::npos);
  EXPECT_NE(detail->find("\"acc\":\"tester\""), std::string::npos);
}

TEST_F(RoundHostTest, UnsubscribeStopsThePushesAndTheSeedFixesTheRounds) {
  RoundSettings settings;
  settings.seed = 42;
  settings.history = 30;
  settings.bots = 5;
  start(settings);
  std::vector<TaiXiuRounds::Past> first = game().history();
  ASSERT_EQ(first.size(), 30u);

  Client player;
  join(player, "tester");
  player.send("2220", {"TAI_XUU", "0"});
  server.waitForMessage("2220");
  player.pumpUntil([] { return false; }, 50ms);
  player.readMessages();
  const size_t seen = player.messages.size();
  clock.advance(3);
  player.pumpUntil([] { return false; }, 100ms);
  player.readMessages();
  EXPECT_EQ(player.messages.size(), seen);
  const double botsTai = game().total(0, 1) + game().total(1, 1);
  rounds->close();
  const TaiXiuRounds::Past thrown = game().history().back();

  // The same seed plays the same history, bots and throw.
  rounds.reset();
  start(settings);
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(game().history()[i].total(), first[i].total());
  clock.advance(3);
  EXPECT_EQ(game().total(0, 1) + game().total(1, 1), botsTai);
  rounds->close();
  EXPECT_EQ(game().history().back().total(), thrown.total());
}

}  // namespace
}  // namespace testserver
