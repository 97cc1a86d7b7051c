#pragma once

// The Ba Cay dealer of the local game server. No ready step: the host starts a hand a few seconds
// after two players sit or after the last hand's results. The table owner is the banker.
//
// A hand: "1108" with the betting time and the players; every player but the banker stakes
// ("2000", between the table bet and the cap below, told to all) and may back another player
// ("50000", told to the backer), bet against another player ("50001": the offer to the one
// asked, the agreement to both) and pay the table bet into the chicken pot ("50002", told to
// all). When the time is up a player who staked nothing stakes the table bet; each user gets his
// own three cards ("1112", observers none) with the stakes; bots turn theirs up ("1245") and the
// hand is settled by BaCayRules ("1114"). Between hands the banker may put the bank up ("50003"
// to the others) and another seated player buy it ("50004" to all); a bot buys at once.
//
// Stake cap: five table bets, lowered to the banker's money shared among the other players,
// then to the player's own money. What a player commits in a hand (stake, backs, side bets, pot)
// never exceeds his money.
//
// Scenario members of the game entry: "betSeconds" (default 15), "turnSeconds" (after the deal,
// default 8), "decks" (lists of card ids dealt three by three in the hand's order instead of
// shuffling), "botsPayPot" and "botsOffer" (bots pay into the pot / offer a side bet to a user
// who staked; default false).

#include <array>
#include <map>
#include <vector>

#include "tools/testserver/dealers/BaCayRules.h"
#include "tools/testserver/host/TablePlugin.h"

namespace testserver {

class BaCayDealer : public TablePlugin {
 public:
  explicit BaCayDealer(const GameConfig& config);

  int defaultSeats() const override { return 9; }
  bool usesReady() const override { return false; }
  double moneyFactor() const override { return 10; }
  // The client resets 4 s after the results: the next hand starts after that.
  double autoStartDelay() const override { return 3; }

  Fields tableState(const TableView& table, double viewer) override;
  Fields rejoinState(const TableView& table, double viewer) override;
  Fields endOfHand(const TableView& table, const HandResult& result) override;

  void deal(TableContext& ctx) override;
  std::vector<std::string> commands() const override { return {"2000", "50000", "50001", "50002", "50003", "50004"}; }
  void onCommand(TableContext& ctx, double user, const wire::Message& message) override;
  void onTurnTimeout(TableContext&, double) override {}
  void onBotTurn(TableContext&, double) override {}

  // The most a non-banker may stake.
  static double stakeCap(double tableBet, double bankerMoney, int players, double ownMoney);

 private:
  enum class Phase { Idle, Betting, Dealt };

  void stake(TableContext& ctx, double user, double amount);
  void back(TableContext& ctx, double user, double backed);
  void sideBet(TableContext& ctx, double user, double from, double to, double amount);
  void payPot(TableContext& ctx, double user);
  void sellBank(TableContext& ctx, double user);
  void buyBank(TableContext& ctx, double user, double seller);
  void closeBetting(TableContext& ctx);
  void settle(TableContext& ctx);
  void botOffers(TableContext& ctx, double user);

  bool inHand(double id) const;
  bool bettor(double id) const { return inHand(id) && id != banker_; }
  double moneyOf(const TableView& table, double id) const;
  bool covers(const TableView& table, double id, double amount) const;
  std::string cardsOf(double id) const;
  double timeLeftMs() const;

  double betSeconds_ = 15;
  double turnSeconds_ = 8;
  bool botsPayPot_ = false;
  bool botsOffer_ = false;
  std::vector<std::vector<int>> decks_;
  int dealt_ = 0;

  Phase phase_ = Phase::Idle;
  double banker_ = 0;
  double tableBet_ = 0;
  std::vector<double> players_;
  std::map<double, double> stakes_;
  std::map<double, double> committed_;
  std::map<double, bacay::Hand> hands_;
  std::vector<bacay::SideBet> backs_;
  std::vector<bacay::SideBet> sideBets_;
  std::vector<bacay::SideBet> offers_;
  std::vector<double> potPayers_;
  std::vector<double> offeredTo_;
  double bankForSale_ = 0;
  double potWinner_ = 0;
  double deadline_ = 0;
  double lastNow_ = 0;
};

}  // namespace testserver
