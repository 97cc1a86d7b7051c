#pragma once

// The Phom dealer of the table host. The first player (the last game's winner, else the owner)
// is dealt 10 cards and the others 9; the rest is the deck. On his turn a player draws ("1125")
// or takes the previous player's last discard ("1126", only when it melds with his hand), then
// discards ("1104"). Once the discards reach three per player, a player lays his melds down
// ("1127") before his discard, or is mom; after laying down he may lay cards off onto any laid
// meld ("1128"). The game ends when the discards reach four per player ("1114"), or at once with
// an instant win: a U claimed on a turn with ten cards, or a dealt hand with no two cards that
// could ever meld (U khan, end type 2). Moves are checked with the Phom rules engine.
//
// A take shifts the order of discards: after it, the discards move along the circle exactly as
// the client balances them, so that every client counts the same piles.
//
// The dealer's own short rule of money: a take costs the previous player one bet, four for a card
// of his last discard turn. At a normal end the players who laid down rank by the points left in
// hand (values Ace 1 to King 13, lowest first; ties in play order), the mom players after them;
// the first is the winner, and the k-th place pays him (k - 1) bets, a mom player four. An instant
// win takes five bets from every other player.
//
// Scenario members of the game entry: "decks" (lists of card ids in deal order, the first
// player's ten first, then nine for each player in play order, then the deck from its top; a list
// shorter than 52 is completed from a shuffle), used in turn for the games dealt.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/testserver/host/TablePlugin.h"

namespace testserver {

class PhomDealer : public TablePlugin {
 public:
  explicit PhomDealer(const GameConfig& config);

  double resultsPause() const override { return 5.5; }

  Fields tableState(const TableView& table, double viewer) override;
  Fields rejoinState(const TableView& table, double viewer) override;
  Fields endOfHand(const TableView& table, const HandResult& result) override;
  std::optional<Fields> settings(const TableView& table, const wire::Message& request) override;

  void deal(TableContext& ctx) override;
  std::vector<std::string> commands() const override { return {"1104", "1125", "1126", "1127", "1128"}; }
  void onCommand(TableContext& ctx, double user, const wire::Message& message) override;
  void onTurnTimeout(TableContext& ctx, double user) override;
  void onBotTurn(TableContext& ctx, double bot) override;

  // ---- the dealer's rule, for its table test --------------------------------------------------
  struct Standing {
    double id = 0;
    int points = 0;
    bool mom = false;
  };
  // Points left in a hand: the sum of the card values.
  static int points(const std::vector<int>& hand);
  // The ranking of a normal end (standings in play order): winner first.
  static std::vector<Standing> rank(const std::vector<Standing>& standings);
  // What each player of a ranked normal end wins (the winner) or pays, in bets x bet.
  static std::vector<std::pair<double, double>> endMoney(double bet, const std::vector<Standing>& ranked);
  // What a take moves from the previous player to the taker.
  static double takeMoney(double bet, bool lastTurnCard);
  static constexpr int kInstantWinBets = 5;
  // Discard piles along a circle (the previous player last) after a take: whether he is short,
  // and the piles once the discards moved.
  static bool needsBalancing(const std::vector<std::vector<int>>& circle);
  static void balance(std::vector<std::vector<int>>& circle);
  // A bot's discard: the highest card allowed outside the hand's melds (then any card allowed).
  static int botDiscard(const std::vector<int>& hand, const std::set<int>& taken);

 private:
  struct Player {
    std::vector<int> hand;
    std::set<int> taken;                    // cards taken this game, in hand or laid
    std::vector<int> pile;                  // discards, as balanced
    std::vector<std::vector<int>> laid;     // laid melds, each by ascending id
    bool laidDown = false;
    bool mom = false;
  };

  void draw(TableContext& ctx, double user);
  void take(TableContext& ctx, double user);
  void layDown(TableContext& ctx, double user, int uType, const std::vector<std::vector<int>>& melds);
  void layOff(TableContext& ctx, double user, double owner, int card, int meld);
  void discard(TableContext& ctx, double user, int card);
  // Plays what is left of the turn as a bot would: the draw or take first, the rest after `pause`.
  void autoPlay(TableContext& ctx, double user, double pause);
  void finishTurn(TableContext& ctx, double user);
  void instantWin(TableContext& ctx, double winner, int type);
  void normalEnd(TableContext& ctx);
  void beginTurn(TableContext& ctx, double user, double seconds);

  bool layDownStage() const;
  int discards() const;
  double nextAfter(double user) const;
  std::string meldsText(const std::vector<std::vector<int>>& melds) const;
  std::string playersOf(const TableView& table) const;
  int deckForClient() const;

  std::vector<std::vector<int>> decks_;
  size_t dealt_ = 0;
  bool firstFlag_ = true;
  bool taiGuiUDen_ = true;
  bool thirdFlag_ = true;

  std::vector<double> order_;               // the players of the game, in play order
  std::map<double, Player> players_;
  std::vector<int> deck_;
  size_t nextCard_ = 0;
  double current_ = 0;
  double previous_ = 0;
  int lastDiscard_ = 0;                     // the discard the current player may take, 0 none
  bool drawn_ = false;                      // the current player holds his tenth card
  std::map<double, double> takeMoney_;      // money moved by takes, by player
  double lastWinner_ = 0;
  // The end as "1114" tells it.
  double winner_ = 0;
  int endType_ = 0;
  std::map<double, int> scores_;
  std::map<double, std::string> finalCards_;
};

}  // namespace testserver
