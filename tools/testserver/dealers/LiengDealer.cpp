/*
 * Runs a three-card betting game from the ante to the settlement. deal fills players_ and starts
 * the first turn; a player's request, a timeout and a bot's choice all end in act, which books the
 * action and either passes the turn or calls finish. While playing_ is set, players_ is the source
 * for the table bodies. finish copies the players to finished_ and keeps the last action and the
 * pot, because endOfHand needs them after players_ is emptied.
 */
#include "tools/testserver/dealers/LiengDealer.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

namespace testserver {
namespace {

// Missing, unreadable and non-finite fields all read as 0, so no NaN gets into the betting; as a
// bet amount, 0 means call or yield.
double numberAt(const wire::Message& m, size_t i) {
  if (i >= m.fields.size()) return 0;
  char* end = nullptr;
  const double v = std::strtod(m.fields[i].c_str(), &end);
  return end != m.fields[i].c_str() && std::isfinite(v) ? v : 0;
}

// A hidden card is written as 0: ids 5, 18 and 40 with only the middle one turned give "0#18#0". A
// null `shown` writes them all.
std::string joinIds(const lieng::Hand& cards, const std::array<bool, 3>* shown) {
  std::string out;
  for (size_t i = 0; i < 3; ++i) out += (i ? "#" : "") + std::to_string(!shown || (*shown)[i] ? cards[i] : 0);
  return out;
}

}  // namespace

LiengDealer::LiengDealer(const GameConfig& config) {
  decks_ = scriptedDecks(config.json);
  rapidjson::Document d;
  d.Parse(config.json.c_str());
  if (!d.IsObject()) return;
  // A number outside 3 to 120 is pulled to the nearer end: 1 becomes 3.
  if (d.HasMember("turnSeconds") && d["turnSeconds"].IsNumber())
    turnSeconds_ = std::clamp(d["turnSeconds"].GetDouble(), 3.0, 120.0);
}

// ---- the betting ---------------------------------------------------------------------------------

LiengDealer::Action LiengDealer::actionOf(const Player& p, double highest, double amount) {
  if (amount < 0) return {0, -1};
  // Money is the sum before the ante and total includes the ante, so the difference is what he can
  // still put in.
  const double purse = p.money - p.total;
  const double call = std::max(0.0, highest - p.total);
  // A raise comes on top of the call: with the highest at 300 and 100 already in, an amount of 200
  // puts in 400.
  const double want = amount > 0 ? call + amount : call;
  // An action that takes the whole purse is an all-in, even an exact call. With 150 left and 200
  // to call he puts in 150, and the type is 3.
  if (want >= purse) return {std::max(0.0, purse), 3};
  return {want, amount > 0 ? 1 : 0};
}

bool LiengDealer::bettingOver(const std::vector<Player>& players, double highest) {
  int unfolded = 0;
  for (const Player& p : players) unfolded += p.folded ? 0 : 1;
  if (unfolded <= 1) return true;
  for (const Player& p : players) {
    if (p.folded || p.allIn) continue;
    // Equal totals are not enough: after the antes the totals may all match although nobody has
    // acted.
    if (!p.acted || p.total < highest) return false;
  }
  return true;
}

double LiengDealer::highest() const {
  double h = 0;
  for (const Player& p : players_) h = std::max(h, p.total);
  return h;
}

LiengDealer::Player* LiengDealer::find(double id) {
  for (Player& p : players_)
    if (p.id == id) return &p;
  return nullptr;
}

double LiengDealer::nextAfter(double id) const {
  const size_t n = players_.size();
  size_t at = 0;
  for (size_t i = 0; i < n; ++i)
    if (players_[i].id == id) at = i;
  // k runs up to n, so the player himself is tried last and gets the turn again if nobody else can
  // act.
  for (size_t k = 1; k <= n; ++k) {
    const Player& p = players_[(at + k) % n];
    if (!p.folded && !p.allIn) return p.id;
  }
  // 0 stands for nobody able to act, which deal tests for.
  return 0;
}

int LiengDealer::codeOf(double id) const {
  for (const Player& p : players_)
    if (p.id == id) return lieng::code(p.cards);
  return -1;
}

std::string LiengDealer::cardsText(const Player& p, bool all) const { return joinIds(p.cards, all ? nullptr : &p.shown); }

// ---- bodies --------------------------------------------------------------------------------------

Fields LiengDealer::tableState(const TableView& t, double) {
  Fields head{num(t.id), num(t.bet), playing_ ? "1" : "0", num(t.maxSeats), t.text, num(t.number), t.realMoney ? "1" : "0"};
  std::vector<std::string> users;
  for (const TableSeat& s : t.ownerFirst()) {
    // A seated user may be missing from players_, having sat down after the deal; he is then shown
    // with his seat money and as not playing.
    auto it = std::find_if(players_.begin(), players_.end(), [&](const Player& p) { return p.id == s.id; });
    const bool in = playing_ && it != players_.end();
    users.push_back(item({num(s.id), s.name, s.avatar, num(in ? it->money - it->total : s.money), "0", in ? "0" : "1", "0",
                          num(in ? it->lastAction : 0), num(in ? it->total : 0)}));
  }
  return {joinWith({item(head), joinWith(users, '\x02'), "", num(t.owner)}, '\x03')};
}

Fields LiengDealer::rejoinState(const TableView& t, double viewer) {
  auto mine = std::find_if(players_.begin(), players_.end(), [&](const Player& p) { return p.id == viewer; });
  const bool in = playing_ && mine != players_.end();
  // The pot keeps its value after a game for the results, so it is sent as 0 unless one is
  // running.
  Fields head{t.realMoney ? "1" : "0", num(t.bet), num(t.id), num(t.number), num(t.maxSeats), playing_ ? "1" : "0",
              num(playing_ ? turn_ : 0), num(playing_ ? pot_ : 0), in ? cardsText(*mine, true) : "",
              num(turnSeconds_ * 1000)};
  std::vector<std::string> users;
  for (const TableSeat& s : t.ownerFirst()) {
    auto it = std::find_if(players_.begin(), players_.end(), [&](const Player& p) { return p.id == s.id; });
    const bool plays = playing_ && it != players_.end();
    // Money goes out here as it was before the ante, with the total beside it, whereas tableState
    // sends the remainder. The viewer sees all his own cards but only the turned ones of the
    // others.
    users.push_back(item({num(s.id), s.name, num(plays ? it->money : s.money), "0", plays ? "0" : "1",
                          num(plays ? it->lastAction : 0), num(plays ? it->total : 0),
                          plays ? cardsText(*it, s.id == viewer) : "", "0"}));
  }
  return {joinWith({item(head), joinWith(users, '\x02')}, '\x03')};
}

Fields LiengDealer::endOfHand(const TableView& t, const HandResult& r) {
  Fields head{num(r.newOwner > 0 ? r.newOwner : t.owner), num(lastUser_), num(last_.put), "0", num(last_.type), num(pot_)};
  std::vector<std::string> items;
  for (const PlayerResult& p : r.players) {
    // A player who was not dealt in has no entry here and gets no cards, code -1 and a total of 0.
    auto it = finished_.find(p.id);
    const bool known = it != finished_.end();
    // Folded hands stay hidden; the others show.
    const bool shows = known && !it->second.folded;
    items.push_back(item({num(p.id), num(p.change), num(p.money), p.leaves ? "1" : "0", p.outOfMoney ? "1" : "0",
                          num(p.money), shows ? cardsText(it->second, true) : "",
                          num(shows ? lieng::code(it->second.cards) : -1), num(known ? it->second.total : 0)}));
  }
  return {joinWith({item(head), joinWith(items, '\x02')}, '\x03')};
}

// ---- the game ------------------------------------------------------------------------------------

void LiengDealer::deal(TableContext& ctx) {
  const TableView& t = ctx.table();
  players_.clear();
  finished_.clear();
  lastUser_ = 0;
  last_ = {};
  rounds_ = 0;
  std::vector<int> deck(52);
  if (!decks_.empty()) {
    // Scripted decks repeat in a cycle: with two of them, the third game uses the first again.
    deck = decks_[static_cast<size_t>(dealt_) % decks_.size()];
  } else {
    std::iota(deck.begin(), deck.end(), 1);
    std::shuffle(deck.begin(), deck.end(), ctx.rng());
  }
  ++dealt_;
  std::string ids;
  size_t next = 0;
  for (const TableSeat& s : t.seats) {
    // The size check matters for a short scripted deck: a seat that cannot get three cards is left
    // out of the game.
    if (!s.inHand || next + 3 > deck.size()) continue;
    Player p;
    p.id = s.id;
    p.money = s.money;
    p.cards = {deck[next], deck[next + 1], deck[next + 2]};
    next += 3;
    // A player with 60 at a table bet of 100 antes 60 and is all in from the start.
    p.total = std::min(t.bet, s.money);
    p.allIn = p.total >= s.money;
    players_.push_back(p);
    ids += (ids.empty() ? "" : "#") + num(s.id);
  }
  if (players_.size() < 2) {
    players_.clear();
    return ctx.finishHand({});
  }
  pot_ = 0;
  for (const Player& p : players_) pot_ += p.total;
  playing_ = true;
  // The first to act moves round the table from game to game.
  const Player& first = players_[static_cast<size_t>(t.hands) % players_.size()];
  // If the player whose turn it would be is all in from the ante, the turn passes to the next who
  // can act, or becomes 0.
  turn_ = first.allIn ? nextAfter(first.id) : first.id;
  ctx.log("lieng: dealt to " + ids);
  const std::string turnMs = num(turnSeconds_ * 1000);
  for (const Player& p : players_) ctx.sendTo(p.id, "1108", {num(turn_), cardsText(p, true), num(lieng::code(p.cards)), turnMs, ids});
  // Spectators get the same message with no cards and code -1.
  for (const TableSeat& s : t.spectators) ctx.sendTo(s.id, "1108", {num(turn_), "", "-1", turnMs, ids});
  // When the antes leave everyone all in, there is no turn to give and the game is settled at
  // once.
  if (turn_ == 0 || bettingOver(players_, highest())) return finish(ctx, 0, {});
  // The table waits two seconds longer than the time sent to the clients, so an action made at the
  // last moment can still arrive.
  ctx.startTurn(turn_, turnSeconds_ + 2);
}

void LiengDealer::onCommand(TableContext& ctx, double user, const wire::Message& m) {
  // Answered before the check for a running game, so it also works between games.
  if (m.cmd == "121010") {
    // The table plays the balance itself: the answer tells the client what he has.
    const TableSeat* seat = ctx.table().seat(user);
    if (!seat) return ctx.refuse(user, m.cmd, "Bạn không ngồi ở bàn này");
    return ctx.sendTo(user, "121010", {num(user), num(seat->money)});
  }
  Player* p = playing_ ? find(user) : nullptr;
  if (!p) return ctx.refuse(user, m.cmd, "Không trong ván");
  // Turning a card is not tied to the turn; a player who has not folded may do it at any point of
  // the game.
  if (m.cmd == "1245") {
    const int card = static_cast<int>(numberAt(m, 1));
    const int position = static_cast<int>(numberAt(m, 2));
    // The request must name the card that really lies at that position, and a card already turned
    // does not count twice.
    if (p->folded || p->turned >= 2 || position < 0 || position > 2 || p->cards[static_cast<size_t>(position)] != card ||
        p->shown[static_cast<size_t>(position)])
      return ctx.refuse(user, m.cmd, "Không lật được lá bài này");
    p->shown[static_cast<size_t>(position)] = true;
    ++p->turned;
    return ctx.sendToAll("1245", {num(user), num(card), num(position)});
  }
  if (user != turn_) return ctx.refuse(user, m.cmd, "Chưa đến lượt của bạn");
  // Of the declared commands only "2000" gets this far, with its amount in field 2.
  act(ctx, user, numberAt(m, 2));
}

void LiengDealer::act(TableContext& ctx, double user, double amount) {
  Player* p = find(user);
  if (!p || p->folded || p->allIn) return;
  // Taken before the chips go in, so that the later comparison can tell whether this action raised
  // the highest total.
  const double h = highest();
  const Action a = actionOf(*p, h, amount);
  p->lastAction = a.type;
  if (a.type < 0) {
    p->folded = true;
  } else {
    p->total += a.put;
    pot_ += a.put;
    if (a.type == 3) p->allIn = true;
    // An all-in counts as a raise only if it passes the old highest: against 300, a total of 250
    // reopens nothing, while 500 makes the others act again.
    if (p->total > h) {
      for (Player& o : players_) o.acted = false;
    }
  }
  // This must follow the reset above, or the raiser would have to answer his own raise.
  p->acted = true;
  ++rounds_;
  const double top = highest();
  // The closing action gets no "2000" of its own; finish stores it for the results message.
  if (bettingOver(players_, top)) return finish(ctx, user, a);
  // Betting that is not over has at least one player who can still act, so this finds someone.
  turn_ = nextAfter(user);
  const Player* next = find(turn_);
  const double toMatch = next ? std::max(0.0, top - next->total) : 0;
  ctx.sendToAll("2000", {num(user), num(a.put), num(ctx.table().bet), num(a.type), num(p->total), num(pot_), num(turn_),
                         num(toMatch), num(rounds_)});
  ctx.startTurn(turn_, turnSeconds_ + 2);
}

void LiengDealer::finish(TableContext& ctx, double lastUser, const Action& last) {
  ctx.stopTurn();
  playing_ = false;
  lastUser_ = lastUser;
  last_ = last;
  std::vector<lieng::Stake> stakes;
  for (const Player& p : players_) {
    stakes.push_back({p.id, p.total, p.folded, lieng::code(p.cards)});
    // Copied with the cards and the folded flag, which decide what the results may show.
    finished_[p.id] = p;
  }
  const auto changes = lieng::settle(stakes);
  // The game's own state is closed before the host is told, so anything it asks for from there on
  // sees no game running.
  players_.clear();
  ctx.finishHand(changes);
}

void LiengDealer::onTurnTimeout(TableContext& ctx, double user) {
  Player* p = find(user);
  if (!p || user != turn_) return;
  // He folds only if he owes chips; with his total at the highest, 0 is a free yield.
  act(ctx, user, highest() > p->total ? -1 : 0);
}

void LiengDealer::onBotTurn(TableContext& ctx, double bot) {
  Player* p = find(bot);
  if (!p || bot != turn_) return;
  const int c = lieng::code(p->cards);
  const double toMatch = highest() - p->total;
  double amount = -1;
  // A bot whose last action was a raise does not raise again at once, so two strong bots cannot go
  // on raising each other without end.
  if (c >= lieng::kLieng && p->lastAction != 1) amount = ctx.table().bet;
  else if (c >= 5 || toMatch <= 0) amount = 0;
  act(ctx, bot, amount);
}

}  // namespace testserver
