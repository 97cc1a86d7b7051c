#pragma once

// The Xi To dealer of the local game server: five-card stud on the hold'em dealer's stacks,
// betting and pots, ranked with PokerRules. Every player antes the bet and gets two cards
// ("1108", each user his own), turns one face up ("1245"; the dealer picks the first for a
// player who has not chosen in time, bots choose after their think delay); when all have shown,
// the betting starts. Three more cards follow, one a betting round ("1112": the third and
// fourth seen by all, the fifth by its owner only, the hand code in the receiver's own item),
// then the showdown ("1114").
//
// Scenario members of the game entry: as the hold'em dealer's, "holes" giving up to five cards
// a player (no "board").

#include <map>

#include "tools/testserver/dealers/PokerDealer.h"

namespace testserver {

class XiToDealer : public PokerDealer {
 public:
  explicit XiToDealer(const GameConfig& config) : PokerDealer(config) {}

  int defaultSeats() const override { return 5; }
  double resultsPause() const override { return 5.5; }

  Fields tableState(const TableView& table, double viewer) override;
  Fields rejoinState(const TableView& table, double viewer) override;
  Fields endOfHand(const TableView& table, const HandResult& result) override;

  void deal(TableContext& ctx) override;
  std::vector<std::string> commands() const override { return {"2000", "121010", "1245"}; }
  void onCommand(TableContext& ctx, double user, const wire::Message& message) override;
  void onBotTurn(TableContext& ctx, double bot) override;

  int cardsHeld() const { return dealt_; }

  static constexpr double kChooseSeconds = 10;

 protected:
  void roundOver(TableContext& ctx) override;
  Fields betFields(double user, double callPart, double raisePart, int action, double total, double pot, double next,
                   double nextCall) const override;
  std::vector<int> cardsOf(const Player& p) const override;

 private:
  void show(TableContext& ctx, double user, int card);
  // The face-up cards of a player: the one he showed and the third and fourth.
  std::string shownText(const Player& p) const;
  int code(const Player& p) const;

  bool choosing_ = false;
  int dealt_ = 0;  // cards each player holds so far
  std::map<double, int> shown_;
};

}  // namespace testserver
