#pragma once

#include <set>
#include <string>
#include <vector>

#include "tools/testserver/dealers/TienLenDealer.h"

// The Sam dealer of the table host: the Tien Len dealer with ten cards, plays judged by the Sam
// rules (a lead is any valid set), and the declaration. After the deal each player may declare
// ("1131" with the table id and a Bool) within the game entry's "declareMs" (10000 by default);
// plays are refused until the window ends, at the first declaration, once every player answered,
// or at the time. "1131" to all then tells whether someone declared and who leads: the declarer,
// else the first player. With a declarer, anyone beating one of his plays ends the hand at once
// and wins; a declarer who sheds every card wins. Bots decline, except the one the entry names as
// "declarer".
//
// Money (stake s = the table's bet):
//   played out, nobody declared: each loser pays s x cards left, s x 15 when he holds all ten;
//   Sam made: each other player pays s x 20 to the declarer;
//   a declarer beaten ("đền làng"): he pays s x 20 for every other player, all to the winner.
namespace testserver {

class SamDealer : public TienLenDealer {
 public:
  explicit SamDealer(const GameConfig& config);

  Fields rejoinState(const TableView& table, double viewer) override;
  Fields endOfHand(const TableView& table, const HandResult& result) override;
  double moneyFactor() const override { return 45; }

  std::vector<std::string> commands() const override { return {"1104", "1131"}; }
  void onCommand(TableContext& ctx, double user, const wire::Message& message) override;

  // What a loser of a played-out hand pays.
  static double lossOf(double bet, int cardsLeft);
  // What each other player pays when Sam is made, and the declarer for each when he fails.
  static double samStake(double bet) { return bet * 20; }
  // The changes of a hand `winner` ended: players as (id, cards left), in seat order; the winner
  // first in the result. `declarer` 0 when nobody declared.
  static std::vector<std::pair<double, double>> changesOf(const std::vector<std::pair<double, int>>& players,
                                                          double winner, double declarer, double bet);
  static std::vector<int> botMove(const std::vector<int>& hand, const std::vector<int>& table, bool lead);

 protected:
  int cardsPerHand() const override { return 10; }
  bool validPlay(const std::vector<int>& cards) const override;
  std::vector<int> chooseBotMove(const std::vector<int>& hand) const override { return botMove(hand, table_, lead_); }
  double chopOf(double, const std::vector<int>&) const override { return 0; }
  int instantWinOf(const std::vector<int>&) const override { return 0; }
  std::string dealTimeField() const override { return std::to_string(declareMs_); }
  void startPlay(TableContext& ctx, double first) override;
  bool endsHand(double user, double beaten, bool wasLead) const override;
  std::vector<std::pair<double, double>> settle(double winner, double bet) override;
  Fields userItem(const TableView& table, const TableSeat& seat, bool rejoin) const override;

 private:
  void answer(TableContext& ctx, double user, bool declare);
  void closeWindow(TableContext& ctx);

  int declareMs_ = 10000;
  double botDeclarer_ = 0;
  bool window_ = false;
  int windowNumber_ = 0;
  std::set<double> answered_;
  double first_ = 0;
  double declarer_ = 0;
};

}  // namespace testserver
