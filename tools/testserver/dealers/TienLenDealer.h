#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "games/tienlen_sam/GMSamCardValue.h"
#include "tools/testserver/host/TablePlugin.h"

// The Tien Len dealer of the table host. A hand deals 13 cards to each player; the holder of
// the 3 of spades (id 16, the first two suit blocks being drawn exchanged) leads the first hand
// of a table, the last winner every later one (a table of fewer than four where nobody holds
// that card starts with the holder of the lowest card). Plays are judged by the Tien Len rules:
// a lead must be a valid group, any other play must beat the last; the leader cannot pass. A
// passer sits out the round; when every other player passed, the last to play leads a new one.
//
// Money, settled when a hand is emptied: every loser pays bet x cards left, twice that when he
// still holds all 13; the winner takes the sum. A chop (four of a kind or a run of three or more
// pairs beating 2s) moves bet x 2 x the 2s beaten from the chopped player to the chopper at once
// on the table and into the hand's result.
//
// Scripted hands (the game entry's "hands": lists of 13 ids per player in seat order, used in
// turn for the hands dealt) decide instant wins: a player dealt one wins at once with "1114"
// right after "1112", each loser paying bet x 13. Types: 7 a dragon (3 to ace), 8 four 2s,
// 9 six pairs, 10 five pairs in a run, 11 four 3s.
//
// The Sam dealer derives: the points where Sam differs are the virtual calls below.
namespace testserver {

class TienLenDealer : public TablePlugin {
 public:
  explicit TienLenDealer(const GameConfig& config);

  Fields newTable(const TableView& table) override;
  Fields tableState(const TableView& table, double viewer) override;
  Fields rejoinState(const TableView& table, double viewer) override;
  Fields endOfHand(const TableView& table, const HandResult& result) override;
  std::optional<Fields> settings(const TableView& table, const wire::Message& request) override;

  void deal(TableContext& ctx) override;
  std::vector<std::string> commands() const override { return {"1104"}; }
  void onCommand(TableContext& ctx, double user, const wire::Message& message) override;
  void onTurnTimeout(TableContext& ctx, double user) override;
  void onBotTurn(TableContext& ctx, double bot) override;

  // The instant win of a dealt hand (7 to 11), or 0.
  static int instantWin(const std::vector<int>& ids);
  // What each player of a played-out hand pays: bet x cards left, doubled at 13.
  static double lossOf(double bet, int cardsLeft);
  // The money a chop moves when `play` beats `table`, or 0 when it is no chop.
  static double chopAmount(double bet, const std::vector<int>& play, const std::vector<int>& table);
  // A bot's move: on a lead its lowest card; else the lowest play that beats the table; else
  // nothing (a pass).
  static std::vector<int> botMove(const std::vector<int>& hand, const std::vector<int>& table, bool lead);

  // The cards of the ids on one game's scale.
  static GMSamCardList valuesOf(const std::vector<int>& ids, GMSamCardValue (*value)(int)) {
    GMSamCardList list;
    for (int id : ids) list.push_back(value(id));
    return list;
  }
  // The lowest play of `hand` beating `table` for a rules engine `Rules` (values made by
  // `value`): the cards that can take part, lowest first, each completed by the engine's
  // suggestion until one beats. Empty when nothing does.
  template <class Rules>
  static std::vector<int> lowestBeat(const Rules& rules, GMSamCardValue (*value)(int), const std::vector<int>& hand,
                                     const std::vector<int>& table) {
    const GMSamCardList handValues = valuesOf(hand, value), tableValues = valuesOf(table, value);
    GMSamCardList legal = rules.canFight(tableValues, handValues);
    std::sort(legal.begin(), legal.end(), GMSamCardValue::lessByRank);
    for (const GMSamCardValue& card : legal) {
      GMSamCardList proposal = rules.findFightCard(card, handValues, tableValues);
      if (proposal.empty() || !rules.isValidFight(proposal, tableValues)) continue;
      std::vector<int> ids;
      for (const GMSamCardValue& c : proposal) ids.push_back(c.value);
      std::sort(ids.begin(), ids.end(), [value](int a, int b) { return GMSamCardValue::lessByRank(value(a), value(b)); });
      return ids;
    }
    return {};
  }

 protected:
  // ---- what the Sam dealer changes ------------------------------------------------------------
  virtual int cardsPerHand() const { return 13; }
  virtual bool validPlay(const std::vector<int>& cards) const;
  virtual std::vector<int> chooseBotMove(const std::vector<int>& hand) const { return botMove(hand, table_, lead_); }
  virtual double chopOf(double bet, const std::vector<int>& cards) const { return chopAmount(bet, cards, table_); }
  virtual int instantWinOf(const std::vector<int>& ids) const { return instantWin(ids); }
  // The third field of "1112".
  virtual std::string dealTimeField() const { return "0"; }
  // After the deal (no instant win): the first turn.
  virtual void startPlay(TableContext& ctx, double first);
  // Whether the play `user` just made (beating `beaten`'s set unless it was a lead) ends the hand.
  virtual bool endsHand(double user, double beaten, bool wasLead) const;
  // The money of a hand `winner` ended, by player (the winner first).
  virtual std::vector<std::pair<double, double>> settle(double winner, double bet);
  // A "1105" or "3" user item.
  virtual Fields userItem(const TableView& table, const TableSeat& seat, bool rejoin) const;

  void play(TableContext& ctx, double user, const std::vector<int>& ids, bool pass);
  void turnTo(TableContext& ctx, double user, double seconds);
  double nextAfter(double user) const;
  std::string idsText(const std::vector<int>& ids) const;
  std::string playersOf(const TableView& table, bool rejoin = false) const;
  // Turn time left in ms on the host's clock.
  int turnLeftMs(double now) const;
  size_t heldBy(double user) const;

  std::vector<std::vector<int>> scripted_;
  size_t nextScripted_ = 0;
  bool cardsShown_ = true;
  std::vector<double> order_;                 // the players of the hand, in seat order
  std::map<double, std::vector<int>> hands_;  // each player's cards
  std::set<double> passed_;
  std::vector<int> table_;                    // the set to beat
  double lastPlayer_ = 0;
  bool lead_ = true;
  double current_ = 0;
  double lastWinner_ = 0;
  // The hand's end as "1114" tells it.
  double winner_ = 0;
  int winType_ = 0;
  std::vector<int> winningPlay_;
  std::map<double, double> chops_;            // money moved by chops, by player
  std::map<double, std::string> cardsLeft_;
  double turnStarted_ = 0;
  double turnSeconds_ = 0;
};

}  // namespace testserver
