#pragma once

// A game server that signs users in from a scenario's account book and hosts its card tables,
// the host's clock in the test's hands; wire clients talk to it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/tools/testserver/WireClient.h"
#include "tools/testserver/accounts/AccountDesk.h"
#include "tools/testserver/accounts/HttpService.h"
#include "tools/testserver/host/TableHost.h"

namespace testserver {

class HostedTablesFixture : public testing::Test {
 protected:
  // Starts the tables of `scenario`; `addGames` gives the host its dealers.
  void startTables(const char* scenario, const std::function<void(TableHost&)>& addGames) {
    std::string error;
    accounts = AccountBook::load(scenario, error);
    ASSERT_TRUE(accounts) << error;
    auto tablesScenario = TableScenario::parse(scenario, error);
    ASSERT_TRUE(tablesScenario) << error;
    server = std::make_unique<FrameServer>(host, "game", ServerScenario{});
    desk = std::make_unique<AccountDesk>(accounts, tokens);
    desk->attach(*server);
    tables = std::make_unique<TableHost>(*server, *desk, *tablesScenario, clock);
    addGames(*tables);
    tables->start();
  }
  void TearDown() override {
    clients.clear();
    tables.reset();
    desk.reset();
    server.reset();
  }
  void advance(double seconds) {
    clock->advance(seconds);
    tables->tick();
  }
  double balance(double id) { return accounts->findById(id)->money; }
  // A wire client signed in on the game server as the account's user (its "1000" answered).
  WireClient& signIn(const std::string& user) {
    clients.push_back(std::make_unique<WireClient>());
    WireClient& c = *clients.back();
    EXPECT_TRUE(c.connect(server->port()));
    c.send("1000", {user, tokens->issue(user), "2", "8", "", "", "0", "8", "dev", "0", "0"});
    EXPECT_TRUE(c.waitFor("1000")) << user;
    return c;
  }
  // A new link that signs `user` in, enters the game's zone and joins the table ("1105" back).
  WireClient& joinTable(const std::string& user, const std::string& gameId, const std::string& tableId) {
    WireClient& c = signIn(user);
    c.send("110701", {gameId, "1", "0"});
    EXPECT_TRUE(c.waitFor("110701"));
    c.send("121007", {tableId});
    EXPECT_TRUE(c.waitFor("1105"));
    return c;
  }

  Host host;
  std::shared_ptr<TokenBook> tokens = std::make_shared<TokenBook>();
  std::shared_ptr<AccountBook> accounts;
  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
  std::unique_ptr<FrameServer> server;
  std::unique_ptr<AccountDesk> desk;
  std::unique_ptr<TableHost> tables;
  std::vector<std::unique_ptr<WireClient>> clients;
};

}  // namespace testserver
