#pragma once

// The Lieng dealer of the local game server. No ready step: the host starts a game a few seconds
// after two players sit or after the last game's results. Everyone antes the table bet and gets
// three cards ("1108", each his own with its code); the players bet in turns ("2000": above 0 a
// raise, 0 a call or yield, -1 a fold), turn up to two of their cards for the others ("1245"),
// and the game ends as LiengRules.h writes ("1114", the ending action carried in it).
//
// Bots: a sáp or liêng raises once, ảnh or 5 points and up call, weaker hands yield while nobody
// has raised and fold otherwise. A player whose turn runs out yields when he can, else folds.
//
// Scenario members of the game entry: "turnSeconds" (default 20), "decks" (a list of 52-card id
// lists dealt in order, three cards a player in seat order, instead of shuffling).

#include <map>
#include <string>
#include <vector>

#include "tools/testserver/dealers/LiengRules.h"
#include "tools/testserver/host/TablePlugin.h"

namespace testserver {

class LiengDealer : public TablePlugin {
 public:
  explicit LiengDealer(const GameConfig& config);

  int defaultSeats() const override { return 9; }
  double moneyFactor() const override { return 2; }
  bool usesReady() const override { return false; }
  double resultsPause() const override { return 6; }

  Fields tableState(const TableView& table, double viewer) override;
  Fields rejoinState(const TableView& table, double viewer) override;
  Fields endOfHand(const TableView& table, const HandResult& result) override;

  void deal(TableContext& ctx) override;
  std::vector<std::string> commands() const override { return {"2000", "1245", "121010"}; }
  void onCommand(TableContext& ctx, double user, const wire::Message& message) override;
  void onTurnTimeout(TableContext& ctx, double user) override;
  void onBotTurn(TableContext& ctx, double bot) override;

  // One player of the running game.
  struct Player {
    double id = 0;
    lieng::Hand cards{};
    double money = 0;   // at the start, before the ante
    double total = 0;   // put in so far
    bool folded = false;
    bool allIn = false;
    bool acted = false;  // since the last raise
    int lastAction = 0;
    int turned = 0;
    std::array<bool, 3> shown{};
  };

  // ---- the betting, for its table test ------------------------------------------------------
  // The action a request makes: what the player puts in now and the type the table shows.
  struct Action {
    double put = 0;
    int type = 0;  // -1 fold, 0 call or yield, 1 raise, 3 all in
  };
  static Action actionOf(const Player& p, double highest, double amount);
  // Whether the betting is over.
  static bool bettingOver(const std::vector<Player>& players, double highest);

 private:
  void act(TableContext& ctx, double user, double amount);
  void finish(TableContext& ctx, double lastUser, const Action& last);
  double highest() const;
  Player* find(double id);
  double nextAfter(double id) const;
  int codeOf(double id) const;
  std::string cardsText(const Player& p, bool all) const;

  double turnSeconds_ = 20;
  std::vector<std::vector<int>> decks_;
  int dealt_ = 0;
  std::vector<Player> players_;
  bool playing_ = false;
  double turn_ = 0;
  int rounds_ = 0;
  // The ending action, for "1114".
  double lastUser_ = 0;
  Action last_;
  double pot_ = 0;
  std::map<double, Player> finished_;
};

}  // namespace testserver
