#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tools/testserver/host/Wire.h"

// A card game's dealer as a plug-in of the table host (tools/testserver/host/TableHost.h).
//
// The host does what every table shares: who is on which link, rooms and tables, seats (users
// and in-process bots), spectators, the owner, ready marks, joining, leaving, kicking, chat,
// invitations, settings, rejoin after a drop, the turn deadline and the bots' think delays on
// the host's clock, and each hand's money in the account book. A plug-in builds the bodies that
// differ per game and plays the hand: the deal, the moves, the move made for a player who timed
// out, the bots' moves and the scoring.
//
// Adding a game: derive from `TablePlugin`, implement the pure calls, and register a factory for
// the game id with the host (`TableHost::addGame`, or `defaultTablePlugins()` for gm_testserver).
// The host makes one plug-in object per table, so the hand's state can live in the object.
//
//   class TienLenDealer : public TablePlugin {
//    public:
//     explicit TienLenDealer(const GameConfig& config) : config_(config) {}
//     Fields newTable(const TableView& t) override { return {num(t.id), num(t.bet), ...}; }
//     Fields tableState(const TableView& t, double viewer) override { ... }        // "1105"
//     Fields rejoinState(const TableView& t, double viewer) override { ... }       // "3"
//     Fields endOfHand(const TableView& t, const HandResult& r) override { ... }   // "1114"
//     void deal(TableContext& ctx) override {
//       shuffle(deck_, ctx.rng());
//       for (auto& s : ctx.table().seats) ctx.sendTo(s.id, "1112", cardsOf(s.id));
//       ctx.startTurn(first_, 28);          // the host calls onTurnTimeout / onBotTurn
//     }
//     std::vector<std::string> commands() const override { return {"1104"}; }
//     void onCommand(TableContext& ctx, double user, const wire::Message& m) override {
//       if (!legal(user, m)) return ctx.refuse(user, "1104", "Bài không hợp lệ");
//       ctx.sendToAll("1104", turnBody(...));
//       if (handOver()) ctx.finishHand({{winner, +win}, {loser, -win}});
//       else ctx.startTurn(next, 25);
//     }
//     void onTurnTimeout(TableContext& ctx, double user) override { passOrLowest(ctx, user); }
//     void onBotTurn(TableContext& ctx, double bot) override { playLikeABot(ctx, bot); }
//   };
//   host.addGame(5, [](const GameConfig& c) { return std::make_unique<TienLenDealer>(c); });
//
// Every call runs under the host's lock on whichever thread drove the host (the network thread
// for messages, the clock's for deadlines): a plug-in never blocks and never calls the host's
// public API, only its `TableContext`.
namespace testserver {

using Fields = std::vector<std::string>;

// Body texts: a number as the client reads it (whole numbers without a fraction).
std::string num(double value);
// Joins items with a separator byte (0x02 between the items of a list, 0x03 between parts).
std::string joinWith(const std::vector<std::string>& items, char separator);
// The fields of one list item joined by 0x01, for a body whose items hold several fields.
std::string item(const Fields& fields);
// Card ids as the tables carry them: joined by "#".
std::string cardIds(const std::vector<int>& ids);
// The ids of such a text; pieces that are no card number are skipped.
std::vector<int> parseCardIds(const std::string& text);
// The "decks" member of a game entry (JSON text): lists of the 52 card ids 1..52 for the dealer
// to deal in order instead of shuffling. A list that is not a whole deck of such ids is dropped.
std::vector<std::vector<int>> scriptedDecks(const std::string& gameJson);
// A dealer's next deck: its scenario's decks in turn (`dealt` counts them), else the 52 card ids
// shuffled.
std::vector<int> nextDeck(const std::vector<std::vector<int>>& scripted, int& dealt, std::mt19937& rng);

// Someone on a seat or watching.
struct TableSeat {
  double id = 0;
  std::string name;
  std::string avatar;
  double money = 0;        // balance in the table's currency (a bot's own purse)
  bool bot = false;
  bool ready = false;
  bool inHand = false;     // dealt into the running hand
  bool leaving = false;    // asked to leave at the end of the hand
  bool connected = true;   // a user whose link dropped stays seated until he leaves
  double think = 1.0;      // a bot's think delay, seconds
  double resetPause = 4.5; // a bot's pause after a hand before it is ready again
};

// What a plug-in may read of its table.
struct TableView {
  int gameId = 0;
  double id = 0;
  int number = 0;
  int roomType = 0;
  double bet = 0;
  bool realMoney = true;  // plays in the main currency (Au), else in Xu
  int maxSeats = 4;
  double owner = -1;
  bool playing = false;
  int hands = 0;          // hands dealt at this table before the running one
  double now = 0;         // the host's clock when the view was handed to a body call
  std::string text;       // the table's text field of the lobby list
  std::vector<TableSeat> seats;        // in the server's order
  std::vector<TableSeat> spectators;   // in arrival order

  const TableSeat* seat(double user) const;
  // The seats with the owner first, then the others in order (the order "1105" and "3" list).
  std::vector<TableSeat> ownerFirst() const;
};

// The game's entry of the scenario's "tables" section, for the plug-in's own members
// ("hands" for scripted hands, a declarer, timings, ...).
struct GameConfig {
  int gameId = 0;
  unsigned seed = 0;         // the host prints it with each deal
  std::string json;          // the whole game entry as JSON text
};

// One player's outcome of a hand, as the host applied it.
struct PlayerResult {
  double id = 0;
  double change = 0;       // what the balance really moved (a loss is capped at the balance)
  double money = 0;        // balance after
  bool leaves = false;     // asked to leave: goes without a "1103"
  bool outOfMoney = false; // cannot pay for the next hand: goes too
};

struct HandResult {
  std::vector<PlayerResult> players;  // in the order the plug-in gave the changes
  double newOwner = -1;               // owner after the leavers went (-1: nobody left)
};

// The host's services to a plug-in, valid for the duration of one call.
class TableContext {
 public:
  virtual ~TableContext() = default;
  virtual const TableView& table() const = 0;
  virtual const GameConfig& config() const = 0;
  virtual std::mt19937& rng() = 0;
  virtual double now() const = 0;

  // To one user, to everyone at the table (seats and spectators), or to all but one. Bots
  // receive nothing; a dropped user gets nothing until his "3".
  virtual void sendTo(double user, const std::string& cmd, const Fields& fields) = 0;
  virtual void sendToAll(const std::string& cmd, const Fields& fields) = 0;
  virtual void sendToAllBut(double user, const std::string& cmd, const Fields& fields) = 0;
  // A failure reply (status 0) with one text.
  virtual void refuse(double user, const std::string& cmd, const std::string& text) = 0;

  // The turn deadline: replaces any running one. When the turn is a bot's, `onBotTurn` runs after
  // its think delay; `onTurnTimeout` runs when the seconds pass without `startTurn`/`stopTurn`.
  virtual void startTurn(double user, double seconds) = 0;
  virtual void stopTurn() = 0;
  // A call after a delay, dropped when the hand ends. For simultaneous moves (every bot arranges,
  // a declaration window) `afterThink` waits the bot's own think delay.
  virtual void after(double seconds, std::function<void(TableContext&)> call) = 0;
  virtual void afterThink(double bot, std::function<void(TableContext&)> call) = 0;

  // Moves money at once, within a hand (a side bet, a buy-in into a table stack): a loss is
  // capped at the balance. Returns what really moved.
  virtual double moveMoney(double user, double delta) = 0;
  // Ends the hand: the host moves each change in the balances, flags leavers and players out of
  // money, sends `endOfHand`'s body as "1114" to all, then seats spectators in order.
  virtual void finishHand(const std::vector<std::pair<double, double>>& changes) = 0;
  // Hands the table to another seated player, for a game whose owner is its banker and whose
  // bank changes hands. A context that keeps no owner may ignore it.
  virtual void setOwner(double user) { (void)user; }
  virtual void log(const std::string& line) = 0;
};

class TablePlugin {
 public:
  virtual ~TablePlugin() = default;

  // --- Table shape ---
  virtual int defaultSeats() const { return 4; }
  // A seat needs at least bet x this to stay for the next hand (and to join).
  virtual double moneyFactor() const { return 10; }
  // True: the owner starts with "1108" once the others are ready. False: the host starts a hand
  // by itself `autoStartDelay` seconds after two players sit or the last hand's results.
  virtual bool usesReady() const { return true; }
  virtual double autoStartDelay() const { return 3; }
  // How long the client shows results before its reset: bots wait at least this.
  virtual double resultsPause() const { return 4; }
  // False: a user who enters a table with players watches it until he sits down ("1105"), and
  // watchers are not seated by the end of a hand.
  virtual bool seatsOnJoin() const { return true; }
  // A user or bot took a seat (before "1100" or "1106" is built): `buyIn` is the amount his
  // request brought to the table, 0 for none.
  virtual void onSeated(const TableView& /*table*/, const TableSeat& /*seat*/, double /*buyIn*/) {}
  // A user came to the table (or back after a drop): his "1105" or "3" has gone.
  virtual void onJoined(TableContext& /*ctx*/, double /*user*/) {}

  // --- Bodies ---
  // "1100" to its owner: table id, bet, the owner's money, seats, number, main currency.
  virtual Fields newTable(const TableView& table);
  virtual Fields tableState(const TableView& table, double viewer) = 0;    // "1105" to a joiner
  virtual Fields rejoinState(const TableView& table, double viewer) = 0;   // "3" after a drop
  virtual Fields endOfHand(const TableView& table, const HandResult& result) = 0;  // "1114"
  // "1106" to the others: id, name, avatar, money, ready, main currency.
  virtual Fields sitDown(const TableView& table, const TableSeat& seat);
  // "1242" from the owner, already checked (seats >= users) and applied to the view's bet and
  // seats: the body to all (the game reads its own flags from the request's later fields).
  virtual std::optional<Fields> settings(const TableView& table, const wire::Message& request);
  // "1103" to the table when a user goes between hands: the host's body (user, owner, code) unless
  // the game's clients read another second field.
  virtual Fields leaveBody(const TableView&, double, const Fields& body) { return body; }

  // --- The hand ---
  // Every seated player is in the hand when this runs; the view says who.
  virtual void deal(TableContext& ctx) = 0;
  // The game's own requests (e.g. "1104"), passed on from anyone at the table, in or between
  // hands; the plug-in checks who may send them.
  virtual std::vector<std::string> commands() const { return {}; }
  virtual void onCommand(TableContext& ctx, double user, const wire::Message& message) = 0;
  virtual void onTurnTimeout(TableContext& ctx, double user) = 0;
  virtual void onBotTurn(TableContext& ctx, double bot) = 0;
};

using PluginFactory = std::function<std::unique_ptr<TablePlugin>(const GameConfig&)>;

}  // namespace testserver
