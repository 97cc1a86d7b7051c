#pragma once

#include <array>
#include <map>
#include <vector>

#include "tools/testserver/dealers/BaccaratRules.h"
#include "tools/testserver/dealers/HistoryRelay.h"
#include "tools/testserver/host/TablePlugin.h"

namespace testserver {

// Baccarat on the table host: a round is a betting phase ("betTime", 20 s) that closes by
// itself, then the deal and the settlement ("1114"), then the result time ("resultTime", 15 s)
// before the host starts the next round. Bets are "4200", the banker seat "4300", cancel and
// double "3900", the history "3700"/"3800". The game entry may fix the shoe ("cards": ids dealt
// first, in the order player, banker, player, banker, thirds).
class BaccaratDealer : public TablePlugin {
 public:
  explicit BaccaratDealer(const GameConfig& config);

  int defaultSeats() const override { return 6; }
  double moneyFactor() const override { return 1; }
  bool usesReady() const override { return false; }
  double autoStartDelay() const override { return 0.5; }
  double resultsPause() const override { return resultTime_; }

  Fields newTable(const TableView& table) override;
  Fields tableState(const TableView& table, double viewer) override;
  Fields rejoinState(const TableView& table, double viewer) override;
  Fields endOfHand(const TableView& table, const HandResult& result) override;
  Fields sitDown(const TableView& table, const TableSeat& seat) override;

  void onJoined(TableContext& ctx, double user) override;
  void deal(TableContext& ctx) override;
  std::vector<std::string> commands() const override { return {"4200", "4300", "3900", "3700", "3800"}; }
  void onCommand(TableContext& ctx, double user, const wire::Message& message) override;
  void onTurnTimeout(TableContext&, double) override {}
  void onBotTurn(TableContext&, double) override {}

  const std::vector<int>& history() const { return history_; }

 private:
  using Stakes = std::array<double, 5>;
  std::string users(const TableView& table) const;
  double staked(double user) const;
  void placeBet(TableContext& ctx, double user, int door, double amount);
  void closeBetting(TableContext& ctx);
  void botBets(TableContext& ctx, double bot);
  void botsTakeTheBankerSeat(TableContext& ctx);

  // The last "1114" again, to a user who joined while its reveal runs, naming him too.
  Fields endAgain(double newcomer) const;

  int betTime_ = 20;
  int resultTime_ = 15;
  BaccaratShoe shoe_;
  bool betting_ = false;
  double roundStart_ = -1;  // the host's clock at the last deal
  std::string endHead_;     // the last "1114" up to its settlements
  std::vector<std::string> endSettles_;
  double host_ = -1;
  double nextHost_ = -1;
  std::map<double, Stakes> stakes_;
  std::map<double, double> nets_;
  BaccaratRound round_;
  std::vector<int> history_;
  HistoryRelay historyRelay_;
};

}  // namespace testserver
