/*
 * Runs the betting rounds of a six-door dice game for the round host. opened() clears the table,
 * handle() takes stakes out of the account book and records them, second() adds the bots' stakes
 * and sends the totals, and closed() pays the winners and announces the dice. Players' bets are
 * kept in bets_, from which prizes are worked out, and are also added to totals_, which is for
 * display. Bots appear in totals_ alone, so they are neither charged nor paid.
 */
#include "tools/testserver/rounds/BauCuaRounds.h"

#include <algorithm>
#include <cstdlib>

namespace testserver {

namespace {

constexpr char kInfo[] = "2300";
constexpr char kResult[] = "2310";
constexpr char kPrize[] = "2320";
constexpr char kBet[] = "2330";
constexpr char kUpdate[] = "2340";

// The same split at room 2 picks "xeng" or "xu" in closed(); the two must agree.
Currency currencyOf(int room) { return room <= 2 ? Currency::Main : Currency::Free; }

std::string sixText(const long long (&values)[BauCuaRounds::kDoors]) {
  std::string text;
  for (int k = 0; k < BauCuaRounds::kDoors; ++k) text += (k ? "," : "") + std::to_string(values[k]);
  return text;
}

}  // namespace

// For a stake of 1000 on door 6, the dice 6, 6, 2 give two hits and pay 3000; a single 6 pays
// 2000.
long long BauCuaRounds::payout(long long stake, int doorId, const std::vector<int>& dice) {
  const long long hits = std::count(dice.begin(), dice.end(), doorId);
  return hits > 0 ? stake * (hits + 1) : 0;
}

// With three dice at most one face can repeat, so the first one found is the answer: 6, 2, 6 gives
// "6,2".
std::string BauCuaRounds::prizeType(const std::vector<int>& dice) {
  for (int id : dice) {
    const long long n = std::count(dice.begin(), dice.end(), id);
    if (n >= 2) return std::to_string(id) + "," + std::to_string(n);
  }
  return "";
}

// Fills the history with 60 random dice, so the first player to join already sees twenty past
// rounds.
void BauCuaRounds::started(RoundHost& host) {
  std::uniform_int_distribution<int> face(1, 6);
  for (int i = 0; i < 3 * kHistoryRounds; ++i) history_.push_back(face(host.random()));
}

// A player may bet several times in a round, so the stakes of all their bets in this room are
// added up. A link that is not signed in gets six zeros.
std::string BauCuaRounds::info(RoundHost& host, int link, int room) const {
  long long mine[kDoors] = {};
  if (auto account = host.sessions().accountOn(link))
    for (const Bet& bet : bets_)
      if (bet.account == account->id && bet.room == room)
        for (int k = 0; k < kDoors; ++k) mine[k] += bet.stakes[k];
  std::string past;
  for (size_t i = 0; i < history_.size(); ++i) past += (i ? "," : "") + std::to_string(history_[i]);
  const bool open = host.phase() == RoundHost::Phase::Betting;
  return wire::value(kInfo, 1, {std::to_string(host.round()), std::to_string(host.secondsLeft()),
                                open ? "true" : "false", sixText(mine), std::to_string(room), past});
}

std::string BauCuaRounds::update(RoundHost& host, int room) const {
  const bool open = host.phase() == RoundHost::Phase::Betting;
  return wire::value(kUpdate, 1, {std::to_string(host.secondsLeft()), open ? "true" : "false", sixText(totals_[room])});
}

void BauCuaRounds::joined(RoundHost& host, int link, int room) { host.send(link, info(host, link, room)); }

void BauCuaRounds::opened(RoundHost&) {
  bets_.clear();
  for (auto& room : totals_) std::fill(std::begin(room), std::end(room), 0);
}

void BauCuaRounds::second(RoundHost& host) {
  if (host.phase() == RoundHost::Phase::Betting) {
    static constexpr long long kStakes[] = {1000, 5000, 10000};
    std::uniform_int_distribution<int> door(0, kDoors - 1), pick(0, 2), room(0, 5), chance(0, 3);
    // Each bot has one chance in four per second of placing a stake in a random room.
    for (int bot = 0; bot < host.settings().bots; ++bot)
      if (chance(host.random()) == 0) {
        const int r = room(host.random());
        // The amount grows with the room's place in its group of three: a pick of 5000 counts as
        // 5000 in rooms 0 and 3, 50000 in 1 and 4, and 500000 in 2 and 5.
        totals_[r][door(host.random())] += kStakes[pick(host.random())] * (r % 3 == 2 ? 100 : r % 3 == 1 ? 10 : 1);
      }
  }
  for (int room = 0; room < rooms(); ++room)
    for (int link : host.subscribers(room)) host.send(link, update(host, room));
}

void BauCuaRounds::closed(RoundHost& host, const std::vector<int>& dice) {
  std::vector<int> thrown = dice;
  // Forces exactly three dice, since thrown[0] to thrown[2] are read below; missing ones count as
  // 1.
  thrown.resize(3, 1);
  for (int room = 0; room < rooms(); ++room)
    for (int link : host.subscribers(room)) host.send(link, update(host, room));
  // Winners are paid before the result goes out: the window shows a prize it already holds.
  for (const Bet& bet : bets_) {
    long long prize = 0;
    for (int k = 0; k < kDoors; ++k) prize += payout(bet.stakes[k], kDoorIds[k], thrown);
    if (prize <= 0) continue;
    // The account is credited even if the player has left; only the message needs a link. Stakes
    // were taken when the bet was placed, so the full prize is added here.
    host.sessions().accounts().move(bet.account, currencyOf(bet.room), static_cast<double>(prize));
    if (auto link = host.sessions().linkOf(bet.account))
      host.send(*link, wire::value(kPrize, 1, {std::to_string(prize), bet.room <= 2 ? "xeng" : "xu"}));
  }
  // Drops the oldest round from the end to keep the length steady. Each die then goes to the
  // front, so a throw of 1, 2, 3 is stored as 3, 2, 1.
  history_.resize(history_.size() >= 3 ? history_.size() - 3 : 0);
  for (int die : thrown) history_.insert(history_.begin(), die);
  const std::string result = wire::value(kResult, 1,
                                         {std::to_string(thrown[0]) + "," + std::to_string(thrown[1]) + "," +
                                              std::to_string(thrown[2]),
                                          prizeType(thrown)});
  for (int room = 0; room < rooms(); ++room)
    for (int link : host.subscribers(room)) host.send(link, result);
}

std::optional<std::vector<Action>> BauCuaRounds::handle(RoundHost& host, int link, const wire::Message& message) {
  if (message.cmd != kBet) return std::nullopt;
  const auto& f = message.fields;
  auto reply = [](std::optional<int> status, std::vector<std::string> fields) {
    Action a;
    a.values = {wire::value(kBet, status, std::move(fields))};
    return std::vector{a};
  };
  auto account = host.sessions().accountOn(link);
  if (!account) return reply(0, {"0", "", "Bạn chưa đăng nhập"});
  // Missing fields become -1, and a room of -1 is refused below. The round number must match, so a
  // bet that arrives late does not slip into the next round.
  const int session = f.size() > 0 ? std::atoi(f[0].c_str()) : -1;
  const int room = f.size() > 1 ? std::atoi(f[1].c_str()) : -1;
  if (host.phase() != RoundHost::Phase::Betting || session != host.round() || room < 0 || room >= rooms())
    return reply(1, {"0", "", ""});
  Bet bet;
  bet.account = account->id;
  bet.room = room;
  long long total = 0;
  std::string text = f.size() > 3 ? f[3] : "";
  size_t at = 0;
  // Reads up to six amounts in door order. Empty pieces count as 0 and doors left out keep 0:
  // ",,5000" puts 5000 on the third door, whose id is 5.
  for (int k = 0; k < kDoors; ++k) {
    const size_t comma = text.find(',', at);
    const std::string piece = text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
    const long long v = std::atoll(piece.c_str());
    // A negative amount would lower the total charged for the other doors, so it refuses the whole
    // bet.
    if (v < 0) return reply(1, {"0", "", ""});
    bet.stakes[k] = v;
    total += v;
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  if (total <= 0) return reply(1, {"0", "", ""});
  // The money is taken first, and the bet is recorded only if that succeeds, so a refused bet
  // leaves bets_ and totals_ untouched.
  if (!host.sessions().accounts().move(account->id, currencyOf(room), -static_cast<double>(total)))
    return reply(0, {"0", "", "Bạn không đủ tiền để đặt cửa!"});
  bets_.push_back(bet);
  for (int k = 0; k < kDoors; ++k) totals_[room][k] += bet.stakes[k];
  return reply(1, {"1", "Đặt cửa thành công", sixText(bet.stakes)});
}

}  // namespace testserver
