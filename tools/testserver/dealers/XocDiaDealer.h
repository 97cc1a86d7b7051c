#pragma once

#include <map>
#include <vector>

#include "tools/testserver/dealers/HistoryRelay.h"
#include "tools/testserver/host/TablePlugin.h"
#include "tools/testserver/dealers/XocDiaRules.h"

namespace testserver {

// Xoc Dia on the table host: a round is a betting phase ("betTime", 20 s) that closes by itself,
// then the four discs and the settlement ("1114"), then the rest ("restTime", 12 s) before the
// host starts the next round. Bets are "3200"; the host seat "3300", refusing a side "3400",
// selling one "3500", buying it "3600"; cancel and double "3900"; the history "3700"/"3800".
// The game entry may fix the white discs of the first rounds ("whites": [2, 1, ...]); the rest
// come from the seed; "host" names a bot that holds the host seat from the first round and
// "hostMoves" what it does in the rounds it holds it ("refuse", "sell", "none").
class XocDiaDealer : public TablePlugin {
 public:
  explicit XocDiaDealer(const GameConfig& config);

  int defaultSeats() const override { return 20; }
  double moneyFactor() const override { return 1; }
  bool usesReady() const override { return false; }
  double autoStartDelay() const override { return 0.5; }
  double resultsPause() const override { return restTime_ - 0.5; }

  Fields newTable(const TableView& table) override;
  Fields tableState(const TableView& table, double viewer) override;
  Fields rejoinState(const TableView& table, double viewer) override;
  Fields endOfHand(const TableView& table, const HandResult& result) override;
  Fields sitDown(const TableView& table, const TableSeat& seat) override;
  Fields leaveBody(const TableView& table, double user, const Fields& body) override;
  void onJoined(TableContext& ctx, double user) override;

  void deal(TableContext& ctx) override;
  std::vector<std::string> commands() const override {
    return {"3200", "3300", "3400", "3500", "3600", "3900", "3700", "3800"};
  }
  void onCommand(TableContext& ctx, double user, const wire::Message& message) override;
  void onTurnTimeout(TableContext&, double) override {}
  void onBotTurn(TableContext&, double) override {}

  const std::vector<int>& history() const { return history_; }
  double host() const { return host_; }

 private:
  std::string users(const TableView& table) const;
  double onDoor(double user, int door) const;
  double staked(double user) const;
  double bought(double user) const;
  double unsold() const;
  void placeBet(TableContext& ctx, double user, int door, double amount);
  void refuse(TableContext& ctx, double user, int side);
  void sell(TableContext& ctx, double user, int side);
  void buy(TableContext& ctx, double user, double amount);
  void cancelOrDouble(TableContext& ctx, double user, bool doubling);
  void closeBetting(TableContext& ctx);
  void botBets(TableContext& ctx, double bot);
  void botHostActs(TableContext& ctx);
  void botsTakeTheHostSeat(TableContext& ctx);
  int nextWhites(TableContext& ctx);

  int betTime_ = 20;
  int restTime_ = 12;
  std::vector<int> fixedWhites_;
  std::size_t nextFixed_ = 0;
  bool betting_ = false;
  double roundStart_ = -1;  // the host's clock at the last deal
  double host_ = -1;
  double nextHost_ = -1;
  std::vector<std::string> hostMoves_;  // "refuse", "sell" or "none", one a round
  std::size_t nextMove_ = 0;
  int refusedSide_ = -1;
  int soldSide_ = -1;
  std::vector<XocDiaStake> stakes_;             // in the order placed
  std::map<double, double> purchases_;          // buyer -> amount of the sold side
  XocDiaReturn returned_;
  int whites_ = 0;
  std::vector<int> history_;
  HistoryRelay historyRelay_;
};

}  // namespace testserver
