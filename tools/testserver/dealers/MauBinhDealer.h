#pragma once

// The Mau Binh dealer of the local game server. No ready step: the host starts a round a few
// seconds after two players sit. Each player gets 13 cards and the arranging time; a player sends
// his arrangement ("1245" with the cards, checked to be the dealt 13), may take it back ("1245"
// alone) or declare a special hand ("121005", checked with the ranking). When everyone is done
// or the time is up the three chi are compared ("121006" for chi 1, 2 and 3, spaced as the client
// shows them), sweeps are announced ("121009") and the round is paid ("1114").
//
// The dealer's own short rule: one bet per chi won against each opponent; winning all three chi
// against an opponent (a sweep) doubles what he pays; a foul loses three chi to every opponent
// who is not foul; a special hand wins six chi from every opponent without one. Bots arrange as
// the strongest split that is no foul (chi 1 first, then 2, then 3) and declare what the ranking
// finds.
//
// Scenario members of the game entry: "arrangeSeconds" (default 60), "decks" (a list of 52-card
// id lists dealt in order, seat by seat, instead of shuffling).

#include <array>
#include <map>
#include <vector>

#include "tools/testserver/host/TablePlugin.h"

namespace testserver {

class MauBinhDealer : public TablePlugin {
 public:
  explicit MauBinhDealer(const GameConfig& config);

  bool usesReady() const override { return false; }
  double moneyFactor() const override { return 10; }

  Fields tableState(const TableView& table, double viewer) override;
  Fields rejoinState(const TableView& table, double viewer) override;
  Fields endOfHand(const TableView& table, const HandResult& result) override;
  std::optional<Fields> settings(const TableView& table, const wire::Message& request) override;

  void deal(TableContext& ctx) override;
  std::vector<std::string> commands() const override { return {"1245", "121005"}; }
  void onCommand(TableContext& ctx, double user, const wire::Message& message) override;
  void onTurnTimeout(TableContext&, double) override {}
  void onBotTurn(TableContext&, double) override {}

  // One player's hand in the round.
  struct Hand {
    std::vector<int> dealt;     // as dealt
    std::vector<int> arranged;  // chi 1, 2, 3 as the player last sent them (the deal at first)
    bool done = false;
    bool declared = false;
    int special = 0;            // the declared special hand's type
  };

  // ---- the dealer's rule, for its table test ------------------------------------------------
  // The strongest split of thirteen cards that is no foul (the dealt order when every one is).
  static std::vector<int> bestArrangement(const std::vector<int>& cards);
  // -1, 0 or 1: a's chi against b's chi of the same place.
  static int compareChi(const std::vector<int>& a, const std::vector<int>& b);
  static bool isFoul(const std::vector<int>& arranged);
  // The chi results of a against b, one per chi (+1 won, -1 lost, 0 draw); a foul or special
  // hand decides all three.
  static std::array<int, 3> chiResults(const Hand& a, bool aFoul, const Hand& b, bool bFoul);
  // The money a wins from b (negative: pays), in bets.
  static int chiMoney(const std::array<int, 3>& results, const Hand& a, bool aFoul, const Hand& b, bool bFoul);
  // The client's time on screen for a comparison of `count` players.
  static double compareSeconds(int count);

 private:
  void finishArranging(TableContext& ctx);
  void compare(TableContext& ctx);
  int handCode(double id) const;
  double timeLeftMs(const TableContext* ctx, double now) const;

  double arrangeSeconds_ = 60;
  std::vector<std::vector<int>> decks_;
  int dealt_ = 0;
  std::map<double, Hand> hands_;
  std::vector<double> players_;
  bool arranging_ = false;
  bool comparing_ = false;
  double deadline_ = 0;
  double lastNow_ = 0;
  std::map<double, int> chiWon_;
  std::map<double, std::string> cardsShown_;
};

}  // namespace testserver
