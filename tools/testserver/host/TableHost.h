#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "tools/testserver/accounts/AccountBook.h"
#include "tools/testserver/accounts/AccountDesk.h"
#include "tools/testserver/host/FrameServer.h"
#include "tools/testserver/host/Host.h"
#include "tools/testserver/host/TableClock.h"
#include "tools/testserver/host/TablePlugin.h"
#include "tools/testserver/host/TableScenario.h"

namespace testserver {

// The card tables of the stand-in game server. It knows each link's user from his socket login
// (through the account desk), keeps the rooms and tables of every game that has a dealer
// plug-in (TablePlugin.h), seats users and the scenario's bots, and answers the table requests
// every card table sends: the lobby list "110701", new table "1100", joining "121007", "1246",
// "1102" and "1105", leaving "1103", ready "1110", start "1108", kick "1117", settings "1242",
// chat "1300", free users "1212", invitations "1101" and "75", profiles "121001" and the player
// list "3910". A game without a plug-in is left to the scenario's replies.
//
// Build it after the game server and the desk and destroy it before them (declare it after).
// Time runs on the given clock; `tick` runs what is due: gm_testserver ticks on the wall clock
// (`startTicking`), tests advance a ManualClock and tick by hand.
class TableHost {
 public:
  TableHost(FrameServer& game, AccountDesk& desk, TableScenario scenario, std::shared_ptr<TableClock> clock);
  ~TableHost();
  TableHost(const TableHost&) = delete;
  TableHost& operator=(const TableHost&) = delete;

  // Before `start`: the dealer of a game.
  void addGame(int gameId, PluginFactory factory);
  // Answers the requests from now on and opens the scenario's bot tables of the games that have
  // a dealer (the others are named on stdout and not served).
  void start();
  void tick();
  void startTicking(Host& host, std::chrono::milliseconds every = std::chrono::milliseconds(50));

  // What tests look at (copies).
  std::vector<TableView> tables(int gameId) const;
  std::optional<TableView> table(double id) const;
  // The table a user or bot sits at or watches.
  std::optional<double> tableOf(double user) const;

 struct State;

 private:
  static void arm(const std::shared_ptr<void>& ticker);
  void stopTicking();
  std::shared_ptr<State> state_;
  std::shared_ptr<void> ticker_;
  boost::asio::io_context* tickIo_ = nullptr;
  FrameServer& game_;
  AccountDesk& desk_;
};

// Registers the dealers of every game that has one, for gm_testserver (each card game adds its
// line in TablePlugins.cpp).
void addDefaultTablePlugins(TableHost& host);

}  // namespace testserver
