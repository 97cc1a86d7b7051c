/*
 * Runs hands of Xi To on top of PokerDealer, adding the choice of a card to show and the dealing
 * of one more card after each betting round. deal gives every player all five cards at once, and
 * dealt_ says how many of them count as out. Betting stays shut while choosing_ is set; show opens
 * it once every player has shown a card. From then on roundOver reveals the next card and starts a
 * new round, or goes to the showdown when five are out or at most one player can still bet.
 */
#include "tools/testserver/dealers/XiToDealer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "tools/testserver/dealers/PokerRules.h"

namespace testserver {

namespace {

std::string joinIds(const std::vector<int>& ids) {
  std::string out;
  for (size_t i = 0; i < ids.size(); ++i) out += (i ? "#" : "") + std::to_string(ids[i]);
  return out;
}

}  // namespace

// Cuts the hand to the cards dealt so far. Code that tells a player about his hand during play
// must use this and not holes, which already contains the cards to come.
std::vector<int> XiToDealer::cardsOf(const Player& p) const {
  return std::vector<int>(p.holes.begin(), p.holes.begin() + std::min<size_t>(p.holes.size(), dealt_));
}

// Packs a hand into one number, its type times 100 plus a rank. A pair of kings with a 5 gives 2 x
// 100 + 13 = 213.
int XiToDealer::code(const Player& p) const {
  const poker::HandValue v = poker::bestOf(cardsOf(p));
  // Fewer than five cards: judged by what they make (pairs, threes, fours), high card else.
  if (cardsOf(p).size() < 5) {
    std::map<int, int> counts;
    // The ace counts as 14, above the king: ids 1, 14, 27 and 40 all land there.
    for (int id : cardsOf(p)) ++counts[(id - 1) % 13 == 0 ? 14 : (id - 1) % 13 + 1];
    int most = 0, rank = 0, pairs = 0;
    for (const auto& [r, n] : counts) {
      // On equal counts the higher rank is kept, so two 3s and two 9s give rank 9 and the code
      // 309.
      if (n > most || (n == most && r > rank)) most = n, rank = r;
      pairs += n == 2;
    }
    const int type = most == 4 ? 9 : most == 3 ? (pairs ? 8 : 4) : pairs >= 2 ? 3 : pairs ? 2 : 1;
    return type * 100 + rank;
  }
  // The rank is a four-bit piece of the value, at most 15, so it cannot spill into the type's
  // digits.
  return v.code * 100 + static_cast<int>((v.value >> 16) & 0xF);
}

// Lists what the others may see: the chosen card, then the third and fourth cards once dealt. The
// first card and the fifth stay out of it.
std::string XiToDealer::shownText(const Player& p) const {
  std::vector<int> up;
  if (shown_.count(p.id) && shown_.at(p.id)) up.push_back(shown_.at(p.id));
  for (int i = 2; i < dealt_ && i < 4 && i < static_cast<int>(p.holes.size()); ++i) up.push_back(p.holes[i]);
  return joinIds(up);
}

Fields XiToDealer::betFields(double user, double callPart, double raisePart, int action, double total, double pot,
                             double next, double nextCall) const {
  return {num(user), num(callPart), num(raisePart), std::to_string(action), num(total), num(pot), num(next), num(nextCall)};
}

void XiToDealer::deal(TableContext& ctx) {
  const TableView& t = ctx.table();
  bet_ = t.bet;
  players_.clear();
  board_.clear();
  potsWon_.clear();
  shown_.clear();
  showdown_ = false;
  street_ = 0;
  for (const TableSeat& s : t.seats)
    if (s.bot && stacks_[s.id] < 2 * bet_ && s.money >= 25 * bet_) {
      stacks_[s.id] = std::min(s.money, 50 * bet_);
      ctx.sendToAll("121010", {num(s.id), num(stacks_[s.id])});
    }
  for (const TableSeat& s : t.seats)
    if (stacks_[s.id] >= bet_) {
      Player p;
      p.id = s.id;
      p.startStack = stacks_[s.id];
      players_.push_back(p);
    }
  inHand_ = true;
  // With fewer than two players the hand ends here with no changes, before an ante is paid or a
  // card is dealt.
  if (players_.size() < 2) {
    ctx.finishHand({});
    return;
  }
  // Scripts are picked by the table's hand count; once they run out, cards are random and no moves
  // are set.
  const Script* script = t.hands < static_cast<int>(scripts_.size()) ? &scripts_[t.hands] : nullptr;
  moves_ = script ? script->moves : decltype(moves_){};
  deck_.resize(52);
  std::iota(deck_.begin(), deck_.end(), 1);
  std::shuffle(deck_.begin(), deck_.end(), ctx.rng());
  if (script)
    for (Player& p : players_)
      if (auto h = script->holes.find(p.id); h != script->holes.end())
        for (int id : h->second) {
          auto it = std::find(deck_.begin(), deck_.end(), id);
          // An id no longer in the deck, such as a repeated one, is skipped, and so is anything
          // beyond five cards. The loop below fills the gaps from the deck.
          if (it == deck_.end() || p.holes.size() >= 5) continue;
          deck_.erase(it);
          p.holes.push_back(id);
        }
  for (Player& p : players_)
    while (p.holes.size() < 5) p.holes.push_back(deck_.back()), deck_.pop_back();
  // The ante goes in; the betting opens with nothing to call.
  for (Player& p : players_) {
    commit(p, bet_);
    // The ante must not count towards the first round's bets, so the round's amount goes back to
    // zero.
    p.round = 0;
  }
  currentBet_ = 0;
  dealt_ = 2;
  choosing_ = true;
  turn_ = 0;
  std::vector<double> ids;
  for (const Player& p : players_) ids.push_back(p.id);
  std::string list;
  for (size_t i = 0; i < ids.size(); ++i) list += (i ? "#" : "") + num(ids[i]);
  for (const TableSeat& s : t.seats) {
    if (s.bot) continue;
    const Player* p = player(s.id);
    ctx.sendTo(s.id, "1108", {p ? joinIds({p->holes[0], p->holes[1]}) : "", num(kChooseSeconds * 1000),
                              num((kTurnSeconds + 2) * 1000), list});
  }
  for (const TableSeat& s : t.spectators) ctx.sendTo(s.id, "1108", {"", num(kChooseSeconds * 1000), num((kTurnSeconds + 2) * 1000), list});
  for (const TableSeat& s : t.seats)
    if (s.bot && player(s.id)) {
      const double bot = s.id;
      // The bot's id is copied and the player looked up when the callback runs, because a pointer
      // into players_ would not survive the list being refilled.
      ctx.afterThink(bot, [this, bot](TableContext& c) {
        if (const Player* p = player(bot)) show(c, bot, p->holes[1]);
      });
    }
  // Who has not chosen when the popup closes shows his first card.
  ctx.after(2 + kChooseSeconds - 3, [this](TableContext& c) {
    // Loops over a copy because the last show may go straight on to roundOver and end the hand,
    // which must not disturb the loop.
    for (const Player& p : std::vector<Player>(players_))
      if (!shown_.count(p.id)) show(c, p.id, p.holes[0]);
  });
}

void XiToDealer::show(TableContext& ctx, double user, int card) {
  Player* p = player(user);
  // A late, repeated or foreign choice is dropped without a reply. This lets the timer and a
  // player's own command both call show, with the first one counting.
  if (!choosing_ || !p || shown_.count(user) || (card != p->holes[0] && card != p->holes[1])) return;
  // The shown card is the second: the others see it there.
  if (card == p->holes[0]) std::swap(p->holes[0], p->holes[1]);
  shown_[user] = card;
  const bool all = shown_.size() == players_.size();
  double next = 0;
  if (all) {
    choosing_ = false;
    // The ante may have put the first player all in, in which case the turn goes to the next one
    // able to act. A result of 0 means there is none, and the round is closed at once.
    next = players_.front().allIn ? nextToAct(players_.front().id) : players_.front().id;
  }
  turn_ = next;
  ctx.sendToAll("1245", {num(user), std::to_string(card), num(next)});
  if (all && next) ctx.startTurn(next, kTurnSeconds);
  if (all && !next) roundOver(ctx);
}

void XiToDealer::onCommand(TableContext& ctx, double user, const wire::Message& m) {
  if (m.cmd == "1245") {
    // A missing or unreadable field becomes 0, which matches no card, so show ignores it.
    const int card = m.fields.size() > 1 ? std::atoi(m.fields[1].c_str()) : 0;
    return show(ctx, user, card);
  }
  if (m.cmd == "2000" && choosing_) return ctx.refuse(user, "2000", "Chưa đến lượt của bạn.");
  PokerDealer::onCommand(ctx, user, m);
}

void XiToDealer::onBotTurn(TableContext& ctx, double bot) {
  // While cards are being chosen a bot acts only through the callback set in deal.
  if (choosing_) return;
  PokerDealer::onBotTurn(ctx, bot);
}

void XiToDealer::roundOver(TableContext& ctx) {
  int canBet = 0;
  for (const Player& p : players_) canBet += !p.folded && !p.allIn;
  // With at most one player able to bet, further rounds would be pointless, so all five cards
  // count as out and the hands are compared.
  if (dealt_ >= 5 || canBet <= 1) {
    dealt_ = 5;
    showdown_ = true;
    return finish(ctx);
  }
  // slot is the index of the new card and dealt_ the count including it: the first call after the
  // choice gives slot 2 and dealt_ 3.
  const int slot = dealt_++;
  for (Player& p : players_) {
    p.round = 0;
    p.acted = false;
  }
  currentBet_ = 0;
  // Searching from the last player wraps round to the first seat.
  const double first = nextToAct(players_.back().id);
  turn_ = first;
  const std::string pots = potList();
  // The body is built per viewer because each player gets the code of his own hand only and 0 for
  // the others. Spectators are built with viewer 0, so they get no codes and no fifth card.
  auto body = [&](double viewer) {
    std::vector<std::string> items;
    for (const Player& p : players_) {
      if (p.folded) continue;
      // The fifth card is its owner's alone.
      if (slot == 4 && p.id != viewer) continue;
      items.push_back(item({num(p.id), std::to_string(p.holes[slot]), std::to_string(p.id == viewer ? code(p) : 0)}));
    }
    return Fields{joinWith({item({num(first), pots}), joinWith(items, '\x02')}, '\x03')};
  };
  const TableView& t = ctx.table();
  for (const TableSeat& s : t.seats)
    if (!s.bot) ctx.sendTo(s.id, "1112", body(s.id));
  for (const TableSeat& s : t.spectators) ctx.sendTo(s.id, "1112", body(0));
  if (first) {
    ctx.startTurn(first, kTurnSeconds);
  } else {
    // Nobody can act, so the next card follows directly. Each call raises dealt_, so this ends at
    // five at the latest.
    roundOver(ctx);
  }
}

Fields XiToDealer::endOfHand(const TableView&, const HandResult& result) {
  std::vector<std::string> records;
  for (const PlayerResult& r : result.players) {
    const Player* p = player(r.id);
    if (!p) continue;
    std::string won;
    for (int i : potsWon_[r.id]) won += (won.empty() ? "" : "#") + std::to_string(i);
    // Cards and their code are sent only for players still in at a showdown. After a fold, or a
    // win without a showdown, the cards are empty and the code is -1.
    const bool shows = showdown_ && !p->folded;
    records.push_back(item({num(r.id), num(r.change), num(stackOf(r.id)), r.outOfMoney ? "1" : "0", r.leaves ? "1" : "0",
                            num(r.money), won, shows ? joinIds(p->holes) : "", std::to_string(shows ? code(*p) : -1)}));
  }
  // The pots are worked out again from what each player put in, with folded stakes marked as such.
  std::vector<poker::Stake> stakes;
  for (const Player& p : players_) stakes.push_back({p.id, p.total, p.folded});
  std::string pots;
  for (const poker::Pot& pot : poker::buildPots(stakes).pots) pots += (pots.empty() ? "" : "#") + num(pot.amount);
  return {joinWith({item({"0", pots}), joinWith(records, '\x02')}, '\x03')};
}

Fields XiToDealer::tableState(const TableView& t, double) {
  const bool playing = t.playing && inHand_;
  Fields head{num(t.id), num(t.bet), playing ? "1" : "0", "0", t.text, num(t.number), t.realMoney ? "1" : "0", num(t.owner)};
  if (playing) head.push_back(potList());
  std::vector<std::string> users;
  for (const TableSeat& s : t.seats) {
    const Player* p = playing ? player(s.id) : nullptr;
    // A player in the hand is shown with the stack he started with, since the amount he has put in
    // is sent separately below.
    Fields f{num(s.id), s.name, s.avatar, num(p ? p->startStack : stackOf(s.id)), "0", p || !playing ? "0" : "1", "0"};
    // A seat sitting out a running hand gets a shorter item without these three fields.
    if (p || !playing) {
      f.push_back(std::to_string(p ? p->action : 0));
      f.push_back(num(p ? p->total : 0));
      f.push_back(p ? shownText(*p) : "");
    }
    users.push_back(item(f));
  }
  return {joinWith({item(head), joinWith(users, '\x02'), "0"}, '\x03')};
}

Fields XiToDealer::rejoinState(const TableView& t, double viewer) {
  const bool playing = t.playing && inHand_;
  double pot = 0;
  for (const Player& p : players_) pot += p.total;
  const Player* me = playing ? player(viewer) : nullptr;
  Fields head{t.realMoney ? "1" : "0", num(t.bet), num(t.id), num(t.number), "0", playing ? "1" : "0", num(turn_), num(pot),
              me ? joinIds(cardsOf(*me)) : "", playing ? potList() : ""};
  std::vector<std::string> users;
  for (const TableSeat& s : t.seats) {
    const Player* p = playing ? player(s.id) : nullptr;
    users.push_back(item({num(s.id), s.name, num(p ? p->startStack : stackOf(s.id)), "0", playing && !p ? "1" : "0",
                          std::to_string(p ? p->action : 0), num(p ? p->total : 0), p ? shownText(*p) : ""}));
  }
  return {joinWith({item(head), joinWith(users, '\x02')}, '\x03')};
}

}  // namespace testserver
