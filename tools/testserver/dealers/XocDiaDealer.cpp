/*
 * Runs a betting round from deal() to closeBetting(), driven by timers set on the table context.
 * Player requests arrive through onCommand() and bot actions through the timers, and both end in
 * the same methods, which change the stakes, the purchases or the state of a side and tell the
 * table. Closing draws the discs, has the XocDiaRules functions work out returns and nets, and
 * hands the changes to finishHand(). This class takes no money from a seat during betting, so the
 * money checks subtract what the user has already staked and bought.
 */
#include "tools/testserver/dealers/XocDiaDealer.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "tools/testserver/dealers/DoorTableBodies.h"

namespace testserver {

namespace {
// Entries outside 0 to 4 are dropped and the rest move up, so [2, 7, 1] fixes the first two rounds
// at 2 and 1.
std::vector<int> fixedWhites(const std::string& json) {
  std::vector<int> whites = configInts(json, "whites");
  std::erase_if(whites, [](int w) { return w < 0 || w > 4; });
  return whites;
}
std::vector<std::string> stringList(const std::string& json, const char* name) {
  rapidjson::Document d;
  d.Parse(json.c_str());
  std::vector<std::string> list;
  if (d.IsObject() && d.HasMember(name) && d[name].IsArray())
    for (const auto& v : d[name].GetArray())
      if (v.IsString()) list.emplace_back(v.GetString());
  return list;
}
// A door or side from a request: anything that is no small whole number reads as -1.
int choice(const wire::Message& m, std::size_t i) {
  const double v = requestNumber(m, i);
  // The range test comes before the cast because converting NaN or a huge double to int is
  // undefined; both fail the test. A fraction in range is cut, so 1.7 gives 1.
  return v >= 0 && v < 100 ? static_cast<int>(v) : -1;
}
// The round's result code of a white count, as the clients keep it in their history.
int codeOfWhites(int whites) {
  const int codes[5] = {2, 5, 0, 4, 3};
  return whites >= 0 && whites <= 4 ? codes[whites] : 3;
}
}  // namespace

XocDiaDealer::XocDiaDealer(const GameConfig& config)
    : betTime_(configInt(config.json, "betTime", 20)),
      restTime_(configInt(config.json, "restTime", 12)),
      fixedWhites_(fixedWhites(config.json)),
      // A scenario may name the bot that holds the host seat from the first round, and what it does.
      nextHost_(configInt(config.json, "host", -1)),
      hostMoves_(stringList(config.json, "hostMoves")) {}

double XocDiaDealer::onDoor(double user, int door) const {
  double sum = 0;
  for (const XocDiaStake& s : stakes_)
    if (s.user == user && s.door == door) sum += s.amount;
  return sum;
}

double XocDiaDealer::staked(double user) const {
  double sum = 0;
  for (const XocDiaStake& s : stakes_)
    if (s.user == user) sum += s.amount;
  return sum;
}

double XocDiaDealer::bought(double user) const {
  const auto it = purchases_.find(user);
  return it == purchases_.end() ? 0 : it->second;
}

// What buyers can still take: with 500 staked on the sold side and 300 bought, 200 is left. Stakes
// cancelled after a purchase can take the difference below zero, which reads as 0.
double XocDiaDealer::unsold() const {
  if (soldSide_ < 0) return 0;
  double total = 0;
  for (const XocDiaStake& s : stakes_)
    if (s.door == soldSide_) total += s.amount;
  for (const auto& [user, amount] : purchases_) total -= amount;
  return std::max(0.0, total);
}

std::string XocDiaDealer::users(const TableView& t) const {
  return doorTableUsers(t, [this](double user) {
    std::vector<double> bets;
    for (int door = 0; door < kXocDiaDoors; ++door) bets.push_back(betting_ ? onDoor(user, door) : 0);
    return bets;
  });
}

Fields XocDiaDealer::newTable(const TableView& t) { return doorTableNew(t, betTime_, restTime_); }

Fields XocDiaDealer::tableState(const TableView& t, double) {
  Fields head = doorTableHead(t, false, host_, nextHost_, betTime_, restTime_,
                              roundElapsed(t, roundStart_, betTime_, restTime_));
  head.insert(head.end(), {num(soldSide_), num(refusedSide_)});
  return {joinWith({item(head), users(t), "0"}, '\x03')};
}

Fields XocDiaDealer::rejoinState(const TableView& t, double viewer) {
  Fields head = doorTableHead(t, true, host_, nextHost_, betTime_, restTime_,
                              roundElapsed(t, roundStart_, betTime_, restTime_));
  head.insert(head.end(), {num(soldSide_), num(refusedSide_), num(bought(viewer))});
  return {joinWith({item(head), users(t)}, '\x03')};
}

Fields XocDiaDealer::sitDown(const TableView&, const TableSeat& seat) { return doorTableSitDown(seat); }

void XocDiaDealer::onJoined(TableContext& ctx, double user) { historyRelay_.onJoin(ctx, user, history_); }

Fields XocDiaDealer::leaveBody(const TableView&, double user, const Fields&) {
  // Cleared before the body is built, so that the others learn of the empty registration with the
  // departure. host_ itself stays until closeBetting() finds the seat gone.
  if (user == nextHost_) nextHost_ = -1;
  return {num(user), num(nextHost_)};
}

Fields XocDiaDealer::endOfHand(const TableView&, const HandResult& result) {
  std::vector<std::string> items;
  for (const auto& p : result.players) {
    const auto it = returned_.amounts.find(p.id);
    const double back = it == returned_.amounts.end() ? 0 : it->second;
    items.push_back(item({num(back), num(p.id), num(p.change), p.leaves || p.outOfMoney ? "1" : "0"}));
  }
  return {joinWith({num(returned_.door), num(whites_), num(nextHost_), joinWith(items, '\x02')}, '\x03')};
}

int XocDiaDealer::nextWhites(TableContext& ctx) {
  if (nextFixed_ < fixedWhites_.size()) return fixedWhites_[nextFixed_++];
  int whites = 0;
  for (int disc = 0; disc < 4; ++disc) whites += ctx.rng()() % 2 ? 1 : 0;
  return whites;
}

void XocDiaDealer::deal(TableContext& ctx) {
  betting_ = true;
  roundStart_ = ctx.now();
  stakes_.clear();
  purchases_.clear();
  returned_ = {};
  refusedSide_ = -1;
  soldSide_ = -1;
  const TableView& t = ctx.table();
  // The registered next host takes the seat if he is still here and can cover it.
  const TableSeat* next = t.seat(nextHost_);
  // The host must hold 1000 table bets: 100000 at a bet of 100. One who is seated but short keeps
  // his registration and is tried again at the next deal. nextHost_ also stays set for a host who
  // gets the seat, so he goes on hosting until it changes.
  host_ = next && next->money >= 1000 * t.bet ? nextHost_ : -1;
  if (!next) nextHost_ = -1;
  ctx.after(betTime_, [this](TableContext& c) { closeBetting(c); });
  // The bots are scheduled after the host is settled, as the host may not bet. The id is copied
  // into the callback because the loop's reference does not outlive deal().
  for (const auto& s : t.seats)
    if (s.bot && s.id != host_) ctx.afterThink(s.id, [this, id = s.id](TableContext& c) { botBets(c, id); });
  const TableSeat* host = t.seat(host_);
  // Acts 6 seconds before the close but at least 1 second in: at second 14 of 20, and at second 1
  // of 5.
  if (host && host->bot) ctx.after(std::max(1, betTime_ - 6), [this](TableContext& c) { botHostActs(c); });
  botsTakeTheHostSeat(ctx);
}

// Changes only nextHost_, so the running round keeps its host and a new one starts at the next
// deal. Seats are tried in order and the first lucky draw ends the search, so earlier seats have
// the better chance.
void XocDiaDealer::botsTakeTheHostSeat(TableContext& ctx) {
  const TableView& t = ctx.table();
  const TableSeat* host = t.seat(host_);
  if (host && host->bot && hostMoves_.empty() && nextHost_ == host_ && ctx.rng()() % 4 == 0) {
    nextHost_ = -1;  // a bot host gives the seat up now and then
    return ctx.sendToAll("3300", {num(nextHost_)});
  }
  if (nextHost_ > 0) return;
  for (const auto& s : t.seats)
    if (s.bot && s.money >= 1000 * t.bet && ctx.rng()() % 3 == 0) {
      nextHost_ = s.id;
      return ctx.sendToAll("3300", {num(nextHost_)});
    }
}

void XocDiaDealer::botHostActs(TableContext& ctx) {
  if (!betting_ || refusedSide_ >= 0 || soldSide_ >= 0) return;
  unsigned mood = ctx.rng()() % 4;
  // A scripted move overrides the draw and is used up even when nothing is staked and the method
  // then returns. Without one, a refusal and a sale each come up on one of the four values.
  if (nextMove_ < hostMoves_.size()) {
    const std::string& move = hostMoves_[nextMove_++];
    mood = move == "refuse" ? 0 : move == "sell" ? 1 : 2;
  }
  double totals[2] = {0, 0};
  for (const XocDiaStake& s : stakes_)
    if (s.door < 2) totals[s.door] += s.amount;
  const int larger = totals[1] > totals[0] ? 1 : 0;
  if (totals[larger] <= 0) return;
  if (mood == 0) refuse(ctx, host_, larger);
  if (mood == 1) sell(ctx, host_, larger);
}

void XocDiaDealer::botBets(TableContext& ctx, double bot) {
  if (!betting_) return;
  const TableView& t = ctx.table();
  const double chips[] = {1, 2, 5};
  const double amount = t.bet * chips[ctx.rng()() % 3];
  // Doors 2 to 5 need a host, so without one the bot draws from even and odd only.
  const int door = static_cast<int>(ctx.rng()() % (host_ > 0 ? kXocDiaDoors : 2));
  placeBet(ctx, bot, door, amount);
  // Now and then a bot takes its stakes back or doubles them, as a player may.
  const unsigned mood = ctx.rng()() % 8;
  if (mood == 0) cancelOrDouble(ctx, bot, false);
  if (mood == 1) cancelOrDouble(ctx, bot, true);
}

void XocDiaDealer::placeBet(TableContext& ctx, double user, int door, double amount) {
  const TableSeat* seat = ctx.table().seat(user);
  XocDiaBetCheck check;
  check.betting = betting_;
  check.hasHost = host_ > 0;
  check.fromHost = user == host_;
  check.refusedSide = refusedSide_;
  check.soldSide = soldSide_;
  // With 1000 on the seat, 300 staked and 200 bought, 500 is free to bet. A user without a seat
  // has 0, so xocDiaRefusal() turns down whatever he asks.
  check.money = seat ? seat->money - staked(user) - bought(user) : 0;
  check.onDoor = onDoor(user, door);
  check.tableBet = ctx.table().bet;
  if (const auto refusal = xocDiaRefusal(check, door, amount)) {
    if (seat && !seat->bot) ctx.refuse(user, "3200", *refusal);
    return;
  }
  stakes_.push_back({user, door, amount});
  ctx.sendToAll("3200", {num(user), num(amount), num(door)});
}

void XocDiaDealer::refuse(TableContext& ctx, double user, int side) {
  if (user != host_ || !betting_ || refusedSide_ >= 0 || soldSide_ >= 0 || (side != 0 && side != 1))
    return ctx.refuse(user, "3400", "Bạn không thể từ chối cửa lúc này");
  refusedSide_ = side;
  // The side falls together with the two doors that need the same parity: 0 takes 2 and 3 with it,
  // 1 takes 4 and 5. xocDiaRefusal() blocks the same doors for later bets.
  const int doors[3] = {side, side == 0 ? 2 : 4, side == 0 ? 3 : 5};
  std::map<double, std::array<double, 3>> back;
  std::erase_if(stakes_, [&](const XocDiaStake& s) {
    for (int i = 0; i < 3; ++i)
      if (s.door == doors[i]) {
        back[s.user][i] += s.amount;
        return true;
      }
    return false;
  });
  std::vector<std::string> items;
  for (const auto& [id, amounts] : back) items.push_back(item({num(id), num(amounts[0]), num(amounts[1]), num(amounts[2])}));
  ctx.sendToAll("3400", {joinWith({item({num(doors[0]), num(doors[1]), num(doors[2])}), joinWith(items, '\x02')}, '\x03')});
}

void XocDiaDealer::sell(TableContext& ctx, double user, int side) {
  if (user != host_ || !betting_ || refusedSide_ >= 0 || soldSide_ >= 0 || (side != 0 && side != 1))
    return ctx.refuse(user, "3500", "Bạn không thể bán cửa lúc này");
  soldSide_ = side;
  // The amount on offer is not stored: unsold() works it out anew at each purchase, since
  // cancelling and doubling can still change the stakes on the side.
  ctx.sendToAll("3500", {num(unsold()), num(side)});
  // Bots may take part of it.
  for (const auto& s : ctx.table().seats)
    if (s.bot && s.id != host_ && ctx.rng()() % 2 == 0)
      ctx.afterThink(s.id, [this, id = s.id](TableContext& c) { buy(c, id, c.table().bet * 5); });
}

void XocDiaDealer::buy(TableContext& ctx, double user, double amount) {
  const TableSeat* seat = ctx.table().seat(user);
  if (!seat || !betting_ || soldSide_ < 0 || user == host_ || !(amount > 0))
    return ctx.refuse(user, "3600", "Bạn không thể mua cửa lúc này");
  const double money = seat->money - staked(user) - bought(user);
  // The smallest of the wish, the rest on offer and the free money: asking 500 with 300 left and
  // 1000 free buys 300.
  const double take = std::min({amount, unsold(), std::max(0.0, money)});
  if (take <= 0) return ctx.sendTo(user, "3600", {"0", num(user)});
  purchases_[user] += take;
  ctx.sendToAll("3600", {num(take), num(user)});
}

void XocDiaDealer::cancelOrDouble(TableContext& ctx, double user, bool doubling) {
  if (!betting_) return ctx.refuse(user, "3900", "Đã hết thời gian đặt cược");
  const TableView& t = ctx.table();
  const TableSeat* seat = t.seat(user);
  if (!doubling) {
    // Takes back stakes only; what the user bought of a sold side stays.
    std::erase_if(stakes_, [&](const XocDiaStake& s) { return s.user == user; });
    return ctx.sendToAll("3900", {num(user), "0"});
  }
  // The doors are checked before a stake is added, so doubling happens on all of them or on none.
  // At a bet of 100, 6000 on door 0 would become 12000, over the limit of 10000.
  for (int door = 0; door < kXocDiaDoors; ++door) {
    const double limit = door < 2 ? t.bet * 100 : t.bet * 20;
    if (2 * onDoor(user, door) > limit) return ctx.refuse(user, "3900", "Bạn đã đặt tối đa cho cửa này");
  }
  if (!seat || 2 * staked(user) + bought(user) > seat->money)
    return ctx.refuse(user, "3900", "Bạn không đủ tiền để đặt cược");
  // Copied first, as inserting a vector's own range into it is not allowed. The copies go last and
  // are therefore the first that xocDiaReturn() gives back.
  std::vector<XocDiaStake> again;
  for (const XocDiaStake& s : stakes_)
    if (s.user == user) again.push_back(s);
  stakes_.insert(stakes_.end(), again.begin(), again.end());
  ctx.sendToAll("3900", {num(user), "1"});
}

void XocDiaDealer::onCommand(TableContext& ctx, double user, const wire::Message& m) {
  if (m.cmd == "3200") return placeBet(ctx, user, choice(m, 2), requestNumber(m, 1));
  if (m.cmd == "3400") return refuse(ctx, user, choice(m, 1));
  if (m.cmd == "3500") return sell(ctx, user, choice(m, 1));
  if (m.cmd == "3600") return buy(ctx, user, requestNumber(m, 1));
  if (m.cmd == "3900") return cancelOrDouble(ctx, user, requestNumber(m, 1) == 1);
  if (m.cmd == "3300") return hostSeatRequest(ctx, user, m, "3300", host_, nextHost_);
  historyRelay_.onCommand(ctx, user, m, history_);
}

void XocDiaDealer::closeBetting(TableContext& ctx) {
  betting_ = false;
  whites_ = nextWhites(ctx);
  const int reds = 4 - whites_;
  history_.push_back(codeOfWhites(whites_));
  if (history_.size() > 96) history_.erase(history_.begin());
  const TableView& t = ctx.table();
  const TableSeat* host = t.seat(host_);
  // The host may have left during betting; the round then settles without one, and the null host
  // pointer is not read below.
  if (!host) host_ = -1;
  returned_ = host_ > 0 ? xocDiaReturn(stakes_, host->money) : XocDiaReturn{};
  const std::map<double, double> nets = xocDiaNets(stakes_, returned_, purchases_, soldSide_, reds, host_);
  std::vector<std::pair<double, double>> changes;
  for (const auto& s : t.seats) {
    const auto it = nets.find(s.id);
    changes.emplace_back(s.id, it == nets.end() ? 0 : it->second);
  }
  ctx.log("xoc dia round: " + std::to_string(whites_) + " white");
  // Emptied before finishHand(), while returned_ and whites_ must stay for endOfHand() to read.
  stakes_.clear();
  purchases_.clear();
  ctx.finishHand(changes);
}

}  // namespace testserver
