/*
 * Turns table values into body text and back, picks each hand's deck, and gives the plug-in base
 * class its default bodies. Those bodies format ids and amounts through num and look the owner up
 * in the view's seats. scriptedDecks filters card lists out of a game's JSON, and nextDeck steps
 * through them with a counter the caller keeps.
 */
#include "tools/testserver/host/TablePlugin.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <numeric>

namespace testserver {

std::string num(double value) {
  char buffer[64];
  // Whole values take the integer format because %.15g would print 1000000000000000 as 1e+15; 2.5
  // goes to the other branch and stays 2.5.
  if (value == static_cast<double>(static_cast<long long>(value)))
    std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(value));
  else
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
  return buffer;
}

std::string joinWith(const std::vector<std::string>& items, char separator) {
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) out += separator;
    out += items[i];
  }
  return out;
}

std::string item(const Fields& fields) { return joinWith(fields, '\x01'); }

std::string cardIds(const std::vector<int>& ids) {
  std::string out;
  for (int id : ids) out += (out.empty() ? "" : "#") + std::to_string(id);
  return out;
}

std::vector<int> parseCardIds(const std::string& text) {
  std::vector<int> ids;
  size_t from = 0;
  // The bound includes text.size(), so a closing "#" yields one last empty piece, which is
  // skipped: "3##17#x" gives 3 and 17.
  while (from <= text.size()) {
    const size_t next = text.find('#', from);
    const std::string part = text.substr(from, next == std::string::npos ? std::string::npos : next - from);
    // The three-digit limit keeps stoi from overflowing. Values 0 to 999 pass, so callers must
    // check the card range themselves.
    if (!part.empty() && part.size() < 4 && std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isdigit(c); }))
      ids.push_back(std::stoi(part));
    if (next == std::string::npos) break;
    from = next + 1;
  }
  return ids;
}

std::vector<std::vector<int>> scriptedDecks(const std::string& gameJson) {
  std::vector<std::vector<int>> decks;
  rapidjson::Document d;
  d.Parse(gameJson.c_str());
  if (!d.IsObject() || !d.HasMember("decks") || !d["decks"].IsArray()) return decks;
  for (const auto& deck : d["decks"].GetArray()) {
    if (!deck.IsArray()) continue;
    std::vector<int> cards;
    for (const auto& id : deck.GetArray())
      if (id.IsInt() && id.GetInt() >= 1 && id.GetInt() <= 52) cards.push_back(id.GetInt());
    if (cards.size() == 52) decks.push_back(cards);
  }
  return decks;
}

std::vector<int> nextDeck(const std::vector<std::vector<int>>& scripted, int& dealt, std::mt19937& rng) {
  std::vector<int> deck(52);
  if (!scripted.empty()) {
    // With two scripted decks, counts 0, 1, 2 pick decks 0, 1, 0, and rng is left untouched.
    deck = scripted[static_cast<size_t>(dealt) % scripted.size()];
  } else {
    std::iota(deck.begin(), deck.end(), 1);
    std::shuffle(deck.begin(), deck.end(), rng);
  }
  ++dealt;
  return deck;
}

// The pointer leads into seats, so it holds only until that vector changes or the view goes away.
const TableSeat* TableView::seat(double user) const {
  for (const auto& s : seats)
    if (s.id == user) return &s;
  return nullptr;
}

// Returns copies; when the owner has no seat, the result is simply the seats in their order.
std::vector<TableSeat> TableView::ownerFirst() const {
  std::vector<TableSeat> out;
  if (const TableSeat* o = seat(owner)) out.push_back(*o);
  for (const auto& s : seats)
    if (s.id != owner) out.push_back(s);
  return out;
}

Fields TablePlugin::newTable(const TableView& t) {
  const TableSeat* owner = t.seat(t.owner);
  return {num(t.id), num(t.bet), num(owner ? owner->money : 0), num(t.maxSeats), num(t.number), t.realMoney ? "1" : "0"};
}

Fields TablePlugin::sitDown(const TableView& table, const TableSeat& seat) {
  return {num(seat.id), seat.name, seat.avatar, num(seat.money), seat.ready ? "1" : "0", table.realMoney ? "1" : "0"};
}

std::optional<Fields> TablePlugin::settings(const TableView&, const wire::Message&) { return std::nullopt; }

}  // namespace testserver
