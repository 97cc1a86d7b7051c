/*
 * Runs timed betting rounds on five doors, for seated users and spectators alike. deal opens a
 * round and starts the timer; until it fires, placeBet and the "3900" command change stakes_,
 * which betting_ guards. closeBetting draws the round, records it in the history, nets every stake
 * against the host and finishes the hand. endOfHand then builds the result text and keeps it, so
 * that onJoined can send it to someone arriving during the reveal. A registered nextHost_ becomes
 * host_ only at the next deal.
 */
#include "tools/testserver/dealers/BaccaratDealer.h"

#include <algorithm>

#include "tools/testserver/dealers/DoorTableBodies.h"

namespace testserver {

namespace {
// Packs the round into decimal digits: the winner in the units, 4 in the tens for a player pair, 3
// in the hundreds for a banker pair. Winner 1 with both pairs gives 341.
int historyCode(const BaccaratRound& r) {
  return r.winner + (r.bankerPair ? 300 : 0) + (r.playerPair ? 40 : 0);
}
}  // namespace

BaccaratDealer::BaccaratDealer(const GameConfig& config)
    : betTime_(configInt(config.json, "betTime", 20)),
      resultTime_(configInt(config.json, "resultTime", 15)),
      shoe_(config.seed, configInts(config.json, "cards")) {}

std::string BaccaratDealer::users(const TableView& t) const {
  return doorTableUsers(t, [this](double user) {
    // Looked up with find because operator[] would add an entry and cannot be used in a const
    // method. A user without stakes is shown with zeros.
    const auto it = stakes_.find(user);
    const Stakes bets = it == stakes_.end() ? Stakes{} : it->second;
    return std::vector<double>(bets.begin(), bets.end());
  });
}

Fields BaccaratDealer::newTable(const TableView& t) { return doorTableNew(t, betTime_, resultTime_); }

Fields BaccaratDealer::tableState(const TableView& t, double) {
  const int elapsed = roundElapsed(t, roundStart_, betTime_, resultTime_);
  const Fields head = doorTableHead(t, false, host_, nextHost_, betTime_, resultTime_, elapsed);
  return {joinWith({item(head), users(t), "0"}, '\x03')};
}

Fields BaccaratDealer::rejoinState(const TableView& t, double) {
  const int elapsed = roundElapsed(t, roundStart_, betTime_, resultTime_);
  const Fields head = doorTableHead(t, true, host_, nextHost_, betTime_, resultTime_, elapsed);
  return {joinWith({item(head), users(t)}, '\x03')};
}

void BaccaratDealer::onJoined(TableContext& ctx, double user) {
  const int elapsed = roundElapsed(ctx.table(), roundStart_, betTime_, resultTime_);
  // Decided at the moment of joining and captured by value, so the callback does not depend on the
  // clock when it runs. endHead_ is empty until a first round has ended.
  const bool revealing = !betting_ && !endHead_.empty() && elapsed > betTime_ && elapsed < betTime_ + resultTime_;
  // Joined during the reveal: the road first (it leaves this round's code for the reveal), then
  // the round's end, which the client's clock resumes from.
  historyRelay_.onJoin(ctx, user, history_, [this, user, revealing](TableContext& c) {
    if (revealing) c.sendTo(user, "1114", endAgain(user));
  });
}

// Repeats the last result for a newcomer. If he has no row in it, he gets one with a change of 0;
// someone who took part keeps his real row. The copy leaves endSettles_ unchanged for the next
// newcomer.
Fields BaccaratDealer::endAgain(double newcomer) const {
  std::vector<std::string> settles = endSettles_;
  // The separator belongs to the prefix: without it, id 12 would also match the row of id 123.
  const std::string named = num(newcomer) + '\x01';
  if (std::none_of(settles.begin(), settles.end(), [&](const std::string& s) { return s.rfind(named, 0) == 0; }))
    settles.push_back(item({num(newcomer), "0", "0"}));
  return {endHead_ + joinWith(settles, '\x02')};
}

Fields BaccaratDealer::sitDown(const TableView&, const TableSeat& seat) { return doorTableSitDown(seat); }

Fields BaccaratDealer::endOfHand(const TableView&, const HandResult& result) {
  const BaccaratRound& r = round_;
  std::vector<std::string> settles;
  for (const auto& p : result.players)
    settles.push_back(item({num(p.id), num(p.change), p.leaves || p.outOfMoney ? "1" : "0"}));
  const Fields cards{num(r.banker[0]), num(r.banker[1]), num(r.banker[2]),
                     num(r.player[0]), num(r.player[1]), num(r.player[2])};
  // The empty last part makes the head end in a separator, so the rows can be appended directly.
  // Head and rows are stored apart because endAgain may have to add a row.
  endHead_ = joinWith({item({num(r.bankerScore), num(r.playerScore)}),
                       item({r.bankerPair ? "3" : "-1", r.playerPair ? "4" : "-1", num(r.winner)}), item(cards),
                       num(nextHost_), ""},
                      '\x03');
  endSettles_ = settles;
  return {endHead_ + joinWith(settles, '\x02')};
}

double BaccaratDealer::staked(double user) const {
  const auto it = stakes_.find(user);
  if (it == stakes_.end()) return 0;
  double sum = 0;
  for (double s : it->second) sum += s;
  return sum;
}

void BaccaratDealer::deal(TableContext& ctx) {
  betting_ = true;
  roundStart_ = ctx.now();
  stakes_.clear();
  nets_.clear();
  // The registered next host takes the seat if he is still here.
  const TableView& t = ctx.table();
  // host_ is fixed for the whole round, and -1 means there is none. It must be known before the
  // bots are scheduled below, since the host does not bet.
  host_ = t.seat(nextHost_) ? nextHost_ : -1;
  if (!t.seat(host_)) host_ = -1;
  ctx.after(betTime_, [this](TableContext& c) { closeBetting(c); });
  for (const auto& s : t.seats)
    if (s.bot && s.id != host_) ctx.afterThink(s.id, [this, id = s.id](TableContext& c) { botBets(c, id); });
  botsTakeTheBankerSeat(ctx);
}

// Changes nextHost_ only, so the current round keeps its host. A bot that gives the seat up ends
// the call, and no other bot registers in the same round.
void BaccaratDealer::botsTakeTheBankerSeat(TableContext& ctx) {
  const TableView& t = ctx.table();
  const TableSeat* host = t.seat(host_);
  if (host && host->bot && nextHost_ == host_ && ctx.rng()() % 3 == 0) {
    nextHost_ = -1;  // a bot banker gives the seat up now and then
    return ctx.sendToAll("4300", {num(nextHost_)});
  }
  if (nextHost_ > 0) return;
  for (const auto& s : t.seats)
    if (s.bot && s.money >= 1000 * t.bet && ctx.rng()() % 4 == 0) {
      nextHost_ = s.id;
      return ctx.sendToAll("4300", {num(nextHost_)});
    }
}

void BaccaratDealer::botBets(TableContext& ctx, double bot) {
  // The thinking time may outlast the betting time; a late bot does nothing.
  if (!betting_) return;
  const double chips[] = {1, 2, 5};
  const double amount = ctx.table().bet * chips[ctx.rng()() % 3];
  placeBet(ctx, bot, static_cast<int>(ctx.rng()() % 5), amount);
  // Now and then a bot takes its stakes back or doubles them, as a player may.
  const unsigned mood = ctx.rng()() % 8;
  if (mood == 0) {
    stakes_[bot] = {};
    ctx.sendToAll("3900", {num(bot), "0"});
  } else if (mood == 1) {
    const TableSeat* seat = ctx.table().seat(bot);
    Stakes& mine = stakes_[bot];
    // Doubling must keep each door within 100 table bets and the total within the bot's money, the
    // same limits onCommand sets for users.
    const bool fits = std::all_of(mine.begin(), mine.end(), [&](double s) { return 2 * s <= ctx.table().bet * 100; });
    if (seat && fits && 2 * staked(bot) <= seat->money) {
      for (double& s : mine) s *= 2;
      ctx.sendToAll("3900", {num(bot), "1"});
    }
  }
}

void BaccaratDealer::placeBet(TableContext& ctx, double user, int door, double amount) {
  // A spectator bets from his own account, as a seated user does.
  const TableSeat* seat = atTable(ctx.table(), user);
  BaccaratBetCheck check;
  check.betting = betting_;
  check.fromHost = user == host_;
  // Stakes are not taken from the seat's money until the round is settled, so the open ones are
  // subtracted here: 1000 with 300 staked leaves 700.
  check.money = seat ? seat->money - staked(user) : 0;
  // An out-of-range door must not be used as an index here, since the refusal check comes only
  // afterwards.
  check.onDoor = door >= 0 && door < 5 ? stakes_[user][door] : 0;
  check.tableBet = ctx.table().bet;
  if (const auto refusal = baccaratRefusal(check, door, amount)) {
    // A bot's bet is dropped without a message.
    if (seat && !seat->bot) ctx.refuse(user, "4200", *refusal);
    return;
  }
  stakes_[user][door] += amount;
  ctx.sendToAll("4200", {num(user), num(amount), num(door)});
}

void BaccaratDealer::onCommand(TableContext& ctx, double user, const wire::Message& m) {
  const TableView& t = ctx.table();
  if (m.cmd == "4200") return placeBet(ctx, user, static_cast<int>(requestNumber(m, 2)), requestNumber(m, 1));
  if (m.cmd == "4300") return hostSeatRequest(ctx, user, m, "4300", host_, nextHost_);
  if (m.cmd == "3900") {
    if (!betting_) return ctx.refuse(user, "3900", "Đã hết thời gian đặt cược");
    Stakes& mine = stakes_[user];
    // 1 doubles the stakes; any other value takes them all back.
    if (requestNumber(m, 1) == 1) {
      const TableSeat* seat = atTable(t, user);
      // Every door and the total are checked before anything changes, so a refusal leaves all
      // stakes as they were. At a bet of 100 the limit is 10000: one door at 6000 blocks the
      // doubling of all.
      for (int door = 0; door < 5; ++door)
        if (mine[door] + mine[door] > t.bet * 100) return ctx.refuse(user, "3900", "Bạn đã đặt tối đa cho cửa này");
      if (!seat || 2 * staked(user) > seat->money) return ctx.refuse(user, "3900", "Bạn không đủ tiền để đặt cược");
      for (double& s : mine) s *= 2;
      return ctx.sendToAll("3900", {num(user), "1"});
    }
    mine = {};
    return ctx.sendToAll("3900", {num(user), "0"});
  }
  historyRelay_.onCommand(ctx, user, m, history_);
}

void BaccaratDealer::closeBetting(TableContext& ctx) {
  // Closed first, so that bets arriving from here on are refused.
  betting_ = false;
  round_ = dealBaccarat([this] { return shoe_.draw(); });
  history_.push_back(historyCode(round_));
  // Keeps the latest 120 rounds; the oldest drops out.
  if (history_.size() > 120) history_.erase(history_.begin());
  std::vector<std::pair<double, double>> changes;
  double hostNet = 0;
  const TableView& t = ctx.table();
  // The host gets the opposite of everyone's net: players at +200 and -500 leave him +300. His
  // entry can be added only after both loops have run.
  const auto settle = [&](const TableSeat& s) {
    if (s.id == host_) return;
    const auto it = stakes_.find(s.id);
    const double net = it == stakes_.end() ? 0 : baccaratNet(it->second, round_);
    hostNet -= net;
    changes.emplace_back(s.id, net);
  };
  for (const auto& s : t.seats) settle(s);
  // Seated users are listed even with a change of 0, spectators only if they have an entry in
  // stakes_.
  for (const auto& s : t.spectators)
    if (stakes_.count(s.id)) settle(s);
  if (host_ > 0) changes.emplace_back(host_, hostNet);
  ctx.log("baccarat round: winner " + std::to_string(round_.winner) + " banker " + std::to_string(round_.bankerScore) +
          " player " + std::to_string(round_.playerScore));
  // Cleared before the hand is finished, so table states built during the reveal show no open
  // stakes.
  stakes_.clear();
  ctx.finishHand(changes);
}

}  // namespace testserver
