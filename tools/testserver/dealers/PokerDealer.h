#pragma once

// The hold'em dealer of the local game server. No ready step: the host starts a hand five
// seconds (the client's countdown) after two players sit, and twelve seconds after a hand's
// results (the client clears its table after seven). A player's money at the table is his stack,
// brought by the buy-in ("1100" or "1105" with an amount) and by "121010"; the stack is part of
// his balance, and each hand's result moves the balance by the same amount.
//
// A hand: the dealer button moves one player on, blinds of half the bet and the bet, two hole
// cards each ("1108", each user's own), betting rounds ("2000" in and out; a raise of R, from
// the bet up to the most that can be raised, adds the call plus R), the flop, turn and river
// ("1112"), and the end ("1114") when one player is left or after the river, the board run out
// when nobody can bet any more. Pots and payouts come from PokerRules. Bots check or call,
// unless the scenario scripts their moves.
//
// Scenario members of the game entry: "hands": a list of scripted hands in order, each
// {"holes": {"<user id>": [id, id]}, "board": [five ids], "moves": {"<bot id>": ["allin",
// "call", "check", "fold", "raise 2000"]}}; cards not scripted are shuffled.

#include <map>
#include <string>
#include <vector>

#include "tools/testserver/host/TablePlugin.h"

namespace testserver {

class PokerDealer : public TablePlugin {
 public:
  explicit PokerDealer(const GameConfig& config);

  int defaultSeats() const override { return 9; }
  double moneyFactor() const override { return 25; }
  bool usesReady() const override { return false; }
  double autoStartDelay() const override { return 5; }
  double resultsPause() const override { return 7; }
  bool seatsOnJoin() const override { return false; }
  void onSeated(const TableView& table, const TableSeat& seat, double buyIn) override;

  Fields newTable(const TableView& table) override;
  Fields tableState(const TableView& table, double viewer) override;
  Fields rejoinState(const TableView& table, double viewer) override;
  Fields endOfHand(const TableView& table, const HandResult& result) override;
  Fields sitDown(const TableView& table, const TableSeat& seat) override;

  void deal(TableContext& ctx) override;
  std::vector<std::string> commands() const override { return {"2000", "121010"}; }
  void onCommand(TableContext& ctx, double user, const wire::Message& message) override;
  void onTurnTimeout(TableContext& ctx, double user) override;
  void onBotTurn(TableContext& ctx, double bot) override;

  // What tests read.
  double stackOf(double id) const;
  const std::vector<int>& board() const { return board_; }

  static constexpr double kTurnSeconds = 20;

 protected:
  struct Player {
    double id = 0;
    double startStack = 0;
    double total = 0;  // put in during the hand
    double round = 0;  // put in during this betting round
    bool folded = false;
    bool allIn = false;
    bool acted = false;
    int action = 0;
    std::vector<int> holes;
  };
  struct Script {
    std::map<double, std::vector<int>> holes;
    std::vector<int> board;
    std::map<double, std::vector<std::string>> moves;
  };

  Player* player(double id);
  const Player* player(double id) const;
  double left(const Player& p) const { return p.startStack - p.total; }
  // The next player after `id` in the hand's order who can still bet (0 for none).
  double nextToAct(double id) const;
  void act(TableContext& ctx, double user, double amount);
  virtual void roundOver(TableContext& ctx);
  void finish(TableContext& ctx);
  // The "2000" everyone gets after an action.
  virtual Fields betFields(double user, double callPart, double raisePart, int action, double total, double pot,
                           double next, double nextCall) const;
  // The value a player's cards are judged by at the showdown.
  virtual std::vector<int> cardsOf(const Player& p) const;
  std::string potList() const;
  int handCode(const Player& p) const;
  void commit(Player& p, double amount);

  std::vector<Script> scripts_;
  std::map<double, double> stacks_;
  std::vector<Player> players_;  // in seat order
  std::vector<int> deck_;
  std::vector<int> board_;
  double dealer_ = 0;
  double smallBlind_ = 0;
  double bigBlind_ = 0;
  double turn_ = 0;
  double currentBet_ = 0;
  double bet_ = 0;
  int street_ = 0;
  bool inHand_ = false;
  bool showdown_ = false;
  std::map<double, std::vector<std::string>> moves_;
  std::map<double, std::vector<int>> potsWon_;
  std::map<double, double> payouts_;
};

}  // namespace testserver
