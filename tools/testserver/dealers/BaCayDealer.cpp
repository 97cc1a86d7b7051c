/*
 * Runs each hand as a small state machine driven by host calls and timers. deal resets the
 * per-hand state, opens betting and starts a timer; onCommand routes requests to handlers that
 * check the phase and the player's money before recording a bet. closeBetting fills in missing
 * stakes, deals the cards and starts a second timer, on which settle passes the recorded bets to
 * bacay::settle and the resulting changes to the host. No money moves before that: committed_
 * tracks what a player has promised, and covers compares it with what he has.
 */
#include "tools/testserver/dealers/BaCayDealer.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>

namespace testserver {
namespace {

constexpr const char* kNotNow = "Không thể đặt cược lúc này";
constexpr const char* kNoMoney = "Bạn không đủ tiền";
constexpr const char* kNoSideBet = "Không thể thực hiện";

// A missing field, text that is no number, an infinity and a NaN all read as 0, so the handlers
// compare finite numbers only.
double fieldOf(const wire::Message& m, size_t i) {
  if (i >= m.fields.size()) return 0;
  const double value = std::strtod(m.fields[i].c_str(), nullptr);
  return std::isfinite(value) ? value : 0;
}

// Only a JSON true counts: a missing member, a number or the string "true" reads as false.
// HasMember has to come first, because rapidjson's operator[] requires the member to exist.
bool readFlag(const rapidjson::Document& d, const char* name) {
  return d.HasMember(name) && d[name].IsBool() && d[name].GetBool();
}

}  // namespace

BaCayDealer::BaCayDealer(const GameConfig& config) {
  rapidjson::Document d;
  d.Parse(config.json.c_str());
  // Text that does not parse to an object leaves every setting at its default from the class.
  if (!d.IsObject()) return;
  // Out-of-range times are pulled to the nearest limit, not rejected: 1 becomes 3 and 500 becomes
  // 120.
  if (d.HasMember("betSeconds") && d["betSeconds"].IsNumber()) betSeconds_ = std::clamp(d["betSeconds"].GetDouble(), 3.0, 120.0);
  if (d.HasMember("turnSeconds") && d["turnSeconds"].IsNumber())
    turnSeconds_ = std::clamp(d["turnSeconds"].GetDouble(), 3.0, 120.0);
  botsPayPot_ = readFlag(d, "botsPayPot");
  botsOffer_ = readFlag(d, "botsOffer");
  if (d.HasMember("decks") && d["decks"].IsArray()) {
    for (const auto& deck : d["decks"].GetArray()) {
      if (!deck.IsArray()) continue;
      std::vector<int> cards;
      // Entries that are not integers, lie outside 1..52 or repeat an earlier card are dropped one
      // by one; the rest of the deck stays.
      for (const auto& id : deck.GetArray())
        if (id.IsInt() && id.GetInt() >= 1 && id.GetInt() <= 52 &&
            std::find(cards.begin(), cards.end(), id.GetInt()) == cards.end())
          cards.push_back(id.GetInt());
      // Six cards are one hand for two players. The count is taken after the filtering, so [5, 5,
      // 60, 1, 2, 3, 4] keeps five cards and is left out.
      if (cards.size() >= 6) decks_.push_back(cards);
    }
  }
}

// players counts the banker too, hence the division by players - 1. With a table bet of 100, a
// banker holding 1200, four players and 350 of his own, the limits are 500, 400 and 350, so the
// cap is 350. The result can fall below the table bet.
double BaCayDealer::stakeCap(double tableBet, double bankerMoney, int players, double ownMoney) {
  double cap = 5 * tableBet;
  if (players > 1) cap = std::min(cap, bankerMoney / (players - 1));
  return std::min(cap, ownMoney);
}

// ---- bodies ------------------------------------------------------------------------------------

bool BaCayDealer::inHand(double id) const { return std::find(players_.begin(), players_.end(), id) != players_.end(); }

double BaCayDealer::moneyOf(const TableView& t, double id) const {
  const TableSeat* seat = t.seat(id);
  return seat ? seat->money : 0;
}

// Money already promised in this hand counts as spent: with 500 in hand and 300 committed, 200
// more is covered and 201 is not. Each handler that records a bet must call this first and then
// add to committed_, or later bets could promise the same money twice.
bool BaCayDealer::covers(const TableView& t, double id, double amount) const {
  auto it = committed_.find(id);
  return moneyOf(t, id) >= (it == committed_.end() ? 0 : it->second) + amount;
}

// Empty for anyone not dealt in, and for everybody between deal and closeBetting, since deal
// clears hands_.
std::string BaCayDealer::cardsOf(double id) const {
  auto it = hands_.find(id);
  if (it == hands_.end()) return "";
  return cardIds({it->second.begin(), it->second.end()});
}

double BaCayDealer::timeLeftMs() const { return phase_ == Phase::Betting ? std::max(0.0, deadline_ - lastNow_) * 1000 : 0; }

// While a hand runs, a user who sits but was not dealt in is marked "1" and a player in the hand
// "0"; between hands everybody gets "1".
Fields BaCayDealer::tableState(const TableView& t, double) {
  const Fields head{num(t.id), num(t.bet), t.playing ? "1" : "0", "0", t.text, num(t.number), t.realMoney ? "1" : "0", "0", ""};
  std::vector<std::string> users;
  for (const TableSeat& s : t.ownerFirst())
    users.push_back(item({num(s.id), s.name, s.avatar.empty() ? "0" : s.avatar, num(s.money), "0",
                          t.playing && inHand(s.id) ? "0" : "1", "0"}));
  return {joinWith({item(head), joinWith(users, '\x02'), "0"}, '\x03')};
}

// Built for one viewer: backs, agreed side bets and open offers are filtered to those that concern
// him. The pot is worked out, not stored: three payers at a table bet of 100 give 300.
Fields BaCayDealer::rejoinState(const TableView& t, double viewer) {
  const bool playing = t.playing && phase_ != Phase::Idle;
  const double pot = static_cast<double>(potPayers_.size()) * tableBet_;
  const Fields head{t.realMoney ? "1" : "0", num(t.bet), num(t.id), num(t.number), "0", playing ? "1" : "0",
                    phase_ == Phase::Dealt ? "1" : "0", num(timeLeftMs()), num(t.owner), num(pot)};
  const bool paid = std::find(potPayers_.begin(), potPayers_.end(), viewer) != potPayers_.end();
  std::vector<std::string> backs, agreed, offers;
  for (const auto& b : backs_)
    if (b.from == viewer) backs.push_back(item({num(b.to), num(b.amount)}));
  // An agreed bet is listed from the viewer's side, naming the other player whichever of the two
  // made the offer.
  for (const auto& s : sideBets_)
    if (s.from == viewer || s.to == viewer) agreed.push_back(item({num(s.from == viewer ? s.to : s.from), num(s.amount)}));
  // Only offers waiting for the viewer's answer are listed, not those he made himself.
  for (const auto& o : offers_)
    if (o.to == viewer) offers.push_back(item({num(o.from), num(o.amount)}));
  std::vector<std::string> users;
  for (const TableSeat& s : t.ownerFirst()) {
    auto stake = stakes_.find(s.id);
    // Hidden cards go to their owner only.
    users.push_back(item({num(s.id), s.name, num(s.money), playing && inHand(s.id) ? "0" : "1",
                          num(stake == stakes_.end() ? 0 : stake->second), s.id == viewer ? cardsOf(s.id) : ""}));
  }
  return {joinWith({item(head), num(paid ? tableBet_ : 0), joinWith(backs, '\x02'), joinWith(agreed, '\x02'),
                    joinWith(offers, '\x02'), joinWith(users, '\x02')},
                   '\x03')};
}

// Reads hands_, banker_ and potWinner_ as the hand left them, so it has to run before the next
// deal clears them. A player without cards gets -1 points, which no dealt hand can score.
Fields BaCayDealer::endOfHand(const TableView&, const HandResult& r) {
  std::vector<std::string> items;
  for (const PlayerResult& p : r.players) {
    auto hand = hands_.find(p.id);
    const int points = hand == hands_.end() ? -1 : bacay::score(hand->second);
    items.push_back(item({num(p.id), num(p.change), num(p.money), num(points), cardsOf(p.id), p.leaves ? "1" : "0",
                          p.outOfMoney ? "1" : "0"}));
  }
  // The new owner only when the bank moved, so that the client offers it to its new holder.
  const double owner = r.newOwner > 0 && r.newOwner != banker_ ? r.newOwner : 0;
  return {joinWith({item({num(owner), num(potWinner_)}), joinWith(items, '\x02'), ""}, '\x03')};
}

// ---- the hand ----------------------------------------------------------------------------------

void BaCayDealer::deal(TableContext& ctx) {
  const TableView& t = ctx.table();
  lastNow_ = ctx.now();
  players_.clear();
  stakes_.clear();
  committed_.clear();
  hands_.clear();
  backs_.clear();
  sideBets_.clear();
  offers_.clear();
  potPayers_.clear();
  offeredTo_.clear();
  // An offer of the bank that nobody took ends when the next hand starts.
  bankForSale_ = 0;
  potWinner_ = 0;
  tableBet_ = t.bet;
  for (const TableSeat& s : t.seats)
    if (s.inHand) players_.push_back(s.id);
  // If the owner has no seat, the first player in the hand holds the bank; 0 means there is no
  // player at all.
  banker_ = t.seat(t.owner) ? t.owner : (players_.empty() ? 0 : players_.front());
  // The banker first, then the others in seat order.
  std::stable_partition(players_.begin(), players_.end(), [this](double id) { return id == banker_; });
  std::string ids;
  for (double id : players_) ids += (ids.empty() ? "" : "#") + num(id);
  phase_ = Phase::Betting;
  deadline_ = lastNow_ + betSeconds_;
  ctx.log("ba cay: betting, players " + ids);
  ctx.sendToAll("1108", {num(betSeconds_ * 1000), "0", ids});
  // Callbacks capture the bot's id by value, because they run after this loop and its seat
  // reference are gone. The handlers they call check the phase again, so a bot that answers after
  // betting closed records nothing.
  for (const TableSeat& s : t.seats) {
    if (!s.bot || !bettor(s.id)) continue;
    const double bot = s.id;
    ctx.afterThink(bot, [this, bot](TableContext& c) {
      // The stake must come before the pot, since payPot turns away a non-banker who has not
      // staked.
      stake(c, bot, tableBet_);
      if (botsPayPot_) payPot(c, bot);
    });
  }
  // A bot holding the bank never stakes, so the loop above skips it and its pot payment is
  // scheduled on its own.
  if (botsPayPot_ && t.seat(banker_) && t.seat(banker_)->bot) {
    const double bot = banker_;
    ctx.afterThink(bot, [this, bot](TableContext& c) { payPot(c, bot); });
  }
  ctx.after(betSeconds_, [this](TableContext& c) { closeBetting(c); });
}

void BaCayDealer::onCommand(TableContext& ctx, double user, const wire::Message& m) {
  lastNow_ = ctx.now();
  if (m.cmd == "2000") return stake(ctx, user, fieldOf(m, 2));
  if (m.cmd == "50000") return back(ctx, user, fieldOf(m, 1));
  if (m.cmd == "50001") return sideBet(ctx, user, fieldOf(m, 1), fieldOf(m, 2), fieldOf(m, 3));
  if (m.cmd == "50002") return payPot(ctx, user);
  if (m.cmd == "50003") return sellBank(ctx, user);
  if (m.cmd == "50004") return buyBank(ctx, user, fieldOf(m, 1));
}

void BaCayDealer::stake(TableContext& ctx, double user, double amount) {
  const TableView& t = ctx.table();
  // One stake per player and hand: once recorded it cannot be raised or replaced.
  if (phase_ != Phase::Betting || !bettor(user) || stakes_.count(user)) return ctx.refuse(user, "2000", kNotNow);
  const double cap = stakeCap(tableBet_, moneyOf(t, banker_), static_cast<int>(players_.size()), moneyOf(t, user));
  // Both tests are needed: the cap looks at all of the player's money, while covers also subtracts
  // backs and side bets he made before staking.
  if (!(amount >= tableBet_ && amount <= cap) || !covers(t, user, amount))
    return ctx.refuse(user, "2000", "Mức cược từ " + num(tableBet_) + " đến " + num(std::max(cap, tableBet_)));
  stakes_[user] = amount;
  committed_[user] += amount;
  ctx.sendToAll("2000", {num(amount), num(user)});
  if (!t.seat(user)->bot) botOffers(ctx, user);
}

// Makes at most one offer per user and hand, from the first bot that bets against the banker.
// offeredTo_ is filled when the offer is scheduled, not when it is sent. The offer then goes
// through sideBet like any other and can still be refused there.
void BaCayDealer::botOffers(TableContext& ctx, double user) {
  if (!botsOffer_ || std::find(offeredTo_.begin(), offeredTo_.end(), user) != offeredTo_.end()) return;
  for (const TableSeat& s : ctx.table().seats) {
    if (!s.bot || !bettor(s.id)) continue;
    offeredTo_.push_back(user);
    const double bot = s.id;
    ctx.afterThink(bot, [this, bot, user](TableContext& c) { sideBet(c, bot, bot, user, tableBet_); });
    return;
  }
}

void BaCayDealer::back(TableContext& ctx, double user, double backed) {
  const TableView& t = ctx.table();
  // The same player can be backed once per hand, but a user may back several different players as
  // long as his money covers one table bet for each.
  const bool twice = std::any_of(backs_.begin(), backs_.end(), [&](const auto& b) { return b.from == user && b.to == backed; });
  if (phase_ != Phase::Betting || !bettor(user) || !bettor(backed) || backed == user || twice)
    return ctx.refuse(user, "50000", kNoSideBet);
  if (!covers(t, user, tableBet_)) return ctx.refuse(user, "50000", kNoMoney);
  backs_.push_back({user, backed, tableBet_});
  committed_[user] += tableBet_;
  ctx.sendTo(user, "50000", {"0", num(backed), num(tableBet_)});
}

// Serves both halves of the exchange: a request from the "from" player is an offer, one from the
// "to" player is an answer. The fourth field of "50001" carries the state: "0" offered, "1"
// agreed, "2" refused.
void BaCayDealer::sideBet(TableContext& ctx, double user, double from, double to, double amount) {
  const TableView& t = ctx.table();
  auto refused = [&] { ctx.sendTo(user, "50001", {"0", num(from), num(to), "2", num(amount)}); };
  const bool valid = phase_ == Phase::Betting && bettor(from) && bettor(to) && from != to &&
                     (amount == tableBet_ || amount == 2 * tableBet_) && (user == from || user == to);
  if (!valid) return refused();
  // Two players can have one agreed side bet per hand, whichever of them offered it.
  auto agreedAlready = std::any_of(sideBets_.begin(), sideBets_.end(), [&](const auto& s) {
    return (s.from == from && s.to == to) || (s.from == to && s.to == from);
  });
  // Open offers reserve no money, so both players are checked again when the answer arrives;
  // either may have committed more in the meantime.
  if (agreedAlready || !covers(t, from, amount) || !covers(t, to, amount)) return refused();
  auto agree = [&] {
    sideBets_.push_back({from, to, amount});
    committed_[from] += amount;
    committed_[to] += amount;
    // Agreement also removes an offer that crossed in the other direction, which could no longer
    // be accepted.
    std::erase_if(offers_, [&](const auto& o) { return (o.from == from && o.to == to) || (o.from == to && o.to == from); });
    const Fields body{"0", num(from), num(to), "1", num(amount)};
    ctx.sendTo(from, "50001", body);
    ctx.sendTo(to, "50001", body);
  };
  // An answer needs a waiting offer with the same amount, so a user can neither agree to a bet
  // nobody offered nor change 100 into 200 while accepting.
  if (user == to) {
    const bool offered =
        std::any_of(offers_.begin(), offers_.end(), [&](const auto& o) { return o.from == from && o.to == to && o.amount == amount; });
    return offered ? agree() : refused();
  }
  const TableSeat* answering = t.seat(to);
  if (answering && answering->bot) return agree();  // bots take every side bet they can cover
  // A newer offer to the same player replaces the older one, so only the latest amount can be
  // accepted.
  std::erase_if(offers_, [&](const auto& o) { return o.from == from && o.to == to; });
  offers_.push_back({from, to, amount});
  ctx.sendTo(to, "50001", {"0", num(from), num(to), "0", num(amount)});
}

// One payment per player and hand. Everyone but the banker must have staked first.
void BaCayDealer::payPot(TableContext& ctx, double user) {
  const TableView& t = ctx.table();
  const bool paid = std::find(potPayers_.begin(), potPayers_.end(), user) != potPayers_.end();
  if (phase_ != Phase::Betting || !inHand(user) || paid || (user != banker_ && !stakes_.count(user)))
    return ctx.refuse(user, "50002", kNotNow);
  if (!covers(t, user, tableBet_)) return ctx.refuse(user, "50002", kNoMoney);
  potPayers_.push_back(user);
  committed_[user] += tableBet_;
  ctx.sendToAll("50002", {"0", num(user)});
}

void BaCayDealer::closeBetting(TableContext& ctx) {
  // Betting closes once per hand; a further call in another phase does nothing.
  if (phase_ != Phase::Betting) return;
  lastNow_ = ctx.now();
  // Whoever staked nothing stakes the table bet.
  for (double id : players_)
    if (bettor(id) && !stakes_.count(id)) {
      // The forced stake is limited to uncommitted money. With a table bet of 100, 250 in hand and
      // two backs of 100, only 50 is left, so he stakes 50; with nothing left he stakes 0.
      const double amount = std::min(tableBet_, std::max(0.0, moneyOf(ctx.table(), id) - committed_[id]));
      stakes_[id] = amount;
      committed_[id] += amount;
      ctx.sendToAll("2000", {num(amount), num(id)});
    }
  offers_.clear();
  phase_ = Phase::Dealt;
  // Cards go out three at a time in players_ order, so the banker gets the first three of the
  // deck.
  const std::vector<int> deck = nextDeck(decks_, dealt_, ctx.rng());
  size_t next = 0;
  for (double id : players_) {
    bacay::Hand hand{};
    for (int& card : hand) card = next < deck.size() ? deck[next++] : 0;
    hands_[id] = hand;
  }
  std::vector<std::string> stakes;
  for (const auto& [id, amount] : stakes_) stakes.push_back(item({num(id), num(amount)}));
  const std::string stakeList = joinWith(stakes, '\x02');
  const TableView& t = ctx.table();
  // Each user's message carries his own cards only, while the stake list is the same for all. Bots
  // get no message.
  for (const TableSeat& s : t.seats)
    if (!s.bot) ctx.sendTo(s.id, "1112", {joinWith({cardsOf(s.id), stakeList}, '\x03')});
  for (const TableSeat& s : t.spectators) ctx.sendTo(s.id, "1112", {joinWith({"", stakeList}, '\x03')});
  ctx.log("ba cay: dealt");
  for (const TableSeat& s : t.seats) {
    if (!s.bot || !inHand(s.id)) continue;
    const double bot = s.id;
    ctx.after(2, [this, bot](TableContext& c) {
      c.afterThink(bot, [this, bot](TableContext& c2) { c2.sendToAll("1245", {num(bot), cardsOf(bot)}); });
    });
  }
  ctx.after(turnSeconds_, [this](TableContext& c) { settle(c); });
}

void BaCayDealer::settle(TableContext& ctx) {
  bacay::HandPlay play;
  play.banker = banker_;
  play.tableBet = tableBet_;
  for (double id : players_) play.hands.push_back({id, hands_[id]});
  for (const auto& [id, amount] : stakes_) play.stakes.push_back({id, amount});
  play.backs = backs_;
  play.sideBets = sideBets_;
  play.potPayers = potPayers_;
  const bacay::Settlement s = bacay::settle(play);
  potWinner_ = s.potWinner;
  // Leaves the Dealt phase before the host is told that the hand is over. banker_ keeps the old
  // holder on purpose: endOfHand compares the new owner with it.
  phase_ = Phase::Idle;
  if (s.newBanker > 0 && s.newBanker != banker_) ctx.setOwner(s.newBanker);
  ctx.finishHand(s.changes);
}

// ---- the bank between hands --------------------------------------------------------------------

void BaCayDealer::sellBank(TableContext& ctx, double user) {
  const TableView& t = ctx.table();
  if (t.playing || t.owner != user || t.seats.size() < 2) return ctx.refuse(user, "50003", kNoSideBet);
  // Has to be set before the loop below, because buyBank accepts only the seller recorded here.
  bankForSale_ = user;
  ctx.sendToAllBut(user, "50003", {"0", num(user)});
  for (const TableSeat& s : t.seats)
    if (s.bot && s.id != user) return buyBank(ctx, s.id, user);
}

void BaCayDealer::buyBank(TableContext& ctx, double user, double seller) {
  const TableView& t = ctx.table();
  // The owner is compared again because the bank may have changed hands since it was put up.
  // Clearing bankForSale_ below means the first buyer gets it and a second request is refused.
  if (t.playing || bankForSale_ == 0 || seller != bankForSale_ || t.owner != seller || !t.seat(user) || user == seller)
    return ctx.refuse(user, "50004", kNoSideBet);
  bankForSale_ = 0;
  ctx.setOwner(user);
  ctx.sendToAll("50004", {"0", num(seller), num(user), num(moneyOf(t, seller)), num(moneyOf(t, user))});
}

}  // namespace testserver
