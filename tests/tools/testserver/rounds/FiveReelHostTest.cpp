/*
 * Tests the five-reel slot machine, first its line evaluation on fixed grids and then the host
 * behind a real server connection. The fixture logs one user in through the account desk, and the
 * spins then go through the host, which checks the bet, moves the money in the shared book and
 * feeds the jackpot. A queued grid gives a spin with a known win, while a seeded one is checked by
 * comparing the answer with the book.
 */
#include "tools/testserver/rounds/FiveReelHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "tests/tools/testserver/WireClient.h"
#include "tools/testserver/rounds/FiveReelRules.h"
#include "tools/testserver/accounts/HttpService.h"

namespace testserver {
namespace {

namespace F = fivereel;

const std::vector<int> kAll = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};

// Grids written row by row as on screen, top row first.
TEST(FiveReelRules, LinesPayRunsFromTheFirstReelByThePayTable) {
  struct Case {
    const char* name;
    F::Grid grid;
    std::vector<int> selected;
    // The type is 0 for an ordinary spin, with or without a win, and -1 when the jackpot falls.
    int type;
    std::vector<int> lines;
    double win;
  } cases[] = {
      {"five bells on the top row", {5, 5, 5, 5, 5, /**/ 1, 2, 4, 6, 7, /**/ 2, 4, 6, 7, 1}, kAll, 0, {1}, 55 * 100},
      {"three bells, a fourth cell breaks the run", {5, 5, 5, 6, 5, /**/ 1, 2, 4, 6, 7, /**/ 2, 4, 6, 7, 1}, kAll, 0, {1}, 2 * 100},
      {"four cherries on line 4 (MMTMM)", {1, 2, 4, 6, 7, /**/ 4, 4, 2, 4, 1, /**/ 2, 5, 6, 7, 1}, kAll, 0, {4}, 20 * 100},
      {"four cherries on the middle row", {1, 2, 5, 6, 7, /**/ 4, 4, 4, 4, 1, /**/ 2, 5, 6, 7, 1}, kAll, 0, {2}, 20 * 100},
      {"three melons pay nothing, four pay 3", {7, 7, 7, 1, 2, /**/ 6, 6, 6, 6, 1, /**/ 2, 5, 4, 7, 1}, kAll, 0, {2}, 4 * 100},
      {"a winning line not bet on", {5, 5, 5, 5, 5, /**/ 1, 2, 4, 6, 7, /**/ 2, 4, 6, 7, 1}, {2, 3}, 0, {}, 0},
      {"five crowns: the jackpot", {1, 2, 4, 6, 7, /**/ 3, 3, 3, 3, 3, /**/ 2, 5, 6, 7, 1}, kAll, -1, {2}, 900000},
      {"line 8 zigzags (TBTBT)", {2, 1, 2, 1, 2, /**/ 4, 5, 6, 7, 1, /**/ 7, 2, 7, 2, 7}, kAll, 0, {8}, 1000 * 100},
  };
  for (const Case& c : cases) {
    // The bet of 100 is per line and is multiplied by the table value, so five bells give 55 *
    // 100. The last argument is the pot, which a jackpot pays out in full: 900000.
    const F::Outcome out = F::evaluate(c.grid, c.selected, 100, 900000);
    EXPECT_EQ(out.type, c.type) << c.name;
    EXPECT_EQ(out.lines, c.lines) << c.name;
    EXPECT_EQ(out.win, c.win) << c.name;
  }
  EXPECT_EQ(F::pay(6, 3), 0);
  EXPECT_EQ(F::pay(2, 5), 1000);
  EXPECT_EQ(F::gridText({1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7, 1}), "1,2,3,4,5,6,7,1,2,3,4,5,6,7,1");
  EXPECT_EQ(F::linesText({}), "");
}

class FiveReelHostRun : public testing::Test {
 protected:
  void SetUp() override {
    Account a;
    a.user = "tester";
    a.id = 1001;
    a.money = 30000;
    a.moneyFree = 500;
    accounts = std::make_shared<AccountBook>(std::vector<Account>{a});
    server = std::make_unique<FrameServer>(host, "game", ServerScenario{});
    // The desk has to be attached to the server before the client logs in, and the slot host needs
    // both of them to exist.
    desk = std::make_unique<AccountDesk>(accounts, tokens);
    desk->attach(*server);
    slots = std::make_unique<FiveReelHost>(*server, *desk, 7);
    ASSERT_TRUE(client.connect(server->port()));
    client.send("1000", {"tester", tokens->issue("tester")});
    ASSERT_TRUE(client.waitFor("1000"));
  }
  void TearDown() override {
    // Taken down in reverse of the setup, because the slot host was given references to the server
    // and the desk.
    slots.reset();
    desk.reset();
    server.reset();
  }
  WireClient::Message spin(std::vector<std::string> fields) {
    // The request is 2530 but the answer comes as 2520, so the answers are counted first and the
    // wait is for one more than that.
    const size_t before = client.all("2520").size();
    client.send("2530", fields);
    EXPECT_TRUE(client.waitFor("2520", before + 1));
    return client.all("2520").back();
  }

  Host host;
  std::shared_ptr<TokenBook> tokens = std::make_shared<TokenBook>();
  std::shared_ptr<AccountBook> accounts;
  std::unique_ptr<FrameServer> server;
  std::unique_ptr<AccountDesk> desk;
  std::unique_ptr<FiveReelHost> slots;
  WireClient client;
};

TEST_F(FiveReelHostRun, JoinSpinAndLeaveMoveTheBook) {
  client.send("2510", {"1001", "1"});
  auto joined = client.last("2510");
  ASSERT_TRUE(joined);
  EXPECT_EQ(joined->fields, (std::vector<std::string>{"500000,5000000,50000000", "1", "30000"}));
  EXPECT_EQ(slots->players(), std::vector<double>{1001});

  slots->queueGrid({5, 5, 5, 5, 5, /**/ 1, 2, 4, 6, 7, /**/ 2, 4, 6, 7, 1});
  const auto won = spin({"1000", "1", "1000", "1,2,3", "1", "1"});
  EXPECT_EQ(won.status, 1);
  EXPECT_EQ(won.fields, (std::vector<std::string>{"5,5,5,5,5,1,2,4,6,7,2,4,6,7,1", "0", "1", "55000", "82000", "1"}));
  EXPECT_EQ(accounts->findById(1001)->money, 30000 - 3000 + 55000);
  EXPECT_EQ(slots->jackpot(1), 5000000 + 30);

  // The free currency pays for itself; a seeded grid keeps book and answer equal.
  const auto free = spin({"100", "0", "100", "1,2,3,4,5", "1", "0"});
  ASSERT_EQ(free.status, 1);
  EXPECT_EQ(free.fields.at(4), std::to_string(static_cast<int>(accounts->findById(1001)->moneyFree)));
  EXPECT_EQ(accounts->findById(1001)->moneyFree, 500 - 500 + std::atof(free.fields.at(3).c_str()));
  EXPECT_EQ(std::count(free.fields.at(0).begin(), free.fields.at(0).end(), ','), 14);

  client.send("2550", {"1001", "1"});
  // The test waits for no reply to the leave message and polls the host's player list through the
  // server instead.
  ASSERT_TRUE(server->waitFor([&] { return slots->players().empty(); }));
}

TEST_F(FiveReelHostRun, RefusalsCarryATextAndMoveNothing) {
  // The fields are bet, currency, bet again, lines, a field that stays at 1, and the level. In the
  // last row the level fits the bet, so the refusal comes from the cost alone: 4 * 10000 against a
  // balance of 30000.
  const char* const refused[][6] = {
      {"100", "1", "100", "1,2", "1", "1"},       // the level of another bet
      {"500", "1", "500", "1", "1", "0"},         // no such bet
      {"100", "1", "1000", "1", "1", "0"},        // the two bets differ
      {"100", "1", "100", "0,21", "1", "0"},      // lines the machine has not
      {"100", "1", "100", "1,1", "1", "0"},       // a line twice
      {"10000", "1", "10000", "1,2,3,4", "1", "2"}  // more than the balance
  };
  for (const auto& f : refused) {
    const auto answer = spin({f[0], f[1], f[2], f[3], f[4], f[5]});
    EXPECT_EQ(answer.status, 0) << f[3];
    EXPECT_FALSE(answer.body.empty());
  }
  EXPECT_EQ(accounts->findById(1001)->money, 30000);
  EXPECT_EQ(accounts->findById(1001)->moneyFree, 500);
  client.send("2510", {"1002", "1"});  // another user's id
  auto other = client.last("2510");
  ASSERT_TRUE(other);
  EXPECT_EQ(other->status, 0);
}

}  // namespace
}  // namespace testserver
