/*
 * Runs a dice game on the round host: takes bets, announces the throw, credits winners and serves
 * the results as JSON pages. Within a round the order matters: opened empties the tables, handle
 * and addBotStakes fill them, closed appends the throw to history_, and paid settles bets_ against
 * the newest history_ entry. The bets and totals stay in place after the pay, so writePages can
 * still read them, and go only at the next opened. The page callbacks lock the host's mutex
 * themselves, while the game methods take no lock of their own.
 */
#include "tools/testserver/rounds/TaiXiuRounds.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace testserver {

namespace {

constexpr char kInfo[] = "2100";
constexpr char kResult[] = "2110";
constexpr char kPrize[] = "2120";
constexpr char kBet[] = "2130";
constexpr char kUpdate[] = "2140";
constexpr double kEventStake = 2000;

// Prints a money amount without fraction or exponent, so 100000 goes out as "100000" and never as
// "1e+05". Halves and other fractions are rounded, not cut.
std::string whole(double x) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f", x);
  return text;
}

// UTC in ISO form without a zone suffix. The same text serves as a bet's time and as the date of a
// round's page.
std::string now() {
  std::time_t t = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&t, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  return text;
}

// A field that is absent or does not start with a number reads as 0, so a short message needs no
// length check by the caller. For the amount, 0 is then refused in handle.
double field(const std::vector<std::string>& fields, size_t at) {
  return at < fields.size() ? std::strtod(fields[at].c_str(), nullptr) : 0;
}

// The reply to an event bet carries a text, which tells the client that no balance moved.
std::string eventText(const RoundHost& host) {
  return host.settings().eventReply.empty() ? "Bạn đã nhận cược quà tặng" : host.settings().eventReply;
}

// Debit and credit both go through this mapping, so a bet is paid in the currency it was taken
// from.
Currency currencyOf(int room) { return room == 0 ? Currency::Main : Currency::Free; }

}  // namespace

TaiXiuRounds::TaiXiuRounds(std::shared_ptr<PageStore> pages) : pages_(std::move(pages)) {}

// Both page callbacks hold a pointer to this object, and the store is shared and may outlive it,
// so they are replaced before the members go.
TaiXiuRounds::~TaiXiuRounds() {
  if (!pages_) return;
  pages_->setSource("/taixiu/default.aspx", nullptr);
  pages_->setSource("/taixiu/detail.aspx", nullptr);
}

void TaiXiuRounds::started(RoundHost& host) {
  std::uniform_int_distribution<int> face(1, 6);
  // The made-up rounds end just before the first real one: with firstRound 1000 and history 130
  // they get the ids 870 to 999, oldest first as history_ requires.
  const int first = host.settings().firstRound - host.settings().history;
  for (int i = 0; i < host.settings().history; ++i) {
    Past past;
    past.id = first + i;
    for (int& die : past.dice) die = face(host.random());
    history_.push_back(past);
  }
  if (!pages_) return;
  // The callbacks keep this pointer, so the host has to stay alive as long as they are registered.
  RoundHost* h = &host;
  pages_->setSource("/taixiu/default.aspx", [this, h](const PageStore::Query& q) -> std::optional<std::string> {
    std::lock_guard lock(h->mutex());
    auto uid = q.find("uid");
    auto type = q.find("moneytype");
    if (uid == q.end() || type == q.end()) return std::nullopt;
    const double account = std::strtod(uid->second.c_str(), nullptr);
    // The page's money type runs opposite to the room index: "1" is room 0, anything else room 1.
    // The moneyType written below turns it back.
    const int room = type->second == "1" ? 0 : 1;
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    w.StartArray();
    // An account without settled bets gets an empty array; only a missing query parameter yields
    // no page.
    auto it = settled_.find(account);
    if (it != settled_.end()) {
      for (const Settled& s : it->second) {
        if (s.bet.room != room) continue;
        w.StartObject();
        w.Key("phien"); w.Int(s.round);
        w.Key("thoigian"); w.String(s.bet.time.c_str());
        w.Key("timeInput"); w.String(s.bet.time.c_str());
        w.Key("moneyType"); w.Int(room == 0 ? 1 : 0);
        w.Key("cuadat"); w.Int(s.bet.side);
        w.Key("dat"); w.Int64(static_cast<int64_t>(s.bet.amount));
        w.Key("ketqua"); w.Int(s.result);
        w.Key("prize"); w.Int64(static_cast<int64_t>(s.prize));
        w.Key("refund"); w.Int64(0);
        w.EndObject();
      }
    }
    w.EndArray();
    return std::string(buffer.GetString());
  });
  pages_->setSource("/taixiu/detail.aspx", [this, h](const PageStore::Query& q) -> std::optional<std::string> {
    std::lock_guard lock(h->mutex());
    auto phien = q.find("phien");
    if (phien == q.end()) return std::nullopt;
    const int id = std::atoi(phien->second.c_str());
    auto it = details_.find(id);
    if (it != details_.end()) return it->second;
    // A round played before the host started: its throw, nobody's bets.
    for (const Past& past : history_) {
      if (past.id != id) continue;
      char body[256];
      std::snprintf(body, sizeof body,
                    "{\"phien\":%d,\"date\":\"2026-01-01T00:00:00\",\"result\":%d,\"box1\":%d,\"box2\":%d,"
                    "\"box3\":%d,\"tongtai\":0,\"tongxuu\":0,\"refund\":0,\"listTai\":[],\"listXuu\":[]}",
                    past.id, past.tai() ? 1 : 0, past.dice[0], past.dice[1], past.dice[2]);
      return std::string(body);
    }
    return std::nullopt;
  });
}

// The stakes are summed from the account's bets in bets_, side 1 before side 0 and room 0 before
// room 1. Without an account on the link all four are 0.
std::string TaiXiuRounds::info(RoundHost& host, int link, int room) const {
  double stakes[2][2] = {{0, 0}, {0, 0}};
  if (auto account = host.sessions().accountOn(link)) {
    for (const Bet& bet : bets_)
      if (bet.account == account->id) stakes[bet.room][bet.side ? 0 : 1] += bet.amount;
  }
  const std::string mine = whole(stakes[0][0]) + "," + whole(stakes[0][1]) + "," + whole(stakes[1][0]) + "," +
                           whole(stakes[1][1]);
  std::string past;
  const size_t sent = std::min<size_t>(history_.size(), kHistorySent);
  for (size_t k = 0; k < sent; ++k) {
    const Past& p = history_[history_.size() - 1 - k];  // newest first
    if (!past.empty()) past += ",";
    // Five numbers a round: a throw of 4, 5, 6 in round 12 becomes "15,4,5,6,12".
    past += std::to_string(p.total()) + "," + std::to_string(p.dice[0]) + "," + std::to_string(p.dice[1]) + "," +
            std::to_string(p.dice[2]) + "," + std::to_string(p.id);
  }
  const bool open = host.phase() == RoundHost::Phase::Betting;
  return wire::value(kInfo, 1,
                     {std::to_string(room), std::to_string(host.round()), std::to_string(host.round()),
                      std::to_string(host.secondsLeft()), open ? "true" : "false", mine, past});
}

// Side 1 comes before side 0, total and then player count. Accounts are held in a set, so several
// bets by one account on a side count as one player, and the bots are added as a plain number.
std::string TaiXiuRounds::update(RoundHost& host, int room) const {
  const bool open = host.phase() == RoundHost::Phase::Betting;
  auto players = [&](int side) { return std::to_string(players_[room][side].size() + botPlayers_[room][side]); };
  return wire::value(kUpdate, 1,
                     {std::to_string(host.secondsLeft()), open ? "true" : "false", whole(totals_[room][1]), players(1),
                      whole(totals_[room][0]), players(0)});
}

void TaiXiuRounds::joined(RoundHost& host, int link, int room) { host.send(link, info(host, link, room)); }

// The event's takers are not cleared here: an account gets the event bet once in the life of this
// object, not once a round.
void TaiXiuRounds::opened(RoundHost&) {
  bets_.clear();
  for (int room = 0; room < 2; ++room)
    for (int side = 0; side < 2; ++side) {
      totals_[room][side] = 0;
      players_[room][side].clear();
      botPlayers_[room][side] = 0;
    }
}

// Each call lets a bot stake with a chance of one in four, so 20 bots make about 5 stakes a
// second. These raise only the totals and counts; no account is debited and nothing enters bets_,
// so there is nothing to pay.
void TaiXiuRounds::addBotStakes(RoundHost& host) {
  static constexpr double kStakes[] = {1000, 5000, 10000, 50000, 100000};
  std::uniform_int_distribution<int> coin(0, 1), pick(0, 4), chance(0, 3);
  for (int bot = 0; bot < host.settings().bots; ++bot) {
    if (chance(host.random()) != 0) continue;
    const int room = coin(host.random());
    const int side = coin(host.random());
    // Room 1 plays with ten times the stakes: a pick of 5000 counts as 50000 there.
    totals_[room][side] += kStakes[pick(host.random())] * (room == 0 ? 1 : 10);
    // A bot may stake many times in a round, so the count is capped at the number of bots while
    // the total keeps growing.
    if (botPlayers_[room][side] < host.settings().bots) ++botPlayers_[room][side];
  }
}

void TaiXiuRounds::second(RoundHost& host) {
  // The bots stake before the loop, so this second's update already includes them.
  if (host.phase() == RoundHost::Phase::Betting) addBotStakes(host);
  for (int room = 0; room < 2; ++room)
    for (int link : host.subscribers(room)) host.send(link, update(host, room));
}

void TaiXiuRounds::closed(RoundHost& host, const std::vector<int>& dice) {
  Past past;
  past.id = host.round();
  for (int i = 0; i < 3; ++i) past.dice[i] = dice[i];
  history_.push_back(past);
  lastDice_ = dice;
  const std::string result = wire::value(
      kResult, 1,
      {std::to_string(past.id), past.tai() ? "1" : "0",
       std::to_string(dice[0]) + "," + std::to_string(dice[1]) + "," + std::to_string(dice[2])});
  for (int room = 0; room < 2; ++room)
    for (int link : host.subscribers(room)) {
      // The update reads the host's phase at this moment and goes out ahead of the result.
      host.send(link, update(host, room));
      host.send(link, result);
    }
}

void TaiXiuRounds::paid(RoundHost& host) {
  if (history_.empty()) return;
  // This is the round being paid only because closed has appended it already.
  const Past& past = history_.back();
  const int winner = past.tai() ? 1 : 0;
  for (const Bet& bet : bets_) {
    // The prize includes the stake: a bet of 500 was debited when placed, so the 1000 credited is
    // a gain of 500. An event bet was never debited, so its whole 4000 is gain.
    const double prize = bet.side == winner ? 2 * bet.amount : 0;
    // Recorded before losers are skipped, so lost bets show on the player's page too, with prize
    // 0.
    settled_[bet.account].push_back({bet, past.id, winner, prize});
    if (prize <= 0) continue;
    host.sessions().accounts().move(bet.account, currencyOf(bet.room), prize);
    // The credit does not depend on a connection; a winner without a link just gets no message.
    if (auto link = host.sessions().linkOf(bet.account))
      host.send(*link, wire::value(kPrize, 1, {std::to_string(past.id), bet.room == 0 ? "1" : "0", whole(prize)}));
  }
  writePages(host);
}

void TaiXiuRounds::writePages(RoundHost& host) {
  const Past& past = history_.back();
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
  w.StartObject();
  w.Key("phien"); w.Int(past.id);
  const std::string date = now();
  w.Key("date"); w.String(date.c_str());
  w.Key("result"); w.Int(past.tai() ? 1 : 0);
  w.Key("box1"); w.Int(past.dice[0]);
  w.Key("box2"); w.Int(past.dice[1]);
  w.Key("box3"); w.Int(past.dice[2]);
  // The totals include the bots' stakes, but the lists below come from bets_, so a list can add up
  // to less than its total. The page covers room 0 only.
  w.Key("tongtai"); w.Int64(static_cast<int64_t>(totals_[0][1]));
  w.Key("tongxuu"); w.Int64(static_cast<int64_t>(totals_[0][0]));
  w.Key("refund"); w.Int64(0);
  for (int side : {1, 0}) {
    w.Key(side ? "listTai" : "listXuu");
    w.StartArray();
    for (const Bet& bet : bets_) {
      if (bet.room != 0 || bet.side != side) continue;
      auto account = host.sessions().accounts().findById(bet.account);
      w.StartObject();
      w.Key("time"); w.String(bet.time.c_str());
      w.Key("acc"); w.String(account ? account->user.c_str() : "");
      w.Key("refund"); w.Int64(0);
      w.Key("bet"); w.Int64(static_cast<int64_t>(bet.amount));
      w.EndObject();
    }
    w.EndArray();
  }
  w.EndObject();
  details_[past.id] = buffer.GetString();
}

// Gives the event's name until the account has used its event bet, then an empty string.
std::string TaiXiuRounds::eventFor(RoundHost& host, double accountId) {
  const std::string& event = host.settings().event;
  return event.empty() || eventTaken_.count(accountId) ? "" : event;
}

std::optional<std::vector<Action>> TaiXiuRounds::handle(RoundHost& host, int link, const wire::Message& message) {
  if (message.cmd != kBet) return std::nullopt;
  const auto& f = message.fields;
  const double amount = field(f, 0);
  const bool main = field(f, 1) != 0;
  const int side = field(f, 2) != 0 ? 1 : 0;
  const std::string event = f.size() > 6 ? f[6] : "";
  auto reply = [](std::optional<int> status, std::vector<std::string> fields) {
    Action a;
    a.values = {wire::value(kBet, status, std::move(fields))};
    return std::vector{a};
  };
  // The bet is the session's account's, whatever user id the request names.
  auto account = host.sessions().accountOn(link);
  if (!account) return reply(0, {"Bạn chưa đăng nhập"});
  // A refusal is status 1 with a leading "0" and echoes the amount and side; status 0 carries a
  // text instead.
  if (host.phase() != RoundHost::Phase::Betting) return reply(1, {"0", whole(amount), std::to_string(side), ""});
  Bet bet;
  bet.account = account->id;
  bet.side = side;
  bet.time = now();
  if (!event.empty()) {
    // With no event configured a named one cannot match, so it is refused here as well.
    if (event != host.settings().event || eventTaken_.count(account->id))
      return reply(1, {"0", whole(amount), std::to_string(side), ""});
    // The event's stake is the house's gift: no balance moves, and the reply says so.
    eventTaken_.insert(account->id);
    // The amount and currency the request asked for are ignored for an event bet.
    bet.amount = kEventStake;
    bet.room = 0;
    bet.event = true;
  } else {
    // Refuses 0, negatives and fractions such as 2.5, whose floor is 2. Written as a negated
    // comparison, it also catches NaN.
    if (!(amount >= 1) || std::floor(amount) != amount) return reply(1, {"0", whole(amount), std::to_string(side), ""});
    bet.amount = amount;
    bet.room = main ? 0 : 1;
    // The debit comes before the bet is recorded, so a failed one leaves bets_, the totals and the
    // player sets untouched.
    if (!host.sessions().accounts().move(account->id, currencyOf(bet.room), -amount))
      return reply(0, {"Bạn không đủ tiền để đặt cửa!"});
  }
  bets_.push_back(bet);
  totals_[bet.room][side] += bet.amount;
  players_[bet.room][side].insert(account->id);
  return reply(1, {"1", whole(bet.amount), std::to_string(side), bet.event ? eventText(host) : ""});
}

}  // namespace testserver
