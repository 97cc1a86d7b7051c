/*
 * Runs hold'em hands for the table host: blinds, four betting rounds, side pots and a showdown.
 * deal sets up the hand and starts the first turn. User commands, timeouts and bot moves are each
 * reduced to one signed amount for act, which moves the chips and then starts the next turn or
 * goes on to roundOver or finish. stacks_ holds the chips between hands, while players_ tracks
 * what each player has put in during one. players_, board_, potsWon_ and showdown_ must outlive
 * finish, because endOfHand reads them; the next deal clears them.
 */
#include "tools/testserver/dealers/PokerDealer.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "tools/testserver/dealers/PokerRules.h"

namespace testserver {

namespace {

const char* const kNotYourTurn = "Chưa đến lượt của bạn.";
const char* const kNothingToBring = "Bạn không thể mang thêm tiền vào bàn lúc này.";

// Reads a numeric field. A missing index, text that is no number, and "inf" or "nan" all give 0,
// so no infinity or NaN can enter the chip arithmetic.
double field(const wire::Message& m, size_t i) {
  if (i >= m.fields.size()) return 0;
  const double v = std::strtod(m.fields[i].c_str(), nullptr);
  return std::isfinite(v) ? v : 0;
}

// Ids 5, 18 and 40 become "5#18#40"; an empty list becomes an empty string.
std::string joinIds(const std::vector<int>& ids) {
  std::string out;
  for (size_t i = 0; i < ids.size(); ++i) out += (i ? "#" : "") + std::to_string(ids[i]);
  return out;
}

std::string joinNumbers(const std::vector<double>& values) {
  std::string out;
  for (size_t i = 0; i < values.size(); ++i) out += (i ? "#" : "") + num(values[i]);
  return out;
}

}  // namespace

// Loads the scripted hands. Without a valid "hands" array scripts_ stays empty and every hand is
// dealt from the shuffle, with bots that only check or call.
PokerDealer::PokerDealer(const GameConfig& config) {
  rapidjson::Document d;
  d.Parse(config.json.c_str());
  if (d.HasParseError() || !d.IsObject() || !d.HasMember("hands") || !d["hands"].IsArray()) return;
  for (const auto& h : d["hands"].GetArray()) {
    // An entry that is no object is dropped rather than kept as an empty script, so the entries
    // after it move up by one hand.
    if (!h.IsObject()) continue;
    Script s;
    if (h.HasMember("holes") && h["holes"].IsObject())
      for (auto it = h["holes"].MemberBegin(); it != h["holes"].MemberEnd(); ++it) {
        if (!it->value.IsArray()) continue;
        // JSON member names are strings, so the player id is parsed back to the double used as key
        // everywhere else: "7" becomes 7.
        std::vector<int>& ids = s.holes[std::strtod(it->name.GetString(), nullptr)];
        for (const auto& id : it->value.GetArray())
          if (id.IsInt()) ids.push_back(id.GetInt());
      }
    if (h.HasMember("board") && h["board"].IsArray())
      for (const auto& id : h["board"].GetArray())
        if (id.IsInt()) s.board.push_back(id.GetInt());
    if (h.HasMember("moves") && h["moves"].IsObject())
      for (auto it = h["moves"].MemberBegin(); it != h["moves"].MemberEnd(); ++it) {
        if (!it->value.IsArray()) continue;
        auto& moves = s.moves[std::strtod(it->name.GetString(), nullptr)];
        for (const auto& move : it->value.GetArray())
          if (move.IsString()) moves.push_back(move.GetString());
      }
    scripts_.push_back(std::move(s));
  }
}

// An unknown id has 0. During a hand stacks_ still holds the amount from before the bets, so a
// player in the hand is answered from left(); a seat that was not dealt in, or any seat between
// hands, from stacks_.
double PokerDealer::stackOf(double id) const {
  auto it = stacks_.find(id);
  if (it == stacks_.end()) return 0;
  const Player* p = inHand_ ? player(id) : nullptr;
  return p ? left(*p) : it->second;
}

// Returns null for a seat that is not in the hand. The pointer leads into the players_ vector, so
// it must not be kept across the next deal.
PokerDealer::Player* PokerDealer::player(double id) {
  for (Player& p : players_)
    if (p.id == id) return &p;
  return nullptr;
}

const PokerDealer::Player* PokerDealer::player(double id) const {
  for (const Player& p : players_)
    if (p.id == id) return &p;
  return nullptr;
}

void PokerDealer::onSeated(const TableView& table, const TableSeat& seat, double buyIn) {
  // A bot brings the most it may; a user what he chose, within the limits and his balance.
  double stack = seat.bot || buyIn <= 0 ? 50 * table.bet : std::clamp(buyIn, 25 * table.bet, 50 * table.bet);
  // The purse is the last limit and may push the stack below the minimum. With a bet of 100, a
  // buy-in of 1000 is raised to 2500 and one of 9000 cut to 5000, but a purse of 1800 gives 1800.
  stacks_[seat.id] = std::min(stack, seat.money);
}

// ---- bodies ----------------------------------------------------------------------------------

Fields PokerDealer::newTable(const TableView& t) {
  const double owner = t.seats.empty() ? 0 : t.seats.front().id;
  return {num(t.id), num(t.bet), num(stackOf(owner)), "0", num(t.number), t.realMoney ? "1" : "0"};
}

Fields PokerDealer::sitDown(const TableView&, const TableSeat& seat) {
  return {num(seat.id), seat.name, seat.avatar, num(stackOf(seat.id))};
}

// The pots are not stored: they are rebuilt from the players' totals at each call. Folded players
// are included because their chips stay in the pots.
std::string PokerDealer::potList() const {
  std::vector<poker::Stake> stakes;
  for (const Player& p : players_) stakes.push_back({p.id, p.total, p.folded});
  std::vector<double> amounts;
  for (const poker::Pot& pot : poker::buildPots(stakes).pots) amounts.push_back(pot.amount);
  return joinNumbers(amounts);
}

Fields PokerDealer::tableState(const TableView& t, double) {
  const bool playing = t.playing && inHand_;
  Fields head{num(t.id), num(t.bet), playing ? "1" : "0", "0", t.text, num(t.number), t.realMoney ? "1" : "0"};
  if (playing) {
    double pot = 0;
    for (const Player& p : players_) pot += p.total;
    for (const std::string& f : {num(dealer_), num(smallBlind_), num(bigBlind_), num(turn_), num(pot), joinIds(board_),
                                 std::string("0"), potList()})
      head.push_back(f);
  }
  std::vector<std::string> users;
  for (const TableSeat& s : t.seats) {
    const Player* p = playing ? player(s.id) : nullptr;
    // In a hand the starting stack is sent, not what is left, because the player's total follows
    // as a field of its own. The flag after it is 1 for a seat that sits out the running hand, and
    // such a seat gets no action and total fields.
    Fields f{num(s.id), s.name, s.avatar, num(p ? p->startStack : stackOf(s.id)), "0", p || !playing ? "0" : "1", "0"};
    if (p || !playing) {
      f.push_back(std::to_string(p ? p->action : 0));
      f.push_back(num(p ? p->total : 0));
    }
    users.push_back(item(f));
  }
  return {joinWith({item(head), joinWith(users, '\x02'), "0"}, '\x03')};
}

Fields PokerDealer::rejoinState(const TableView& t, double viewer) {
  const bool playing = t.playing && inHand_;
  double pot = 0;
  for (const Player& p : players_) pot += p.total;
  const Player* me = playing ? player(viewer) : nullptr;
  // Only the viewer's own hole cards go into the body; someone who is not in the hand gets an
  // empty string.
  Fields head{t.realMoney ? "1" : "0", num(t.bet), num(t.id), num(t.number), "0", playing ? "1" : "0",
              num(dealer_), num(turn_), num(pot), me ? joinIds(me->holes) : "", playing ? potList() : "",
              playing ? joinIds(board_) : "", "0"};
  std::vector<std::string> users;
  for (const TableSeat& s : t.seats) {
    const Player* p = playing ? player(s.id) : nullptr;
    users.push_back(item({num(s.id), s.name, num(p ? p->startStack : stackOf(s.id)), "0", playing && !p ? "1" : "0",
                          std::to_string(p ? p->action : 0), num(p ? p->total : 0)}));
  }
  return {joinWith({item(head), joinWith(users, '\x02')}, '\x03')};
}

// Needs finish to have run: inHand_ is false by then, so stackOf gives the settled stacks.
Fields PokerDealer::endOfHand(const TableView&, const HandResult& result) {
  std::vector<double> amounts;
  {
    // Built from the same stakes as in finish, so the pots come out in the same order as those
    // potsWon_ was taken from.
    std::vector<poker::Stake> stakes;
    for (const Player& p : players_) stakes.push_back({p.id, p.total, p.folded});
    for (const poker::Pot& pot : poker::buildPots(stakes).pots) amounts.push_back(pot.amount);
  }
  std::vector<std::string> records;
  for (const PlayerResult& r : result.players) {
    const Player* p = player(r.id);
    if (!p) continue;
    // Cards are revealed only at a showdown and only by players who did not fold. A win by folds
    // keeps them hidden and sends type -1.
    const bool shows = showdown_ && !p->folded;
    std::string best;
    int type = -1;
    if (shows) {
      std::vector<int> seven = p->holes;
      seven.insert(seven.end(), board_.begin(), board_.end());
      const poker::HandValue v = poker::bestOf(seven);
      best = joinIds(v.best);
      type = v.code;
    }
    std::vector<double> won;
    for (int i : potsWon_[r.id]) won.push_back(i);
    records.push_back(item({num(r.id), num(r.change), num(stackOf(r.id)), r.outOfMoney ? "1" : "0", r.leaves ? "1" : "0",
                            num(r.money), joinNumbers(won), std::to_string(type), shows ? joinIds(p->holes) : "", best}));
  }
  return {joinWith({item({"0", "0", "0", joinIds(board_), joinNumbers(amounts)}), joinWith(records, '\x02')}, '\x03')};
}

// ---- the hand --------------------------------------------------------------------------------

void PokerDealer::commit(Player& p, double amount) {
  amount = std::min(amount, left(p));
  p.total += amount;
  p.round += amount;
  if (left(p) <= 0) p.allIn = true;
}

// Walks the circle from the seat after id and skips folded and all-in players. The last step is id
// himself, so he is returned when he alone can still act; 0 means that nobody can.
double PokerDealer::nextToAct(double id) const {
  const size_t n = players_.size();
  size_t at = 0;
  for (size_t i = 0; i < n; ++i)
    if (players_[i].id == id) at = i;
  for (size_t step = 1; step <= n; ++step) {
    const Player& p = players_[(at + step) % n];
    if (!p.folded && !p.allIn) return p.id;
  }
  return 0;
}

void PokerDealer::deal(TableContext& ctx) {
  const TableView& t = ctx.table();
  bet_ = t.bet;
  players_.clear();
  board_.clear();
  potsWon_.clear();
  showdown_ = false;
  street_ = 0;
  // Bots at the end of their stack buy in again from their purse.
  for (const TableSeat& s : t.seats)
    if (s.bot && stacks_[s.id] < bet_ && s.money >= 25 * bet_) {
      stacks_[s.id] = std::min(s.money, 50 * bet_);
      ctx.sendToAll("121010", {num(s.id), num(stacks_[s.id])});
    }
  for (const TableSeat& s : t.seats)
    if (stacks_[s.id] > 0) {
      // A seat without chips is left out of players_, so it sits out the hand but keeps its place
      // at the table.
      Player p;
      p.id = s.id;
      p.startStack = stacks_[s.id];
      players_.push_back(p);
    }
  // Forgets the stacks of those who left the table. Their ids would otherwise bring the old amount
  // back.
  for (auto it = stacks_.begin(); it != stacks_.end();)
    it = t.seat(it->first) ? std::next(it) : stacks_.erase(it);
  inHand_ = true;
  if (players_.size() < 2) {
    ctx.finishHand({});
    return;
  }
  const Script* script = t.hands < static_cast<int>(scripts_.size()) ? &scripts_[t.hands] : nullptr;
  // A copy, because onBotTurn removes the moves as it plays them.
  moves_ = script ? script->moves : decltype(moves_){};

  // The button moves to the next player in the hand.
  double dealer = players_.front().id;
  if (player(dealer_)) {
    dealer = players_[(std::find_if(players_.begin(), players_.end(), [&](const Player& p) { return p.id == dealer_; }) -
                       players_.begin() + 1) %
                      players_.size()]
                 .id;
  } else if (dealer_ > 0) {
    // The last dealer left: the first player seated after him in the table's order.
    bool after = false;
    // This finds the last dealer only while he still has a seat, for example with an empty stack.
    // If his seat is gone, or no player of the hand sits after him, the first player keeps the
    // button.
    for (const TableSeat& s : t.seats) {
      if (after && player(s.id)) {
        dealer = s.id;
        break;
      }
      after = after || s.id == dealer_;
    }
  }
  dealer_ = dealer;
  auto next = [&](double id) {
    const size_t n = players_.size();
    size_t at = 0;
    for (size_t i = 0; i < n; ++i)
      if (players_[i].id == id) at = i;
    return players_[(at + 1) % n].id;
  };
  // With two players the dealer posts the small blind, so he acts first before the flop and last
  // after it. With players A, B and C and dealer A, B and C post and A acts first.
  smallBlind_ = players_.size() == 2 ? dealer_ : next(dealer_);
  bigBlind_ = next(smallBlind_);

  deck_.resize(52);
  std::iota(deck_.begin(), deck_.end(), 1);
  std::shuffle(deck_.begin(), deck_.end(), ctx.rng());
  // Removes a scripted card from the deck. An id that is used twice or lies outside 1 to 52 is not
  // found and is skipped; a random card fills its place later.
  auto take = [&](int id) {
    auto it = std::find(deck_.begin(), deck_.end(), id);
    if (it == deck_.end()) return false;
    deck_.erase(it);
    return true;
  };
  std::vector<int> scriptedBoard;
  if (script) {
    for (Player& p : players_) {
      auto h = script->holes.find(p.id);
      if (h == script->holes.end()) continue;
      for (int id : h->second)
        if (p.holes.size() < 2 && take(id)) p.holes.push_back(id);
    }
    for (int id : script->board)
      if (scriptedBoard.size() < 5 && take(id)) scriptedBoard.push_back(id);
  }
  // Random cards are drawn only after all scripted holes and board cards have left the deck, so a
  // random hole card can't use up a card meant for the board.
  for (Player& p : players_)
    while (p.holes.size() < 2) p.holes.push_back(deck_.back()), deck_.pop_back();
  while (scriptedBoard.size() < 5) scriptedBoard.push_back(deck_.back()), deck_.pop_back();
  // From here on deck_ holds just these five cards, and roundOver uses the board's size as the
  // index of the next one.
  deck_ = scriptedBoard;  // the board in the order it is dealt

  commit(*player(smallBlind_), bet_ / 2);
  commit(*player(bigBlind_), bet_);
  // Stays at the full bet even when the big blind was too short to post it. Posting does not set
  // acted, so the big blind still gets his turn when everyone just calls.
  currentBet_ = bet_;
  const double first = nextToAct(bigBlind_);
  std::vector<double> ids;
  for (const Player& p : players_) ids.push_back(p.id);
  const std::string list = joinNumbers(ids);
  auto body = [&](const std::string& cards) {
    return Fields{num(dealer_), num(smallBlind_), num(bigBlind_), num(first), cards, "3750",
                  num(kTurnSeconds * 1000), list};
  };
  // Each user gets his own cards only. Seats outside the hand get the same message with no cards,
  // and bots get none.
  for (const TableSeat& s : t.seats) {
    const Player* p = player(s.id);
    if (!s.bot) ctx.sendTo(s.id, "1108", body(p ? joinIds(p->holes) : ""));
  }
  for (const TableSeat& s : t.spectators) ctx.sendTo(s.id, "1108", body(""));
  ctx.log("dealer " + num(dealer_) + ", blinds " + num(smallBlind_) + " and " + num(bigBlind_));
  turn_ = first;
  // The first turn starts once the client has dealt.
  ctx.after(2, [this, first](TableContext& c) {
    if (first) {
      c.startTurn(first, kTurnSeconds);
    } else {
      // first is 0 when the blinds put everyone all in; the hand then goes straight to the
      // showdown.
      roundOver(c);
    }
  });
}

void PokerDealer::onCommand(TableContext& ctx, double user, const wire::Message& m) {
  const TableView& t = ctx.table();
  if (m.cmd == "121010") {
    const TableSeat* seat = t.seat(user);
    const Player* p = player(user);
    const double amount = field(m, 1);
    // Chips can't be added while the player is still contesting a hand; after a fold, or between
    // hands, they can.
    if (!seat || (t.playing && p && !p->folded) || amount <= 0) return ctx.refuse(user, "121010", kNothingToBring);
    // seat->money includes the chips already on the table, so only the difference can be added.
    // With money 10000 and a stack of 3000, a request for 8000 adds 7000.
    const double added = std::min(amount, seat->money - stacks_[user]);
    if (added <= 0) return ctx.refuse(user, "121010", kNothingToBring);
    stacks_[user] += added;
    // finish recomputes the stack as startStack plus the change, so chips added after a fold must
    // be counted here too or they would be lost at the end of the hand.
    if (Player* q = player(user); q && t.playing) q->startStack += added;
    return ctx.sendToAll("121010", {num(user), num(stackOf(user))});
  }
  if (!t.playing || user != turn_ || !player(user)) return ctx.refuse(user, "2000", kNotYourTurn);
  act(ctx, user, field(m, 2));
}

void PokerDealer::onTurnTimeout(TableContext& ctx, double user) {
  const Player* p = player(user);
  if (!p) return;
  // Folds when there is something to call, else checks.
  act(ctx, user, currentBet_ - p->round > 0 ? -1 : 0);
}

void PokerDealer::onBotTurn(TableContext& ctx, double bot) {
  const Player* p = player(bot);
  if (!p || bot != turn_) return;
  // 0 checks or calls. It stands when the script has run out, and for any move other than the
  // three below.
  double amount = 0;
  auto& moves = moves_[bot];
  if (!moves.empty()) {
    const std::string move = moves.front();
    moves.erase(moves.begin());
    if (move == "fold") amount = -1;
    if (move == "allin") amount = left(*p);
    if (move.rfind("raise ", 0) == 0) amount = std::strtod(move.c_str() + 6, nullptr);
  }
  act(ctx, bot, amount);
}

// A negative amount folds, 0 checks or calls, and a positive one is the raise on top of the call.
// The callers make sure the user is in players_, since the pointer is used unchecked.
void PokerDealer::act(TableContext& ctx, double user, double amount) {
  Player& p = *player(user);
  ctx.stopTurn();
  const double toCall = std::max(0.0, currentBet_ - p.round);
  double callPart = 0;
  double raisePart = 0;
  if (amount < 0) {
    p.folded = true;
    p.action = -1;
  } else if (amount == 0 || left(p) <= toCall) {
    callPart = std::min(toCall, left(p));
    commit(p, callPart);
    // Action codes: -1 fold, 0 call, 1 raise, 2 check, 3 all in.
    p.action = p.allIn ? 3 : callPart > 0 ? 0 : 2;
  } else {
    // A raise: the call plus R, R from the bet up to what the others can still cover.
    double most = 0;
    // left plus round does not change as a player bets, so it is the highest round total he can
    // reach.
    for (const Player& o : players_)
      if (o.id != user && !o.folded && !o.allIn) most = std::max(most, left(o) + o.round);
    // Say 100 is to call, the player has 5000 left and nothing in this round, and the richest
    // opponent has 100 in and 900 left. Then most is 1000 and the cap 900, so a raise of 2000
    // becomes 900 and he pays 1000 in all.
    const double cap = std::max(0.0, std::min(most, left(p) + p.round) - p.round - toCall);
    callPart = toCall;
    // The minimum of one bet gives way to the cap, so a short stack can raise by less. With no
    // opponent able to bet the cap is 0 and the raise becomes a plain call.
    raisePart = std::min(std::max(amount, bet_), std::max(cap, 0.0));
    if (left(p) - callPart <= raisePart) raisePart = left(p) - callPart;  // all of it
    commit(p, callPart + raisePart);
    p.action = p.allIn ? 3 : raisePart > 0 ? 1 : 0;
    if (p.round > currentBet_) {
      currentBet_ = p.round;
      // Everyone else must answer the higher bet, even those who had already acted in this round.
      for (Player& o : players_)
        if (o.id != user) o.acted = false;
    }
  }
  p.acted = true;

  double pot = 0;
  for (const Player& o : players_) pot += o.total;
  int live = 0;
  bool open = false;  // someone may still act this round
  for (const Player& o : players_) {
    if (o.folded) continue;
    ++live;
    if (!o.allIn && (!o.acted || o.round < currentBet_)) open = true;
  }
  // With one player able to bet and nobody to call him, the round is over too.
  int canBet = 0;
  for (const Player& o : players_) canBet += !o.folded && !o.allIn;
  if (open && canBet == 1) {
    const Player* last = nullptr;
    for (const Player& o : players_)
      if (!o.folded && !o.allIn) last = &o;
    // With a bet of 100, a small blind who calls all in for 60 leaves the big blind at 100 with
    // nobody to bet against, so he is not asked. If he were still below currentBet_, he would have
    // to call or fold.
    if (last && last->round >= currentBet_) open = false;
  }
  const double next = live > 1 && open ? nextToAct(user) : 0;
  const Player* n = next ? player(next) : nullptr;
  turn_ = next;
  ctx.sendToAll("2000", betFields(user, callPart, raisePart, p.action, p.total, pot, next,
                                  n ? std::max(0.0, currentBet_ - n->round) : 0));
  // One player left wins without a showdown, so showdown_ stays false and the board is not
  // completed.
  if (live <= 1) return finish(ctx);
  if (next) return ctx.startTurn(next, kTurnSeconds);
  roundOver(ctx);
}

Fields PokerDealer::betFields(double user, double callPart, double raisePart, int action, double total, double pot,
                              double next, double nextCall) const {
  return {num(user), num(callPart), num(raisePart), std::to_string(action), num(total), "0", num(pot), num(next), num(nextCall)};
}

std::vector<int> PokerDealer::cardsOf(const Player& p) const {
  std::vector<int> cards = p.holes;
  cards.insert(cards.end(), board_.begin(), board_.end());
  return cards;
}

int PokerDealer::handCode(const Player& p) const {
  const poker::HandValue v = poker::bestOf(cardsOf(p));
  // Four bits of the value fit below 100, so they never run into the code: code 2 with bits 11
  // gives 211.
  return v.code * 100 + static_cast<int>((v.value >> 16) & 0xF);
}

void PokerDealer::roundOver(TableContext& ctx) {
  int canBet = 0;
  for (const Player& p : players_) canBet += !p.folded && !p.allIn;
  // Ends the hand after the fifth board card's round, or earlier when at most one player can still
  // bet; the rest of the board is then laid out at once.
  if (street_ >= 3 || canBet <= 1) {
    showdown_ = true;
    while (board_.size() < 5 && board_.size() < deck_.size()) board_.push_back(deck_[board_.size()]);
    return finish(ctx);
  }
  ++street_;
  std::vector<int> fresh;
  // The first street brings three cards, the next two one each.
  const size_t upTo = street_ == 1 ? 3 : board_.size() + 1;
  while (board_.size() < upTo) {
    fresh.push_back(deck_[board_.size()]);
    board_.push_back(fresh.back());
  }
  // Only the per-round figures restart; total keeps growing for the pots.
  for (Player& p : players_) {
    p.round = 0;
    p.acted = false;
  }
  currentBet_ = 0;
  // At least two players can bet here, so this is never 0. With two players it is the one who is
  // not the dealer.
  const double first = nextToAct(dealer_);
  turn_ = first;
  const std::string pots = potList();
  const TableView& t = ctx.table();
  for (const TableSeat& s : t.seats) {
    if (s.bot) continue;
    const Player* p = player(s.id);
    ctx.sendTo(s.id, "1112", {num(first), pots, joinIds(fresh), std::to_string(p && !p->folded ? handCode(*p) : 0)});
  }
  for (const TableSeat& s : t.spectators) ctx.sendTo(s.id, "1112", {num(first), pots, joinIds(fresh), "0"});
  ctx.startTurn(first, kTurnSeconds);
}

void PokerDealer::finish(TableContext& ctx) {
  std::vector<poker::Stake> stakes;
  for (const Player& p : players_) stakes.push_back({p.id, p.total, p.folded});
  const poker::Pots pots = poker::buildPots(stakes);
  std::vector<std::pair<double, uint32_t>> values;
  // Without a showdown only one player is left and the board may be incomplete, so no hand is
  // evaluated and his value is 0.
  for (const Player& p : players_)
    if (!p.folded) values.push_back({p.id, showdown_ ? poker::bestOf(cardsOf(p)).value : 0});
  std::vector<double> order;
  const size_t n = players_.size();
  size_t at = 0;
  for (size_t i = 0; i < n; ++i)
    if (players_[i].id == dealer_) at = i;
  // Seats in order from the first after the dealer, with the dealer last.
  for (size_t step = 1; step <= n; ++step) order.push_back(players_[(at + step) % n].id);
  std::vector<std::pair<double, double>> changes;
  potsWon_.clear();
  std::map<double, double> gets;
  for (const poker::Payout& pay : poker::payPots(pots.pots, values, order)) {
    gets[pay.id] += pay.amount;
    potsWon_[pay.id] = pay.pots;
  }
  // The part of a bet that no one matched belongs to no pot and goes back to its owner.
  if (pots.returned > 0) gets[pots.returnedTo] += pots.returned;
  for (Player& p : players_) {
    // Two players with 500 each in the pot: the winner gets 1000 and changes by +500, the loser by
    // -500.
    const double change = gets[p.id] - p.total;
    stacks_[p.id] = p.startStack + change;
    changes.push_back({p.id, change});
  }
  // Cleared before finishHand, so that stackOf reads the new stacks_ from here on instead of what
  // was left during the hand.
  inHand_ = false;
  turn_ = 0;
  ctx.finishHand(changes);
}

}  // namespace testserver
