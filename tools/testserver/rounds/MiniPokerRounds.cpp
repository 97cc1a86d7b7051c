/*
 * Plays a five-card poker spin in which every deal is independent and only the pots carry over
 * from one to the next. A spin validates the bet against its room, takes it from the account,
 * feeds the room's pot, deals and ranks a hand, and books the win. The new pots then go to the
 * subscribers of all rooms. A scenario can set the starting pots and the hand that wins them.
 */
#include "tools/testserver/rounds/MiniPokerRounds.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>

namespace testserver {

namespace {

constexpr char kSpin[] = "2400";
constexpr char kPot[] = "2410";
constexpr char kPots[] = "2440";
constexpr int kBets[MiniPokerRounds::kRooms] = {100, 1000, 10000, 1000, 10000, 100000};
// Rows 1..8 for the smallest room of each currency; the others pay 10 and 100 times as much.
constexpr int kPayReal[8] = {100000, 15000, 5000, 2000, 1300, 800, 500, 250};
// Indexed by row - 1, like the table above; both go with rooms whose number is a multiple of 3.
constexpr int kPayFree[8] = {1000000, 120000, 40000, 18000, 12000, 8000, 5000, 2500};

std::string number(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.0f", value);
  return text;
}

Currency currencyOf(int room) { return room < 3 ? Currency::Main : Currency::Free; }

}  // namespace

// Both settings are optional and keep their defaults when absent, as they do when the text does
// not parse. An error in either returns nothing, so values already read are dropped as well.
std::optional<MiniPokerRounds::Settings> MiniPokerRounds::Settings::parse(const std::string& scenarioJson,
                                                                          std::string& error) {
  Settings s;
  rapidjson::Document doc;
  doc.Parse(scenarioJson.c_str(), scenarioJson.size());
  if (doc.HasParseError() || !doc.IsObject()) return s;
  const rapidjson::Value* r = &doc;
  for (const char* member : {"mini", "rounds", "MINI_POKER"}) {
    if (!r->IsObject() || !r->HasMember(member)) return s;
    r = &(*r)[member];
  }
  if (!r->IsObject()) return s;
  if (r->HasMember("pots")) {
    const auto& pots = (*r)["pots"];
    if (!pots.IsArray() || pots.Size() != kRooms) {
      error = "\"pots\" of MINI_POKER must list six numbers";
      return std::nullopt;
    }
    for (rapidjson::SizeType i = 0; i < kRooms; ++i) {
      if (!pots[i].IsNumber() || pots[i].GetDouble() < 0) {
        error = "\"pots\" of MINI_POKER must list six numbers";
        return std::nullopt;
      }
      s.pots[i] = pots[i].GetDouble();
    }
  }
  if (r->HasMember("jackpot")) {
    const auto& name = (*r)["jackpot"];
    // The string check comes first because RapidJSON's GetString requires a string; an unknown
    // name and a value of another type end in the same error.
    auto category = name.IsString() ? PokerHands::categoryNamed(name.GetString()) : std::nullopt;
    if (!category) {
      error = "\"jackpot\" of MINI_POKER must name a hand (royalFlush, straightFlush, four, ...)";
      return std::nullopt;
    }
    s.jackpot = *category;
  }
  return s;
}

int MiniPokerRounds::betOf(int room) { return room >= 0 && room < kRooms ? kBets[room] : 0; }

double MiniPokerRounds::winOf(int room, int row) {
  if (room < 0 || room >= kRooms || row < 1 || row > 8) return 0;
  const int base = room < 3 ? kPayReal[row - 1] : kPayFree[row - 1];
  // Rooms 0 and 3 pay the base, 1 and 4 ten times, 2 and 5 a hundred times. Room 4, row 2 pays
  // 120000 * 10 = 1200000.
  const int factor = room % 3 == 0 ? 1 : room % 3 == 1 ? 10 : 100;
  return static_cast<double>(base) * factor;
}

std::string MiniPokerRounds::potsMessage() const {
  std::string list;
  for (size_t i = 0; i < pots_.size(); ++i) list += (i ? "," : "") + number(pots_[i]);
  return wire::value(kPots, 1, {list});
}

void MiniPokerRounds::joined(RoundHost& host, int link, int) { host.send(link, potsMessage()); }

std::array<int, 5> MiniPokerRounds::deal(RoundHost& host) {
  // Every deal shuffles a full new deck numbered 1..52, so the five cards are distinct and nothing
  // depends on earlier spins.
  std::vector<int> deck(52);
  std::iota(deck.begin(), deck.end(), 1);
  std::shuffle(deck.begin(), deck.end(), host.random());
  return {deck[0], deck[1], deck[2], deck[3], deck[4]};
}

std::optional<std::vector<Action>> MiniPokerRounds::handle(RoundHost& host, int link, const wire::Message& message) {
  const auto& f = message.fields;
  auto reply = [](const char* cmd, std::optional<int> status, std::vector<std::string> fields) {
    Action a;
    a.values = {wire::value(cmd, status, std::move(fields))};
    return std::vector{a};
  };
  // Answered ahead of the account lookup, so a pot can be asked for without signing in.
  if (message.cmd == kPot) {
    const int room = f.empty() ? -1 : std::atoi(f[0].c_str());
    if (room < 0 || room >= kRooms) return reply(kPot, 0, {"Phòng không tồn tại"});
    return reply(kPot, 1, {number(pots_[static_cast<size_t>(room)])});
  }
  if (message.cmd != kSpin) return std::nullopt;
  auto account = host.sessions().accountOn(link);
  if (!account) return reply(kSpin, 0, {"Bạn chưa đăng nhập"});
  const int bet = f.size() > 0 ? std::atoi(f[0].c_str()) : 0;
  const int room = f.size() > 1 ? std::atoi(f[1].c_str()) : -1;
  const bool real = f.size() > 3 && f[3] == "1";
  // The room range is tested first because the room then indexes kBets. The currency flag must
  // agree with the room: bet 1000 fits room 1 with "1" or room 3 without it.
  if (room < 0 || room >= kRooms || bet != kBets[room] || real != (room < 3))
    return reply(kSpin, 0, {"Mức cược không hợp lệ"});
  const Currency currency = currencyOf(room);
  const std::string realText = real ? "1" : "0";
  // A short balance is answered with status 1, not 0, and its code takes the place of the row in
  // the fourth field.
  if (!host.sessions().accounts().move(account->id, currency, -bet))
    return reply(kSpin, 1, {"", "0", "0", std::to_string(kCodeShortBalance), realText});

  double& pot = pots_[static_cast<size_t>(room)];
  // Integer arithmetic, exact because every bet is a multiple of 100: a bet of 100 adds 1. It
  // comes before the deal, so a jackpot win includes it.
  pot += bet * kPotSharePercent / 100;
  const std::array<int, 5> cards = deal(host);
  // The result is dereferenced unchecked, which relies on deal giving five distinct cards in the
  // range the evaluator accepts.
  const PokerHands::Hand hand = *PokerHands::evaluate(cards);
  const int row = PokerHands::miniPokerRow(hand, settings_.jackpot);
  double win = winOf(room, row);
  // winOf gives 0 for row 9, so the pot is the whole win. It must be read before it is set back to
  // its configured start.
  if (row == 9) {
    win = pot;
    pot = settings_.pots[static_cast<size_t>(room)];
  }
  if (win > 0) host.sessions().accounts().move(account->id, currency, win);
  std::string ids;
  for (size_t i = 0; i < cards.size(); ++i) ids += (i ? "," : "") + std::to_string(cards[i]);
  // The pots changed for every room's subscribers.
  const std::string pots = potsMessage();
  for (int r = 0; r < kRooms; ++r)
    for (int other : host.subscribers(r)) host.send(other, pots);
  return reply(kSpin, 1, {ids, number(win), "0", std::to_string(row), realText});
}

}  // namespace testserver
