/*
 * Builds the message fields that door-betting tables share and reads numbers out of game entries
 * and requests. The body functions only read the table view; the dealer passes in its own round
 * times, hosts and bets. hostSeatRequest is the one that acts, changing the caller's next host and
 * telling the table.
 */
#include "tools/testserver/dealers/DoorTableBodies.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cstdlib>

namespace testserver {

int configInt(const std::string& json, const char* name, int fallback) {
  rapidjson::Document d;
  d.Parse(json.c_str());
  // IsObject comes first because rapidjson looks up members only on an object; text that fails to
  // parse ends here too.
  return d.IsObject() && d.HasMember(name) && d[name].IsInt() ? d[name].GetInt() : fallback;
}

std::vector<int> configInts(const std::string& json, const char* name) {
  rapidjson::Document d;
  d.Parse(json.c_str());
  std::vector<int> values;
  if (d.IsObject() && d.HasMember(name) && d[name].IsArray())
    for (const auto& v : d[name].GetArray())
      if (v.IsInt()) values.push_back(v.GetInt());
  return values;
}

double requestNumber(const wire::Message& m, std::size_t i) {
  // Text without a number reads as 0, but strtod also accepts "nan" and "inf", so money amounts
  // need their own check.
  return i < m.fields.size() ? std::strtod(m.fields[i].c_str(), nullptr) : 0;
}

Fields doorTableNew(const TableView& t, int betTime, int pause) {
  return {num(t.id), num(t.bet), "0", "0", num(t.number), t.realMoney ? "1" : "0", num(betTime), num(pause), "0"};
}

int roundElapsed(const TableView& t, double roundStart, int betTime, int pause) {
  const double since = t.now - roundStart;
  if (roundStart < 0 || !(since > 0)) return 0;
  // With 20 s of bets and 15 s of pause, 40 s gives 35 while a round is playing and 0 otherwise.
  if (since >= betTime + pause) return t.playing ? betTime + pause : 0;
  return static_cast<int>(since);
}

const TableSeat* atTable(const TableView& t, double user) {
  if (const TableSeat* seat = t.seat(user)) return seat;
  // A spectator's pointer leads into the view's own list and must not outlive it.
  for (const TableSeat& s : t.spectators)
    if (s.id == user) return &s;
  return nullptr;
}

Fields doorTableHead(const TableView& t, bool rejoin, double host, double nextHost, int betTime, int pause,
                     int elapsed) {
  const std::string playing = t.playing ? "1" : "0";
  const std::string currency = t.realMoney ? "1" : "0";
  // Both orders hold seven fields, so the times that follow start at the same index.
  Fields head = rejoin ? Fields{currency, num(t.bet), num(t.id), playing, "0", "", num(t.number)}
                       : Fields{num(t.id), num(t.bet), playing, "0", t.text, num(t.number), currency};
  for (const std::string& f : {num(host), num(nextHost), num(betTime), num(pause), num(elapsed)}) head.push_back(f);
  return head;
}

std::string doorTableUsers(const TableView& t, const std::function<std::vector<double>(double user)>& bets) {
  std::vector<std::string> items;
  const auto add = [&](const TableSeat& s) {
    Fields f{num(s.id), s.avatar, s.name, num(s.money)};
    // Spectators are asked for as well, so the callback must cope with a user who has no bets.
    for (double bet : bets(s.id)) f.push_back(num(bet));
    items.push_back(item(f));
  };
  for (const auto& s : t.seats) add(s);
  for (const auto& s : t.spectators) add(s);
  return joinWith(items, '\x02');
}

Fields doorTableSitDown(const TableSeat& seat) { return {num(seat.id), seat.name, seat.avatar, num(seat.money)}; }

void hostSeatRequest(TableContext& ctx, double user, const wire::Message& m, const std::string& cmd, double host,
                     double& nextHost) {
  const TableView& t = ctx.table();
  const bool registering = requestNumber(m, 1) == 1;
  const TableSeat* seat = t.seat(user);
  if (registering) {
    // At a table bet of 100 this takes 100000, and a spectator is refused whatever he holds.
    if (!seat || seat->money < 1000 * t.bet) return ctx.refuse(user, cmd, "Bạn không đủ tiền để làm nhà cái");
    nextHost = user;
  } else if (nextHost == user || host == user) {
    // Resigning changes the next host only; the present host is passed by value and stays with the
    // caller.
    nextHost = -1;
  }
  ctx.sendToAll(cmd, {num(nextHost)});
}

}  // namespace testserver
