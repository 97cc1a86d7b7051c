/*
 * Plays Tai Xiu rounds through the whole mini-game server: a raw client logs in with an issued
 * token, subscribes to a room and bets, while the test steps the clock or closes and pays the
 * round by hand. Results are read in three places: the messages the client got, the shared account
 * book and the pages the game writes. Login has to come before the subscription, and start()
 * before any join. The last test uses no server and checks that the shipped scenario file parses.
 */
#include "tools/testserver/host/RoundHost.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <tuple>

#include "tests/tools/testserver/RawClient.h"
#include "tools/testserver/rounds/TaiXiuRounds.h"

namespace testserver {
namespace {

using namespace std::chrono_literals;

// The mini-game server with Tai Xiu rounds on a stepped clock, two accounts and their tokens.
class RoundHostTest : public ::testing::Test {
 protected:
  // The server is built first and the books after it by their member initializers, so the body can
  // already fill the accounts and hand both books to the sessions.
  RoundHostTest() : server(host, "mini", {}) {
    // The second account is poor on purpose: its 1,000 cannot cover the 5,000 bet that must be
    // refused.
    for (auto [id, user, money, moneyFree] : {std::tuple{1001.0, "tester", 100000.0, 50000.0},
                                              std::tuple{1002.0, "other", 1000.0, 0.0}}) {
      Account a;
      a.id = id;
      a.user = user;
      a.password = "matkhau1";
      a.money = money;
      a.moneyFree = moneyFree;
      accounts->add(a);
    }
    sessions = std::make_unique<MiniSessions>(server, tokens, accounts);
  }
  void start(RoundSettings settings) {
    // With live off, the rounds move only when a test advances the clock or calls close() and
    // pay(). The settings are a copy, so a test can start again with the same ones.
    settings.live = false;
    // The game shares the page store with the fixture, which lets the tests read the pages without
    // an HTTP request.
    rounds = std::make_unique<RoundHost>(*sessions, settings, std::make_unique<TaiXiuRounds>(pages));
    rounds->runOn(clock);
  }
  // A client logged in as the user and subscribed to the room.
  void join(RawClient& client, const std::string& user, int room = 0) {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(client.connect(server.port()));
    client.send("2016008", {user, tokens->issue(user)});
    ASSERT_TRUE(client.waitFor("2016008"));
    client.send("2200", {"TAI_XUU", std::to_string(room)});
    // The room's state answers the subscription, so on return the client is known to be in the
    // room.
    ASSERT_TRUE(client.waitFor("2100"));
  }
  double balance(double id, Currency currency) const {
    auto account = accounts->findById(id);
    // An unknown id reads as 0, the same as an empty account.
    return account ? account->balance(currency) : 0;
  }
  // The reference dies with the round host; fetch it again after rounds is reset or started anew.
  TaiXiuRounds& game() { return rounds->gameAs<TaiXiuRounds>(); }

  // Members are destroyed in reverse order: rounds goes before the clock and the sessions it was
  // given, and the host outlives the server. Keep this order when adding members.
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
  RawClient stranger;
  ASSERT_TRUE(stranger.connect(server.port()));
  stranger.send("2016008", {"tester", "forged"});
  const wire::Message* refused = stranger.waitFor("2016008");
  ASSERT_TRUE(refused);
  EXPECT_EQ(RawClient::statusOf(*refused), 0);
  // Without a session the rooms stay shut.
  stranger.send("2200", {"TAI_XUU", "0"});
  // Nothing should come, so the full 100 ms are spent listening; the refused login stays the only
  // message.
  stranger.pumpUntil([] { return false; }, 100ms);
  stranger.readMessages();
  EXPECT_EQ(stranger.messages.size(), 1u);

  RawClient player;
  ASSERT_TRUE(player.connect(server.port()));
  player.send("2016008", {"tester", tokens->issue("tester")});
  const wire::Message* login = player.waitFor("2016008");
  ASSERT_TRUE(login);
  EXPECT_EQ(login->fields, (std::vector<std::string>{"0", "0", "tx0001"}));
  player.send("2200", {"TAI_XUU", "0"});
  ASSERT_TRUE(player.waitFor("2100"));
  // Searching from this position keeps an earlier message of the same command from being taken for
  // the new reply.
  const size_t seen = player.messages.size();
  // The seventh field names the event, which makes this the event's bet: its 2,000 is not taken
  // from the balance.
  player.send("2130", {"2000", "1", "1", "40", "1001", std::to_string(rounds->round()), "tx0001"});
  const wire::Message* reply = player.waitFor("2130", seen);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->fields[0], "1");
  EXPECT_FALSE(reply->fields[3].empty());  // the text: no balance moves
  EXPECT_EQ(balance(1001, Currency::Main), 100000);
  // Once only.
  player.send("2130", {"2000", "1", "1", "40", "1001", std::to_string(rounds->round()), "tx0001"});
  // One further on, past the reply to the first bet.
  reply = player.waitFor("2130", seen + 1);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->fields[0], "0");
  // The event name comes with the login reply, so it takes a new login to see that it is no longer
  // offered.
  RawClient again;
  ASSERT_TRUE(again.connect(server.port()));
  again.send("2016008", {"tester", tokens->issue("tester")});
  login = again.waitFor("2016008");
  ASSERT_TRUE(login);
  EXPECT_EQ(login->fields[2], "");
}

TEST_F(RoundHostTest, PhaseClockRunsBettingThenClosedAndStartsTheNextRound) {
  RoundSettings settings;
  // One round lasts 5 + 3 = 8 seconds: 4 and 1 on the clock end the betting, 3 more start round
  // 701.
  settings.betting = 5;
  settings.closed = 3;
  settings.firstRound = 700;
  start(settings);
  RawClient player;
  join(player, "tester");
  const wire::Message& info = player.messages.back();
  ASSERT_EQ(info.fields.size(), 7u);
  EXPECT_EQ(info.fields[0], "0");
  EXPECT_EQ(info.fields[1], "700");
  // The seconds left in the phase, followed by whether betting is open.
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
  // The search starts after the join, whose own "2100" still names round 700.
  const wire::Message* next = player.waitFor("2100", seen);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->fields[1], "701");
  // The round just played heads the history: 5 numbers, newest first, id last.
  const std::string history = next->fields[6];
  EXPECT_EQ(history.substr(history.rfind(',') + 1), "700");
}

TEST_F(RoundHostTest, BetsAreCheckedPaidTwiceToWinnersAndShownOnThePages) {
  start({});
  RawClient player, other;
  join(player, "tester");
  join(other, "other");
  size_t seen = player.messages.size();
  const std::string round = std::to_string(rounds->round());
  player.send("2130", {"30000", "1", "1", "50", "9999", round});  // names another user id: still tester's
  const wire::Message* reply = player.waitFor("2130", seen);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->fields, (std::vector<std::string>{"1", "30000", "1", ""}));
  // The stake is taken when the bet is accepted, not when the round is paid: 100,000 - 30,000.
  EXPECT_EQ(balance(1001, Currency::Main), 70000);
  // The user id in the request is ignored; the account is the one that logged in on this link.
  EXPECT_EQ(balance(9999, Currency::Main), 0);

  const size_t otherSeen = other.messages.size();
  other.send("2130", {"5000", "1", "0", "50", "1002", round});  // more than the balance
  reply = other.waitFor("2130", otherSeen);
  ASSERT_TRUE(reply);
  EXPECT_EQ(RawClient::statusOf(*reply), 0);
  // A refused bet leaves the balance as it was.
  EXPECT_EQ(balance(1002, Currency::Main), 1000);

  // Giving the dice fixes the outcome, so the bet on side 1 wins whatever the seed.
  rounds->close({6, 5, 1});  // 12: Tai
  seen = player.messages.size();
  // Between close() and pay() the round still has its number but takes no more bets.
  player.send("2130", {"1000", "1", "1", "10", "1001", round});  // closed
  reply = player.waitFor("2130", seen);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->fields[0], "0");
  rounds->pay();
  const wire::Message* prize = player.waitFor("2120");
  ASSERT_TRUE(prize);
  EXPECT_EQ(prize->fields, (std::vector<std::string>{round, "1", "60000"}));
  // The prize includes the stake: 70,000 + 2 x 30,000.
  EXPECT_EQ(balance(1001, Currency::Main), 130000);

  // Paying also writes the pages: the user's own history, found by his id and the currency, and
  // the detail of the round with its dice and bettors.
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
  // A copy, since the game it comes from is destroyed before the comparison.
  std::vector<TaiXiuRounds::Past> first = game().history();
  ASSERT_EQ(first.size(), 30u);

  RawClient player;
  join(player, "tester");
  player.send("2220", {"TAI_XUU", "0"});
  // First the server must have the request, then the client drains pushes already on their way;
  // only after that is the message count a fair start.
  server.waitForMessage("2220");
  player.pumpUntil([] { return false; }, 50ms);
  player.readMessages();
  const size_t seen = player.messages.size();
  clock.advance(3);
  player.pumpUntil([] { return false; }, 100ms);
  player.readMessages();
  EXPECT_EQ(player.messages.size(), seen);
  // No player has bet, so these totals are the bots' money alone.
  const double botsTai = game().total(0, 1) + game().total(1, 1);
  // Without dice given, the throw comes from the seeded game.
  rounds->close();
  const TaiXiuRounds::Past thrown = game().history().back();

  // The same seed plays the same history, bots and throw.
  rounds.reset();
  start(settings);
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(game().history()[i].total(), first[i].total());
  // The bots' totals are compared after the same 3 seconds of betting as in the first run.
  clock.advance(3);
  EXPECT_EQ(game().total(0, 1) + game().total(1, 1), botsTai);
  rounds->close();
  EXPECT_EQ(game().history().back().total(), thrown.total());
}

}  // namespace
}  // namespace testserver

namespace testserver {
namespace {

TEST(RoundSettings, TheShippedScenarioRunsLiveTaiXiuRoundsAndServesItsPages) {
  // The path starts at the source directory, so the test does not depend on where it is run.
  std::ifstream in(std::string(GM_SOURCE_DIR) + "/tools/testserver/scenarios/default.json");
  std::stringstream all;
  all << in.rdbuf();
  std::string error;
  auto settings = RoundSettings::parse(all.str(), "TAI_XUU", error);
  ASSERT_TRUE(settings) << error;
  EXPECT_EQ(settings->betting, 50);
  EXPECT_EQ(settings->closed, 15);
  EXPECT_TRUE(settings->live);
  EXPECT_TRUE(RoundSettings::parse(all.str(), "BAU_CUA", error));  // it runs Bau Cua as well
  EXPECT_TRUE(RoundSettings::parse(all.str(), "CAO_THAP", error));    // and the two card games
  EXPECT_TRUE(RoundSettings::parse(all.str(), "MINI_POKER", error));
  EXPECT_FALSE(RoundSettings::parse(all.str(), "NO_SUCH_GAME", error));
  // A betting time of 0 is refused, not replaced by a default.
  EXPECT_FALSE(RoundSettings::parse(R"({"mini":{"rounds":{"TAI_XUU":{"betting":0}}}})", "TAI_XUU", error));
  EXPECT_FALSE(error.empty());

  // The pages come from the same text as the round settings.
  PageStore pages;
  ASSERT_TRUE(pages.load(all.str(), error)) << error;
  for (const char* type : {"1", "2", "4", "5"})
    EXPECT_TRUE(pages.find("/brenwoldy/index.php", {{"type", type}})) << type;
  // The query decides which page is found: a type without a page gets none, not one of its
  // neighbours.
  EXPECT_FALSE(pages.find("/brenwoldy/index.php", {{"type", "3"}}));
  auto rank = pages.find("/taixiu/history.aspx", {{"moneytype", "0"}, {"gameid", "1"}});
  ASSERT_TRUE(rank);
  EXPECT_NE(rank->find("\"moneytype\":0"), std::string::npos);
}

}  // namespace
}  // namespace testserver
