#pragma once

// What the door-betting dealers (Baccarat, Xoc Dia) send and read alike: the table bodies up to
// the game's own fields, the users with their door bets, the host-seat request, and the small
// readers of a game entry and a request.
#include <functional>
#include <string>
#include <vector>

#include "tools/testserver/host/TablePlugin.h"

namespace testserver {

// A whole-number member of a game entry (JSON text), or `fallback`.
int configInt(const std::string& json, const char* name, int fallback);
// The whole numbers of an array member of a game entry, in order; other items are skipped.
std::vector<int> configInts(const std::string& json, const char* name);
// Field `i` of a request as a number; 0 when it is missing.
double requestNumber(const wire::Message& m, std::size_t i);

// "1100": the new table, with the bet time and the pause after the bets.
Fields doorTableNew(const TableView& t, int betTime, int pause);
// The head of "1105" (join) or "3" (rejoin) up to the elapsed time of the round; the game
// appends its own fields.
Fields doorTableHead(const TableView& t, bool rejoin, double host, double nextHost, int betTime, int pause,
                     int elapsed);
// Whole seconds since the round began at `roundStart` (the host's clock, negative before the
// first), within the round's bets and pause: a joiner's clock starts from it. A table that plays
// no round past that pause is at the start of the next: 0.
int roundElapsed(const TableView& t, double roundStart, int betTime, int pause);
// A seated user or a spectator, or null.
const TableSeat* atTable(const TableView& t, double user);
// The users of a join, seats then spectators: id, avatar, name, money (still holding this
// round's stakes: the client takes them out itself), then the door bets `bets` gives.
std::string doorTableUsers(const TableView& t, const std::function<std::vector<double>(double user)>& bets);
// "1106": a user sat down (name before avatar).
Fields doorTableSitDown(const TableSeat& seat);

// A request for the host seat (`cmd`, field 1: 1 to register, else to resign): registering needs
// 1000 table bets; the next host goes to everyone.
void hostSeatRequest(TableContext& ctx, double user, const wire::Message& m, const std::string& cmd, double host,
                     double& nextHost);

}  // namespace testserver
