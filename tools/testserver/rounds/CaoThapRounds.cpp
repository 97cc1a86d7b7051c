/*
 * Runs a higher-or-lower card game in which a signed-in account holds at most one open round, kept
 * in rounds_ under its account id. The start command takes the stake and deals a card; a right
 * guess replaces the prize with the one quoted for it, and a wrong one drops the round. The finish
 * command or the clock pays the prize out. Since the stake leaves the account at the start, a lost
 * round needs no further booking. The pots are shared by all accounts and go to every subscriber
 * after a change.
 */
#include "tools/testserver/rounds/CaoThapRounds.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>

namespace testserver {

namespace {

constexpr char kNext[] = "2016003";
constexpr char kStart[] = "2016004";
constexpr char kFinish[] = "2016006";
constexpr char kPots[] = "2016007";
constexpr int kAce = 12;
// Of what fair odds would pay, the share a right guess pays.
constexpr double kPayout = 0.95;

// Writes an amount as a whole number: std::to_string on a double would add six decimals, and a
// cast to an integer could overflow.
std::string number(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.0f", value);
  return text;
}

int rankOf(int card) { return card / 4; }
// Rooms 0..4 use the main currency and 5..9 the free one, so room 7 is the free room with stake
// kStakes[2] = 50000.
Currency currencyOf(int room) { return room < 5 ? Currency::Main : Currency::Free; }

// The prize after a right guess when `winning` of the other 51 cards win.
double quote(double prize, int winning) {
  // Rounds down: on rank 6, 24 cards win either way, and a prize of 1000 gives 1000 * 51 / 24 *
  // 0.95 = 2018.75, so 2018. No winning card gives 0 instead of a division by zero.
  return winning > 0 ? std::floor(prize * 51.0 / winning * kPayout) : 0;
}

}  // namespace

// Text that does not parse, or that lacks any step down to "pots", gives the default pots and no
// error. A "pots" that is present but malformed sets error and returns nothing.
std::optional<CaoThapRounds::Settings> CaoThapRounds::Settings::parse(const std::string& scenarioJson, std::string& error) {
  Settings s;
  rapidjson::Document doc;
  doc.Parse(scenarioJson.c_str(), scenarioJson.size());
  if (doc.HasParseError() || !doc.IsObject()) return s;
  const rapidjson::Value* r = &doc;
  for (const char* member : {"mini", "rounds", "CAO_THAP"}) {
    // RapidJSON's HasMember requires an object, so the type is checked at each step down.
    if (!r->IsObject() || !r->HasMember(member)) return s;
    r = &(*r)[member];
  }
  if (!r->IsObject() || !r->HasMember("pots")) return s;
  const auto& pots = (*r)["pots"];
  if (!pots.IsArray() || pots.Size() != kRooms) {
    error = "\"pots\" of CAO_THAP must list ten numbers";
    return std::nullopt;
  }
  for (rapidjson::SizeType i = 0; i < kRooms; ++i) {
    if (!pots[i].IsNumber() || pots[i].GetDouble() < 0) {
      error = "\"pots\" of CAO_THAP must list ten numbers";
      return std::nullopt;
    }
    s.pots[i] = pots[i].GetDouble();
  }
  return s;
}

// The winning cards are counted from the rank alone, not from what is left in the round's deck.
// Rank 0 has none lower and the ace none higher, so those sides quote 0.
double CaoThapRounds::lowerQuote(int card, double prize) { return quote(prize, 4 * rankOf(card)); }
double CaoThapRounds::higherQuote(int card, double prize) { return quote(prize, 4 * (kAce - rankOf(card))); }

std::optional<CaoThapRounds::Round> CaoThapRounds::roundOf(double account) const {
  auto it = rounds_.find(account);
  if (it == rounds_.end()) return std::nullopt;
  return it->second;
}

std::string CaoThapRounds::potsMessage() const {
  std::string list;
  for (size_t i = 0; i < pots_.size(); ++i) list += (i ? "," : "") + number(pots_[i]);
  return wire::value(kPots, 1, {list});
}

void CaoThapRounds::sendPots(RoundHost& host) const {
  const std::string pots = potsMessage();
  for (int room = 0; room < kRooms; ++room)
    for (int link : host.subscribers(room)) host.send(link, pots);
}

void CaoThapRounds::joined(RoundHost& host, int link, int) { host.send(link, potsMessage()); }

void CaoThapRounds::pay(RoundHost& host, double account, const Round& round) {
  if (round.prize > 0) host.sessions().accounts().move(account, currencyOf(round.room), round.prize);
}

// A new round has an empty deck, so its first draw shuffles one; later draws take from the same
// deck, and a card cannot repeat until all 52 are out. The first card counts towards the aces too.
int CaoThapRounds::draw(RoundHost& host, Round& round) {
  if (round.deck.empty()) {
    round.deck.resize(52);
    std::iota(round.deck.begin(), round.deck.end(), 0);
    std::shuffle(round.deck.begin(), round.deck.end(), host.random());
  }
  const int card = round.deck.back();
  round.deck.pop_back();
  if (rankOf(card) == kAce) ++round.aces;
  return card;
}

void CaoThapRounds::tick(RoundHost& host) {
  for (auto it = rounds_.begin(); it != rounds_.end();) {
    // Guesses do not reset the count, so the limit covers the whole round: it is paid and removed
    // on its 120th tick. Erasing hands back the next iterator, which is why the loop header does
    // not advance.
    if (++it->second.seconds < kRoundSeconds) {
      ++it;
      continue;
    }
    // The window pays itself the prize when its clock runs out; the book follows.
    pay(host, it->first, it->second);
    it = rounds_.erase(it);
  }
}

std::optional<std::vector<Action>> CaoThapRounds::handle(RoundHost& host, int link, const wire::Message& message) {
  const auto& f = message.fields;
  auto reply = [&message](std::optional<int> status, std::vector<std::string> fields) {
    Action a;
    a.values = {wire::value(message.cmd, status, std::move(fields))};
    return std::vector{a};
  };
  auto account = host.sessions().accountOn(link);
  if (!account) return reply(0, {"Bạn chưa đăng nhập"});
  const double id = account->id;

  if (message.cmd == kStart) {
    const bool main = f.size() > 1 && f[1] == "1";
    const double stake = f.size() > 2 ? std::atof(f[2].c_str()) : 0;
    const int room = f.size() > 3 ? std::atoi(f[3].c_str()) : -1;
    // Compared as doubles: a stake of any size reads without overflow.
    int index = -1;
    for (int i = 0; i < 5; ++i)
      if (stake == kStakes[i]) index = i;
    // Stake 50000 has index 2, so it is accepted with room 2 in the main currency or room 7 in the
    // free one.
    if (index < 0 || room != index + (main ? 0 : 5))
      return reply(0, {"Mức cược không hợp lệ"});
    // A round still open (its window gave up on it) is settled first.
    if (auto open = rounds_.find(id); open != rounds_.end()) {
      // Paid before the new stake is taken, so the old prize can help to cover it. The old round
      // stays settled even if the start is then refused for lack of money.
      pay(host, id, open->second);
      rounds_.erase(open);
    }
    if (!host.sessions().accounts().move(id, currencyOf(room), -stake))
      return reply(0, {"Bạn không đủ tiền để chơi mức cược này"});
    // Fed after the stake has been taken, so a refused start leaves the pot as it was. A stake of
    // 1000 adds 10.
    pots_[static_cast<size_t>(room)] += std::floor(stake * kPotSharePercent / 100);
    Round round;
    round.room = room;
    round.stake = stake;
    round.prize = stake;
    round.card = draw(host, round);
    const Round& r = rounds_[id] = round;
    sendPots(host);
    return reply(1, {"0", std::to_string(r.card), number(r.prize), number(lowerQuote(r.card, r.prize)),
                     number(higherQuote(r.card, r.prize))});
  }

  auto it = rounds_.find(id);
  if (it == rounds_.end()) return reply(0, {"Bạn không có lượt chơi nào"});
  Round& round = it->second;

  if (message.cmd == kNext) {
    const int direction = f.size() > 1 ? std::atoi(f[1].c_str()) : 0;
    if (direction != 1 && direction != -1) return reply(0, {"Hãy chọn cao hơn hoặc thấp hơn"});
    const int before = round.card;
    // Worked out while round.card and round.prize still hold the values the player was quoted on.
    const double quoted = direction > 0 ? higherQuote(before, round.prize) : lowerQuote(before, round.prize);
    const int card = draw(host, round);
    const bool right = direction > 0 ? rankOf(card) > rankOf(before) : rankOf(card) < rankOf(before);
    if (!right) {
      rounds_.erase(it);
      return reply(1, {"0", "-1", std::to_string(card), "0", "0", "0"});
    }
    round.card = card;
    round.prize = quoted;
    int code = 1;
    // The count must be exactly three, so a fourth ace in the same round does not win the pot
    // again.
    if (rankOf(card) == kAce && round.aces == 3) {
      code = 2;
      round.prize += pots_[static_cast<size_t>(round.room)];
      pots_[static_cast<size_t>(round.room)] = settings_.pots[static_cast<size_t>(round.room)];
      sendPots(host);
    }
    return reply(1, {"0", std::to_string(code), std::to_string(card), number(round.prize),
                     number(lowerQuote(card, round.prize)), number(higherQuote(card, round.prize))});
  }

  if (message.cmd == kFinish) {
    // Copied first because erasing the round ends the life of the reference.
    const double prize = round.prize;
    pay(host, id, round);
    rounds_.erase(it);
    return reply(1, {"0", number(prize)});
  }
  return std::nullopt;
}

}  // namespace testserver
