/*
 * Shared helpers for table games: number and list formatting for the wire, the choice of the next
 * deck, seat lookup, and the default seat fields and settings answer of a plugin.
 */
#include "tools/testserver/TablePlugin.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace testserver {

// Whole values print without point or exponent; %.15g alone would turn 1000000000000000 into
// 1e+15.
std::string num(double value) {
  char buffer[64];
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

std::vector<int> nextDeck(const std::vector<std::vector<int>>& scripted, int& dealt, std::mt19937& rng) {
  std::vector<int> deck(52);
  if (!scripted.empty()) {
    // Scripted decks repeat in order: with three of them, the fourth deal (dealt is 3) takes index
    // 0 again.
    deck = scripted[static_cast<size_t>(dealt) % scripted.size()];
  } else {
    std::iota(deck.begin(), deck.end(), 1);
    std::shuffle(deck.begin(), deck.end(), rng);
  }
  ++dealt;
  return deck;
}

const TableSeat* TableView::seat(double user) const {
  for (const auto& s : seats)
    if (s.id == user) return &s;
  return nullptr;
}

// An owner who has no seat is left out; the other seats keep their order.
std::vector<TableSeat> TableView::ownerFirst() const {
  std::vector<TableSeat> out;
  if (const TableSeat* o = seat(owner)) out.push_back(*o);
  for (const auto& s : seats)
    if (s.id != owner) out.push_back(s);
  return out;
}

Fields TablePlugin::sitDown(const TableView& table, const TableSeat& seat) {
  return {num(seat.id), seat.name, seat.avatar, num(seat.money), seat.ready ? "1" : "0", table.realMoney ? "1" : "0"};
}

std::optional<Fields> TablePlugin::settings(const TableView&, const wire::Message&) { return std::nullopt; }

}  // namespace testserver
